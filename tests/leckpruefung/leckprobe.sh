#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the leaking window (leckprobe) on one kind of display, with the leak settings the game's
# tests of that kind get (LSAN_OPTIONS from ctest), with fast or whole-stack unwinding; the leak
# check must report the block its timer handler lost, by that handler's name.
# Usage: leckprobe.sh <leckprobe> offscreen|x|gtk|wayland|orca schnell|ganz
set -euo pipefail
probe=$1 anzeige=$2 abwicklung=$3
# A private runtime folder, weston and cleaning up, as the Wayland tests have them. It records
# whole stacks, as those tests do; the unwinding asked for is set below.
# shellcheck source=tests/lib/wayland.sh
source "$(dirname "$0")/../lib/wayland.sh"
# shellcheck source=tests/lib/x.sh
source "$(dirname "$0")/../lib/x.sh"
# shellcheck source=tests/lib/barrierefreiheit.sh
source "$(dirname "$0")/../lib/barrierefreiheit.sh"

case $abwicklung in
  schnell) export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=1" ;;
  ganz) export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0" ;;
  *) fail "unwinding '$abwicklung' is neither schnell nor ganz" ;;
esac

case $anzeige in
  offscreen) export QT_QPA_PLATFORM=offscreen ;;
  x) starte_x 1024x768 && export QT_QPA_PLATFORM=xcb ;;
  gtk) starte_x 1024x768 && export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
  wayland) starte_weston 1024 768 1 && export QT_QPA_PLATFORM=wayland ;;
  orca) starte_x 1024x768 && starte_barrierefreiheit && export QT_QPA_PLATFORM=xcb ;;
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
