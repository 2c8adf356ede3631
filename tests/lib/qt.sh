# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Which Qt the game runs on (sourced, not run): what a test expects can depend on it.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"

# Whether the Qt version $1 (6.8.2) is $2 (6.5) or later.
qt_mindestens() {
  local haupt neben soll_haupt soll_neben
  IFS=. read -r haupt neben _ <<<"$1"
  IFS=. read -r soll_haupt soll_neben _ <<<"$2"
  ((haupt > soll_haupt || (haupt == soll_haupt && neben >= soll_neben)))
}

# The version of Qt's core library that dpkg has installed, as 6.8.2. Debian 13 names the
# package libqt6core6t64, Debian 12 libqt6core6: dpkg knows one of them.
installiertes_qt() {
  local version
  version=$({ dpkg-query -W -f='${db:Status-Abbrev} ${Version}\n' libqt6core6t64 libqt6core6 2>/dev/null || true; } |
    awk '/^ii/ { sub(/[+~-].*/, "", $2); print $2; exit }')
  [[ $version =~ ^6\.[0-9]+ ]] || fail "no Qt 6 core library installed"
  echo "$version"
}
