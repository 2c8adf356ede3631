#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One GNOME session with the installed game, as an ordinary user on a fresh root (run by
# auf_gnome_shell.sh inside dbus-run-session): gnome-shell headless on one virtual monitor at
# the given scale, the desktop's colour scheme served by the desktop portal (its GTK back end),
# and /usr/games/tarvelin2 as a native Wayland client. What the shell says of the window (its
# client type, title, frame and buffer) and the compositor's own screenshot, once it has
# settled with all 144 cells drawn, go into the result folder: NAME.png (the screen), NAME_brett.png
# (the board alone) and NAME.werte (the figures, as shell assignments).
# Usage: gnome_sitzung.sh NAME MONITOR SCALE COLOUR-SCHEME BOARD-WIDTH BOARD-HEIGHT TILE-WIDTH TILE-HEIGHT RESULTS
#   MONITOR: WxH in device pixels; COLOUR-SCHEME: default or prefer-dark; the board's content
#   width and height and the tile size in logical pixels (view/groessen.h).
# shellcheck disable=SC2317  # the checks and the screenshot are called through warte_bis
set -euo pipefail
name=$1 monitor=$2 skala=$3 farbschema=$4 breite=$5 hoehe=$6 kb=$7 kh=$8 ergebnis=$9
lib="$(dirname "$0")/../../tests/lib"
# shellcheck source=tests/lib/bild.sh
source "$lib/bild.sh"
# shellcheck source=tests/lib/bildmass.sh
source "$lib/bildmass.sh"
# shellcheck source=tests/lib/version.sh
source "$lib/version.sh"

# A fresh home and runtime folder: the shell remembers monitors and scales in the home.
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/run XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
mkdir -p "$HOME/.config" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no session bus: run this inside dbus-run-session"
# What the bus starts (dconf's service that keeps the settings, the portal) lives here too.
dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP XDG_SESSION_TYPE

# A banner about the screen lock would cover the window.
gsettings set org.gnome.desktop.notifications show-banners false
gsettings set org.gnome.desktop.interface color-scheme "$farbschema"
if [[ $skala != 1 ]]; then
  # Fractional scales need mutter's logical layout; the monitor's scale comes from its
  # configuration, read when the shell starts. Up to mutter 50 the layout is an experimental
  # feature to switch on; mutter 51 (unstable) has it always and no such key.
  if gsettings list-keys org.gnome.mutter | grep -qx experimental-features; then
    gsettings set org.gnome.mutter experimental-features "['scale-monitor-framebuffer']"
  fi
  cat >"$HOME/.config/monitors.xml" <<XML
