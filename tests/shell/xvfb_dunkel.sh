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
tmp=$(mktemp -d)
xpid="" gpid=""
aufraeumen() {
  [[ -n $gpid ]] && kill "$gpid" 2>/dev/null || true
  [[ -n $xpid ]] && kill "$xpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ]] ||
  ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
  fail "Qt's GTK platform theme is missing (package qt6-gtk-platformtheme)"

# A game tree of its own with the tile font already in place, so the first start plays.
mkdir -p "$tmp/bin" "$tmp/Resources/AppFont" "$shots"
cp "$build/bin/tarvelin2" "$tmp/bin/"
cp "$build"/bin/*.so "$tmp/bin/" 2>/dev/null || true
cp -r "$build/Resources/." "$tmp/Resources/"
mv "$tmp/Resources/Symbola.ttf" "$tmp/Resources/AppFont/Symbola.ttf"
export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

rm -f "$tmp/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
[[ -s $tmp/display ]] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=:$(cat "$tmp/display")

QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$tmp/bin/tarvelin2" >"$tmp/out" 2>&1 &
gpid=$!
titel="^Tarvelin2 - Version Beta "  # the main window; start_test checks its whole title
id=""
for _ in $(seq 100); do
  id=$(xdotool search --onlyvisible --name "$titel" 2>/dev/null | head -n1 || true)
  [[ -n $id ]] && break
  sleep 0.1
done
[[ -n $id ]] || { cat "$tmp/out"; fail "no game window"; }
sleep 0.5

messen="$build/bin/kontrast_messen"
# The whole board, nothing selected.
import -window "$id" "$tmp/brett.png"
"$messen" "$tmp/brett.png" groß || { cat "$tmp/out"; fail "the dark board is not readable"; }

# A real click selects the tile in the top left corner: cell (1, 1) is 20 points from the
# content area's corner, and the content area lies below the menu bar.
hoehe=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
oben=$((hoehe - 980))
xdotool mousemove --sync 58 $((oben + 70)) click 1
sleep 0.5
import -window "$id" "$tmp/markiert.png"
"$messen" "$tmp/markiert.png" groß 1 1 || fail "the selected tile does not show on the dark board"
cp "$tmp/markiert.png" "$shots/dunkel.png"

xdotool windowfocus --sync "$id" key --clearmodifiers Escape
for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
rc=0
wait "$gpid" || rc=$?
gpid=""
[[ $rc -eq 0 ]] || { cat "$tmp/out"; fail "exit code $rc"; }
echo "xvfb dark appearance test passed"
