#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game played with keys alone on a real X server, reading the board over AT-SPI as a
# blind player hears it (tastatur_spiel.py): in light appearance a whole game from the first
# Tab to the win dialog and the next deal, without a single click; then, in either appearance,
# the keyboard cursor measured in screenshots, on a tile of each group and on a selected tile
# (3 : 1 at least everywhere along its edge).
# Leaves the screenshots, the contrasts and the number of keys in the given folder.
# Usage: xvfb_tastatur.sh <build dir> <folder for the results> <hell|dunkel>
set -euo pipefail
build=$1 ablage=$2 thema=$3
hier=$(dirname "$0")
lib="$hier/../lib"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/barrierefreiheit.sh
source "$lib/barrierefreiheit.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"

spielbaum "$build" "$tmp/spiel"
mkdir -p "$ablage/$thema" "$tmp/bilder"
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
if [[ $thema == dunkel ]]; then
  # GTK's dark theme through Qt's GTK platform theme, as xvfb_dunkel.sh starts it.
  export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
fi

starte_x 1920x1080
starte_barrierefreiheit

"$tmp/spiel/bin/tarvelin2" >"$tmp/out" 2>&1 &
gpid=$!
merke_prozess "$gpid"
id=$(hauptfenster 60) || { cat "$tmp/out"; fail "no game window"; }
# The desktop gives the new window the keyboard; there is no window manager here to do it.
xdotool windowfocus --sync "$id"

if [[ $thema == hell ]]; then
  /usr/bin/python3 "$hier/tastatur_spiel.py" "$gpid" "$id" spiel "$ablage/tasten.txt" ||
    { cat "$tmp/out"; fail "the game played by keyboard"; }
fi

# Both lines of the frame (2 pixels each at scale 1) make the band that is measured.
/usr/bin/python3 "$hier/tastatur_spiel.py" "$gpid" "$id" kontrast "$build/bin/cursor_kontrast" 4 \
  "$tmp/bilder" "$ablage/$thema/kontrast.txt" || { cat "$tmp/out"; fail "the cursor's contrast"; }
cp "$tmp/bilder/Marke.png" "$ablage/$thema/cursor.png"

xdotool key --clearmodifiers Escape
warte_bis 10 prozess_beendet "$gpid" || fail "Escape did not end the game"
rc=0
wait "$gpid" || rc=$?
[[ $rc -eq 0 ]] || { cat "$tmp/out"; fail "exit code $rc"; }
echo "keyboard test ($thema) passed"
