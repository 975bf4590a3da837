#!/bin/bash
# Renders the wait animation of the focus preview, resources/QV8_items/Animations/WaitCursor.gif,
# from its SVG source: eight frames, each turning the dots by another 45 degrees, drawn by Qt's
# SVG renderer (needs g++ and the Qt development packages) and joined into a looping GIF by
# ImageMagick. The program plays the frames at its own pace. Run it after changing the source.
set -euo pipefail
cd "$(dirname "$0")"
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
g++ -fPIC -O1 svg2png.cpp -o "$tool/svg2png" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
cd ../resources/QV8_items/Animations
frames=()
for step in 0 1 2 3 4 5 6 7; do
    angle=$((45 * step))
    sed "s/rotate(0 10 10)/rotate($angle 10 10)/" WaitCursor.svg > "$tool/frame$step.svg"
    QT_QPA_PLATFORM=offscreen "$tool/svg2png" "$tool/frame$step.svg" "$tool/frame$step.png" 20 20
    frames+=("$tool/frame$step.png")
done
# GIF knows no partial transparency: the dots are drawn onto the window grey of the dialogs.
convert -delay 10 -loop 0 "${frames[@]}" -background "#efefef" -alpha remove WaitCursor.gif
