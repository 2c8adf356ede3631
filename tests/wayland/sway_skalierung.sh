#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on sway (wlroots without display hardware), a compositor that offers
# fractional scales, at scale 1, 1.25 and 1.5 of a 1920 × 1080 output and at 2 of a
# 3840 × 2160 one. For each: the board size chosen from the output's logical area, the window's
# logical size, the buffer's size, and from a screenshot that the board is sized right (its ink
# equals that of the same board at scale 1) and crisp (tests/lib/schaerfe.sh: the scale-1 board
# enlarged smoothly, as a compositor shows a client that draws at a lower scale, and enlarged by
# repeating pixels must both fail the same check). Last, a scale change while the game runs.
# The screenshots come from grim (wlroots' screencopy): it copies the output's pixels as the
# compositor shows them, scaling included, which the game's own grab never sees.
#
# Qt 6.5 and later speak wp_fractional_scale_v1: the window draws at 1.25 or 1.5 into a buffer
# of its logical size times the scale, shown by the compositor pixel for pixel. Qt 6.4 has no
# fractional scaling: on a 1.5 output it gets the whole scale 2 (wl_output.scale), draws at 2,
# and the compositor shrinks the picture to 1.5. The test checks that too, since it is what the
# player of Qt 6.4 sees: the right size, and a picture far crisper than a magnified one (its
# thin strokes a little uneven). No game code could do better on Qt 6.4.
# Usage: sway_skalierung.sh <build dir> <folder for the screenshots> <Qt version>
set -euo pipefail
build=$1 shots=$2 qt_version=$3
lib="$(dirname "$0")/../lib"
# shellcheck source=tests/lib/wayland.sh
source "$lib/wayland.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"
# shellcheck source=tests/lib/bild.sh
source "$lib/bild.sh"
# shellcheck source=tests/lib/schaerfe.sh
source "$lib/schaerfe.sh"
# shellcheck source=tests/lib/qt.sh
source "$lib/qt.sh"
spielbaum "$build" "$tmp/spiel"
spiel=$tmp/spiel/bin/tarvelin2
mkdir -p "$shots"

for programm in sway grim swaymsg; do
  command -v "$programm" >/dev/null || fail "$programm is missing (scripts/deps.sh test)"
done
bruchteile=0
qt_mindestens "$qt_version" 6.5 && bruchteile=1


# The whole output as sway shows it, cut to what is not desktop: the window, in device pixels.
bildschirmfoto() {  # $1: file to write
  grim "$tmp/ausgabe.png" 2>/dev/null || return 1
  convert "$tmp/ausgabe.png" -trim +repage "$1" 2>/dev/null
}

# Starts the game on the running sway at scale $1 and waits until its window shows all 144
# cells steadily. Sets: pid, log, window (logical) gb gh, buffer bb bh, menue, foto, brett,
# grund (backdrop grey). Arguments: scale, content width, height, tile width, height, name.
starte_spiel() {
  local s=$1 breite=$2 hoehe=$3 kb=$4 kh=$5 name=$6
  log="$tmp/sway_${name}.log" foto="$tmp/foto_${name}.png" brett="$tmp/brett_${name}.png"
  QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 WAYLAND_DEBUG=client \
    "$spiel" >"$log" 2>&1 &
  pid=$!
  merke_prozess "$pid"
  warte_bis 60 grep -qsE 'wl_surface[@#][0-9]+\.commit' "$log" || { cat "$log"; fail "no surface committed"; }
  gemalt() {
    # The window's geometry is known once the game has sent it, which may come after the first
    # commit of another surface (the cursor's), the later the slower the build.
    IFS=', ' read -r _ _ gb gh <<<"$(letzte_anfrage "$log" set_window_geometry)"
    [[ -n $gb && -n $gh ]] || return 1
    menue=$((gh - hoehe))
    IFS=', ' read -r _ bb bh _ <<<"$(letzte_anfrage "$log" create_buffer | sed 's/new id [^,]*, //')"
    convert "$1" -crop "$(rund "16 * $kb * $s")x$(rund "9 * $kh * $s")+$(rund "20 * $s")+$(rund "($menue + 20) * $s")" \
      +repage "$brett" 2>/dev/null || return 1
    grund=$(grau_bei "$1" "$(rund "5 * $s")" "$(rund "($menue + 5) * $s")" 2>/dev/null) || return 1
    alle_zellen_gemalt "$brett" "$grund"
  }
  bild_stetig "$foto" gemalt -- bildschirmfoto
  gemalt "$foto" || fail "scale $s: the settled picture lost its board"  # its figures
  kill -0 "$pid" || fail "the game ended by itself"
  wayland_titel_pruefen "$log"
  [[ $gb -eq $breite ]] || fail "scale $s: window width $gb, expected $breite"
  ((menue > 0 && menue < 60)) || fail "scale $s: window height $gh, expected $hoehe plus a menu bar"
}

