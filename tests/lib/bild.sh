# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Screenshots taken once the picture has settled (sourced, not run): a window that is still
# being painted, or repainted after a click, is never measured half done.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"

BILD_FRIST=${BILD_FRIST:-120}  # seconds; a sanitizer build under load paints slowly

_bild_stetig_einmal() {
  local jetzt
  "${_aufnahme[@]}" "$_datei" 2>/dev/null || return 1
  "${_pruefung[@]}" "$_datei" || return 1
  jetzt=$(identify -format '%#' "$_datei") || return 1
  [[ $jetzt == "$_vorher" ]] && return 0
  _vorher=$jetzt
  return 1
}

# Usage: bild_stetig FILE [CHECK ARGS...] -- SHOT ARGS...
# Takes pictures with SHOT ARGS... FILE until one passes CHECK ARGS... FILE (nothing: any
# picture) and the next is the same, pixel for pixel; leaves that one in FILE. Fails the test
# after BILD_FRIST seconds.
bild_stetig() {
  _datei=$1
  shift
  _pruefung=()
  while (($#)) && [[ $1 != -- ]]; do
    _pruefung+=("$1")
    shift
  done
  [[ ${1:-} == -- ]] || fail "bild_stetig: no -- before the command that takes the picture"
  shift
  _aufnahme=("$@")
  ((${#_pruefung[@]})) || _pruefung=(true)
  _vorher=""
  warte_bis "$BILD_FRIST" _bild_stetig_einmal ||
    fail "the picture never settled into one that passes '${_pruefung[*]}' ($_datei)"
}

# A check for bild_stetig: the picture differs from the one in $1, as after a click that
# changes what the window shows.
anders_als() {
  [[ $(identify -format '%#' "$1") != "$(identify -format '%#' "$2")" ]]
}
