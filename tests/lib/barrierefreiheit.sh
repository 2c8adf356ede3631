# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The accessibility bus as a desktop session starts it (sourced, not run): a private session
# bus, AT-SPI's bus beside it, and Qt told to speak to it. A screen reader, or pyatspi in the
# tests, then reads the game's objects.
# shellcheck source=tests/lib/sitzungsbus.sh
source "$(dirname "${BASH_SOURCE[0]}")/sitzungsbus.sh"

starte_barrierefreiheit() {
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"
  [[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is missing"
  starte_sitzungsbus
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/atspi.log" 2>&1 &
  merke_prozess $!
  warte_bis 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "no AT-SPI bus: $(cat "$tmp/atspi.log")"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
