#!/usr/bin/env bash
# Runs the tests that lean on threads, sockets, timers, an X display or the keyring again and
# again under load: each test up to N times (until it fails once) with all cores busy, while a
# second copy of the same run goes on beside it and a third load takes the machine as a user's
# other work would. Prints every test that failed in either copy and ends non-zero if there is one.
# Usage: scripts/stress-tests.sh N
# QV_BUILD_DIR: the build folder (default build); QV_STRESS_FILTER: a regular expression on the
# test names, to narrow the run (a quicker first check); QV_STRESS_PROGRAMS: the test programs
# to take instead of the list below (for example "test_Render test_Image test_Files").
# QV_STRESS_LOAD, the third load: "hog" (default: a busy loop on every core and a process that
# holds an eighth of the memory), "build" (a clone of this repository built with all cores in a
# folder of its own, again and again until the run ends) or "none".
# QV_STRESS_USER_STATE=1 (default; 0 leaves the machine as it is) gives the run what a user's
# machine has: a CUPS scheduler whose default queue is named "PDF" (as root: the cups-pdf
# printer package is installed for it; the queue, and a scheduler started for it, are gone
# afterwards), the user's own colour server and scanning program running (in a home and on an X
# display of their own), and a session bus with an unlocked keyring around the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:?usage: scripts/stress-tests.sh N}
build_dir=$(cd "${QV_BUILD_DIR:-build}" && pwd)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The test programs that use threads, sockets, timers or a display of their own, and every test
# CTest runs as a script (on an X display of their own, under dbus-run-session, in namespaces of its own):
# among them GuiEndToEndDisk, which races the negative switch against a picture's first histogram
# with the bitmap store's size on a small disk and the window's answer watched.
programs=${QV_STRESS_PROGRAMS:-'test_Control test_Dialog test_OptionsDialog test_Preview test_Jobs test_Window
    test_Kelvara test_LightTable test_Online test_Masks test_Scan'}

work=$(mktemp -d)
(cd "$build_dir" && ctest --show-only=json-v1) >"$work/tests.json"
# The tests by number, as ctest -I takes them: every chosen one for the first copy; the second
# leaves out the tests that hold a lock on a resource (a fixed port), which ctest keeps apart
# within one run but not between two.
# (ctest numbers the tests that pass -R, so the narrowing by name happens here too.)
python3 - "$work" "$programs" "${QV_STRESS_FILTER:-}" <<'PY'
import fnmatch, json, os, re, sys
work, programs, narrow = sys.argv[1], sys.argv[2].split(), sys.argv[3]
tests = json.load(open(os.path.join(work, "tests.json")))["tests"]
chosen, unlocked = [], []
for number, test in enumerate(tests, 1):
    command = test.get("command") or [""]
    # a program run in a loopback of its own is named after the wrapper
    if os.path.basename(command[0]) == "own-loopback.sh" and len(command) > 1:
        command = command[1:]
    program = os.path.basename(command[0])
    script = not program.startswith("test_")
    if not script and not any(fnmatch.fnmatch(program, p) for p in programs):
        continue
    if narrow and not re.search(narrow, test["name"]):
        continue
    chosen.append(number)
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    if "RESOURCE_LOCK" not in properties:
        unlocked.append(number)
if not chosen:
    sys.exit("no test is chosen")
for name, numbers in (("first", chosen), ("second", unlocked)):
    if not numbers:
        continue
    # Start,End,Stride name the first test alone; the rest follow one by one.
    spec = "%d,%d,1,%s" % (numbers[0], numbers[0], ",".join(map(str, numbers[1:])))
    open(os.path.join(work, name + ".tests"), "w").write(spec.rstrip(",") + "\n")
print("%d tests, %d of them in the second copy" % (len(chosen), len(unlocked)))
PY


logs=$build_dir/Testing/stress
mkdir -p "$logs"
rm -f "$logs/first.log" "$logs/second.log" "$logs/load.log" "$logs/user-state.log"

# ---- the third load ----
load_pids=()
start_load() {
    case "${QV_STRESS_LOAD:-hog}" in
    none) ;;
    hog)
        local kib
        for _ in $(seq "$jobs"); do
            (while :; do :; done) &
            load_pids+=($!)
        done
        # an eighth of the memory, written so that it is really taken
        kib=$(awk '/^MemTotal:/ {print int($2 / 8)}' /proc/meminfo)
        python3 -c 'import sys, time; b = b"\1" * (int(sys.argv[1]) * 1024); time.sleep(86400)' "$kib" &
        load_pids+=($!)
        ;;
    build)
        git clone -q "$PWD" "$work/load-clone"
        setsid bash -c 'while :; do
                rm -rf "$1/build"
                { cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build "$1/build" -j "$2"; } ||
                    sleep 5
            done' load "$work/load-clone" "$jobs" >>"$logs/load.log" 2>&1 &
        load_pids+=(-$!)
        ;;
    *)
        echo "QV_STRESS_LOAD is hog, build or none" >&2
        exit 2
        ;;
    esac
}

