#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game as a native Wayland client of a real compositor (weston without display
# hardware) at scale 1 and 2: it names itself with its app id, draws its buffer at the output's
# scale, picks the board size from the output's area in logical pixels, and at scale 2 shows
# glyphs with the detail of device pixels rather than a magnified scale-1 picture.
# Usage: wayland_rauchtest.sh <build dir> <folder for the screenshots>
set -euo pipefail
build=$1 shots=$2
lib="$(dirname "$0")/../lib"
# shellcheck source=tests/lib/wayland.sh
source "$lib/wayland.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"
# shellcheck source=tests/lib/bild.sh
source "$lib/bild.sh"
# shellcheck source=tests/lib/bildmass.sh
source "$lib/bildmass.sh"
spielbaum "$build" "$tmp/spiel"
spiel=$tmp/spiel/bin/tarvelin2
mkdir -p "$shots"

# A picture of the whole output in device pixels, cut to what is not desktop (the window).
bildschirmfoto() {  # $1: file to write
  local ordner="$tmp/foto"
  rm -rf "$ordner" && mkdir -p "$ordner"
  (cd "$ordner" && timeout 60 weston-screenshooter) >/dev/null 2>&1 || return 1
  convert "$ordner"/wayland-screenshot-*.png -trim +repage "$1" 2>/dev/null
}

# Detail that exists only at device resolution: among the pixel steps between horizontal
# neighbours, the share of steeper than 40 % of full scale (a picture magnified from a lower
# scale is smoothed and has almost none), and the mean difference to the same picture made
# of 2 × 2 blocks (zero for a picture magnified by repeating pixels).
schaerfe() {  # $1: picture; prints "share residual"
  local stufen="$tmp/stufen.png" steil alle rest
  convert "$1" -colorspace gray \( +clone -roll +1+0 \) -compose difference -composite \
    -shave 2x2 +repage "$stufen"
  steil=$(convert "$stufen" -threshold 40% -format '%[fx:mean]' info:)
  alle=$(convert "$stufen" -threshold 8% -format '%[fx:mean]' info:)
  rest=$(convert "$1" \( +clone -scale 50% -scale 200% \) -compose difference -composite \
    -colorspace gray -format '%[fx:mean*255]' info:)
  awk -v s="$steil" -v a="$alle" -v r="$rest" 'BEGIN { printf "%.4f %.2f\n", (a > 0 ? s / a : 0), r }'
}
scharf() { awk -v a="$1" -v r="$2" 'BEGIN { exit !(a >= 0.05 && r >= 1.0) }'; }

# Starts the game, waits until its window is drawn completely and steadily, checks the
# protocol and the picture. Arguments: output width, height, scale; expected content width and
# height in logical pixels; tile width and height; name of the size.
fall() {
  local ausgabe_b=$1 ausgabe_h=$2 s=$3 breite=$4 hoehe=$5 kb=$6 kh=$7 name=$8
  local log="$tmp/wayland_s${s}_$name.log" foto="$tmp/foto_s${s}_$name.png"
  starte_weston "$ausgabe_b" "$ausgabe_h" "$s"
  # Without Qt's own window frame the surface is exactly the menu bar and the content area.
  QT_WAYLAND_DISABLE_WINDOWDECORATION=1 WAYLAND_DEBUG=client "$spiel" >"$log" 2>&1 &
  local pid=$!
  merke_prozess "$pid"
  warte_bis 60 grep -qs 'wl_surface[@#][0-9]*\.commit' "$log" || { cat "$log"; fail "no surface committed"; }
  local plugins; plugins=$(geladene_plugins "$pid")
  [[ $plugins == *libqwayland* && $plugins != *libqxcb* ]] || fail "plugins loaded: $plugins"
  grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("de\.tarvelin\.Tarvelin2")' "$log" ||
    fail "the compositor was not given the app id"
  wayland_titel_pruefen "$log"

  grep -qE "wl_output[@#][0-9]+\.mode\([0-9]+, $ausgabe_b, $ausgabe_h," "$log" ||
    fail "the output is not ${ausgabe_b}x$ausgabe_h device pixels"
  [[ $(letzte_anfrage "$log" set_buffer_scale) == "$s" ]] ||
    fail "buffer scale $(letzte_anfrage "$log" set_buffer_scale), expected $s"
  local gb gh bb bh
  # The first commit may be another surface's (the cursor's): the window's geometry and its
  # buffer follow, the later the slower the build.
  fenster_gemeldet() {
    IFS=', ' read -r _ _ gb gh <<<"$(letzte_anfrage "$log" set_window_geometry)"
    IFS=', ' read -r _ bb bh _ <<<"$(letzte_anfrage "$log" create_buffer | sed 's/new id [^,]*, //')"
    [[ -n $gb && -n $bb && $bb -eq $((s * gb)) ]]
  }
  warte_bis 60 fenster_gemeldet || true  # the checks below say what is wrong
  local menue=$((gh - hoehe))
  echo "scale $s, output ${ausgabe_b}x$ausgabe_h: window ${gb}x$gh logical (content ${breite}x$hoehe" \
    "below a menu bar of $menue), buffer ${bb}x$bh, board $name"
  [[ $gb -eq $breite ]] || fail "window width $gb, expected $breite"
  ((menue > 0 && menue < 60)) || fail "window height $gh, expected $hoehe plus a menu bar"
  [[ $bb -eq $((s * gb)) && $bh -eq $((s * gh)) ]] || fail "buffer ${bb}x$bh for a window ${gb}x$gh at scale $s"

  # The window as the compositor shows it, in device pixels: once all 144 cells are drawn
  # and two pictures in a row are the same.
  local brett="$tmp/brett_s${s}_$name.png"
  # Whether the picture is the window in device pixels with all 144 cells drawn.
  ganz_gemalt() {
    [[ $(identify -format '%wx%h' "$1") == "$((s * gb))x$((s * gh))" ]] || return 1
    convert "$1" -crop "$((16 * kb * s))x$((9 * kh * s))+$((20 * s))+$((s * (menue + 20)))" +repage "$brett"
    alle_zellen_gemalt "$brett" "$(grau_bei "$1" $((5 * s)) $((s * (menue + 5))))"
  }
  bild_stetig "$foto" ganz_gemalt -- bildschirmfoto
  kill -0 "$pid" || fail "the game ended by itself"
  cp "$foto" "$shots/wayland_s${s}_$name.png"
  beende_prozess "$pid"
}

