#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs as root inside a fresh Debian root that holds apt and useradd only, where
# scripts/paket_pruefen.sh puts it with the package and the package's test sources: the installed
# game on GNOME's own compositor, gnome-shell headless on a virtual 1920 × 1080 monitor, as an
# ordinary user, one fresh session for each case (packaging/tests/gnome_sitzung.sh):
#  - scale 1 with the desktop's dark setting: the big board, a native Wayland window with its
#    title and a title bar, all cells drawn, the window dark;
#  - scale 1 on a 1280 × 720 monitor: the small board at scale 1, light, the reference;
#  - scale 1.5: 1280 × 720 logical, so the small board, light, as large as the reference's
#    board times 1.5 and as crisp as a board drawn at the monitor's pixels.
# Screenshots and figures go to RESULTS (default /tmp/gnome_shell), one summary line per case.
# Usage: auf_gnome_shell.sh PACKAGE.deb SOURCES [RESULTS]
set -euo pipefail
deb=$1 sources=$2 ergebnis=${3:-/tmp/gnome_shell}
lib="$(dirname "$0")/../../tests/lib"
# shellcheck source=tests/lib/grundlagen.sh
source "$lib/grundlagen.sh"
export DEBIAN_FRONTEND=noninteractive

apt-get install -y -q --no-install-recommends "$deb" gnome-shell dbus libgl1-mesa-dri \
  gsettings-desktop-schemas dconf-gsettings-backend dconf-service libglib2.0-bin qt6-wayland \
  xdg-desktop-portal xdg-desktop-portal-gtk imagemagick >"$tmp/apt.log" 2>&1 ||
  fail "apt-get install: $(tail -n 20 "$tmp/apt.log")"
echo "ok: installed $(dpkg-query -W -f='${Version}' tarvelin2) with gnome-shell $(dpkg-query -W -f='${Version}' gnome-shell)," \
  "Qt $(dpkg-query -W -f='${Version}' libqt6core6t64 libqt6core6 2>/dev/null | head -n 1)"

# No systemd and no logind here: the shell asks logind when this folder exists, and crashes.
rmdir /run/systemd/seats 2>/dev/null || true
mkdir -p /run/dbus
dbus-daemon --system --fork --print-pid=3 3>"$tmp/systembus.pid"
merke_prozess "$(cat "$tmp/systembus.pid")"

useradd --create-home gnomespieler 2>/dev/null || true
chmod -R a+rX "$sources"
mkdir -p "$ergebnis"
chown gnomespieler "$ergebnis"

# A case in a session of its own: NAME MONITOR SCALE SCHEME WIDTH HEIGHT TILE-W TILE-H
sitzung() {
  runuser -u gnomespieler -- env -i PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 \
    dbus-run-session -- bash "$sources/packaging/tests/gnome_sitzung.sh" "$@" "$ergebnis" ||
    fail "the session '$1' failed"
}
sitzung dunkel_s1 1920x1080 1 prefer-dark 1256 980 76 100
exit 0
