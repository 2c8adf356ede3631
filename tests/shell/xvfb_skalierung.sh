#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on a real X server at 150 %, set as Plasma sets it: `Xft.dpi: 144` in the X
# resources (xrdb) before the game starts. Qt takes 144 / 96 as the device pixel ratio: a
# 1920 × 1080 screen is 1280 × 720 logical pixels, which pick the small board, and the window is
# its logical size times 1.5 in X pixels. From a screenshot of the window (import) the board
# must be sized right (its ink equals that of the small board at scale 1, on a 1280 × 720
# screen) and crisp (its share of steep steps is that of a board drawn at device resolution,
# which the scale-1 board magnified smoothly must not reach).
# Usage: xvfb_skalierung.sh <build dir> <folder for the screenshots>
set -euo pipefail
build=$1 shots=$2
# shellcheck source=tests/shell/bildmass.sh
source "$(dirname "$0")/bildmass.sh"
tmp=$(mktemp -d)
xpid="" gpid=""
aufraeumen() {
  if [[ -n $gpid ]]; then kill "$gpid" 2>/dev/null || true; fi
  if [[ -n $xpid ]]; then kill "$xpid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xrdb >/dev/null || fail "xrdb is missing (package x11-xserver-utils)"

# A game tree of its own with the tile font already in place, so the first start plays.
mkdir -p "$tmp/bin" "$tmp/Resources/AppFont" "$shots"
cp "$build/bin/tarvelin2" "$tmp/bin/"
cp -r "$build/Resources/." "$tmp/Resources/"
mv "$tmp/Resources/Symbola.ttf" "$tmp/Resources/AppFont/Symbola.ttf"
export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING WAYLAND_DISPLAY

titel="Tarvelin2 - Version Beta 0.9f / 30.10.2022"
rund() { awk "BEGIN { printf \"%d\\n\", ($1) + 0.5 }"; }  # an expression, rounded

# Starts Xvfb with a screen of $1 (WxH), the X resource Xft.dpi $2 when given, then the game;
# waits until its window shows all 144 cells steadily. Sets id, fb fh (window in X pixels),
# foto, brett (the board alone) and grund (the backdrop's grey). $3: scale, $4: name.
starte() {
  local schirm=$1 dpi=$2 s=$3 name=$4
  [[ -n $gpid ]] && { kill "$gpid"; wait "$gpid" 2>/dev/null || true; }
  [[ -n $xpid ]] && { kill "$xpid"; wait "$xpid" 2>/dev/null || true; }
  rm -f "$tmp/display"
  Xvfb -displayfd 3 -screen 0 "${schirm}x24" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xpid=$!
  for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
  [[ -s $tmp/display ]] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  DISPLAY=:$(cat "$tmp/display")
  export DISPLAY
  [[ -n $dpi ]] && echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
  "$tmp/bin/tarvelin2" >"$tmp/out" 2>&1 &
  gpid=$!
  id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$titel" 2>/dev/null | head -n1 || true)
    [[ -n $id ]] && break
    sleep 0.1
  done
  [[ -n $id ]] || { cat "$tmp/out"; fail "no game window"; }
  foto="$tmp/foto_$name.png" brett="$tmp/brett_$name.png"
  local vorher="" jetzt=""
  for _ in $(seq 100); do
    import -window "$id" "$tmp/import.png" 2>/dev/null || { sleep 0.2; continue; }
    convert "$tmp/import.png" +repage "$foto"  # without the window's place on the screen
    read -r fb fh <<<"$(identify -format '%w %h' "$foto")"
    # The content area is the small board's 648 × 530 below the menu bar, times the scale.
    menue=$(rund "$fh - 530 * $s")
    convert "$foto" -crop "$(rund "16 * 38 * $s")x$(rund "9 * 50 * $s")+$(rund "20 * $s")+$((menue + $(rund "20 * $s")))" \
      +repage "$brett"
    grund=$(grau_bei "$foto" "$(rund "5 * $s")" "$((menue + $(rund "5 * $s")))")
    jetzt=$(identify -format '%#' "$foto")
    if alle_zellen_gemalt "$brett" "$grund" && [[ $jetzt == "$vorher" ]]; then return 0; fi
    vorher=$jetzt
    sleep 0.2
  done
  fail "$name: the window never showed the whole board steadily"
}

# The small board at scale 1, on a screen of 1280 × 720: the reference.
starte 1280x720 "" 1 s1
[[ $fb -eq 648 ]] || fail "scale 1: window width $fb, expected the small board's 648"
bezug_tinte=$(tinte "$brett" "$grund") bezug_stufen=$(steile_stufen "$brett")
cp "$brett" "$tmp/bezug.png"
echo "scale 1, screen 1280x720: window ${fb}x$fh, board klein, ink $bezug_tinte, steep steps $bezug_stufen"

# 150 % on a 1920 × 1080 screen.
starte 1920x1080 144 1.5 s1.5
cp "$foto" "$shots/x_s1.5_klein.png"
menue_logisch=$(awk -v h="$fh" 'BEGIN { printf "%.1f", h / 1.5 - 530 }')
[[ $fb -eq 972 ]] || fail "Xft.dpi 144: window width $fb X pixels, expected 1.5 × 648 (the small board)"
if ! mindestens "$menue_logisch" 10 || ! mindestens 60 "$menue_logisch"; then
  fail "Xft.dpi 144: window height $fh X pixels, expected 1.5 × (530 plus a menu bar)"
fi
t=$(tinte "$brett" "$grund") stufen=$(steile_stufen "$brett")
verhaeltnis=$(awk -v a="$t" -v b="$bezug_tinte" 'BEGIN { printf "%.3f", a / b }')
convert "$tmp/bezug.png" -filter Triangle -resize 150% "$tmp/vergroessert.png"
vergroessert=$(steile_stufen "$tmp/vergroessert.png")
echo "Xft.dpi 144, screen 1920x1080: window ${fb}x$fh X pixels ($(rund "$fb / 1.5")x$(rund "$fh / 1.5") logical)," \
  "board klein; ink $verhaeltnis of scale 1, steep steps $stufen (scale-1 board magnified smoothly: $vergroessert)"
if ! mindestens "$verhaeltnis" 0.95 || ! mindestens 1.05 "$verhaeltnis"; then
  fail "Xft.dpi 144: the board's ink is $verhaeltnis of the same board at scale 1"
fi
mindestens "$stufen" "$bezug_stufen" 0.5 || fail "Xft.dpi 144: the board is not crisp ($stufen)"
mindestens "$vergroessert" "$bezug_stufen" 0.5 && fail "a smoothly magnified board passed as crisp"
echo "xvfb scale test passed"
