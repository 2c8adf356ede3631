#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Real sound, end to end: the game's sounds go through the real audio output into a PulseAudio
# server of this test's own, whose null sink's monitor is recorded. The recording must hold the
# sound at full length: not silent, not cut short at the end, not stopped by a second sound.
# Usage: echter_ton.sh <klang_abspielen> <staged resource folder>
set -euo pipefail
abspielen=$1
ressourcen=$2
toleranz=0.03  # seconds between the audible lengths of recording and file

for werkzeug in pulseaudio pactl parec sox; do
  command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing: run scripts/deps.sh test"; exit 1; }
done

# shellcheck source=tests/lib/ton.sh
source "$(dirname "$0")/../lib/ton.sh"

# Everything the server and its clients share lives in the test's own folder.
mkdir -m 700 "$tmp/laufzeit"
export XDG_RUNTIME_DIR=$tmp/laufzeit HOME=$tmp/laufzeit
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
starte_tonserver "$XDG_RUNTIME_DIR"

# Seconds from the first to the last sample louder than 1 % of full scale.
hoerbare_laenge() {
  sox "$@" -n silence 1 0.005 1% reverse silence 1 0.005 1% reverse stat 2>&1 |
    awk '/^Length \(seconds\)/ {print $3}'
}
lauteste_probe() {
  sox "$@" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'
}
roh=("${TON_ROH[@]}")

# Records the sink while klang_abspielen plays its arguments; leaves the recording in $1, with
# the 0.3 s after the program's end that the end of a sound may still take to arrive.
aufnehmen() {
  local aufnahme=$1
  shift
  aufnahme_starten "$aufnahme"
  local rc=0
  timeout 30 "$abspielen" "$@" || rc=$?
  aufnahme_waechst "$aufnahme" 0.3 || { echo "the recording stopped growing"; return 1; }
  aufnahme_beenden || return 1
  ((rc == 0)) || { echo "klang_abspielen $*: exit $rc"; return 1; }
}

# Checks that the recording is loud and as long as the sound file named.
vergleichen() {
  local was=$1 aufnahme=$2 datei=$3
  local spitze gehoert erwartet
  spitze=$(lauteste_probe "${roh[@]}" "$aufnahme")
  gehoert=$(hoerbare_laenge "${roh[@]}" "$aufnahme")
  erwartet=$(hoerbare_laenge "$ressourcen/$datei")
  echo "$was: recorded ${gehoert:-nothing} s (peak ${spitze}), the file sounds for $erwartet s"
  awk -v s="$spitze" 'BEGIN { exit !(s > 0.2) }' || { echo "$was: the recording is silent"; return 1; }
  awk -v g="${gehoert:-0}" -v e="$erwartet" -v t="$toleranz" 'BEGIN { d = g - e; exit !(d <= t && -d <= t) }' ||
    { echo "$was: the recording's length does not match the file's"; return 1; }
}

fehler=0
aufnehmen "$tmp/glass.raw" Glass &&
vergleichen "Glass alone" "$tmp/glass.raw" Glass.aiff || fehler=1

# Glass starts while Fanfare plays; Fanfare must still be heard to its end.
aufnehmen "$tmp/beide.raw" Fanfare Glass@300 &&
vergleichen "Fanfare with Glass over it" "$tmp/beide.raw" Fanfare.aif || fehler=1

# Quitting while a sound plays ends the program at once with its exit code. The audio library's
# teardown at exit once crashed about one quit in thirty, so this quits many times.
abbrueche=0
for ((lauf = 0; lauf < 150; lauf++)); do
  timeout 10 "$abspielen" Fanfare "Ende@$((20 + lauf % 41))" 2>>"$tmp/ende.log" || abbrueche=$((abbrueche + 1))
done
if ((abbrueche)); then
  echo "quitting in the middle of Fanfare failed $abbrueche times in 150:"
  grep -v "returned after" "$tmp/ende.log" | sort | uniq -c
  fehler=1
fi

if ((fehler)); then echo "--- PulseAudio log:"; cat "$ton_ordner/pa.log"; fi
exit "$fehler"
