# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# A private session bus (sourced, not run), for what the game meets on a desktop over D-Bus: the
# accessibility bus, the desktop portal. Without it the tests give the game no bus at all.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"

_bus_nummer=0
# Starts a session bus of its own and sets DBUS_SESSION_BUS_ADDRESS to it, once it answers.
# The daemon's own lines go to its log, not into the test's output.
starte_sitzungsbus() {
  _bus_nummer=$((_bus_nummer + 1))
  local adresse=$tmp/bus$_bus_nummer.adresse log=$tmp/bus$_bus_nummer.log
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$adresse" >"$log" 2>&1 &
  merke_prozess $!
  warte_bis 30 test -s "$adresse" || fail "dbus-daemon did not start: $(cat "$log")"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$adresse")
  export DBUS_SESSION_BUS_ADDRESS
  warte_bis 30 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetId >/dev/null 2>&1 || fail "the session bus does not answer: $(cat "$log")"
}
