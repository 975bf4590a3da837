#!/usr/bin/env bash
# Builds one libFuzzer harness with clang (in build-fuzz/) and runs it on its seed corpus; with
# --build, builds every harness and runs none; with --seeds, builds every harness and runs each
# once over its committed seeds (fuzz/corpus/<harness>), without fuzzing, so that a harness that
# stops on its own seeds fails (the test command runs this).
# Usage: scripts/fuzz.sh <harness> <seconds>     e.g. scripts/fuzz.sh fuzz_xml 600
#        scripts/fuzz.sh --build
#        scripts/fuzz.sh --seeds [harness...]
# QV_FUZZ_JOBS sets the build's parallel jobs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
harness=${1:?usage: scripts/fuzz.sh <harness> <seconds> | scripts/fuzz.sh --build | scripts/fuzz.sh --seeds [harness...]}
seconds=${2:-60}
jobs=${QV_FUZZ_JOBS:-4}

bash scripts/install.sh clang libclang-rt-14-dev

if [ ! -f build-fuzz/build.ninja ]; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_FUZZ=ON -DQV_TESTS=OFF -DQV_BENCH=OFF \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
if [ "$harness" = --build ] || [ "$harness" = --seeds ]; then
    cmake --build build-fuzz -j "$jobs" --target fuzz_harnesses
    [ "$harness" = --build ] && exit 0
else
    # Only the harness and what it links, not every program of the project.
    cmake --build build-fuzz -j "$jobs" --target "$harness"
fi

export QT_QPA_PLATFORM=offscreen
# Undefined behaviour counts as a finding, not as a line in the log.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The harnesses may log; keep that out of the real user's folders.
export HOME=$PWD/build-fuzz/home XDG_CONFIG_HOME=$PWD/build-fuzz/home/.config \
    XDG_DATA_HOME=$PWD/build-fuzz/home/.local/share XDG_CACHE_HOME=$PWD/build-fuzz/home/.cache \
    TMPDIR=$PWD/build-fuzz/home/tmp
mkdir -p "$TMPDIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

if [ "$harness" = --seeds ]; then
    shift
    names=("$@")
    if [ ${#names[@]} -eq 0 ]; then
        for source in fuzz/fuzz_*.cpp; do names+=("$(basename "$source" .cpp)"); done
    fi
    logs=build-fuzz/seed-runs
    mkdir -p "$logs"
    failed=()
    for name in "${names[@]}"; do
        seeds=(fuzz/corpus/"$name"/*)
        if [ ! -e "${seeds[0]}" ]; then
            echo "$name: no committed seeds in fuzz/corpus/$name" >&2
            failed+=("$name")
            continue
        fi
        # Files, not the folder: each seed runs once and nothing is mutated or added. A seed
        # that stops the harness leaves its crash file beside the log.
        if build-fuzz/fuzz/"$name" -timeout=120 -rss_limit_mb=4096 -close_fd_mask=3 \
            -artifact_prefix="$logs/$name-" "${seeds[@]}" >"$logs/$name.log" 2>&1; then
            echo "$name: ${#seeds[@]} seeds run"
        else
            echo "$name: stopped on its seeds; the log is $logs/$name.log:" >&2
            tail -n 25 "$logs/$name.log" >&2
            failed+=("$name")
        fi
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "fuzz harnesses that stopped on their seeds: ${failed[*]}" >&2
        exit 1
    fi
    exit 0
fi

corpus=fuzz/corpus/$harness
work=build-fuzz/corpus-$harness
mkdir -p "$work"
# New inputs go to the scratch folder; the committed corpus stays as it is. Crashing inputs
# land in build-fuzz/<harness>-crash-*; keep them in the corpus once fixed.
build-fuzz/fuzz/"$harness" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=3 \
    -artifact_prefix="build-fuzz/$harness-" "$work" "$corpus"
