#!/usr/bin/env bash
# The colour server as a user meets it, on a display of its own (run it under
# tests/common/own-display.sh): first without a tray host (the window shows, one line is
# logged), then with trayer as the tray host: the icon sits in trayer's window, a second start
# is refused and raises the first, a client of another user cannot connect, an empty or unknown
# message acts like "--show", and "--shutdown" ends the program before the client gets "done",
# also while a slow job runs: the job is cancelled and "done" comes after it has ended.
# Argument: the screens folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
screens=${1:-$root/build/screens}
mkdir -p "$screens"
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    # Only what still runs as this check's child: the number of one that has ended may already
    # be another process's (numbers come round quickly on a busy machine).
    local pid
    for pid in "${pids[@]}"; do
        if [ "$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$$" ]; then kill "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
# A command that fails outside fail() names itself instead of ending the check without a word.
set -o errtrace
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
export HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=$XDG_RUNTIME_DIR/QVKelvara

# One active hot folder, read at the start: its definition where the server keeps them and its
# name in the options' list of folders that were active at the last exit.
prefs="$HOME/.local/share/Quillmoor Labs/Velmora 8 Kelvara/Prefs"
folders=$work/folders
mkdir -p "$prefs/HotFolders" "$folders"/{in,out,err,arc}
cat >"$prefs/HotFolders/Slow.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<HotFolder>
    <HotFolderName>Slow</HotFolderName>
    <HotFolderSourceDir>$folders/in</HotFolderSourceDir>
    <HotFolderDestDir>$folders/out</HotFolderDestDir>
    <HotFolderErrorDir>$folders/err</HotFolderErrorDir>
    <HotFolderArchiveDir>$folders/arc</HotFolderArchiveDir>
</HotFolder>
XML
cat >"$prefs/HotFolderOptions.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<ParameterSet>
    <HotFolderActiveHotFolderList>Slow</HotFolderActiveHotFolderList>
