#!/bin/sh
# Renders the dialog images to the PNGs that dialogs.qrc embeds (a developer
# tool: the PNGs are committed, the build does not need rsvg-convert).
set -e
cd "$(dirname "$0")"
for svg in *.svg; do
  rsvg-convert -o "../../res/${svg%.svg}.png" "$svg"
done
