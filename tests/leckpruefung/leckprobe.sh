#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the leaking window (leckprobe) on one kind of display, with the leak settings the game's
# tests of that kind get (LSAN_OPTIONS from ctest), with fast or whole-stack unwinding; the leak
# check must report the block its timer handler lost, by that handler's name.
# Usage: leckprobe.sh <build dir> <leckprobe> offscreen|x|gtk|wayland schnell|ganz
set -euo pipefail
build=$1 probe=$2 anzeige=$3 abwicklung=$4
# A private runtime folder, weston and cleaning up, as the Wayland tests have them. It records
# whole stacks, as those tests do; the unwinding asked for is set below.
# shellcheck source=tests/wayland/gemeinsam.sh
source "$(dirname "$0")/../wayland/gemeinsam.sh"

case $abwicklung in
  schnell) export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=1" ;;
  ganz) export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0" ;;
  *) fail "unwinding '$abwicklung' is neither schnell nor ganz" ;;
esac

starte_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  pids+=($!)
  warte_bis 30 test -s "$tmp/display" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  DISPLAY=:$(cat "$tmp/display")
  export DISPLAY
}

case $anzeige in
  offscreen) export QT_QPA_PLATFORM=offscreen ;;
  x) starte_xvfb && export QT_QPA_PLATFORM=xcb ;;
  gtk) starte_xvfb && export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
  wayland) starte_weston 1024 768 1 && export QT_QPA_PLATFORM=wayland ;;
  *) fail "unknown display '$anzeige'" ;;
esac

echo "LSAN_OPTIONS=$LSAN_OPTIONS"
rc=0
timeout 120 "$probe" >"$tmp/out" 2>"$tmp/err" || rc=$?
grep -q '^Zeitgeber gelaufen$' "$tmp/out" || { cat "$tmp/err"; fail "the timer handler did not run (exit code $rc)"; }

# The lost block, reported as a leak whose stack names the handler's function.
gemeldet() {
  awk '/^(Direct|Indirect) leak of/ { im_leck = 1; next }
       /^$/ { im_leck = 0 }
       im_leck && /Leckprobe_verliert_Block_im_Zeitgeber/ { gefunden = 1 }
       END { exit !gefunden }' "$tmp/err"
}
gemeldet || { cat "$tmp/err"; fail "the leak check did not report the block lost in the timer handler (exit code $rc)"; }
echo "reported: the block lost in the timer handler ($anzeige, $abwicklung unwinding)"
