#!/usr/bin/env bash
# What a user waits for in the scanning window, each wait beside its floor: bench_WindowWaits
# drives the real program with the real raw-file import plug-in on an X display of its own
# (tests/common/own-display.sh, Xvfb), opening a 6000 x 4000 16-bit RGB TIFF and the same picture
# as a colour negative, then in a second run a 10000 x 6700 film scan with infrared in the
# program's raw-scan layout, and prints a table for each: each wait from the user's action to the
# last paint it causes, its floor (the same work by the library alone, timed in turn with it in
# the same run), their ratio, and the peak resident memory beside the picture's size in memory.
# Medians of QV_BENCH_ROUNDS rounds (4 by default, 3 for the film scan).
# Usage: bench/window-waits.sh [build folder]
# Needs Xvfb and xauth (scripts/setup.sh installs them) and a build with the tests (the default);
# the light table's floor needs vipsthumbnail, installed here when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh libvips-tools
build_dir=${1:-${QV_BUILD_DIR:-build}}
cmake --build "$build_dir" --target bench_WindowWaits -j 8 >/dev/null
program=$build_dir/bin/bench_WindowWaits
[ -x "$program" ] || { echo "no $program: configure the build with the tests (QV_TESTS=ON)" >&2; exit 2; }
# The photo, then the film scan (QV_WINDOW_WAITS_PICTURE=film), each in a process of its own so
# that the film scan's memory starts from a fresh program; QV_WINDOW_WAITS_PICTURE set outside
# runs that one alone.
for picture in ${QV_WINDOW_WAITS_PICTURE:-photo film}; do
    echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), picture: $picture" >&2
    QV_WINDOW_WAITS_PICTURE=$picture QT_QPA_PLATFORM=xcb tests/common/own-display.sh "$program"
done
