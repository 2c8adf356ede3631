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

tmp=$(mktemp -d)
pa_pid=""
rec_pid=""
aufraeumen() {
  if [[ -n $rec_pid ]]; then kill "$rec_pid" 2>/dev/null || true; wait "$rec_pid" 2>/dev/null || true; fi
  if [[ -n $pa_pid ]]; then
    kill "$pa_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pa_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# Everything the server and its clients share lives in the test's own folder.
mkdir -m 700 "$tmp/laufzeit" "$tmp/heim"
export XDG_RUNTIME_DIR=$tmp/laufzeit HOME=$tmp/heim
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset PULSE_SINK PULSE_SOURCE

# norewinds=1: without it the monitor loses the first third of a second of every new stream.
pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=nul norewinds=1" \
  --load="module-native-protocol-unix auth-anonymous=1" \
  --log-target="file:$tmp/pa.log" </dev/null >/dev/null 2>&1 ||
  { echo "PulseAudio did not start:"; cat "$tmp/pa.log" 2>/dev/null; exit 1; }
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pa_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
pactl info >/dev/null

# Seconds from the first to the last sample louder than 1 % of full scale.
hoerbare_laenge() {
  sox "$@" -n silence 1 0.005 1% reverse silence 1 0.005 1% reverse stat 2>&1 |
    awk '/^Length \(seconds\)/ {print $3}'
}
lauteste_probe() {
  sox "$@" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'
}
roh=(-t raw -r 44100 -e signed -b 16 -c 2)

# Records the sink while klang_abspielen plays its arguments; leaves the recording in $1.
aufnehmen() {
  local aufnahme=$1; shift
  parec -d nul.monitor --raw --format=s16le --channels=2 --rate=44100 >"$aufnahme" &
  rec_pid=$!
  for _ in $(seq 100); do [[ -n $(pactl list short source-outputs) ]] && break; sleep 0.05; done
  sleep 0.2
  local rc=0
  timeout 30 "$abspielen" "$@" || rc=$?
  sleep 0.3
  if ! kill "$rec_pid" 2>/dev/null; then
    wait "$rec_pid" && echo "the recorder ended early" || echo "the recorder died: exit $?"
    rec_pid=""
    return 1
  fi
  wait "$rec_pid" 2>/dev/null || true
  rec_pid=""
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

if ((fehler)); then echo "--- PulseAudio log:"; cat "$tmp/pa.log"; fi
exit "$fehler"
