#!/usr/bin/env bash
# Installs what is missing, builds (the fuzz harnesses too), runs every fuzz harness once over its
# committed seeds and runs every test in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Every fuzz harness is built (with clang, in build-fuzz/) and run once over its seeds: a harness
# that no longer compiles or links, or stops on its own seeds, fails the tests. The tests run
# all the same, so that one run tells everything.
seeds=0
QV_FUZZ_JOBS=${QV_FUZZ_JOBS:-$(nproc)} bash scripts/fuzz.sh --seeds || seeds=$?
build_dir=${QV_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
tests=0
ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@" || tests=$?
if [ "$seeds" -ne 0 ]; then
    echo "the fuzz harnesses did not all build or run clean over their seeds (see above)" >&2
    exit "$seeds"
fi
exit "$tests"
