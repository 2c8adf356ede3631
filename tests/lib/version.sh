# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034  # sourced: the titles are for the tests
# The game's version and release date, read from VERSION, and the main window's title they make
# (sourced, not run). The title is built here on its own, not taken from the build: a test then
# sees when the build turns the date into something else, or names another version.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"

# A value of VERSION: version or datum.
versionswert() {
  local wert
  wert=$(sed -n "s/^$1=//p" "$TARVELIN_QUELLEN/VERSION")
  [[ -n $wert ]] || fail "$TARVELIN_QUELLEN/VERSION names no $1"
  echo "$wert"
}

SPIEL_VERSION=$(versionswert version)
# The release date as the title writes it, the German way: 2022-10-30 becomes 30.10.2022.
_datum=$(versionswert datum)
[[ $_datum =~ ^([0-9]{4})-([0-9]{2})-([0-9]{2})$ ]] || fail "VERSION: datum=$_datum is not YYYY-MM-DD"
SPIEL_DATUM="${BASH_REMATCH[3]}.${BASH_REMATCH[2]}.${BASH_REMATCH[1]}"
unset _datum

HAUPTFENSTER_TITEL="Tarvelin2 - Version Beta $SPIEL_VERSION / $SPIEL_DATUM"
# What the main window's title begins with, whatever version it names: the window is found by
# this, and its whole title then compared, so that a wrong title is named as such.
HAUPTFENSTER_ANFANG='^Tarvelin2 - Version Beta '
MELDUNG_TITEL='^Tarvelin2$'  # the game's message boxes carry its bare name

# Fails unless the title $1 is the main window's, as VERSION gives it.
titel_pruefen() {
  [[ $1 == "$HAUPTFENSTER_TITEL" ]] || fail "the main window is titled '$1', not '$HAUPTFENSTER_TITEL'"
}
