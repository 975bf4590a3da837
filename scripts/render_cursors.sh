#!/bin/bash
# Renders every cursor source resources/QV8_items/Cursors/<name>.svg (a 32 x 32 grid) to
# <name>_32x32.png and <name>_64x64.png beside it. Needs ImageMagick; run it after changing a
# source and add new images to resources/cursors.qrc.
# With a folder below resources/QV8_items (e.g. "Backgrounds") it renders that folder's
# sources/<name>.svg instead, at the width and height the source states, to <name>.png and at
# twice that to <name>@2x.png in the folder, with Qt's SVG renderer (svg2png.cpp).
set -euo pipefail
cd "$(dirname "$0")"
if [ $# -ge 1 ]; then
    tool=$(mktemp -d)
    trap 'rm -rf "$tool"' EXIT
    g++ -fPIC -O1 svg2png.cpp -o "$tool/svg2png" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
    cd "../resources/QV8_items/$1"
    for source in sources/*.svg; do
        name=$(basename "${source%.svg}")
        width=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$source")
        height=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$source")
        QT_QPA_PLATFORM=offscreen "$tool/svg2png" "$source" "$name.png" "$width" "$height"
        QT_QPA_PLATFORM=offscreen "$tool/svg2png" "$source" "$name@2x.png" $((2 * width)) $((2 * height))
    done
    exit 0
fi
cd ../resources/QV8_items/Cursors
for source in *.svg; do
    name="${source%.svg}"
    convert -background none -density 96 "$source" -resize 32x32 "PNG32:${name}_32x32.png"
    convert -background none -density 192 "$source" -resize 64x64 "PNG32:${name}_64x64.png"
done
