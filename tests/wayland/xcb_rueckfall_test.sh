#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game between X and Wayland: on a plain X server it never loads Qt's Wayland libraries
# (the start-up and memory figures are measured there); with both an X server and a Wayland
# compositor around it goes to Wayland; without Qt's Wayland plugin it still plays through X;
# and a dead compositor with no X server gives the one-line message.
# Usage: xcb_rueckfall_test.sh <build dir>
set -euo pipefail
build=$1
lib="$(dirname "$0")/../lib"
# shellcheck source=tests/lib/wayland.sh
source "$lib/wayland.sh"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"
spielbaum "$build" "$tmp/spiel"
spiel=$tmp/spiel/bin/tarvelin2

starte_x 1920x1080
x_anzeige=$DISPLAY
unset DISPLAY

starte_weston 1920 1080 1
wayland_anzeige=$WAYLAND_DISPLAY
unset WAYLAND_DISPLAY

plugins_da() { grep -qE 'libqxcb\.so|libqwayland(-[a-z]+)?\.so' "/proc/$1/maps"; }
x_fenster() { sichtbares_fenster "$HAUPTFENSTER_ANFANG"; }
# The main window on X, with the title that VERSION gives.
hat_x_fenster() {
  local id
  id=$(x_fenster)
  [[ -n $id ]] || return 1
  titel_pruefen "$(xdotool getwindowname "$id")"
}

# Starts the game with the environment given as arguments; sets $pid once a platform
# plugin is loaded.
starte_spiel() {
  env "$@" "$spiel" >"$tmp/out" 2>&1 &
  pid=$!
  merke_prozess "$pid"
  warte_bis 60 plugins_da "$pid" || { cat "$tmp/out"; fail "no platform plugin loaded ($*)"; }
}

# Escape ends a game shown on X with exit code 0.
beenden_auf_X() {
  local id; id=$(x_fenster)
  xdotool windowfocus --sync "$id" key --clearmodifiers Escape
  local rc=0
  warte_bis 30 prozess_beendet "$pid" || fail "Escape did not end the game"
  wait "$pid" || rc=$?
  [[ $rc -eq 0 ]] || { cat "$tmp/out"; fail "exit code $rc after Escape"; }
}

# 1. Plain X: the xcb plugin only, no Wayland library in the process.
starte_spiel DISPLAY="$x_anzeige"
export DISPLAY=$x_anzeige
warte_bis 60 hat_x_fenster || { cat "$tmp/out"; fail "no window on plain X"; }
plugins=$(geladene_plugins "$pid")
echo "plain X: $plugins"
[[ $plugins == "libqxcb.so " ]] || fail "on plain X the game loaded: $plugins"
xcb_plugin=$(grep -oE '/[^ ]*/platforms/libqxcb\.so' "/proc/$pid/maps" | head -n1)
beenden_auf_X

# 2. X and Wayland both there, as in a Wayland session with XWayland: Qt picks Wayland.
starte_spiel WAYLAND_DISPLAY="$wayland_anzeige" XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client
warte_bis 60 grep -qs 'xdg_toplevel[@#][0-9]*\.set_app_id' "$tmp/out" || fail "no Wayland window"
plugins=$(geladene_plugins "$pid")
echo "X and Wayland: $plugins"
[[ $plugins == *libQt6WaylandClient* && $plugins != *libqxcb* ]] || fail "with Wayland there: $plugins"
beende_prozess "$pid"

# 3. The same session without Qt's Wayland plugin: a plugin folder holding everything of Qt's
# but the Wayland parts, given to the game by a qt.conf beside it. It plays through X.
qt_plugins=$(dirname "$(dirname "$xcb_plugin")")
mkdir -p "$tmp/plugins/platforms"
for ordner in "$qt_plugins"/*; do
  case $(basename "$ordner") in platforms | wayland-*) ;; *) ln -s "$ordner" "$tmp/plugins/" ;; esac
done
ln -s "$xcb_plugin" "$tmp/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$tmp/plugins" >"$tmp/spiel/bin/qt.conf"
starte_spiel WAYLAND_DISPLAY="$wayland_anzeige" XDG_SESSION_TYPE=wayland
warte_bis 60 hat_x_fenster || { cat "$tmp/out"; fail "without the Wayland plugin no window on X"; }
plugins=$(geladene_plugins "$pid")
echo "X and Wayland, no Wayland plugin: $plugins"
[[ $plugins == "libqxcb.so " ]] || fail "without the Wayland plugin the game loaded: $plugins"
breite=$(xwininfo -id "$(x_fenster)" | awk '/Width:/ {print $2}')
[[ $breite -eq 1256 ]] || fail "window width $breite on X, expected the big board's 1256"
beenden_auf_X
rm "$tmp/spiel/bin/qt.conf"

# 4. A compositor that is gone and no X server: one line, a non-zero exit, no core dump.
unset DISPLAY
rc=0
env WAYLAND_DISPLAY=wayland-gone "$spiel" >"$tmp/out" 2>&1 || rc=$?
((rc != 0 && rc < 128)) || fail "with no display left the exit code was $rc"
if [[ $(wc -l <"$tmp/out") -ne 1 ]] || ! grep -q "Anzeige" "$tmp/out"; then
  cat "$tmp/out"
  fail "with no display left: not the one line"
fi
echo "xcb fallback test passed"
