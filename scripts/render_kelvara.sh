#!/usr/bin/env bash
# Renders the colour server's PNG pictures (1x and @2x) from their SVG sources in
# resources/kelvara with Qt's own SVG renderer. Run it after changing one of the sources.
set -euo pipefail
cd "$(dirname "$0")"
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
g++ -fPIC -O1 svg2png.cpp -o "$tool/svg2png" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
cd ../resources/kelvara
render() {
    local name=$1 width=$2 height=$3
    QT_QPA_PLATFORM=offscreen "$tool/svg2png" "$name.svg" "$name.png" "$width" "$height"
    QT_QPA_PLATFORM=offscreen "$tool/svg2png" "$name.svg" "$name@2x.png" $((2 * width)) $((2 * height))
}
render Buttons/explorer 16 16
render Buttons/preferences 16 16
render Buttons/down 16 16
render Buttons/up 16 16
render ControlParts/hotfolder_tabber 8 40
render ControlParts/radiobutton_unchecked 12 12
render Backgrounds/hotfolders 240 270
for page in Intro Basics SourceFolder DestinationFolder ErrorFolder ArchiveFolder FrameSettings ImageAutomatics FileType \
    FileSize; do
    render Backgrounds/HFNavrel_$page 634 419
done
# only the @2x rendering is used: it is compiled in under the ".ico" names of the forms
render Logos/QV8 64 64
render Logos/QV8_HDR 64 64
for language in eng de fr es pt it ru jap sc tc ko; do
    render Logos/$language 16 16
done
