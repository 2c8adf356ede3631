#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on sway (wlroots without display hardware), a compositor that offers
# fractional scales, at scale 1, 1.25 and 1.5 of a 1920 × 1080 output and at 2 of a
# 3840 × 2160 one. For each: the board size chosen from the output's logical area, the window's
# logical size, the buffer's size, and from a screenshot that the board is sized right (its ink
# equals that of the same board at scale 1) and crisp (its share of steep steps is at least
# half that of the scale-1 board; the scale-1 board magnified smoothly, as a compositor shows a
# client that draws at a lower scale, must fail the same check). Last, a scale change while the
# game runs. The screenshots come from grim (wlroots' screencopy): it copies the output's
# pixels as the compositor shows them, scaling included, which the game's own grab never sees.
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
# shellcheck source=tests/wayland/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
# shellcheck source=tests/shell/bildmass.sh
source "$(dirname "$0")/../shell/bildmass.sh"
mkdir -p "$shots"

for programm in sway grim swaymsg; do
  command -v "$programm" >/dev/null || fail "$programm is missing (scripts/deps.sh test)"
done
IFS=. read -r qt_haupt qt_neben _ <<<"$qt_version"
bruchteile=$(((qt_haupt > 6 || (qt_haupt == 6 && qt_neben >= 5)) ? 1 : 0))

# The last request or event of the given kind in a WAYLAND_DEBUG=client log, its arguments only.
letzte() { grep -oE "\.$2\([^)]*\)" "$1" | tail -n1 | sed -E 's/.*\((.*)\)/\1/' || true; }
rund() { awk "BEGIN { printf \"%d\\n\", ($1) + 0.5 }"; }  # an expression, rounded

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
  pids+=("$pid")
  warte_bis 60 grep -qsE 'wl_surface[@#][0-9]+\.commit' "$log" || { cat "$log"; fail "no surface committed"; }
  local vorher="" jetzt=""
  gut() {
    # The window's geometry is known once the game has sent it, which may come after the first
    # commit of another surface (the cursor's), the later the slower the build.
    IFS=', ' read -r _ _ gb gh <<<"$(letzte "$log" set_window_geometry)"
    [[ -n $gb && -n $gh ]] || return 1
    menue=$((gh - hoehe))
    bildschirmfoto "$foto" || return 1
    IFS=', ' read -r _ bb bh _ <<<"$(letzte "$log" create_buffer | sed 's/new id [^,]*, //')"
    convert "$foto" -crop "$(rund "16 * $kb * $s")x$(rund "9 * $kh * $s")+$(rund "20 * $s")+$(rund "($menue + 20) * $s")" \
      +repage "$brett" 2>/dev/null || return 1
    grund=$(grau_bei "$foto" "$(rund "5 * $s")" "$(rund "($menue + 5) * $s")" 2>/dev/null) || return 1
    alle_zellen_gemalt "$brett" "$grund" || return 1
    jetzt=$(identify -format '%#' "$foto")
    [[ $jetzt == "$vorher" ]] && return 0
    vorher=$jetzt
    return 1
  }
  warte_bis 120 gut || fail "scale $s: the window never showed the whole board steadily"
  kill -0 "$pid" || fail "the game ended by itself"
  [[ $gb -eq $breite ]] || fail "scale $s: window width $gb, expected $breite"
  ((menue > 0 && menue < 60)) || fail "scale $s: window height $gh, expected $hoehe plus a menu bar"
}

