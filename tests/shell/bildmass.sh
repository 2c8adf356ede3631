# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Measures taken from screenshots of the board, shared by the tests on real servers (sourced,
# not run). They say what a player sees and do not depend on the deal: every deal holds the
# same 144 tiles, only in other places.

# Ink: the mean grey distance of the picture from the backdrop's grey $2 (0–255). Glyphs
# drawn at the right size cover the same share of the board at every scale, edges included,
# so the ink of a board at scale s equals that of the same board at scale 1.
tinte() {  # $1: picture of the board only, $2: grey level of the backdrop
  convert "$1" -colorspace gray -depth 8 \( +clone -fill "gray($2)" -colorize 100 \) \
    -compose difference -composite -format '%[fx:mean*255]' info:
}

# Crispness: among the steps between neighbouring pixels (across and down) that are more than
# 8 % of full scale, the share steeper than 40 %. A glyph drawn at device resolution has edges
# one pixel wide and many steep steps; a picture magnified smoothly from fewer pixels spreads
# each edge over several pixels and has almost none. Prints the share, 0 to 1.
steile_stufen() {  # $1: picture
  local ordner; ordner=$(mktemp -d)
  convert "$1" -colorspace gray \( +clone -roll +1+0 \) -compose difference -composite \
    -shave 2x2 +repage "$ordner/quer.png"
  convert "$1" -colorspace gray \( +clone -roll +0+1 \) -compose difference -composite \
    -shave 2x2 +repage "$ordner/hoch.png"
  local steil=0 alle=0 s a
  for richtung in quer hoch; do
    s=$(convert "$ordner/$richtung.png" -threshold 40% -format '%[fx:mean]' info:)
    a=$(convert "$ordner/$richtung.png" -threshold 8% -format '%[fx:mean]' info:)
    steil=$(awk -v x="$steil" -v y="$s" 'BEGIN { print x + y }')
    alle=$(awk -v x="$alle" -v y="$a" 'BEGIN { print x + y }')
  done
  rm -rf "$ordner"
  awk -v s="$steil" -v a="$alle" 'BEGIN { printf "%.3f\n", (a > 0 ? s / a : 0) }'
}

# Whether every one of the 16 × 9 cells carries ink: its mean differs from the backdrop.
alle_zellen_gemalt() {  # $1: picture of the board only, $2: grey level of the backdrop
  local leer
  leer=$(convert "$1" -scale '16x9!' -colorspace gray -depth 8 txt:- | tail -n +2 |
    grep -oE '\(([0-9]+),' | tr -d '(,' | awk -v h="$2" '($1 - h) ^ 2 < 16' | wc -l)
  [[ $leer -eq 0 ]]
}

# The grey level (0–255) of one pixel.
grau_bei() {  # $1: picture, $2: x, $3: y
  convert "$1" -crop "1x1+$2+$3" -colorspace gray -depth 8 -format '%[fx:round(mean*255)]' info:
}

# $1 ≥ $2 × $3, with decimals.
mindestens() { awk -v a="$1" -v b="$2" -v f="${3:-1}" 'BEGIN { exit !(a >= b * f) }'; }
