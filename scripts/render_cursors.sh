#!/bin/bash
# Renders every cursor source resources/QV8_items/Cursors/<name>.svg (a 32 x 32 grid) to
# <name>_32x32.png and <name>_64x64.png beside it. Needs ImageMagick; run it after changing a
# source and add new images to resources/cursors.qrc.
set -euo pipefail
cd "$(dirname "$0")/../resources/QV8_items/Cursors"
for source in *.svg; do
    name="${source%.svg}"
    convert -background none -density 96 "$source" -resize 32x32 "PNG32:${name}_32x32.png"
    convert -background none -density 192 "$source" -resize 64x64 "PNG32:${name}_64x64.png"
done