# What the protocol says of the scale: the buffer scale, the fractional scale (in 120ths) and
# the viewport's destination, and that the buffer is the window's logical size times the scale
# at which the game draws. Prints the scale the game draws at.
zeichenmassstab() {  # $1: the output's scale
  local s=$1 puffer_skala bruch ziel
  puffer_skala=$(letzte_anfrage "$log" set_buffer_scale); puffer_skala=${puffer_skala:-1}
  bruch=$(letzte_anfrage "$log" preferred_scale)
  ziel=$(letzte_anfrage "$log" set_destination)
  echo "  protocol: buffer scale $puffer_skala, preferred fractional scale ${bruch:-none}/120," \
    "viewport destination ${ziel:-none}" >&2
  if ((bruchteile)); then
    [[ -n $bruch ]] || fail "scale $s: Qt $qt_version got no fractional scale from sway"
    [[ $(awk -v b="$bruch" 'BEGIN { print b / 120 }') == "$s" ]] || fail "scale $s: preferred scale $bruch/120"
    echo "$s"
  else
    # Qt 6.4: the whole scale above, drawn at that and shrunk by the compositor.
    local ganz; ganz=$(awk -v s="$s" 'BEGIN { print (s == int(s)) ? s : int(s) + 1 }')
    [[ $puffer_skala == "$ganz" ]] || fail "scale $s: buffer scale $puffer_skala with Qt $qt_version, expected $ganz"
    echo "$ganz"
  fi
}

# The cases: output (device pixels), scale, board name, content width, height, tile width,
# height. The output's logical area picks the board: 1920 × 1080 at 1.25 are 1536 × 864 (medium),
# at 1.5 1280 × 720 (small). Scale 2 is a 3840 × 2160 screen at 200 %, 1920 × 1080 logical (big):
# 1920 × 1080 at 200 % would be 960 × 540, lower than even the small board's window.
faelle=(
  "1920x1080 1 gross 1256 980 76 100"
  "1920x1080 1.25 mittel 952 755 57 75"
  "1920x1080 1.5 klein 648 530 38 50"
  "3840x2160 2 gross 1256 980 76 100"
)
declare -A bezug_tinte bezug_stufen bezug_grund
bericht=()
for fall in "${faelle[@]}"; do
  read -r ausgabe s name breite hoehe kb kh <<<"$fall"
  IFS=x read -r ausgabe_b ausgabe_h <<<"$ausgabe"
  logisch_b=$(rund "$ausgabe_b / $s") logisch_h=$(rund "$ausgabe_h / $s")

  # The same board at scale 1, on an output of the same logical size: the reference.
  if [[ -z ${bezug_tinte[$name]:-} ]]; then
    starte_sway "${logisch_b}x$logisch_h" 1
    starte_spiel 1 "$breite" "$hoehe" "$kb" "$kh" "${name}_s1"
    bezug_tinte[$name]=$(tinte "$brett" "$grund")
    bezug_stufen[$name]=$(steile_stufen "$brett")
    bezug_grund[$name]=$grund
    cp "$brett" "$tmp/bezug_$name.png"
    echo "scale 1, output ${logisch_b}x$logisch_h: board $name, ink ${bezug_tinte[$name]}, steep steps ${bezug_stufen[$name]}"
    beende_prozess "$pid"
  fi
  [[ $s == 1 ]] && { bericht+=("1 ${gb}x$gh ${bb}x$bh $name 1.00 ${bezug_stufen[$name]}"); continue; }

  starte_sway "$ausgabe" "$s"
  starte_spiel "$s" "$breite" "$hoehe" "$kb" "$kh" "${name}_s$s"
  massstab=$(zeichenmassstab "$s")
  [[ $bb -eq $(rund "$massstab * $gb") && $bh -eq $(rund "$massstab * $gh") ]] ||
    fail "scale $s: buffer ${bb}x$bh for a window ${gb}x$gh drawn at $massstab"
  # On the screen the window has its logical size times the output's scale, whatever it drew at.
  read -r fb fh <<<"$(identify -format '%w %h' "$foto")"
  ((fb - $(rund "$s * $gb") <= 1 && $(rund "$s * $gb") - fb <= 1 && fh - $(rund "$s * $gh") <= 1 && $(rund "$s * $gh") - fh <= 1)) ||
    fail "scale $s: the window shows ${fb}x$fh device pixels, expected $s × ${gb}x$gh"
  cp "$foto" "$shots/sway_s${s}_$name.png"
  beende_prozess "$pid"

  t=$(tinte "$brett" "$grund")
  verhaeltnis=$(awk -v a="$t" -v b="${bezug_tinte[$name]}" 'BEGIN { printf "%.3f", a / b }')
  echo "scale $s, output $ausgabe: window ${gb}x$gh logical, ${fb}x$fh on screen, buffer ${bb}x$bh" \
    "(drawn at $massstab), board $name; ink $verhaeltnis of scale 1"
  bericht+=("$s ${gb}x$gh ${bb}x$bh $name $verhaeltnis $(steile_stufen "$brett")")

  # Sized right: the glyphs cover the same share of the board as at scale 1. A picture that
  # the compositor shrinks (Qt 6.4) loses a little more: sway's linear filter samples rather
  # than averages, and parts of strokes one pixel wide drop out (measured 0.94 to 0.97).
  abweichung=0.05
  [[ $massstab == "$s" ]] || abweichung=0.1
  if ! mindestens "$verhaeltnis" "$(awk -v a="$abweichung" 'BEGIN { print 1 - a }')" ||
    ! mindestens "$(awk -v a="$abweichung" 'BEGIN { print 1 + a }')" "$verhaeltnis"; then
    fail "scale $s: the board's ink is $verhaeltnis of the same board at scale 1"
  fi
  # Crisp: drawn at device resolution, or for Qt 6.4's picture shrunk from the whole scale
  # above at least far crisper than a magnified one, and never a board of repeated pixels.
  wie=gemalt
  [[ $massstab == "$s" ]] || wie=geschrumpft
  schaerfe_pruefen "scale $s" "$brett" "$grund" "$tmp/bezug_$name.png" "${bezug_grund[$name]}" "$s" "$wie"
