#!/bin/sh
# Runs a test under a private session bus with an unlocked secret store, HOME,
# the data folder and the runtime folder in a temporary folder, so the test
# never touches the user's own keyring.
set -e
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home"
export XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/runtime"
unset DBUS_SESSION_BUS_ADDRESS
# The login keyring is created, and unlocked, with the password read from
# standard input; an empty password would make the daemon ask a prompter.
status=0
dbus-run-session -- sh -c '
  printf "zarto-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
  exec "$@"' sh "$@" || status=$?
exit $status
