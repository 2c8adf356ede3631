# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034  # sourced: what the tests use of it
# What every test on real servers needs first (sourced, not run; the other files of this folder
# source it themselves): a folder of its own in $tmp, a way to fail, waiting for a condition
# instead of for a time, and cleaning up every process the test started and the folder, also when
# it fails half way.
[[ -n ${_tarvelin_grundlagen:-} ]] && return 0
_tarvelin_grundlagen=1

TARVELIN_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The top of the source tree the tests came with: VERSION lies there.
TARVELIN_QUELLEN=$(cd "$TARVELIN_LIB/../.." && pwd)

tmp=$(mktemp -d)
_prozesse=()

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls for up to $1 seconds until the command after it succeeds; a loaded machine, or a build
# with the sanitizers, gets its time, a quick one goes on at once.
warte_bis() {
  local ende=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < ende)) || return 1
    sleep 0.1
  done
}

# A process that the cleanup at the end stops, whatever became of the test.
merke_prozess() { _prozesse+=("$1"); }

# Whether the process has ended: it is gone, or it is a child that ended and waits to be reaped.
prozess_beendet() {
  local zustand
  zustand=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d ' ' -f 1) || return 0
  [[ -z $zustand || $zustand == Z ]]
}

# Stops one process the test started and waits until it is gone, be it a child of this shell or
# one that went into the background by itself (a daemon). One that ignores the request is killed.
beende_prozess() {
  local pid=$1
  kill "$pid" 2>/dev/null || true
  warte_bis 10 prozess_beendet "$pid" || kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The last started goes first: the game before its compositor, a compositor before its X server.
# Nothing here may fail the test that ran.
aufraeumen() {
  local i
  for ((i = ${#_prozesse[@]} - 1; i >= 0; i--)); do
    prozess_beendet "${_prozesse[i]}" || beende_prozess "${_prozesse[i]}"
  done
  # A test may have made parts of its tree read-only, to see that the game leaves them alone.
  chmod -R u+w "$tmp" 2>/dev/null || true
  # Services that a private session bus started (the desktop portal's) may still write into
  # the folder for a moment after their bus has ended.
  warte_bis 5 _ordner_weg || true
}
_ordner_weg() { rm -rf "$tmp" 2>/dev/null; [[ ! -e $tmp ]]; }
trap aufraeumen EXIT

rund() { awk "BEGIN { printf \"%d\\n\", ($1) + 0.5 }"; }  # an expression, rounded

# $1 ≥ $2 × $3, with decimals.
mindestens() { awk -v a="$1" -v b="$2" -v f="${3:-1}" 'BEGIN { exit !(a >= b * f) }'; }
