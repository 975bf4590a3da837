#!/usr/bin/env bash
# The colour server as a user meets it, on a display of its own (run it under xvfb-run): first
# without a tray host (the window shows, one line is logged), then with trayer as the tray
# host: the icon sits in trayer's window, a second start is refused and raises the first, a
# client of another user cannot connect, an empty or unknown message acts like "--show", and
# "--shutdown" ends the program before the client gets "done". Argument: the screens folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
screens=${1:-$root/build/screens}
mkdir -p "$screens"
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=$XDG_RUNTIME_DIR/QVKelvara

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Waits up to $1 seconds for the command to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}
window_up() { xwininfo -root -tree | grep -q '"Velmora 8 Kelvara"'; }
log_has() { grep -rqsF -- "$1" "$HOME"; }
# Sends one framed message and prints the framed reply (empty when none came).
send() {
    python3 - "$socket" "$1" <<'PY'
import socket, struct, sys
path, text = sys.argv[1], sys.argv[2]
body = struct.pack('>I', 2 * len(text)) + text.encode('utf-16-be') if text != '<empty>' else b''
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.settimeout(60)
s.connect(path)
s.sendall(struct.pack('>h', len(body)) + body)
data = b''
try:
    while True:
        chunk = s.recv(4096)
        if not chunk: break
        data += chunk
except socket.timeout:
    pass
print(data[6:].decode('utf-16-be') if len(data) > 6 else '')
PY
}
start_kelvara() {
    bash "$root/scripts/run.sh" kelvara >"$work/kelvara.out" 2>&1 &
    kelvara=$!
    pids+=("$kelvara")
    wait_for 60 window_up || fail "the window did not come up"
}
stop_kelvara() {
    local reply
    reply=$(send --shutdown)
    [ "$reply" = done ] || fail "--shutdown was answered with '$reply'"
    # "done" comes once the event loop has ended: the process is on its way out
    wait "$kelvara" || fail "Kelvara ended with $?"
}

# ---- no tray host ----
start_kelvara
wait_for 10 log_has "no system tray on this desktop" || fail "no log line without a tray host"
stop_kelvara
window_up && fail "the window outlived the program"

# ---- with trayer ----
trayer --edge top --align right --widthtype request --height 32 --SetDockType true >/dev/null 2>&1 &
pids+=("$!")
wait_for 20 sh -c "xwininfo -root -tree | grep -q '\"panel\"'" || fail "trayer did not come up"
start_kelvara
panel=$(xwininfo -root -tree | grep '"panel"' | head -1 | awk '{print $1}')
wait_for 20 sh -c "xwininfo -tree -id $panel | grep -qE '^ +[1-9][0-9]* child'" \
    || fail "no tray icon in trayer's window"
sleep 1
import -window root "$screens/kelvara_tray.png"

# a second start is refused with exit code 0 and one line; the first shows its window
status=0
bash "$root/scripts/run.sh" kelvara >"$work/second.out" 2>&1 || status=$?
if [ "$status" != 0 ]; then
    cat "$work/second.out" >&2
    fail "the second start ended with $status"
fi
log_has "Not starting Kelvara application because there is already a Kelvara instance running on this machine." \
    || fail "no refusal line"
[ "$(grep -lx Kelvara /proc/[0-9]*/comm 2>/dev/null | wc -l)" = 1 ] || fail "more than one colour server runs"

# another user reaches neither the folder nor the socket; the server runs on
if runuser -u nobody -- python3 -c "import socket,sys; s=socket.socket(socket.AF_UNIX); s.connect(sys.argv[1])" \
    "$socket" 2>/dev/null; then
    fail "another user could connect"
fi
kill -0 "$kelvara" || fail "the server ended after another user's attempt"

# an empty or unknown message acts like --show
[ "$(send '<empty>')" = done ] || fail "no answer to an empty message"
[ "$(send hello)" = done ] || fail "no answer to an unknown message"
wait_for 10 log_has "empty message; just showing the application!" || fail "the empty message was not taken as --show"
wait_for 10 log_has "illegal message; just showing the application!" || fail "the unknown message was not taken as --show"
window_up || fail "the window went"

stop_kelvara
echo "Kelvara tray check passed"
