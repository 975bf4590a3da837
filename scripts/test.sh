#!/usr/bin/env bash
# Installs what is missing, builds (the fuzz harnesses too), and runs every test in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Every fuzz harness is built (with clang, in build-fuzz/), none is run: a harness that no
# longer compiles or links fails the tests.
QV_FUZZ_JOBS=${QV_FUZZ_JOBS:-$(nproc)} bash scripts/fuzz.sh --build
build_dir=${QV_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"