done

# A scale change while the game runs, as when the player sets 150 % in the desktop's settings:
# the window keeps its board and logical size and is shown 1.5 times as large. From Qt 6.5 on it
# draws at the new scale (Qt 6.6 and later send the window DevicePixelRatioChange, which redraws
# the board). Qt 6.4 takes an output's scale only when the surface enters it, so it goes on
# drawing at 1 and the compositor magnifies that picture until the game starts anew.
starte_sway 2880x1620 1
starte_spiel 1 1256 980 76 100 wechsel_vorher
swaymsg output HEADLESS-1 scale 1.5 >/dev/null
swaymsg '[app_id="de.tarvelin.Tarvelin2"] move position 0 0' >/dev/null
erwartet=1
((bruchteile)) && erwartet=1.5
bis_neu_gezeichnet() {
  bildschirmfoto "$foto" || return 1
  [[ $(identify -format '%w' "$foto") -eq $(rund "1.5 * $gb") ]] || return 1
  IFS=', ' read -r _ bb bh _ <<<"$(letzte_anfrage "$log" create_buffer | sed 's/new id [^,]*, //')"
  [[ $bb -eq $(rund "$erwartet * $gb") && $bh -eq $(rund "$erwartet * $gh") ]]
}
warte_bis 60 bis_neu_gezeichnet ||
  fail "after the change to 1.5: buffer ${bb}x$bh, expected $erwartet × ${gb}x$gh with Qt $qt_version"
# The whole board repainted at the new scale, steadily.
nach_dem_wechsel() {
  convert "$1" -crop "$(rund "16 * 76 * 1.5")x$(rund "9 * 100 * 1.5")+30+$(rund "($menue + 20) * 1.5")" +repage "$brett"
  alle_zellen_gemalt "$brett" "$grund"
}
bild_stetig "$foto" nach_dem_wechsel -- bildschirmfoto
echo "scale 1 → 1.5 while running: window ${gb}x$gh logical, $(identify -format '%wx%h' "$foto") on screen," \
  "buffer ${bb}x$bh (drawn at $erwartet)"
cp "$foto" "$shots/sway_wechsel_1.5.png"
if ((bruchteile)); then
  schaerfe_pruefen "after the scale change" "$brett" "$grund" "$tmp/bezug_gross.png" "${bezug_grund[gross]}" 1.5
else
  echo "  Qt $qt_version draws on at scale 1 after the output's scale changed; sway magnifies the picture"
fi

echo "scale  window  buffer  board  ink-vs-scale-1  steep-steps"
printf '%s\n' "${bericht[@]}"
echo "sway scale test passed (Qt $qt_version)"
