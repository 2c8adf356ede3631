# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# How long each stage of a long command takes (sourced, not run). With TARVELIN_ETAPPEN naming a
# file, each stage adds a line "name<TAB>seconds" to it as it ends; without it nothing is written.
# `etappe NAME` ends the stage before and starts the next; `etappe_ende` ends the last one.
# TARVELIN_ETAPPE_VOR goes before every name (the release a fresh root runs, say).

_etappe_name=""
_etappe_start=0

etappe_ende() {
  if [[ -n $_etappe_name && -n ${TARVELIN_ETAPPEN:-} ]]; then
    printf '%s%s\t%d\n' "${TARVELIN_ETAPPE_VOR:-}" "$_etappe_name" $((SECONDS - _etappe_start)) \
      >>"$TARVELIN_ETAPPEN"
  fi
  _etappe_name=""
}

etappe() {
  etappe_ende
  _etappe_name=$1
  _etappe_start=$SECONDS
}

# The stages of a file as a table, and the time in all as the clock measured it:
# etappen_tabelle FILE SECONDS
etappen_tabelle() {
  printf '| %-60s | %7s | %6s |\n' stage seconds "m:s"
  printf '| %-60s | %7s | %6s |\n' "---" "---:" "---:"
  awk -F '\t' -v alle="$2" '
    function zeile(name, s) { printf "| %-60s | %7d | %3d:%02d |\n", name, s, s / 60, s % 60 }
    { zeile($1, $2) }
    END { zeile("in all", alle) }
  ' "$1"
}
