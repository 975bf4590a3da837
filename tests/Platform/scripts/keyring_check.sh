#!/usr/bin/env bash
# Runs the secret-store tests against a real keyring daemon, unlocked, on a session bus of their
# own, with a home of their own (the user's keyring is never touched). Exit 77 (skipped, with the
# reason) without the bus or the daemon.
set -euo pipefail
test_bin=$1
for tool in dbus-run-session gnome-keyring-daemon; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (dbus, gnome-keyring)"
        exit 77
    fi
done
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- bash -c '
    set -euo pipefail
    # a fresh login keyring, created and unlocked with this password
    printf "keyring-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    QV_SECRET_SERVICE_TEST=1 QT_QPA_PLATFORM=offscreen "$1" --gtest_filter="SecretStoreLive.*"
    # the secrets are in the keyring file, which is encrypted: no test secret in the clear
    if grep -rl "qv-secret-" "$HOME"; then echo "a secret lies in the clear under the home folder"; exit 1; fi' \
    keyring "$test_bin"
