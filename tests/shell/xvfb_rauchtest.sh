#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on a real X server: the first start installs the tile font and ends, the
# next shows the window in the size the screen allows, and Escape or Ctrl+Q end it with 0.
# Usage: xvfb_rauchtest.sh <build dir> <folder for the screenshots>
set -euo pipefail
build=$1 shots=$2
tmp=$(mktemp -d)
xpid=""
aufraeumen() {
  [[ -n $xpid ]] && kill "$xpid" 2>/dev/null || true
  pkill -f "$tmp/bin/tarvelin2" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A game tree of its own, so the build tree keeps its delivered font.
mkdir -p "$tmp/bin" "$shots"
cp "$build/bin/tarvelin2" "$tmp/bin/"
cp -r "$build/Resources" "$tmp/Resources"
rm -rf "$tmp/Resources/AppFont"
export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

starte_X() {  # $1: screen size
  [[ -n $xpid ]] && { kill "$xpid"; wait "$xpid" 2>/dev/null || true; }
  # The new server empties the file only once it runs: a number left from the last server
  # would send the game to a display that is gone.
  rm -f "$tmp/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xpid=$!
  for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
  [[ -s $tmp/display ]] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  export DISPLAY=:$(cat "$tmp/display")
}

# Waits for a window whose name matches $1 and prints its id.
fenster() {
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Starts the game, waits for the window named $1, sends key $2, and checks exit code 0.
spiele() {
  local name=$1 taste=$2
  "$tmp/bin/tarvelin2" >"$tmp/out" 2>&1 &
  local pid=$!
  local id; id=$(fenster "$name") || { cat "$tmp/out"; fail "no window '$name'"; }
  echo "$id" >"$tmp/id"
  [[ -n ${3:-} ]] && "$3" "$id"
  xdotool windowfocus --sync "$id" key --clearmodifiers "$taste"
  local rc=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "'$taste' did not end the game"; }
  wait "$pid" || rc=$?
  [[ $rc -eq 0 ]] || { cat "$tmp/out"; fail "exit code $rc after '$taste'"; }
}

titel="^Tarvelin2 - Version Beta "  # the main window; start_test checks its whole title

groesse_pruefen() {  # the content area (below the menu bar) has the board's size
  local id=$1 breite hoehe
  breite=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
  hoehe=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
  [[ $breite -eq $erwartet_breite ]] || fail "window width $breite, expected $erwartet_breite"
  (( hoehe > erwartet_hoehe && hoehe < erwartet_hoehe + 60 )) ||
    fail "window height $hoehe, expected $erwartet_hoehe plus a menu bar"
}

bildschirmfoto() {  # the window alone, its menu bar included, whatever that bar's height
  sleep 0.5
  import -window "$1" "$shots/$groesse.png"
  local masse; masse=$(identify -format %wx%h "$shots/$groesse.png")
  [[ $masse == "$(xwininfo -id "$1" | awk '/Width:/ {b=$2} /Height:/ {h=$2} END {print b "x" h}')" ]] ||
    fail "screenshot $groesse is $masse, not the window"
  local farben; farben=$(convert "$shots/$groesse.png" -format %k info:)
  (( farben > 50 )) || fail "screenshot $groesse shows only $farben colours"
}

starte_X 1920x1080
# First start: the font is moved into place, a message says so, OK ends the game.
spiele "^Tarvelin2$" Return
[[ -f $tmp/Resources/AppFont/Symbola.ttf && ! -e $tmp/Resources/Symbola.ttf ]] ||
  fail "the first start did not install the font"

pruefe_und_fotografiere() { groesse_pruefen "$1"; bildschirmfoto "$1"; }

# Then the game itself, in the size each screen allows; Escape ends it.
for fall in "1920x1080 1256 980 gross" "1200x900 952 755 mittel" "900x700 648 530 klein"; do
  read -r schirm erwartet_breite erwartet_hoehe groesse <<<"$fall"
  starte_X "$schirm"
  spiele "$titel" Escape pruefe_und_fotografiere
done

# Ctrl+Q (File → Quit) ends it too.
spiele "$titel" ctrl+q

# Without any display: one line, a non-zero exit, no core dump; in a C locale as well, which
# Qt 6.8 (not 6.4) switches to C.UTF-8 with a notice of four lines.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "$tmp/bin/tarvelin2" >"$tmp/out" 2>&1 || rc=$?
(( rc != 0 && rc < 128 )) || fail "without a display the exit code was $rc"
[[ $(wc -l <"$tmp/out") -eq 1 ]] || { cat "$tmp/out"; fail "without a display: not one line"; }
grep -q "Anzeige" "$tmp/out" || fail "without a display: $(cat "$tmp/out")"
echo "xvfb smoke test passed"
