#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on a real X server: the first start installs the tile font and ends, the
# next shows the window, titled with the version and date of VERSION, in the size the screen
# allows, and Escape or Ctrl+Q end it with 0.
# Usage: xvfb_rauchtest.sh <build dir> <folder for the screenshots>
set -euo pipefail
build=$1 shots=$2
lib="$(dirname "$0")/../lib"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"
# shellcheck source=tests/lib/bild.sh
source "$lib/bild.sh"

# A game tree of its own, with the font as delivered, so the build tree keeps its own.
spielbaum "$build" "$tmp/spiel" geliefert
spiel=$tmp/spiel
mkdir -p "$shots"
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# Starts the game, waits for its window (found by $1: the main window, or a window name), runs
# $3 with the window's id when given, sends key $2, and checks exit code 0.
spiele() {
  local name=$1 taste=$2 id
  "$spiel/bin/tarvelin2" >"$tmp/out" 2>&1 &
  local pid=$!
  merke_prozess "$pid"
  if [[ $name == hauptfenster ]]; then
    id=$(hauptfenster 60) || { cat "$tmp/out"; fail "no main window"; }
  else
    id=$(warte_auf_fenster "$name") || { cat "$tmp/out"; fail "no window '$name'"; }
  fi
  [[ -n ${3:-} ]] && "$3" "$id"
  xdotool windowfocus --sync "$id" key --clearmodifiers "$taste"
  warte_bis 10 prozess_beendet "$pid" || fail "'$taste' did not end the game"
  local rc=0
  wait "$pid" || rc=$?
  [[ $rc -eq 0 ]] || { cat "$tmp/out"; fail "exit code $rc after '$taste'"; }
}

groesse_pruefen() {  # the content area (below the menu bar) has the board's size
  local breite hoehe
  read -r breite hoehe <<<"$(fenstergroesse "$1")"
  [[ $breite -eq $erwartet_breite ]] || fail "window width $breite, expected $erwartet_breite"
  ((hoehe > erwartet_hoehe && hoehe < erwartet_hoehe + 60)) ||
    fail "window height $hoehe, expected $erwartet_hoehe plus a menu bar"
}

bunt() { (($(convert "$1" -format %k info:) > 50)); }

bildschirmfoto() {  # the window alone, its menu bar included, whatever that bar's height
  local foto=$shots/$groesse.png masse
  bild_stetig "$foto" bunt -- fensterbild "$1"
  masse=$(identify -format %wx%h "$foto")
  [[ $masse == "$(fenstergroesse "$1" | tr ' ' x)" ]] || fail "screenshot $groesse is $masse, not the window"
}

beende_x
starte_x 1920x1080
# First start: the font is moved into place, a message says so, OK ends the game.
spiele "$MELDUNG_TITEL" Return
[[ -f $spiel/Resources/AppFont/Symbola.ttf && ! -e $spiel/Resources/Symbola.ttf ]] ||
  fail "the first start did not install the font"

pruefe_und_fotografiere() { groesse_pruefen "$1"; bildschirmfoto "$1"; }

# Then the game itself, in the size each screen allows; Escape ends it.
for fall in "1920x1080 1256 980 gross" "1200x900 952 755 mittel" "900x700 648 530 klein"; do
  read -r schirm erwartet_breite erwartet_hoehe groesse <<<"$fall"
  beende_x
  starte_x "$schirm"
  spiele hauptfenster Escape pruefe_und_fotografiere
done

# Ctrl+Q (File → Quit) ends it too.
spiele hauptfenster ctrl+q

# Without any display: one line, a non-zero exit, no core dump; in a C locale as well, which
# Qt 6.8 (not 6.4) switches to C.UTF-8 with a notice of four lines.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "$spiel/bin/tarvelin2" >"$tmp/out" 2>&1 || rc=$?
((rc != 0 && rc < 128)) || fail "without a display the exit code was $rc"
[[ $(wc -l <"$tmp/out") -eq 1 ]] || { cat "$tmp/out"; fail "without a display: not one line"; }
grep -q "Anzeige" "$tmp/out" || fail "without a display: $(cat "$tmp/out")"
echo "xvfb smoke test passed"
