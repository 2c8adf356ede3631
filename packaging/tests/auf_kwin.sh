#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs as root inside a fresh Debian root that holds apt only, where scripts/paket_pruefen.sh puts
# it with the package and its test sources: installs the package and Plasma's compositor KWin
# with its Breeze title bars, makes an ordinary user, and lets kwin_sitzungen.sh show the game to
# that user on KWin at scale 1 and 1.5, light and dark. FOLDER receives the screenshots, the
# sizes KWin reported and one summary line per case.
# Usage: auf_kwin.sh PACKAGE.deb SOURCES FOLDER
set -euo pipefail
deb=$1 sources=$2 ablage=$3
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "$0")/../../tests/lib/grundlagen.sh"
# shellcheck source=tests/lib/qt.sh
source "$(dirname "$0")/../../tests/lib/qt.sh"
export DEBIAN_FRONTEND=noninteractive

kwin=(kwin-wayland kwin-style-breeze dbus libgl1-mesa-dri python3-dbus libglib2.0-bin qt6-wayland
  xvfb x11-apps imagemagick libcap2-bin passwd)
apt-get install -y -q --no-install-recommends "$deb" "${kwin[@]}" >"$tmp/apt.log" 2>&1 ||
  fail "apt-get install: $(tail -n 20 "$tmp/apt.log")"
echo "ok: installed the package and $(dpkg-query -W -f='${Package} ${Version}' kwin-wayland)"
# Debian gives kwin_wayland a file capability (to raise its limits) that a container need not
# grant: exec then fails with "Operation not permitted". KWin runs well without it.
if [[ -n $(getcap /usr/bin/kwin_wayland) ]]; then setcap -r /usr/bin/kwin_wayland; fi
# Xvfb, started by a user, finds the folder of X sockets made by root on a running system.
install -d -m 1777 /tmp/.X11-unix

useradd --create-home spieler
chmod -R a+rX "$sources"
mkdir -p "$ablage"
chown spieler: "$ablage"
qt_version=$(installiertes_qt)

# The user's sessions run in a session of processes of their own: what their buses started is
# found by it at the end, and nothing else on the machine is touched.
rc=0
setsid --wait runuser -u spieler -- env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games LANG=C.UTF-8 \
  bash "$sources/packaging/tests/kwin_sitzungen.sh" "$ablage" "$qt_version" &
sitzung=$!
wait "$sitzung" || rc=$?
# Whatever the sessions left running would keep the root from being removed.
uebrig=()
for prozess in /proc/[0-9]*; do
  read -r zustand _ _ sid _ <<<"$(sed 's/.*) //' "$prozess/stat" 2>/dev/null)" || continue
  # Ended ones wait only for init to reap them.
  [[ $sid == "$sitzung" && $zustand != Z ]] && uebrig+=("${prozess#/proc/}")
done
if ((${#uebrig[@]})); then
  echo "note: ending what the sessions left running: $(for pid in "${uebrig[@]}"; do cat "/proc/$pid/comm"; done 2>/dev/null | tr '\n' ' ')"
  kill "${uebrig[@]}" 2>/dev/null || true
  for pid in "${uebrig[@]}"; do warte_bis 10 prozess_beendet "$pid" || kill -9 "$pid" 2>/dev/null || true; done
fi
((rc == 0)) || fail "the game on KWin (screenshots in $ablage)"
