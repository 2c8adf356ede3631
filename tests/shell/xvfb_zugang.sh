#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The board told to a screen reader, on a real X server beside a private session bus and the
# AT-SPI bus, as on a desktop with Orca: first the in-process checks of the accessible objects
# and of the news Qt sends for each move (zugang_test), then the built game read over the bus
# with pyatspi (atspi_brett.py). Leaves the listing of a few cells in the given folder.
# Usage: xvfb_zugang.sh <build dir> <folder for the listing>
set -euo pipefail
build=$1 ablage=$2
hier=$(dirname "$0")
lib="$hier/../lib"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/barrierefreiheit.sh
source "$lib/barrierefreiheit.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"

spielbaum "$build" "$tmp/spiel"
mkdir -p "$ablage"
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

starte_x 1920x1080
starte_barrierefreiheit

"$build/bin/zugang_test" || fail "the accessible objects in the process"

"$tmp/spiel/bin/tarvelin2" >"$tmp/out" 2>&1 &
gpid=$!
merke_prozess "$gpid"
id=$(hauptfenster 60) || { cat "$tmp/out"; fail "no game window"; }
xdotool windowfocus --sync "$id"
/usr/bin/python3 "$hier/atspi_brett.py" "$gpid" "$ablage/zellen.txt" ||
  { cat "$tmp/out"; fail "the board read over AT-SPI"; }
cat "$ablage/zellen.txt"

xdotool windowfocus --sync "$id" key --clearmodifiers Escape
warte_bis 10 prozess_beendet "$gpid" || fail "Escape did not end the game"
rc=0
wait "$gpid" || rc=$?
[[ $rc -eq 0 ]] || { cat "$tmp/out"; fail "exit code $rc"; }
echo "accessibility test passed"
