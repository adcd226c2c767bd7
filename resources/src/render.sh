#!/bin/sh
# Renders the SVG sources to the PNGs the resource file embeds (a developer
# tool: the PNGs are committed, the build does not need rsvg-convert).
set -e
cd "$(dirname "$0")"
for svg in *.svg; do
  name=${svg%.svg}
  case $name in
    background|footer-bg|intput_login|logo) out=../$name.png ;;
    *) out=../res/$name.png ;;
  esac
  rsvg-convert -o "$out" "$svg"
done