# What the protocol says of the scale: the buffer scale, the fractional scale (in 120ths) and
# the viewport's destination, and that the buffer is the window's logical size times the scale
# at which the game draws. Prints the scale the game draws at.
zeichenmassstab() {  # $1: the output's scale
  local s=$1 puffer_skala bruch ziel
  puffer_skala=$(letzte "$log" set_buffer_scale); puffer_skala=${puffer_skala:-1}
  bruch=$(letzte "$log" preferred_scale)
  ziel=$(letzte "$log" set_destination)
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
declare -A bezug_tinte bezug_stufen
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
    cp "$brett" "$tmp/bezug_$name.png"
    echo "scale 1, output ${logisch_b}x$logisch_h: board $name, ink ${bezug_tinte[$name]}, steep steps ${bezug_stufen[$name]}"
    kill "$pid"; wait "$pid" 2>/dev/null || true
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
  kill "$pid"; wait "$pid" 2>/dev/null || true

  t=$(tinte "$brett" "$grund") stufen=$(steile_stufen "$brett")
  verhaeltnis=$(awk -v a="$t" -v b="${bezug_tinte[$name]}" 'BEGIN { printf "%.3f", a / b }')
  convert "$tmp/bezug_$name.png" -filter Triangle -resize "$(awk -v s="$s" 'BEGIN { print s * 100 }')%" "$tmp/vergroessert.png"
  vergroessert=$(steile_stufen "$tmp/vergroessert.png")
  echo "scale $s, output $ausgabe: window ${gb}x$gh logical, ${fb}x$fh on screen, buffer ${bb}x$bh" \
    "(drawn at $massstab), board $name; ink $verhaeltnis of scale 1, steep steps $stufen" \
    "(scale 1: ${bezug_stufen[$name]}, scale-1 board magnified smoothly: $vergroessert)"
  bericht+=("$s ${gb}x$gh ${bb}x$bh $name $verhaeltnis $stufen")

  # Sized right: the glyphs cover the same share of the board as at scale 1. A picture that
  # the compositor shrinks (Qt 6.4) loses a little more: sway's linear filter samples rather
  # than averages, and parts of strokes one pixel wide drop out (measured 0.94 to 0.97).
  abweichung=0.05
  [[ $massstab == "$s" ]] || abweichung=0.1
  if ! mindestens "$verhaeltnis" "$(awk -v a="$abweichung" 'BEGIN { print 1 - a }')" ||
    ! mindestens "$(awk -v a="$abweichung" 'BEGIN { print 1 + a }')" "$verhaeltnis"; then
    fail "scale $s: the board's ink is $verhaeltnis of the same board at scale 1"
  fi
  # Crisp: drawn at device resolution the board keeps at least half the scale-1 board's share of steep steps,
  # and the check tells a magnified picture apart. Qt 6.4's shrunk picture at 1.5 must at least
  # be far crisper than a magnified one.
  if [[ $massstab == "$s" ]]; then
    mindestens "$stufen" "${bezug_stufen[$name]}" 0.5 || fail "scale $s: the board is not crisp ($stufen)"
    mindestens "$vergroessert" "${bezug_stufen[$name]}" 0.5 && fail "a smoothly magnified board passed as crisp"
  else
    mindestens "$stufen" "$vergroessert" 1.5 || fail "scale $s: the shrunk board is hardly crisper than a magnified one"
  fi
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
  IFS=', ' read -r _ bb bh _ <<<"$(letzte "$log" create_buffer | sed 's/new id [^,]*, //')"
  [[ $bb -eq $(rund "$erwartet * $gb") && $bh -eq $(rund "$erwartet * $gh") ]]
}
warte_bis 60 bis_neu_gezeichnet ||
  fail "after the change to 1.5: buffer ${bb}x$bh, expected $erwartet × ${gb}x$gh with Qt $qt_version"
sleep 1
bildschirmfoto "$foto"
convert "$foto" -crop "$(rund "16 * 76 * 1.5")x$(rund "9 * 100 * 1.5")+30+$(rund "($menue + 20) * 1.5")" +repage "$brett"
alle_zellen_gemalt "$brett" "$grund" || fail "after the scale change not every cell is drawn"
stufen=$(steile_stufen "$brett")
echo "scale 1 → 1.5 while running: window ${gb}x$gh logical, $(identify -format '%wx%h' "$foto") on screen," \
  "buffer ${bb}x$bh (drawn at $erwartet), steep steps $stufen"
cp "$foto" "$shots/sway_wechsel_1.5.png"
if ((bruchteile)); then
  mindestens "$stufen" "${bezug_stufen[gross]}" 0.5 || fail "after the scale change the board is not crisp ($stufen)"
else
  echo "  Qt $qt_version draws on at scale 1 after the output's scale changed; sway magnifies the picture"
fi

echo "scale  window  buffer  board  ink-vs-scale-1  steep-steps"
printf '%s\n' "${bericht[@]}"
echo "sway scale test passed (Qt $qt_version)"
