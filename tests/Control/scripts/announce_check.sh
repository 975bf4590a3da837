#!/usr/bin/env bash
# Announces a listening server through the installed DNS-SD library to a real avahi-daemon and
# checks that avahi-browse resolves it to its port. Everything runs in network and mount
# namespaces of its own (a private /run for the message bus and the daemon, a veth pair as the
# local network), so the machine's own daemon and network see nothing.
# Usage: announce_check.sh <test_Control>. Exit 77 (skipped, with the reason) where the
# namespaces or the tools are not there.
set -u
skip() { echo "SKIPPED: $*"; exit 77; }

if [ "${1:-}" != --inside ]; then
    test_program=${1:?usage: announce_check.sh <test_Control>}
    [ "$(id -u)" = 0 ] || skip "making a network namespace needs root"
    for tool in unshare ip mount dbus-daemon avahi-daemon avahi-browse; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/setup.sh installs it)"
    done
    unshare -n -m true 2>/dev/null || skip "unshare cannot make network and mount namespaces here"
    exec unshare -n -m bash "$0" --inside "$test_program"
fi

test_program=$2
dbus_pid=
avahi_started=
cleanup() {
    # the daemons would keep the namespace alive after this script
    [ -n "$avahi_started" ] && avahi-daemon --kill 2>/dev/null
    [ -n "$dbus_pid" ] && kill "$dbus_pid" 2>/dev/null
}
trap cleanup EXIT

mount -t tmpfs tmpfs /run || skip "no private /run can be mounted"
mkdir -p /run/dbus /run/avahi-daemon
ip link set lo up
ip link add qv0 type veth peer name qv1 || skip "no veth pair can be made"
ip addr add 10.77.0.1/24 dev qv0
ip addr add 10.77.0.2/24 dev qv1
ip link set qv0 up
ip link set qv1 up

exec 3<>/run/dbus/pid.print
dbus-daemon --system --fork --print-pid=3 || { echo "dbus-daemon did not start"; exit 1; }
dbus_pid=$(head -n1 /run/dbus/pid.print)
avahi-daemon --daemonize --no-drop-root --no-chroot --no-rlimits || { echo "avahi-daemon did not start"; exit 1; }
avahi_started=1
for _ in $(seq 50); do
    avahi-daemon --check 2>/dev/null && break
    sleep 0.1
done
avahi-daemon --check || { echo "avahi-daemon is not running"; exit 1; }

QV_DNSSD_LIVE=1 QT_QPA_PLATFORM=offscreen "$test_program" --gtest_filter='BonjourLiveAnnouncement.*' \
    2>&1 | tee /run/gtest.out
status=${PIPESTATUS[0]}
grep -q "\[  PASSED  \] 1 test" /run/gtest.out || { echo "the announcement test did not pass"; exit 1; }
exit "$status"
