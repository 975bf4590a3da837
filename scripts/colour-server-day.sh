#!/usr/bin/env bash
# A long day of the colour server on the real program: two hot folders, pictures in bursts (some
# written slowly, some twice, some cut or no picture), two kills, a pause, a changed preset; at
# the end one result for every good picture, every bad one in its error folder with its reason,
# and the idle program's memory at a fresh start, at the end and at the next start.
# Not part of the test command: it takes the day's minutes. See scripts/colour_server_day.py.
# Usage: scripts/colour-server-day.sh   (QV_BUILD_DIR, QV_DAY_PICTURES, QV_DAY_MINUTES, QV_DAY_KEEP)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/colour_server_day.py "$@"