# ---- a user's machine ----
cups_started=
cups_queue_made=
user_pids=()
bus_pid=
start_user_state() {
    [ "${QV_STRESS_USER_STATE:-1}" = 1 ] || return 0
    if [ "$(id -u)" = 0 ]; then
        bash scripts/install.sh cups printer-driver-cups-pdf >>"$logs/user-state.log" 2>&1
        # lpstat -r says whether the scheduler runs; its exit status is 0 either way
        if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
            /usr/sbin/cupsd >>"$logs/user-state.log" 2>&1 && cups_started=1
            for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.1; done
        fi
        if ! lpstat -p PDF >/dev/null 2>&1; then
            lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E >>"$logs/user-state.log" 2>&1 &&
                cups_queue_made=1
        fi
        lpadmin -d PDF >>"$logs/user-state.log" 2>&1 || true
        echo "the machine's default print queue: $(lpstat -d 2>&1)" >>"$logs/user-state.log"
    else
        echo "not root: the machine's print queues stay as they are" >>"$logs/user-state.log"
    fi
    # The user's own programs, in a home and on a display of their own: a test must neither reach
    # them nor be reached by them.
    local home=$work/user-home program
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    for program in Kelvara Velmora8_64; do
        [ -x "$build_dir/bin/$program" ] || continue
        HOME=$home XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
            XDG_CACHE_HOME=$home/.cache QT_QPA_PLATFORM=xcb \
            setsid bash tests/common/own-display.sh "$build_dir/bin/$program" >>"$logs/user-state.log" 2>&1 &
        user_pids+=(-$!)
    done
    # A desktop session's bus with an unlocked keyring, in the environment of both copies.
    if command -v dbus-daemon >/dev/null && command -v gnome-keyring-daemon >/dev/null; then
        local bus
        bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
        export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
        bus_pid=${bus##*$'\n'}
        printf 'stress\n' | HOME=$home XDG_RUNTIME_DIR=$home/runtime \
            gnome-keyring-daemon --unlock --components=secrets >>"$logs/user-state.log" 2>&1 || true
    fi
}

cleanup() {
    local pid
    for pid in "${load_pids[@]}" "${user_pids[@]}"; do kill -- "$pid" 2>/dev/null || true; done
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    if [ -n "$cups_queue_made" ]; then lpadmin -x PDF 2>/dev/null || true; fi
    if [ -n "$cups_started" ]; then pkill -x cupsd 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

run_copy() {
    [ -f "$work/$1.tests" ] || return 0
    (cd "$build_dir" && ctest --no-tests=error --output-on-failure --repeat "until-fail:$rounds" -j "$jobs" \
        -I "$work/$1.tests") >"$logs/$1.log" 2>&1
}
start=$(date +%s)
start_load
start_user_state
status_first=0
status_second=0
run_copy first &
first=$!
run_copy second &
second=$!
wait "$first" || status_first=$?
wait "$second" || status_second=$?
seconds=$(($(date +%s) - start))

# ctest lists its failures after "The following tests FAILED:" as "<number> - <name> (<why>)".
failed() { [ -f "$1" ] || return 0; sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]\+ - \(.*\)$/\1/p' "$1"; }
failures=$( (failed "$logs/first.log"; failed "$logs/second.log") | sort -u)
echo "stress run of $rounds rounds, two copies of -j $jobs beside the load \"${QV_STRESS_LOAD:-hog}\"" \
    "(user state ${QV_STRESS_USER_STATE:-1}): $((seconds / 60)) min $((seconds % 60)) s; logs in $logs"
if [ -n "$failures" ]; then
    echo "failed:"
    echo "$failures" | sed 's/^/    /'
    exit 1
fi
# a copy that ended badly without naming a test (no tests, a crash of ctest itself)
if [ "$status_first" != 0 ] || [ "$status_second" != 0 ]; then
    echo "ctest ended with $status_first and $status_second; see the logs" >&2
    exit 1
fi
echo "no test failed"