<monitors version="2">
  <configuration>
    <layoutmode>logical</layoutmode>
    <logicalmonitor>
      <x>0</x>
      <y>0</y>
      <scale>$skala</scale>
      <primary>yes</primary>
      <monitor>
        <monitorspec>
          <connector>Meta-0</connector>
          <vendor>MetaVendor</vendor>
          <product>MetaVirtualMonitor</product>
          <serial>0x00</serial>
        </monitorspec>
        <mode>
          <width>${monitor%x*}</width>
          <height>${monitor#*x}</height>
          <rate>60.000</rate>
        </mode>
      </monitor>
    </logicalmonitor>
  </configuration>
</monitors>
XML
fi

# JavaScript in the shell, with --unsafe-mode. Prints the value it returns, as JSON.
shell_eval() {
  local antwort
  antwort=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
  [[ $antwort =~ ^\(true,\ \'(.*)\'\)$ ]] || return 1
  echo "${BASH_REMATCH[1]}"
}
shell_sagt() { [[ $(shell_eval "$1") == "$2" ]]; }

gnome-shell --headless --wayland --no-x11 --unsafe-mode --virtual-monitor "$monitor" \
  --wayland-display wl-test >"$ergebnis/${name}_shell.log" 2>&1 &
merke_prozess $!
warte_bis 180 shell_sagt 'Main.layoutManager._startingUp' false ||
  fail "$name: gnome-shell did not start: $(tail -n 20 "$ergebnis/${name}_shell.log")"
# It starts in the overview, which would hide the window.
shell_eval 'Main.overview.hide()' >/dev/null
warte_bis 60 shell_sagt 'Main.overview.visible' false || fail "$name: the overview stays open"
monitor_logisch=$(shell_eval '[global.display.get_monitor_geometry(0).width, global.display.get_monitor_geometry(0).height, global.display.get_monitor_scale(0)].join("x")')

# The portal and its GTK back end, started by the bus, must reach the compositor.
dbus-update-activation-environment WAYLAND_DISPLAY=wl-test
# The game asks the portal once, at its start: it must be up and answer with the scheme set.
erwartet_schema=0
[[ $farbschema == prefer-dark ]] && erwartet_schema=1
portal_schema() {
  gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop --method org.freedesktop.portal.Settings.Read \
    org.freedesktop.appearance color-scheme 2>/dev/null | grep -Eo 'uint32 [0-9]+' | cut -d ' ' -f 2
}
portal_meldet() { [[ $(portal_schema) == "$erwartet_schema" ]]; }
warte_bis 120 portal_meldet ||
  fail "$name: the desktop portal does not answer color-scheme $erwartet_schema (it said '$(portal_schema)')"

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wl-test /usr/games/tarvelin2 >"$ergebnis/${name}_spiel.log" 2>&1 &
spiel=$!
merke_prozess "$spiel"

# The game's window as the shell knows it: client type (0 Wayland, 1 X11), frame and buffer
# rects in the stage's logical pixels, and the title last (it holds spaces).
fenster_js='global.get_window_actors().map(a => a.meta_window).filter(w => (w.get_title() || "").startsWith("Tarvelin2")).map(w => { const f = w.get_frame_rect(), b = w.get_buffer_rect(); return [w.get_client_type(), f.x, f.y, f.width, f.height, b.x, b.y, b.width, b.height, w.get_title()].join(" "); }).join("|")'
fenster_lesen() {
  local zeile
  zeile=$(shell_eval "$fenster_js") || return 1
  zeile=${zeile#\"} zeile=${zeile%\"}
  [[ -n $zeile && $zeile != *"|"* ]] || return 1
  read -r typ fx fy fb fh px py pb ph titel <<<"$zeile"
}
warte_bis 120 fenster_lesen || { kill -0 "$spiel" || fail "$name: the game ended: $(cat "$ergebnis/${name}_spiel.log")"
  fail "$name: no window of the game in the shell, only: $(shell_eval 'global.get_window_actors().map(a => a.meta_window.get_title()).join(", ")')"; }

# Where the board lies, in the screenshot's device pixels. Qt draws the decoration itself:
# a border on the left, right and bottom, the title bar on top; the content (menu bar, then the
# board area of HEIGHT) is BOARD-WIDTH wide and ends a border above the frame's bottom. Read
# anew with each picture: the shell places the window after its first frame.
brett_bild=$ergebnis/${name}_brett.png
gemalt() {
  fenster_lesen || return 1
  rand=$(((fb - breite) / 2))
  kopf=$((fh - rand - hoehe))  # the title bar and the menu bar
  brett_links=$((fx + rand + 20)) brett_oben=$((fy + fh - rand - hoehe + 20))
  brett_ausschnitt="$(rund "16 * $kb * $skala")x$(rund "9 * $kh * $skala")+$(rund "$brett_links * $skala")+$(rund "$brett_oben * $skala")"
  convert "$1" -crop "$brett_ausschnitt" +repage "$brett_bild" 2>/dev/null || return 1
  # The window's own background, just below the menu bar and left of the board.
  grund=$(grau_bei "$1" "$(rund "($fx + $rand + 5) * $skala")" "$(rund "($brett_oben - 15) * $skala")") || return 1
  alle_zellen_gemalt "$brett_bild" "$grund"
}
# The shell writes an alpha channel, which would count in every mean grey: it goes.
screenshot() {
  rm -f "$tmp/roh.png"
  gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.Screenshot false false "$tmp/roh.png" >/dev/null 2>&1 &&
    convert "$tmp/roh.png" -alpha off "$1"
}
bild_stetig "$ergebnis/$name.png" gemalt -- screenshot
gemalt "$ergebnis/$name.png" || fail "$name: the settled picture lost its board"
bild_groesse=$(identify -format '%wx%h' "$ergebnis/$name.png")
titelleiste=$(grau_bei "$ergebnis/$name.png" "$(rund "($fx + $fb / 4) * $skala")" "$(rund "($fy + 5) * $skala")")
kill -0 "$spiel" || fail "$name: the game ended by itself"
[[ $typ == 0 ]] || fail "$name: the shell reports client type $typ for the window, not 0 (Wayland)"
titel_pruefen "$titel"

cat >"$ergebnis/$name.werte" <<WERTE
monitor=$monitor
monitor_logisch=${monitor_logisch//\"/}
bild=$bild_groesse
typ=$typ
rahmen="$fx $fy $fb $fh"
puffer="$px $py $pb $ph"
rand=$rand
kopf=$kopf
brett=$brett_ausschnitt
grund=$grund
titelleiste=$titelleiste
WERTE
exit 0
