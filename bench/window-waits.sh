#!/usr/bin/env bash
# What a user waits for in the scanning window, each wait beside its floor: bench_WindowWaits
# drives the real program with the real raw-file import plug-in on an X display of its own
# (tests/common/own-display.sh, Xvfb), opening a 6000 x 4000 16-bit RGB TIFF and the same picture
# as a colour negative, and prints one table last: each wait from the user's action to the last
# paint it causes, its floor (the same work by the library alone, timed in turn with it in the
# same run) and their ratio. Medians of QV_BENCH_ROUNDS rounds (4 by default).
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
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
QT_QPA_PLATFORM=xcb exec tests/common/own-display.sh "$program"
