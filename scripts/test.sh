#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game with its tests and runs every test, then all of them again under the sanitizers.
#
#   scripts/test.sh           everything, both passes (CI runs this)
#   scripts/test.sh schnell   the quick loop: the core and the window tests on Qt's offscreen
#                             platform, no real server and no sanitizer build (ctest -L kern|fenster)
set -euo pipefail
cd "$(dirname "$0")/.."
was=${1:-alles}
[[ $was == alles || $was == schnell ]] || { echo "usage: scripts/test.sh [schnell]" >&2; exit 2; }
# shellcheck source=scripts/etappen.sh
source scripts/etappen.sh
trap etappe_ende EXIT
etappe "packages the tests need"
if [[ $was == schnell ]]; then
  scripts/deps.sh build run schnell
else
  scripts/deps.sh build run test
fi

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# Qt 6.5 and later ask the desktop portal for its version over D-Bus when the X or Wayland
# plugin starts; with no session bus that request's watcher is never freed, which LeakSanitizer
# reports in every real-server test (Qt 6.8). The game needs nothing of the portal.
export QT_NO_XDG_DESKTOP_PORTAL=1

etappe "build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELIN_WERROR=ON
if [[ $was == schnell ]]; then
  cmake --build build --target tarvelin_schnell
  etappe "tests"
  ctest --test-dir build --output-on-failure --no-tests=error -L 'kern|fenster' -j"$(nproc)"
  exit
fi
cmake --build build
etappe "tests"
ctest --test-dir build --output-on-failure --no-tests=error -j2

# The whole suite once more, built with AddressSanitizer, UBSan and LeakSanitizer. The soak plays
# fewer games there: each is many times slower, and the leak check at exit does not need more.
etappe "sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELIN_SANITIZE=ON -DTARVELIN_BENCH=OFF -DTARVELIN_WERROR=ON
cmake --build build-asan
etappe "sanitizer tests"
# What GTK, Mesa, fontconfig and Wayland keep to the end is theirs, not the game's: the tests that
# start them get their lists from ctest (tests/leckpruefung/fremde_lecks.cmake); the others get
# none, and leckprobe shows that a leak in an event handler is still reported beside those lists.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
  TARVELIN_DAUERLAUF_SPIELE=30 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j2
