# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Measures taken from screenshots of the board (sourced, not run). They say what a player sees
# and do not depend on the deal: every deal holds the same 144 tiles, only in other places.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"

# Ink: the mean grey distance of the picture from the backdrop's grey $2 (0–255). Glyphs
# drawn at the right size cover the same share of the board at every scale, edges included,
# so the ink of a board at scale s equals that of the same board at scale 1.
tinte() {  # $1: picture of the board only, $2: grey level of the backdrop
  convert "$1" -colorspace gray -depth 8 \( +clone -fill "gray($2)" -colorize 100 \) \
    -compose difference -composite -format '%[fx:mean*255]' info:
}

# Whether a board at a scale above 1 has the ink of the same board at scale 1 (that board's ink:
# $4), within the share $5 either way; a board drawn too small or too large, or cut off, has
# not. Sets verhaeltnis (three decimals) and fails the test named $1 otherwise.
tinte_wie_bezug() {  # $1: name, $2: picture of the board only, $3: its backdrop's grey
  verhaeltnis=$(awk -v a="$(tinte "$2" "$3")" -v b="$4" 'BEGIN { printf "%.3f", a / b }')
  awk -v v="$verhaeltnis" -v d="$5" 'BEGIN { exit !(v >= 1 - d && v <= 1 + d) }' ||
    fail "$1: the board's ink is $verhaeltnis of the same board at scale 1"
}

# Crispness: among the steps between neighbouring pixels (across and down) that are more than
# 8 % of full scale, the share steeper than 40 %. A glyph drawn at device resolution has edges
# one pixel wide and many steep steps; a picture magnified smoothly from fewer pixels spreads
# each edge over several pixels and has almost none. Prints the share, 0 to 1.
steile_stufen() {  # $1: picture
  local ordner; ordner=$(mktemp -d -p "$tmp")
  # MIFF, uncompressed: these pictures live for a moment, and compressing them cost the most.
  convert "$1" -colorspace gray \( +clone -roll +1+0 \) -compose difference -composite \
    -shave 2x2 +repage -depth 8 "$ordner/quer.miff"
  convert "$1" -colorspace gray \( +clone -roll +0+1 \) -compose difference -composite \
    -shave 2x2 +repage -depth 8 "$ordner/hoch.miff"
  local steil=0 alle=0 s a richtung
  for richtung in quer hoch; do
    s=$(convert "$ordner/$richtung.miff" -threshold 40% -format '%[fx:mean]' info:)
    a=$(convert "$ordner/$richtung.miff" -threshold 8% -format '%[fx:mean]' info:)
    steil=$(awk -v x="$steil" -v y="$s" 'BEGIN { print x + y }')
    alle=$(awk -v x="$alle" -v y="$a" 'BEGIN { print x + y }')
  done
  rm -rf "$ordner"
  awk -v s="$steil" -v a="$alle" 'BEGIN { printf "%.3f\n", (a > 0 ? s / a : 0) }'
}

# One value per pixel column (quer) or row (hoch) of the picture $2, one a line: 0 where the
# column is the same as the one before it, pixel for pixel (the first is compared with the
# last), else more.
_linien_wie_vorige() {
  local b h
  read -r b h <<<"$(identify -format '%w %h' "$2")"
  local rollen=+1+0 zu="${b}x1!"
  [[ $1 == hoch ]] && rollen=+0+1 zu="1x${h}!"
  convert "$2" \( +clone -roll "$rollen" \) -compose difference -composite -threshold 0 \
    -colorspace gray -scale "$zu" -depth 16 txt:- | tail -n +2 | sed -E 's/^[^(]*\(([0-9]+).*/\1/'
}

# One value per pixel column or row of the picture $2: 0 where it shows only the backdrop's
# grey $3, else more.
_linien_mit_tinte() {
  local b h
  read -r b h <<<"$(identify -format '%w %h' "$2")"
  local zu="${b}x1!"
  [[ $1 == hoch ]] && zu="1x${h}!"
  convert "$2" \( +clone -fill "gray($3)" -colorize 100 \) -compose difference -composite \
    -threshold 0 -colorspace gray -scale "$zu" -depth 16 txt:- | tail -n +2 |
    sed -E 's/^[^(]*\(([0-9]+).*/\1/'
}

# Repeated pixels: among the pixel columns and rows that carry ink, the share that repeats the
# one before it exactly. A picture enlarged s times by repeating pixels repeats 1 − 1/s of them
# (a third at 1.5, half at 2); glyphs painted at device resolution almost none, and a picture
# enlarged smoothly none, since each of its pixels mixes its neighbours. Prints the share.
wiederholte_linien() {  # $1: picture of the board only, $2: grey level of the backdrop
  local richtung
  for richtung in quer hoch; do
    paste -d ' ' <(_linien_wie_vorige "$richtung" "$1") <(_linien_mit_tinte "$richtung" "$1" "$2") |
      tail -n +2
  done | awk '$2 > 0 { n++; if ($1 == 0) g++ } END { printf "%.3f\n", (n > 0 ? g / n : 0) }'
}

# Whether every one of the 16 × 9 cells carries ink: its mean differs from the backdrop. Counts
# the cells with ink, so that a picture it cannot read counts as not drawn. ImageMagick 6 writes
# a grey pixel as (g,g,g), 7 as (g): the first number is taken.
alle_zellen_gemalt() {  # $1: picture of the board only, $2: grey level of the backdrop
  local gemalt
  gemalt=$(convert "$1" -scale '16x9!' -colorspace gray -depth 8 txt:- | tail -n +2 |
    sed -E 's/^[^(]*\(([0-9]+).*/\1/' | awk -v h="$2" '($1 - h) ^ 2 >= 16 { n++ } END { print n + 0 }') ||
    true
  [[ ${gemalt:-0} -eq 144 ]]
}

# The grey level (0–255) of one pixel.
grau_bei() {  # $1: picture, $2: x, $3: y
  convert "$1" -crop "1x1+$2+$3" -colorspace gray -depth 8 -format '%[fx:round(mean*255)]' info:
}
