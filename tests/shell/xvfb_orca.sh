#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game with Orca, the screen reader a blind Debian player uses, on a real X server
# beside a private session bus and the AT-SPI bus: a short game by keys (orca_spiel.py), judged
# by what Orca speaks through a speech-dispatcher whose voice writes it down. Leaves Orca's
# words, step by step, and its debug log in the given folder.
# Usage: xvfb_orca.sh <build dir> <folder for the transcript>
set -euo pipefail
build=$1 ablage=$2
hier=$(dirname "$0")
lib="$hier/../lib"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/orca.sh
source "$lib/orca.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"

spielbaum "$build" "$tmp/spiel"
mkdir -p "$ablage"
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

starte_x 1920x1080
starte_barrierefreiheit
starte_orca
# Orca's log lands in the folder also when the test fails half way.
trap 'beende_orca "$ablage"; aufraeumen' EXIT

"$tmp/spiel/bin/tarvelin2" >"$tmp/out" 2>&1 &
gpid=$!
merke_prozess "$gpid"
id=$(hauptfenster 60) || { cat "$tmp/out"; fail "no game window"; }
xdotool windowfocus --sync "$id"

# On a failure its reason comes last, after what Orca said and the game printed.
/usr/bin/python3 "$hier/orca_spiel.py" "$gpid" "$ORCA_VERSION" "$ORCA_GESPROCHEN" "$ORCA_STIMME" \
  "$ablage/gesprochen.txt" 2>"$tmp/grund" || {
  cat "$ablage/gesprochen.txt" 2>/dev/null || true
  cat "$tmp/out"
  fail "what Orca said: $(sed "s/^FAIL: //" "$tmp/grund")"
}
cat "$ablage/gesprochen.txt"

xdotool key --clearmodifiers Escape
warte_bis 10 prozess_beendet "$gpid" || fail "Escape did not end the game"
rc=0
wait "$gpid" || rc=$?
[[ $rc -eq 0 ]] || { cat "$tmp/out"; fail "exit code $rc"; }
echo "Orca test passed (Orca $ORCA_VERSION)"
