#!/usr/bin/env bash
# Starts the scanning program Velmora8_64 from build/, or with the first argument "kelvara" the
# colour server Kelvara, building it first through setup.sh (which installs what is missing)
# when it is not there. The program finds its installed data
# (examples, film profiles) in the install tree beside it, build/bin/share.
# Needs a display: without DISPLAY or WAYLAND_DISPLAY it says how to run it under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display. Run it under Xvfb:" >&2
    echo "    xvfb-run -s \"-screen 0 1920x1080x24\" scripts/run.sh $*"
    exit 2
fi

build_dir=${QV_BUILD_DIR:-build}
program="$build_dir/bin/Velmora8_64"
if [ "${1:-}" = kelvara ]; then
    shift
    program="$build_dir/bin/Kelvara"
fi
if [ ! -x "$program" ]; then
    bash scripts/setup.sh
fi

share="$(cd "$build_dir/bin" && pwd)/share"
export XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
exec "$program" "$@"
