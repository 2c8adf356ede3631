#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on a real X server at 150 %, set as Plasma sets it: `Xft.dpi: 144` in the X
# resources (xrdb) before the game starts. Qt takes 144 / 96 as the device pixel ratio: a
# 1920 × 1080 screen is 1280 × 720 logical pixels, which pick the small board, and the window is
# its logical size times 1.5 in X pixels. From a screenshot of the window (import) the board
# must be sized right (its ink equals that of the small board at scale 1, on a 1280 × 720
# screen) and crisp: painted at device resolution, neither the scale-1 board enlarged smoothly
# nor one enlarged by repeating pixels (a board painted at the wrong pixel ratio and stretched),
# which X, unlike Wayland, shows without any buffer size to give it away.
# Usage: xvfb_skalierung.sh <build dir> <folder for the screenshots>
set -euo pipefail
build=$1 shots=$2
lib="$(dirname "$0")/../lib"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"
# shellcheck source=tests/lib/bild.sh
source "$lib/bild.sh"
# shellcheck source=tests/lib/schaerfe.sh
source "$lib/schaerfe.sh"
command -v xrdb >/dev/null || fail "xrdb is missing (package x11-xserver-utils)"

spielbaum "$build" "$tmp/spiel"
mkdir -p "$shots"
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING WAYLAND_DISPLAY

# The board and its backdrop in a screenshot of the window at scale $s: the small board's
# 648 × 530 content area lies below the menu bar, the cells 20 points from its corner. Sets fb fh
# (the window in X pixels), brett and grund; true once all 144 cells carry ink.
brett_gemalt() {
  local foto=$1 menue
  read -r fb fh <<<"$(identify -format '%w %h' "$foto")"
  menue=$(rund "$fh - 530 * $s")
  convert "$foto" -crop "$(rund "16 * 38 * $s")x$(rund "9 * 50 * $s")+$(rund "20 * $s")+$((menue + $(rund "20 * $s")))" \
    +repage "$brett"
  grund=$(grau_bei "$foto" "$(rund "5 * $s")" "$((menue + $(rund "5 * $s")))")
  alle_zellen_gemalt "$brett" "$grund"
}

# Starts an X server with a screen of $1 (WxH), the X resource Xft.dpi $2 when given, then the
# game, and waits until its window shows all 144 cells steadily. $3: scale, $4: name. Sets foto,
# brett, grund, fb, fh.
starte() {
  local schirm=$1 dpi=$2 name=$4
  s=$3
  [[ -n ${gpid:-} ]] && beende_prozess "$gpid"
  beende_x
  starte_x "$schirm"
  [[ -n $dpi ]] && echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
  "$tmp/spiel/bin/tarvelin2" >"$tmp/out" 2>&1 &
  gpid=$!
  merke_prozess "$gpid"
  local id
  id=$(hauptfenster 60) || { cat "$tmp/out"; fail "$name: no game window"; }
  foto="$tmp/foto_$name.png" brett="$tmp/brett_$name.png"
  bild_stetig "$foto" brett_gemalt -- fensterbild "$id"
  brett_gemalt "$foto"  # the figures of the picture that stayed
}

# The small board at scale 1, on a screen of 1280 × 720: the reference.
starte 1280x720 "" 1 s1
[[ $fb -eq 648 ]] || fail "scale 1: window width $fb, expected the small board's 648"
bezug_tinte=$(tinte "$brett" "$grund") bezug_grund=$grund
cp "$brett" "$tmp/bezug.png"
echo "scale 1, screen 1280x720: window ${fb}x$fh, board klein, ink $bezug_tinte"

# 150 % on a 1920 × 1080 screen.
starte 1920x1080 144 1.5 s1.5
cp "$foto" "$shots/x_s1.5_klein.png"
menue_logisch=$(awk -v h="$fh" 'BEGIN { printf "%.1f", h / 1.5 - 530 }')
[[ $fb -eq 972 ]] || fail "Xft.dpi 144: window width $fb X pixels, expected 1.5 × 648 (the small board)"
if ! mindestens "$menue_logisch" 10 || ! mindestens 60 "$menue_logisch"; then
  fail "Xft.dpi 144: window height $fh X pixels, expected 1.5 × (530 plus a menu bar)"
fi
t=$(tinte "$brett" "$grund")
verhaeltnis=$(awk -v a="$t" -v b="$bezug_tinte" 'BEGIN { printf "%.3f", a / b }')
echo "Xft.dpi 144, screen 1920x1080: window ${fb}x$fh X pixels ($(rund "$fb / 1.5")x$(rund "$fh / 1.5") logical)," \
  "board klein; ink $verhaeltnis of scale 1"
if ! mindestens "$verhaeltnis" 0.95 || ! mindestens 1.05 "$verhaeltnis"; then
  fail "Xft.dpi 144: the board's ink is $verhaeltnis of the same board at scale 1"
fi
schaerfe_pruefen "Xft.dpi 144" "$brett" "$grund" "$tmp/bezug.png" "$bezug_grund" 1.5
echo "xvfb scale test passed"
