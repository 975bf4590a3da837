#!/bin/bash
# Renders the start-up and welcome window pictures that the program loads as PNGs (flags,
# warning icon, service icon, the fallback splash and background) from their SVG sources in
# resources/shell/src. Renders with Qt's SVG renderer; run it after changing a source.
set -euo pipefail
cd "$(dirname "$0")"
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
g++ -fPIC -O1 svg2png.cpp -o "$tool/svg2png" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
cd ../resources/shell
render() { # source target width height
    QT_QPA_PLATFORM=offscreen "$tool/svg2png" "src/$1.svg" "$2" "$3" "$4"
}
for flag in eng de fr es pt it ru jap sc tc ko; do render "$flag" "Logos/$flag.png" 30 20; done
render warning Logos/warning.png 64 64
render service Buttons/service.png 60 60
render loader_splash_failed Logos/loader_splash_failed.png 635 490
render WelcomeDialog_Background_failed Backgrounds/WelcomeDialog_Background_failed.png 635 545
