#!/usr/bin/env bash
# Runs the tests that lean on threads, sockets, timers, an X display or the keyring again and
# again under load: each test up to N times (until it fails once) with all cores busy, while a
# second copy of the same run goes on beside it, so the machine carries twice the load of one
# run. Prints every test that failed in either copy and ends non-zero if there is one.
# Usage: scripts/stress-tests.sh N
# QV_BUILD_DIR: the build folder (default build); QV_STRESS_FILTER: a regular expression on the
# test names, to narrow the run (a quicker first check).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:?usage: scripts/stress-tests.sh N}
build_dir=$(cd "${QV_BUILD_DIR:-build}" && pwd)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The test programs that use threads, sockets, timers or a display of their own, and every test
# CTest runs as a script (on an X display of their own, under dbus-run-session, in namespaces of its own).
programs='test_Control test_Dialog test_OptionsDialog test_Preview test_Jobs test_Window test_Kelvara
    test_LightTable test_Online test_Masks test_Scan'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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
rm -f "$logs/first.log" "$logs/second.log"
run_copy() {
    [ -f "$work/$1.tests" ] || return 0
    (cd "$build_dir" && ctest --no-tests=error --output-on-failure --repeat "until-fail:$rounds" -j "$jobs" \
        -I "$work/$1.tests") >"$logs/$1.log" 2>&1
}
start=$(date +%s)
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
echo "stress run of $rounds rounds, two copies of -j $jobs: $((seconds / 60)) min $((seconds % 60)) s;" \
    "logs in $logs"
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
