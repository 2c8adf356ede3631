# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The screen reader a blind Debian player uses, Orca, beside the game (sourced, not run): Orca of
# the release with a fresh default profile and German messages, speaking through a
# speech-dispatcher of the test's own whose one voice writes each utterance into a file instead
# of a sound card. Orca's own log names what it presents and why.
#
# Call after starte_x and starte_barrierefreiheit; the game starts after Orca.
# shellcheck source=tests/lib/barrierefreiheit.sh
source "$(dirname "${BASH_SOURCE[0]}")/barrierefreiheit.sh"

ORCA_GESPROCHEN=""  # every utterance as it begins and, if so, that it was spoken to its end
ORCA_STIMME=""      # the voice: while it runs, Orca is speaking
ORCA_PROTOKOLL=""   # Orca's debug log
ORCA_VERSION=""     # "43.1", "48.1", …
orca_pid=""

# German for Orca without touching the machine's locales: the locale is made in the test's folder.
_deutsch() {
  [[ -d $tmp/locale/de_DE.UTF-8 ]] && return 0
  mkdir -p "$tmp/locale"
  localedef -i de_DE -f UTF-8 "$tmp/locale/de_DE.UTF-8" >/dev/null 2>&1 ||
    fail "cannot make the German locale (package locales): localedef failed"
}

# A speech-dispatcher whose only output module is a voice that speaks into a file, taking as long
# as a voice takes. Each utterance gets a line "+ PID TEXT" as it begins and, once spoken to its
# end, a line "= PID" after it; one is spoken at a time, so an utterance that Orca cut short (it
# stops speech for a key, for a new focus) has no "=" line. An instant voice would hide that a
# player's real one never gets to the end of it.
_sprachausgabe() {
  local konf=$tmp/orca/speechd
  mkdir -p "$konf/modules"
  cat >"$konf/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "mitschrift" "sd_generic" "mitschrift.conf"
DefaultModule mitschrift
DefaultLanguage "de"
EOF
  # A brisk reading pace, 40 ms a character (some 250 words a minute). speech-dispatcher kills
  # the voice, its sleep with it, when Orca stops speech.
  ORCA_STIMME=$konf/stimme
  sed "s|@DATEI@|$ORCA_GESPROCHEN|g" >"$ORCA_STIMME" <<'ENDE'
#!/bin/sh
printf '+ %s %s\n' "$$" "$1" >>'@DATEI@'
ms=$((${#1} * 40))
sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"
printf '= %s\n' "$$" >>'@DATEI@'
ENDE
  chmod +x "$ORCA_STIMME"
  # sd_generic hands the text to the shell in $DATA, its single quotes escaped.
  sed "s|@STIMME@|$ORCA_STIMME|g" >"$konf/modules/mitschrift.conf" <<'ENDE'
GenericExecuteSynth "'@STIMME@' \'$DATA\'"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
ENDE
  : >"$ORCA_GESPROCHEN"
  local sockel=$tmp/orca/speechd.sock
  speech-dispatcher -s -t 0 -C "$konf" -S "$sockel" -L "$tmp/orca" >"$tmp/orca/speechd.out" 2>&1 &
  merke_prozess $!
  warte_bis 30 test -S "$sockel" || fail "speech-dispatcher did not start: $(cat "$tmp/orca/speechd.out")"
  export SPEECHD_ADDRESS=unix_socket:$sockel
}

# One Orca test at a time on this machine. A fresh root (scripts/frisch_pruefen.sh) runs its
# tests beside the machine's own, and sees the machine's processes, so either Orca would refuse to
# start beside the other's. An abstract socket is one name for the machine and every root on it:
# the test that binds it has its turn until it ends.
_orca_an_der_reihe() {
  local zeichen=$tmp/orca/an_der_reihe
  python3 -c '
import os, socket, sys, time
sockel = socket.socket(socket.AF_UNIX)
test = os.getppid()
while True:
    try:
        sockel.bind("\0tarvelin2-orca-test")
        break
    except OSError:
        time.sleep(0.2)
open(sys.argv[1], "w").close()
while os.getppid() == test:  # the turn ends with the test, however it ends
    time.sleep(1)
' "$zeichen" &
  merke_prozess $!
  warte_bis 900 test -e "$zeichen" || fail "another Orca test has held the machine for 15 minutes"
}

# Starts Orca and waits until it has said that it runs.
starte_orca() {
  command -v orca >/dev/null || fail "orca is missing"
  command -v speech-dispatcher >/dev/null || fail "speech-dispatcher is missing"
  mkdir -p "$tmp/orca"/{profil,cache,config,data}
  _orca_an_der_reihe
  # Orca refuses to start beside another Orca of the same user (and its --replace would end it).
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    fail "another Orca runs for this user: end it, or run the test as another user"
  fi
  ORCA_VERSION=$(orca --version 2>/dev/null | grep -oE '[0-9]+\.[0-9]+' | head -n 1)
  ORCA_GESPROCHEN=$tmp/orca/gesprochen.txt
  ORCA_PROTOKOLL=$tmp/orca/debug.log
  _deutsch
  _sprachausgabe
  # Nothing of the user's own settings, nothing written into them.
  LOCPATH=$tmp/locale LANG=de_DE.UTF-8 LANGUAGE=de LC_ALL=de_DE.UTF-8 GSETTINGS_BACKEND=memory \
    XDG_CACHE_HOME=$tmp/orca/cache XDG_CONFIG_HOME=$tmp/orca/config XDG_DATA_HOME=$tmp/orca/data \
    orca -u "$tmp/orca/profil" --debug-file "$ORCA_PROTOKOLL" >"$tmp/orca/orca.out" 2>&1 &
  orca_pid=$!
  merke_prozess "$orca_pid"
  warte_bis 60 test -s "$ORCA_GESPROCHEN" ||
    fail "Orca said nothing at its start: $(tail -n 20 "$tmp/orca/orca.out")"
}

# Ends Orca, which writes the rest of its log as it ends, and keeps the log in the folder $1.
# Orca's Python sees a signal only when an event next reaches it: a key press gives it one.
beende_orca() {
  [[ -n $orca_pid ]] || return 0
  kill -TERM "$orca_pid" 2>/dev/null || true
  local i
  for ((i = 0; i < 50; i++)); do
    prozess_beendet "$orca_pid" && break
    xdotool key shift 2>/dev/null || true
    sleep 0.1
  done
  beende_prozess "$orca_pid"
  orca_pid=""
  cp "$ORCA_PROTOKOLL" "$1/orca_debug.log" 2>/dev/null || true
}
