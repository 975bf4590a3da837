#!/usr/bin/env bash
# Builds one libFuzzer harness with clang (in build-fuzz/) and runs it on its seed corpus, or,
# with --build, builds every harness and runs none (the test command does, so that no harness
# stops building unnoticed).
# Usage: scripts/fuzz.sh <harness> <seconds>     e.g. scripts/fuzz.sh fuzz_xml 600
#        scripts/fuzz.sh --build
# QV_FUZZ_JOBS sets the build's parallel jobs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
harness=${1:?usage: scripts/fuzz.sh <harness> <seconds> | scripts/fuzz.sh --build}
seconds=${2:-60}
jobs=${QV_FUZZ_JOBS:-4}

bash scripts/install.sh clang libclang-rt-14-dev

if [ ! -f build-fuzz/build.ninja ]; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_FUZZ=ON -DQV_TESTS=OFF -DQV_BENCH=OFF \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
if [ "$harness" = --build ]; then
    cmake --build build-fuzz -j "$jobs" --target fuzz_harnesses
    exit 0
fi
# Only the harness and what it links, not every program of the project.
cmake --build build-fuzz -j "$jobs" --target "$harness"

corpus=fuzz/corpus/$harness
work=build-fuzz/corpus-$harness
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen
# Undefined behaviour counts as a finding, not as a line in the log.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The harnesses may log; keep that out of the real user's folders.
export HOME=$PWD/build-fuzz/home XDG_CONFIG_HOME=$PWD/build-fuzz/home/.config \
    XDG_DATA_HOME=$PWD/build-fuzz/home/.local/share XDG_CACHE_HOME=$PWD/build-fuzz/home/.cache \
    TMPDIR=$PWD/build-fuzz/home/tmp
mkdir -p "$TMPDIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# New inputs go to the scratch folder; the committed corpus stays as it is. Crashing inputs
# land in build-fuzz/<harness>-crash-*; keep them in the corpus once fixed.
build-fuzz/fuzz/"$harness" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=3 \
    -artifact_prefix="build-fuzz/$harness-" "$work" "$corpus"
