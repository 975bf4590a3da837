#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (in build-fuzz/) and runs one of them.
# Usage: scripts/fuzz.sh <harness> <seconds>     e.g. scripts/fuzz.sh fuzz_xml 600
set -euo pipefail
cd "$(dirname "$0")/.."
harness=${1:?usage: scripts/fuzz.sh <harness> <seconds>}
seconds=${2:-60}
QV_WITH_FUZZ=1 QV_BUILD_DIR=build-fuzz \
    QV_CMAKE_ARGS="-DQV_FUZZ=ON -DQV_TESTS=OFF -DQV_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++" \
    bash scripts/setup.sh
corpus=fuzz/corpus/$harness
work=build-fuzz/corpus-$harness
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen
# New inputs go to the scratch folder; the committed corpus stays as it is.
build-fuzz/fuzz/"$harness" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/$harness-" "$work" "$corpus"
