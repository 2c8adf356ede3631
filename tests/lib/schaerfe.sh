# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Whether a board shown at a scale above 1 is crisp, with the proof that the measure sees both
# ways of getting it wrong (sourced, not run): the same board from scale 1 enlarged smoothly, as
# a compositor shows a client that draws at a lower scale, and enlarged by repeating pixels, as
# a board painted at the wrong pixel ratio and stretched without smoothing. Both must fail where
# the real board passes.
# shellcheck source=tests/lib/bildmass.sh
source "$(dirname "${BASH_SOURCE[0]}")/bildmass.sh"

# Whether the picture $1 (backdrop grey $2) counts as crisp at scale $3. Drawn at the scale
# ($4 = gemalt): it keeps at least half the scale-1 board's share of steep steps ($5). Drawn at
# the whole scale above and shrunk by the compositor ($4 = geschrumpft, Qt 6.4 on a fractional
# scale): its steep steps are at least 1.5 times those of the smoothly enlarged board ($5).
# Either way at most half the repeated pixel lines that enlarging by repeating pixels leaves.
# Prints the figures "steep-steps repeated-lines" and returns 1 when not crisp.
_scharf() {
  local bild=$1 grund=$2 s=$3 wie=$4 vergleich=$5 stufen wiederholt
  stufen=$(steile_stufen "$bild")
  wiederholt=$(wiederholte_linien "$bild" "$grund")
  echo "$stufen $wiederholt"
  local faktor=0.5
  [[ $wie == geschrumpft ]] && faktor=1.5
  awk -v st="$stufen" -v v="$vergleich" -v f="$faktor" -v w="$wiederholt" -v s="$s" \
    'BEGIN { exit !(st > 0 && st >= v * f && w < (1 - 1 / s) / 2) }'
}

# Usage: schaerfe_pruefen NAME BOARD GREY REFERENCE REFERENCE-GREY SCALE [gemalt|geschrumpft]
# BOARD: the board alone at SCALE, from a screenshot; REFERENCE: the same board at scale 1.
# Fails the test when BOARD is not crisp, or when either enlarged reference passes as crisp.
schaerfe_pruefen() {
  local name=$1 brett=$2 grund=$3 bezug=$4 bezug_grund=$5 s=$6 wie=${7:-gemalt}
  local prozent glatt=$tmp/schaerfe_glatt.png punkt=$tmp/schaerfe_punkt.png
  prozent=$(awk -v s="$s" 'BEGIN { print s * 100 }')
  convert "$bezug" -filter Triangle -resize "$prozent%" "$glatt"
  convert "$bezug" -filter point -resize "$prozent%" "$punkt"
  local bezug_stufen glatt_stufen vergleich
  bezug_stufen=$(steile_stufen "$bezug")
  glatt_stufen=$(steile_stufen "$glatt")
  vergleich=$bezug_stufen
  [[ $wie == geschrumpft ]] && vergleich=$glatt_stufen

  local echt=0 g=0 p=0 zahlen_echt zahlen_glatt zahlen_punkt
  zahlen_echt=$(_scharf "$brett" "$grund" "$s" "$wie" "$vergleich") || echt=1
  zahlen_glatt=$(_scharf "$glatt" "$bezug_grund" "$s" "$wie" "$vergleich") || g=1
  zahlen_punkt=$(_scharf "$punkt" "$bezug_grund" "$s" "$wie" "$vergleich") || p=1
  echo "$name: steep steps, repeated lines: board $zahlen_echt; scale 1 $bezug_stufen;" \
    "scale-1 board enlarged smoothly $zahlen_glatt, by repeating pixels $zahlen_punkt" \
    "(crisp: steps ≥ $( [[ $wie == geschrumpft ]] && echo "1.5 × smooth" || echo "0.5 × scale 1"), repeated < $(awk -v s="$s" 'BEGIN { printf "%.3f", (1 - 1 / s) / 2 }'))"
  ((echt == 0)) || fail "$name: the board is not crisp (steep steps, repeated lines: $zahlen_echt)"
  ((g == 1)) || fail "$name: the measure takes the smoothly enlarged scale-1 board for crisp ($zahlen_glatt)"
  ((p == 1)) || fail "$name: the measure takes the scale-1 board enlarged by repeating pixels for crisp ($zahlen_punkt)"
}