</ParameterSet>
XML

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/kelvara.out" ]; then tail -20 "$work/kelvara.out" >&2; fi
    # The program's own messages, a fatal one among them, go to its log file, not to the terminal.
    local log
    while IFS= read -r -d '' log; do
        echo "--- ${log#"$HOME"/}" >&2
        tail -20 "$log" >&2
    done < <(find "$HOME" -name 'LogFile*.txt' -print0 2>/dev/null)
    exit 1
}
# However loaded the machine (a busy disk makes every settings save slow): what the check waits
# for comes, or the check fails after this many seconds.
patience=60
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
# The window tree as far as it could be read: a window that goes while xwininfo walks the tree
# (a tool tip, the refused second start's) ends the walk with an error, which is no failure here.
window_tree() { xwininfo -root -tree 2>/dev/null || true; }
window_up() { window_tree | grep -q '"Velmora 8 Kelvara"'; }
main_window() { window_tree | grep -m1 '"Velmora 8 Kelvara"' | awk '{print $1}'; }
map_state() { xwininfo -id "$(main_window)" | grep -q "Map State: $1"; }
# Closes a window the way a window manager does: WM_DELETE_WINDOW through WM_PROTOCOLS.
close_window() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL('libX11.so.6')
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class Message(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong), ('message_type', ctypes.c_ulong),
                ('format', ctypes.c_int), ('l', ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [('message', Message), ('pad', ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1], 16)
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = window
event.message.message_type = x.XInternAtom(display, b'WM_PROTOCOLS', 0)
event.message.format = 32
event.message.l[0] = x.XInternAtom(display, b'WM_DELETE_WINDOW', 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
PY
}
log_has() { grep -rqsF -- "$1" "$HOME"; }
# The colour servers of this check, by process id: those started with its runtime folder. A
# colour server of the user's or of another test runs with a runtime folder of its own and is
# neither counted nor touched.
own_servers() {
    local comm pid
    for comm in /proc/[0-9]*/comm; do
        pid=${comm#/proc/}
        pid=${pid%/comm}
        [ "$(cat "$comm" 2>/dev/null)" = Kelvara ] || continue
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$pid"
    done
    return 0
}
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
    bash "$root/scripts/run.sh" kelvara "$@" >"$work/kelvara.out" 2>&1 &
    kelvara=$!
    pids+=("$kelvara")
    wait_for "$patience" window_up || fail "the window did not come up"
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
wait_for "$patience" log_has "no system tray on this desktop" || fail "no log line without a tray host"
stop_kelvara
window_up && fail "the window outlived the program"

# ---- with trayer ----
trayer --edge top --align right --widthtype request --height 32 --SetDockType true >/dev/null 2>&1 &
pids+=("$!")
panel_up() { window_tree | grep -q '"panel"'; }
wait_for "$patience" panel_up || fail "trayer did not come up"
# as the autostart entry starts it: the argument changes nothing
start_kelvara --argument
panel=$(window_tree | grep -m1 '"panel"' | awk '{print $1}')
wait_for "$patience" sh -c "xwininfo -tree -id $panel | grep -qE '^ +[1-9][0-9]* child'" \
    || fail "no tray icon in trayer's window"
# the screenshot shows the icon: trayer's area is not one flat colour once the icon is drawn,
# which on a loaded machine comes a while after it is embedded. It is judged in this check's
# own folder and handed to the screens folder by a rename there, so that another run of the
# check beside this one never reads a half-written picture.
geometry=$(xwininfo -id "$panel" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
icon_drawn() {
    import -window root "$work/root.png" &&
        [ "$(convert "$work/root.png" -crop "$geometry" +repage -format %k info:)" -gt 1 ]
}
wait_for "$patience" icon_drawn || fail "trayer's area $geometry in the screenshot is one flat colour"
cp "$work/root.png" "$screens/.kelvara_tray_root.png.$$"
mv -f "$screens/.kelvara_tray_root.png.$$" "$screens/kelvara_tray_root.png"

# a second start is refused with exit code 0 and one line; the first shows its window again:
# closed with "Run in background" on, the window is hidden first
close_window "$(main_window)"
wait_for "$patience" map_state IsUnMapped || fail "closing did not hide the window"
status=0
bash "$root/scripts/run.sh" kelvara >"$work/second.out" 2>&1 || status=$?
if [ "$status" != 0 ]; then
    cat "$work/second.out" >&2
    fail "the second start ended with $status"
fi
log_has "Not starting Kelvara application because there is already a Kelvara instance running on this machine." \
    || fail "no refusal line"
servers=$(own_servers | xargs)
[ "$servers" = "$kelvara" ] || fail "the colour servers of this check are '$servers', not the first one alone ($kelvara)"
wait_for "$patience" map_state IsViewable || fail "the second start did not bring the first's window back"

# another user reaches neither the folder nor the socket; the server runs on
if runuser -u nobody -- python3 -c "import socket,sys; s=socket.socket(socket.AF_UNIX); s.connect(sys.argv[1])" \
    "$socket" 2>/dev/null; then
    fail "another user could connect"
fi
kill -0 "$kelvara" || fail "the server ended after another user's attempt"

# an empty or unknown message acts like --show
[ "$(send '<empty>')" = done ] || fail "no answer to an empty message"
[ "$(send hello)" = done ] || fail "no answer to an unknown message"
wait_for "$patience" log_has "empty message; just showing the application!" || fail "the empty message was not taken as --show"
wait_for "$patience" log_has "illegal message; just showing the application!" || fail "the unknown message was not taken as --show"
window_up || fail "the window went"

# "--shutdown" while a job waits for its growing source (its writer holds it open) cancels the
# job; "done" comes after the job has ended and the program has stopped; nothing is filed and the
# source stays
( exec 3>>"$folders/in/growing.tif"; for _ in $(seq 300); do printf x >&3; sleep 0.1; done ) &
pids+=("$!")
# the job has taken the file up: it watches it through a descriptor of its own
job_watches() {
    local server
    for server in $(own_servers); do
        find "/proc/$server/fd" -lname "$folders/in/growing.tif" 2>/dev/null | grep -q . && return 0
    done
    return 1
}
wait_for "$patience" job_watches || fail "no job took the growing file up"
ended="slotRunningProcessHasStopped: the job for <growing.tif> has ended"
log_has "$ended" && fail "the job ended before the shutdown"
reply=$(send --shutdown)
received=$(date '+%d.%m.%Y %H:%M:%S.%3N')
[ "$reply" = done ] || fail "--shutdown during a job was answered with '$reply'"
# Read from the log file itself: a search of the whole home folder fails when one of the files
# the ending program removes (a journal, a temporary file) goes while it is being read.
log=${prefs%/Prefs}/LogFile.txt
grep -qF -- "$ended" "$log" || fail "'done' came before the job had ended (or the job never started)"
asked=$(grep -F "Message from client <--shutdown>" "$log" | tail -1 | cut -c1-23)
stopped=$(grep -F "$ended" "$log" | tail -1 | cut -c1-23)
order=$(python3 -c 'import sys
from datetime import datetime as d
t = [d.strptime(a, "%d.%m.%Y %H:%M:%S.%f") for a in sys.argv[1:]]
print(int(t[0] <= t[1] <= t[2]))' "$asked" "$stopped" "$received")
[ "$order" = 1 ] || fail "not asked ($asked), job ended ($stopped), then 'done' ($received)"
wait "$kelvara" || fail "Kelvara ended with $? after a shutdown during a job"
[ -f "$folders/in/growing.tif" ] || fail "the cancelled job's source is gone"
filed=$(find "$folders/out" "$folders/err" "$folders/arc" -mindepth 1)
[ -z "$filed" ] || fail "the cancelled job filed" $filed
echo "Kelvara tray check passed"
