#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on a real X server in a real dark desktop theme (GTK's Adwaita dark, through
# Qt's GTK platform theme): screenshots of the window, in which every tile's glyph and the
# counter must read on the dark window (4.5 : 1) and a selected tile's mark must show (3 : 1).
# Leaves the screenshot of the big board, one tile selected, as dunkel.png beside the smoke
# test's pictures.
# Usage: xvfb_dunkel.sh <build dir> <folder for the screenshots>
set -euo pipefail
build=$1 shots=$2
lib="$(dirname "$0")/../lib"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"
# shellcheck source=tests/lib/bild.sh
source "$lib/bild.sh"
# shellcheck source=tests/lib/bildmass.sh
source "$lib/bildmass.sh"

[[ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ]] ||
  ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
  fail "Qt's GTK platform theme is missing (package qt6-gtk-platformtheme)"

spielbaum "$build" "$tmp/spiel"
mkdir -p "$shots"
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

starte_x 1920x1080
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$tmp/spiel/bin/tarvelin2" >"$tmp/out" 2>&1 &
gpid=$!
merke_prozess "$gpid"
id=$(hauptfenster 60) || { cat "$tmp/out"; fail "no game window"; }
read -r _ hoehe <<<"$(fenstergroesse "$id")"
oben=$((hoehe - 980))  # the content area lies below the menu bar

# All 144 cells of the big board drawn: each differs from the dark backdrop.
brett_gemalt() {
  convert "$1" -crop "$((16 * 76))x$((9 * 100))+20+$((oben + 20))" +repage "$tmp/nur_brett.png"
  alle_zellen_gemalt "$tmp/nur_brett.png" "$(grau_bei "$1" 5 $((oben + 5)))"
}

messen="$build/bin/kontrast_messen"
# The whole board, nothing selected.
bild_stetig "$tmp/brett.png" brett_gemalt -- fensterbild "$id"
"$messen" "$tmp/brett.png" groß || { cat "$tmp/out"; fail "the dark board is not readable"; }

# A real click selects the tile in the top left corner: cell (1, 1) is 20 points from the
# content area's corner.
xdotool mousemove --sync 58 $((oben + 70)) click 1
bild_stetig "$tmp/markiert.png" anders_als "$tmp/brett.png" -- fensterbild "$id"
"$messen" "$tmp/markiert.png" groß 1 1 || fail "the selected tile does not show on the dark board"
cp "$tmp/markiert.png" "$shots/dunkel.png"

xdotool windowfocus --sync "$id" key --clearmodifiers Escape
warte_bis 10 prozess_beendet "$gpid" || fail "Escape did not end the game"
rc=0
wait "$gpid" || rc=$?
[[ $rc -eq 0 ]] || { cat "$tmp/out"; fail "exit code $rc"; }
echo "xvfb dark appearance test passed"
