#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program as a Wayland client of a weston with two outputs side by side, 1400 × 1100
# logical pixels each: the first (the primary screen) at scale 1, the second at scale 2. Its
# kiosk shell puts every window of the game's app id on the second. That weston is itself a
# client of a weston without display hardware, whose windows are its outputs.
# Usage: zwei_ausgaben.sh <build dir> <program> [arguments]
set -euo pipefail
build=$1
shift
# shellcheck source=tests/wayland/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"

starte_weston 2800 2200 1
cat >"$tmp/zwei.ini" <<'INI'
[core]
idle-time=0
[output]
name=wayland0
scale=1
[output]
name=wayland1
scale=2
app-ids=de.tarvelin.Tarvelin2
INI
weston --backend=wayland-backend.so --shell=kiosk-shell.so --use-pixman --output-count=2 \
  --width=1400 --height=1100 --socket=wayland-tarvelin-zwei --config="$tmp/zwei.ini" \
  --log="$tmp/zwei.log" >/dev/null 2>&1 &
pids+=($!)
warte_bis 30 grep -qs "Output 'wayland1' enabled" "$tmp/zwei.log" ||
  fail "the weston with two outputs did not start: $(cat "$tmp/zwei.log" 2>/dev/null)"

# The protocol objects Qt's Wayland plugin keeps to the end are not the game's: the leak check
# of a sanitizer build would report them when the program ends.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/wayland_lsan.supp"
export LSAN_OPTIONS
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-tarvelin-zwei "$@"
