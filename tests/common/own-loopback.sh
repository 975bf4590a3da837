#!/usr/bin/env bash
# Runs a test program in a network namespace of its own that holds only a loopback device, so
# that a test playing the host on the hand-off's fixed port (127.0.0.1:9876) meets no other
# program on the machine, a user's host or another run of the tests, and none of them meets
# it. Where no such namespace can be made (no right to, no ip tool) the program runs as it is.
if unshare --net sh -c 'ip link set lo up' 2>/dev/null; then
    exec unshare --net sh -c 'ip link set lo up && exec "$@"' own-loopback "$@"
fi
exec "$@"
