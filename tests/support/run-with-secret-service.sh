#!/bin/sh
# Runs a test under a private session bus with an unlocked secret store, HOME in
# a temporary folder, so the test never touches the user's own keyring.
set -e
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home"
exec dbus-run-session -- sh -c '
  printf "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
  exec "$@"' sh "$@"
