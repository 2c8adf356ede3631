# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034  # sourced: what the tests use of it
# A sound server of the test's own (sourced, not run): PulseAudio with a null sink "nul", whose
# monitor records what the game plays.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"

ton_ordner="" ton_als=()
# Runs a command as the server's user, in its folder: a sound client, pactl, parec.
ton_befehl() {
  "${ton_als[@]}" env XDG_RUNTIME_DIR="$ton_ordner" HOME="$ton_ordner" \
    PULSE_SERVER="unix:$ton_ordner/pulse/native" "$@"
}

# Usage: starte_tonserver FOLDER [COMMAND PREFIX...]
# Starts the server in FOLDER (its runtime folder and home, owned by whoever runs it), as the
# user that the prefix (runuser -u NAME --, say) runs as, and exports PULSE_SERVER. Its log is
# FOLDER/pa.log.
starte_tonserver() {
  ton_ordner=$1
  shift
  ton_als=("$@")
  export PULSE_SERVER=unix:$ton_ordner/pulse/native
  unset PULSE_SINK PULSE_SOURCE
  # norewinds=1: without it the monitor loses the first third of a second of every new stream.
  ton_befehl pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=nul norewinds=1" \
    --load="module-native-protocol-unix auth-anonymous=1" \
    --log-target="file:$ton_ordner/pa.log" </dev/null >/dev/null 2>&1 ||
    fail "PulseAudio did not start: $(cat "$ton_ordner/pa.log" 2>/dev/null)"
  warte_bis 30 test -s "$ton_ordner/pulse/pid" || fail "PulseAudio wrote no pid"
  merke_prozess "$(cat "$ton_ordner/pulse/pid")"
  warte_bis 30 _ton_antwortet ||
    fail "PulseAudio does not answer: $(cat "$ton_ordner/pa.log" 2>/dev/null)"
}

_ton_antwortet() { ton_befehl pactl info >/dev/null 2>&1; }

# A recording of the null sink's monitor as raw 16-bit stereo at 44.1 kHz, in the background:
# aufnahme_starten FILE. Returns once the recorder's stream runs. The recorder tells its own
# process id, to be stopped by it, also when it runs as another user.
TON_ROH=(-t raw -r 44100 -e signed -b 16 -c 2)
readonly TON_BYTES_JE_SEKUNDE=$((44100 * 2 * 2))
_aufnahme_auftrag="" _aufnahme_pid=""
aufnahme_starten() {
  local pid_datei=$ton_ordner/aufnahme.pid
  rm -f "$pid_datei"
  # shellcheck disable=SC2016  # $$ and $0 are the little shell's own
  ton_befehl sh -c 'echo $$ >"$0"; exec parec -d nul.monitor --raw --format=s16le --channels=2 --rate=44100' \
    "$pid_datei" >"$1" &
  _aufnahme_auftrag=$!
  warte_bis 30 test -s "$pid_datei" || fail "the recorder did not start"
  _aufnahme_pid=$(cat "$pid_datei")
  merke_prozess "$_aufnahme_pid"
  warte_bis 30 _aufnahme_verbunden || fail "the recorder did not connect"
  # The monitor sends silence all the time: once some has arrived, the stream runs and a sound
  # played now is recorded from its start.
  warte_bis 30 test -s "$1" || fail "the recorder records nothing"
}
_aufnahme_verbunden() { [[ -n $(ton_befehl pactl list short source-outputs 2>/dev/null) ]]; }

# Waits until the recording in $1 holds $2 seconds of sound more than it did when called: it
# then holds what was played until the call, with that much after it.
aufnahme_waechst() {
  local datei=$1 bis
  bis=$(($(stat -c %s "$datei") + $(rund "$2 * $TON_BYTES_JE_SEKUNDE")))
  warte_bis 60 _aufnahme_mindestens "$datei" "$bis"
}
_aufnahme_mindestens() { (($(stat -c %s "$1") >= $2)); }

# Stops the recorder; says so and returns 1 if it had ended by itself.
aufnahme_beenden() {
  local rc=0
  if ! kill "$_aufnahme_pid" 2>/dev/null; then
    wait "$_aufnahme_auftrag" || rc=$?
    if ((rc == 0)); then echo "the recorder ended early"; else echo "the recorder died: exit $rc"; fi
    return 1
  fi
  wait "$_aufnahme_auftrag" 2>/dev/null || true
}
