#!/bin/sh
# Refreshes lang/ZartoAgent_<code>.ts from the sources and forms. Every
# message that has no translation yet gets its English text, so each
# language file loads and shows English until it is translated.
set -e
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
CODES="bg ca cs da de el en es et fi fr hr hu it lt lv nl no pl pt ro ru sk sl sr sv tr zh_tw zh_cn"
mkdir -p lang
for code in $CODES; do
    ts=lang/ZartoAgent_$code.ts
    lang=$code
    case $code in
        zh_tw) lang=zh_TW ;;
        zh_cn) lang=zh_CN ;;
        no) lang=nb ;;
    esac
    "$LUPDATE" -silent -no-obsolete -locations none -target-language "$lang" src forms -ts "$ts"
    python3 scripts/fill-english.py "$ts"
done
