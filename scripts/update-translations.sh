#!/bin/sh
# Refreshes lang/ZartoAgent_<code>.ts from the sources and forms. Existing
# translations are kept; a new or changed English text comes in unfinished
# (empty, or with the old translation of a similar text) and stays so until a
# translator finishes it. Only the English file gets its texts filled in.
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
done
python3 scripts/fill-english.py lang/ZartoAgent_en.ts
