#!/usr/bin/env bash
# The long session measured: in the scanning program run on an X display of its own, 200 small
# pictures opened one after another through the window's file dialog, 50 of them processed,
# then the light table on a folder of 2,000 small pictures scrolled end to end, a page at a
# time. The resident memory (VmRSS), threads and open file descriptors of the process are
# sampled as it goes and printed, with their growth per picture after a warm-up of ten opens.
# Not part of the test command: it takes several minutes. The CTest GuiEndToEndLongSession holds
# the descriptors and threads flat over 50 opens.
# Usage: scripts/long-session.sh
# QV_BUILD_DIR: the build folder (default build); the test program is built there if missing.
# QV_LONG_SESSION_OPENS and QV_LONG_SESSION_TABLE: other counts of opens and of light-table
# pictures, for a shorter look; QV_LONG_SESSION_SAME=N opens the same N pictures by turns.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QV_BUILD_DIR:-build}
program=$build/bin/test_Shell
if [ ! -x "$program" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" -j "${QV_JOBS:-8}" --target test_Shell Velmora8_64 Orvalink
fi
# The measurement runs in this process (QV_FRESH_PROCESS: the test program's own private home,
# without a child of its own), so that its figures reach the terminal as they come.
QT_QPA_PLATFORM=xcb QV_LONG_SESSION=1 QV_FRESH_PROCESS=1 \
    tests/common/own-display.sh "$program" \
    --gtest_filter='GuiEndToEndLongSessionMeasure.*'
