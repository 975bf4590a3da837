#!/bin/bash
# Renders the control images that style sheets take as PNGs (the resolution slider's handles,
# the combo-box face, the pressed face of the overview's offset buttons, the file dialog's
# look-in box and the job manager's job box) from their SVG sources in
# resources/QV8_items/ControlParts, at 1x as <name>.png and at 2x as <name>@2x.png, which Qt
# picks on high-DPI screens. Renders with Qt's SVG renderer (needs g++ and the Qt development
# packages); run it after changing a source. The marker, menu-triangle and drop-down SVGs are
# used as they are.
set -euo pipefail
cd "$(dirname "$0")"
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
g++ -fPIC -O1 svg2png.cpp -o "$tool/svg2png" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
cd ../resources/QV8_items/ControlParts
for name in ComboBox-image pushbutton saveas_menu zrx_menu slider_handle_v_green slider_handle_v_yellow slider_handle_v_orange slider_handle_v_red; do
    width=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$name.svg")
    height=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$name.svg")
    QT_QPA_PLATFORM=offscreen "$tool/svg2png" "$name.svg" "$name.png" "$width" "$height"
    QT_QPA_PLATFORM=offscreen "$tool/svg2png" "$name.svg" "$name@2x.png" $((2 * width)) $((2 * height))
done
# The history strip's checkbox pictures: one size, twice the 20 pixels they are drawn at, which
# the strip scales to the screen's pixel ratio itself.
for name in CheckBox_indicator CheckBox_image CheckBox_indicator_disable; do
    QT_QPA_PLATFORM=offscreen "$tool/svg2png" "$name.svg" "$name.png" 40 40
done
