#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages a task needs, only when some are missing.
# Usage: scripts/deps.sh build|run|test|paket|pruefen|bench [more groups]
set -euo pipefail

# GoogleTest only where tests are built: the test command, and the package, whose build runs the
# core tests. Google Benchmark only where the benchmarks are built: scripts/bench.sh, and the test
# command, which builds everything in build/. The game alone needs neither.
declare -A groups=(
  [build]="cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev libsndfile1-dev fonts-symbola dpkg-dev"
  [run]="fonts-symbola"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth imagemagick x11-utils xdotool pulseaudio pulseaudio-utils sox dbus fontconfig appstream desktop-file-utils dpkg-dev binutils util-linux python3 file git reuse build-essential debhelper fakeroot lintian blhc weston qt6-wayland qt6-gtk-platformtheme sway grim x11-xserver-utils at-spi2-core python3-pyatspi orca speech-dispatcher speech-dispatcher-audio-plugins locales xdg-desktop-portal xdg-desktop-portal-gtk gsettings-desktop-schemas dconf-gsettings-backend dconf-service libglib2.0-bin liblcms2-dev"
  # The quick loop's tests (scripts/test.sh schnell) build beside everything else in build/.
  [schnell]="libgtest-dev libgmock-dev libbenchmark-dev liblcms2-dev python3"
  [paket]="build-essential debhelper dpkg-dev file lintian blhc libgtest-dev"
  [pruefen]="piuparts mmdebstrap reprotest diffoscope-minimal disorderfs faketime git"
  [bench]="libbenchmark-dev xvfb xauth x11-utils dbus libxcb-damage0-dev libxcb-shm0-dev kshisen"
)

wanted=()
for g in "$@"; do
  [[ -n "${groups[$g]:-}" ]] || { echo "deps.sh: unknown group '$g'" >&2; exit 2; }
  read -r -a pkgs <<<"${groups[$g]}"
  wanted+=("${pkgs[@]}")
done

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""; [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${missing[@]}"
fi
