#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb, -screen 0 1920x1080x24 unless QV_XVFB_SCREEN
# says otherwise) and ends the server with it; the command's exit status is this script's.
# The server picks its display number itself (-displayfd): it takes the first number whose lock
# and every listening socket it gets. Choosing by the lock files, as xvfb-run -a does, fails
# when runs start side by side: two may pick the same number, or a new server may take the
# number of one that is still going and get only some of its sockets, so that the command
# reaches the dying server, which refuses it or goes away under it.
# Usage: own-display.sh command [argument ...]
set -euo pipefail
dir=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT

# Only a client with the cookie gets in; the server takes every cookie of its file, whatever
# display it names, and the client's file names the display the server reports.
cookie=$(mcookie)
touch "$dir/server" "$dir/client"
xauth -q -f "$dir/server" add :0 . "$cookie"
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 "${QV_XVFB_SCREEN:-1920x1080x24}" -nolisten tcp -auth "$dir/server" \
    3>"$dir/number" >"$dir/xvfb.log" 2>&1 &
server=$!
# The number comes once the server accepts connections; none when it could not start.
number=
read -r number <"$dir/number" || true
if [ -z "$number" ]; then
    echo "own-display.sh: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
xauth -q -f "$dir/client" add ":$number" . "$cookie"
status=0
DISPLAY=:$number XAUTHORITY=$dir/client "$@" || status=$?
exit "$status"
