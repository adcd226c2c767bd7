#!/bin/sh
# Installs what the build, the program and the tests need on Debian 12 (as root).
# Fonts: Liberation Sans stands in for Arial with the same metrics (Latin,
# Greek, Cyrillic, Baltic), WenQuanYi Micro Hei draws the Chinese texts.
set -e
packages="cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n zlib1g-dev qtkeychain-qt6-dev p7zip-full curl
  dbus dbus-x11 gnome-keyring xvfb xauth
  fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends $missing
fi
