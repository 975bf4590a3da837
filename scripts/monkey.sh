#!/usr/bin/env bash
# The seeded monkey: random clicks, drags, wheel turns, keys and the windows' shortcuts on the
# scanning program's windows (no picture, a TIFF open, a JPEG open, the light table, the print
# layout; tests/Shell/tst_GuiEndToEndMonkey.cpp) and on the colour server's windows
# (tests/Kelvara/tst_ColourServerMonkey.cpp), both programs at once for each seed, each on an X
# display of its own, in a private home (HOME, XDG folders, TMPDIR and the working folder below
# a temporary folder of the run): nothing of the user's settings or files is touched, and file,
# folder and print dialogs are cancelled as they open. Every event is logged with its seed, run
# and index; a program that ends (a click on Quit in a menu) is started again as the seed's next
# run until the time is up. At the end, per seed and program: runs, events, crashes, sanitizer
# reports, hangs and the resident memory at the start and end (each run's log notes the resident
# memory once a minute and at every jump of more than 256 MB, after the event that made it).
# Usage: scripts/monkey.sh [-s "SEED ..."] [-m MINUTES] [-o FOLDER]
#        scripts/monkey.sh -r SEED:RUN:INDEX [-p scanning|colour]   (replays one run up to INDEX)
# QV_BUILD_DIR: the build folder (default build-asan, the sanitizer build; made if missing).
# Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seeds="1 2 3"
minutes=10
out=
replay=
program=scanning
while getopts "s:m:o:r:p:h" option; do
    case $option in
    s) seeds=$OPTARG ;;
    m) minutes=$OPTARG ;;
    o) out=$OPTARG ;;
    r) replay=$OPTARG ;;
    p) program=$OPTARG ;;
    *) sed -n '2,17p' "$0"; exit 2 ;;
    esac
done
build=${QV_BUILD_DIR:-build-asan}
if [ ! -x "$build/bin/test_Shell" ] || [ ! -x "$build/bin/test_Kelvara" ]; then
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_SANITIZE=ON
    cmake --build "$build" -j "${QV_JOBS:-6}" --target test_Shell test_Kelvara Velmora8_64 Orvalink Kelvara
fi
build=$(cd "$build" && pwd)
out=${out:-$(mktemp -d /tmp/qv-monkey-XXXXXX)}
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:handle_abort=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# One program's driver: "scanning" or "colour", its gtest filter.
binary_of() { [ "$1" = colour ] && echo "$build/bin/test_Kelvara" || echo "$build/bin/test_Shell"; }
filter_of() { [ "$1" = colour ] && echo "ColourServerMonkey.*" || echo "GuiEndToEndMonkey.*"; }

# What the programs hand to the desktop (a picture shown in the viewer, a folder in the file
# manager, a web page) is logged and not opened: the monkey's clicks start nothing outside.
shims=$(mktemp -d /tmp/qv-monkey-shims-XXXXXX)
for opener in xdg-open gio gnome-open kde-open kde-open5 x-www-browser sensible-browser; do
    printf '#!/bin/sh\necho "monkey: %s $* (not opened)" >&2\n' "$opener" >"$shims/$opener"
    chmod +x "$shims/$opener"
done

# Ends, by their ids, the processes a run left behind (a colour server the scanning program
# started, detached): each carries the run's tag in its environment.
end_leftovers() {
    local tag=$1 environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        # A process may end between the listing and the read.
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "QV_MONKEY_TAG=$tag"; then
            echo "monkey: ended the leftover process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | cut -c1-120))"
            kill "$pid" 2>/dev/null || true
        fi
    done
}

# One run in a private home below $1: the program's driver with the seed, the run and the time.
run_once() {
    local home=$1 which=$2 seed=$3 run=$4 seconds=$5 until=${6:-} status=0
    mkdir -p "$home/home" "$home/tmp"
    (
        cd "$home"
        env HOME="$home/home" XDG_CONFIG_HOME="$home/home/.config" XDG_DATA_HOME="$home/home/.local/share" \
            XDG_CACHE_HOME="$home/home/.cache" XDG_RUNTIME_DIR="$home/tmp" TMPDIR="$home/tmp" \
            PATH="$shims:$PATH" XDG_CURRENT_DESKTOP= DBUS_SESSION_BUS_ADDRESS=disabled: QV_MONKEY_TAG="$home" \
            QV_MONKEY_SEED="$seed" QV_MONKEY_RUN="$run" QV_MONKEY_SECONDS="$seconds" \
            ${until:+QV_MONKEY_UNTIL=$until} QV_FRESH_PROCESS=1 \
            "$root/tests/common/own-display.sh" "$(binary_of "$which")" --gtest_filter="$(filter_of "$which")"
    ) || status=$?
    end_leftovers "$home"
    return $status
}

if [ -n "$replay" ]; then
    IFS=: read -r seed run index <<<"$replay"
    home=$(mktemp -d /tmp/qv-monkey-replay-XXXXXX)
    echo "replaying seed $seed run $run up to event $index of the $program program in $home"
    status=0
    run_once "$home" "$program" "$seed" "${run:-0}" 3600 "${index:-}" || status=$?
    rm -rf "$shims"
    exit $status
fi

# A seed's session of one program: runs until the minutes are over.
session() {
    local which=$1 seed=$2 log="$out/$1-seed$2.log"
    local end=$(( $(date +%s) + minutes * 60 )) run=0
    : >"$log"
    while [ "$(date +%s)" -lt "$end" ]; do
        local left=$(( end - $(date +%s) ))
        local status=0
        run_once "$out/$which-seed$seed-run$run" "$which" "$seed" "$run" "$left" >>"$log" 2>&1 || status=$?
        echo "monkey seed=$seed run=$run program=$which exit=$status" >>"$log"
        rm -rf "$out/$which-seed$seed-run$run"
        run=$((run + 1))
    done
}

echo "monkey: seeds $seeds, $minutes minutes each, logs in $out"
pids=()
for seed in $seeds; do
    for which in scanning colour; do
        session "$which" "$seed" &
        pids+=($!)
    done
done
for pid in "${pids[@]}"; do wait "$pid" || true; done
rm -rf "$shims"

# The figures.
printf '%-9s %-5s %5s %7s %8s %10s %6s %12s %12s\n' program seed runs events crashes sanitizer hangs "rss start kB" "rss end kB"
for seed in $seeds; do
    for which in scanning colour; do
        log="$out/$which-seed$seed.log"
        runs=$(grep -c "^monkey seed=$seed run=[0-9]* program=" "$log" || true)
        events=$(grep -o "end events=[0-9]*" "$log" | awk -F= '{ s += $2 } END { print s + 0 }')
        crashes=$(grep "^monkey seed=$seed run=[0-9]* program=" "$log" | grep -vc "exit=0$" || true)
        sanitizer=$(grep -c "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer" "$log" || true)
        hangs=$(grep -c "HANG:" "$log" || true)
        # A run ended from outside leaves no end line: its last figures are those it printed.
        start=$(grep -o "start rss=[0-9]*" "$log" | head -1 | cut -d= -f2 || true)
        last=$(grep -o "rss=[0-9]*" "$log" | tail -1 | cut -d= -f2 || true)
        [ "$events" != 0 ] || events=$(grep -o "^monkey seed=$seed run=[0-9]* #[0-9]*" "$log" | tail -1 | sed 's/.*#//' || true)
        printf '%-9s %-5s %5s %7s %8s %10s %6s %12s %12s\n' "$which" "$seed" "$runs" "$events" "$crashes" "$sanitizer" \
            "$hangs" "${start:--}" "${last:--}"
    done
done
