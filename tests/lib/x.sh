# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# X servers of the test's own (Xvfb) and the game's windows on them (sourced, not run).
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"
# shellcheck source=tests/lib/version.sh
source "$(dirname "${BASH_SOURCE[0]}")/version.sh"

x_pid=""
_x_nummer=0
# Starts an X server with a screen of $1 (WxH, 1920x1080 unless given) and sets DISPLAY to it.
# The server picks a free display itself (-displayfd): another server may hold any fixed number.
# Servers started before go on running; beende_x stops the last one.
starte_x() {
  local schirm=${1:-1920x1080}
  _x_nummer=$((_x_nummer + 1))
  local datei=$tmp/x$_x_nummer.display log=$tmp/x$_x_nummer.log
  Xvfb -displayfd 3 -screen 0 "${schirm}x24" -nolisten tcp -noreset 3>"$datei" 2>"$log" &
  x_pid=$!
  merke_prozess "$x_pid"
  warte_bis 30 test -s "$datei" || fail "Xvfb did not start: $(cat "$log")"
  DISPLAY=:$(cat "$datei")
  export DISPLAY
}

beende_x() {
  [[ -n $x_pid ]] && beende_prozess "$x_pid"
  x_pid=""
}

# The id of a visible window whose name matches the pattern $1, or nothing.
sichtbares_fenster() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}

# Waits up to $2 seconds (30 unless given) for a visible window whose name matches $1 and prints
# its id; returns 1 when none comes.
warte_auf_fenster() {
  local muster=$1 frist=${2:-30} id ende
  ende=$((SECONDS + frist))
  while ((SECONDS <= ende)); do
    id=$(sichtbares_fenster "$muster")
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits for the game's main window and prints its id; fails when its title is not the one that
# VERSION gives, or when no main window comes within $1 seconds (30 unless given).
hauptfenster() {
  local id
  id=$(warte_auf_fenster "$HAUPTFENSTER_ANFANG" "${1:-30}") || return 1
  titel_pruefen "$(xdotool getwindowname "$id")"
  echo "$id"
}

# The window's size in X pixels: "WIDTH HEIGHT".
fenstergroesse() {
  xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

# A picture of the window alone, without its place on the screen: fensterbild ID FILE
fensterbild() {
  import -window "$1" "$2.import.png" 2>/dev/null || return 1
  convert "$2.import.png" +repage "$2" && rm -f "$2.import.png"
}