# Scale 1: 1920 × 1080 logical pixels, the big board.
fall 1920 1080 1 1256 980 76 100 gross
brett1="$tmp/brett_s1_gross.png"

# Scale 2: 3840 × 2160 device pixels are 1920 × 1080 logical, again the big board.
fall 3840 2160 2 1256 980 76 100 gross
read -r anteil rest <<<"$(schaerfe "$tmp/brett_s2_gross.png")"
echo "scale 2 board: share of steep steps $anteil, residual to 2 × 2 blocks $rest"
scharf "$anteil" "$rest" || fail "the board at scale 2 lacks device-pixel detail ($anteil, $rest)"
# The check tells a magnified scale-1 board apart: what a compositor shows of a client that
# draws at scale 1 on this output (smoothed), and the plain pixel-doubled picture.
convert "$brett1" -filter Triangle -resize 200% "$tmp/vergroessert.png"
read -r anteil rest <<<"$(schaerfe "$tmp/vergroessert.png")"
echo "scale 1 board magnified smoothly: $anteil, $rest"
scharf "$anteil" "$rest" && fail "a smoothly magnified scale-1 board passed as sharp"
convert "$brett1" -scale 200% "$tmp/verdoppelt.png"
read -r anteil rest <<<"$(schaerfe "$tmp/verdoppelt.png")"
echo "scale 1 board pixel-doubled: $anteil, $rest"
scharf "$anteil" "$rest" && fail "a pixel-doubled scale-1 board passed as sharp"

# 2560 × 1600 device pixels at scale 2 are 1280 × 800 logical: too low for the big board,
# which 1600 device pixels would hold. The choice is made in logical pixels: medium.
fall 2560 1600 2 952 755 57 75 mittel

# With Qt's own window frame, as on a desktop without server-side decorations (GNOME, weston):
# the frame is drawn at scale 2 as well, the buffer twice the window's logical size.
starte_weston 3840 2160 2
WAYLAND_DEBUG=client "$spiel" >"$tmp/rahmen.log" 2>&1 &
pid=$!
merke_prozess "$pid"
warte_bis 60 grep -qs 'wl_surface[@#][0-9]*\.attach' "$tmp/rahmen.log" || fail "no buffer attached with the frame"
warte_bis 60 grep -qsE 'set_window_geometry' "$tmp/rahmen.log" || fail "no window geometry with the frame"
IFS=', ' read -r _ _ gb gh <<<"$(letzte_anfrage "$tmp/rahmen.log" set_window_geometry)"
IFS=', ' read -r _ bb bh _ <<<"$(letzte_anfrage "$tmp/rahmen.log" create_buffer | sed 's/new id [^,]*, //')"
echo "scale 2 with Qt's frame: window ${gb}x$gh logical, buffer ${bb}x$bh"
[[ $(letzte_anfrage "$tmp/rahmen.log" set_buffer_scale) == 2 ]] || fail "framed window: buffer scale not 2"
[[ $bb -eq $((2 * gb)) && $bh -eq $((2 * gh)) ]] || fail "framed window: buffer ${bb}x$bh for ${gb}x$gh"
((gb > 1256 && gb < 1300)) || fail "framed window ${gb} wide, expected the big board and a frame"
beende_prozess "$pid"
echo "wayland smoke test passed"
