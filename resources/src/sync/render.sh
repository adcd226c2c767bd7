#!/bin/sh
# Renders the sync section's images to the PNGs that sync.qrc embeds (a
# developer tool: the PNGs are committed, the build does not need rsvg-convert).
set -e
cd "$(dirname "$0")"
for svg in *.svg; do
  rsvg-convert -o "../../res/${svg%.svg}.png" "$svg"
done
