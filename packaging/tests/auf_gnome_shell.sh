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
# shellcheck disable=SC2154  # monitor, rahmen, puffer … come from the sessions' NAME.werte
set -euo pipefail
deb=$1 sources=$2 ergebnis=${3:-/tmp/gnome_shell}
lib="$(dirname "$0")/../../tests/lib"
# shellcheck source=tests/lib/schaerfe.sh
source "$lib/schaerfe.sh"
# shellcheck source=tests/lib/qt.sh
source "$lib/qt.sh"
export DEBIAN_FRONTEND=noninteractive
# Without /proc nothing here could tell whether a process it started has ended, to stop it.
[[ -r /proc/self/stat ]] || fail "no /proc in this root: mount it first"

apt-get install -y -q --no-install-recommends "$deb" gnome-shell dbus libgl1-mesa-dri \
  gsettings-desktop-schemas dconf-gsettings-backend dconf-service libglib2.0-bin qt6-wayland \
  xdg-desktop-portal xdg-desktop-portal-gtk imagemagick >"$tmp/apt.log" 2>&1 ||
  fail "apt-get install: $(tail -n 20 "$tmp/apt.log")"

# No systemd and no logind here: the shell asks logind when this folder exists, and crashes.
rmdir /run/systemd/seats 2>/dev/null || true
mkdir -p /run/dbus
dbus-daemon --system --fork --nopidfile --print-pid=3 3>"$tmp/systembus.pid" || fail "the system bus did not start"
merke_prozess "$(cat "$tmp/systembus.pid")"

useradd --create-home gnomespieler 2>/dev/null || true
chmod -R a+rX "$sources"
mkdir -p "$ergebnis"
chown gnomespieler "$ergebnis"

qt_version=$(installiertes_qt)
echo "ok: installed tarvelin2 $(dpkg-query -W -f='${Version}' tarvelin2) with gnome-shell" \
  "$(dpkg-query -W -f='${Version}' gnome-shell) and Qt $qt_version"
# Qt 6.5 and later draw at a fractional scale themselves; Qt 6.4 draws at the whole scale above
# and the compositor shrinks the picture (tests/wayland/sway_skalierung.sh says more).
bruchteile=0 titel_folgt=0
qt_mindestens "$qt_version" 6.5 && bruchteile=1
# From Qt 6.8 the title bar that Qt draws follows the desktop's colour scheme too.
qt_mindestens "$qt_version" 6.8 && titel_folgt=1

# A case in a session of its own, its figures then in $ergebnis/NAME.werte:
# NAME MONITOR SCALE SCHEME WIDTH HEIGHT TILE-W TILE-H
sitzung() {
  local name=$1
  runuser -u gnomespieler -- env -i PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 \
    dbus-run-session -- bash "$sources/packaging/tests/gnome_sitzung.sh" "$@" "$ergebnis" \
    >"$ergebnis/${name}_sitzung.log" 2>&1 ||
    fail "the session '$name': $(grep -h '^FAIL' "$ergebnis/${name}_sitzung.log" || tail -n 20 "$ergebnis/${name}_sitzung.log")"
  # shellcheck source=/dev/null  # written by gnome_sitzung.sh
  source "$ergebnis/$name.werte"
}

# What every case must show: the monitor's logical size and scale as asked, the screenshot in
# device pixels, a frame that is the board's window with thin borders and a title bar above
# the menu bar (the menu bar alone is about 20 points high: without Qt's decoration the frame's
# top holds nothing else), and the window's colour for the scheme. Arguments: name, scale,
# logical monitor, dark or light.
fenster_pruefen() {
  local name=$1 skala=$2 logisch=$3 wie=$4 fx fy fb fh
  read -r fx fy fb fh <<<"$rahmen"
  [[ $monitor_logisch == "${logisch}x$skala" ]] ||
    fail "$name: the shell's monitor is $monitor_logisch, expected ${logisch}x$skala"
  [[ $bild == "$monitor" ]] || fail "$name: the screenshot has ${bild}, not the monitor's $monitor device pixels"
  ((rand >= 0 && rand <= 3)) ||
    fail "$name: frame ${fb}x$fh for a board window of width $breite: borders of $rand"
  ((kopf >= 40)) || fail "$name: $kopf points above the board's window area: no title bar above the menu bar"
  local fenster_ok titel_ok=1
  if [[ $wie == dunkel ]]; then
    fenster_ok=$((grund < 64))
    ((titel_folgt)) && titel_ok=$((titelleiste < 100))
  else
    fenster_ok=$((grund > 200))
    ((titel_folgt)) && titel_ok=$((titelleiste > 200))
  fi
  ((fenster_ok)) || fail "$name: the window's grey is $grund, not $wie"
  ((titel_ok)) || fail "$name: the title bar's grey is $titelleiste, not $wie (Qt $qt_version)"
}

bericht() {  # name, scale, board, sharpness figures, colour
  local fx fy fb fh pb ph
  read -r fx fy fb fh <<<"$rahmen"
  read -r _ _ pb ph <<<"$puffer"
  echo "$1: scale $2, frame ${fb}x$fh at $fx,$fy, buffer ${pb}x$ph, board $3 (${brett%%+*} device pixels)," \
    "sharpness $4, window grey $grund, title bar grey $titelleiste ($5)"
}

# Scale 1, dark: 1920 × 1080 less the top bar leaves room for the big board.
breite=1256
sitzung dunkel_s1 1920x1080 1 prefer-dark "$breite" 980 76 100
fenster_pruefen dunkel_s1 1 1920x1080 dunkel
bericht dunkel_s1 1 groß - dunkel

# Scale 1 on a monitor of 1280 × 720: the small board, the reference for scale 1.5.
breite=648
sitzung hell_klein_s1 1280x720 1 default "$breite" 530 38 50
fenster_pruefen hell_klein_s1 1 1280x720 hell
bezug="$ergebnis/hell_klein_s1_brett.png" bezug_grund=$grund
bezug_tinte=$(tinte "$bezug" "$bezug_grund")
bericht hell_klein_s1 1 klein "steep steps $(steile_stufen "$bezug")" hell

# Scale 1.5: 1280 × 720 logical, the small board, as large as the reference's times 1.5.
sitzung hell_s15 1920x1080 1.5 default "$breite" 530 38 50
fenster_pruefen hell_s15 1.5 1280x720 hell
brett_bild="$ergebnis/hell_s15_brett.png"
# A picture the compositor shrinks (Qt 6.4) loses parts of strokes one pixel wide.
wie=gemalt abweichung=0.05
((bruchteile)) || wie=geschrumpft abweichung=0.1
tinte_wie_bezug hell_s15 "$brett_bild" "$grund" "$bezug_tinte" "$abweichung"
schaerfe=$(schaerfe_pruefen "hell_s15" "$brett_bild" "$grund" "$bezug" "$bezug_grund" 1.5 "$wie")
bericht hell_s15 1.5 klein "ink $verhaeltnis of scale 1; ${schaerfe#*: }" hell
echo "ok: the installed game on gnome-shell $(dpkg-query -W -f='${Version}' gnome-shell) with Qt $qt_version:" \
  "a native Wayland window with its title and title bar, the board sized for scales 1 and 1.5, crisp at 1.5," \
  "dark when the desktop is (pictures and figures in $ergebnis)"
