#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game and starts it.
# Only the game, in a folder of its own: no tests, no benchmarks and nothing they need, and
# scripts/test.sh, which builds in build/ with warnings as errors, never makes this folder
# rebuild, nor this one that.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build run
build="build-spiel"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELIN_WERROR=OFF \
  -DBUILD_TESTING=OFF -DTARVELIN_BENCH=OFF >/dev/null
cmake --build "$build" --target tarvelin2
font=$build/Resources/AppFont/Symbola.ttf
had_font=$([[ -e $font ]] && echo yes || echo no)
"$build/bin/tarvelin2"
# The first start moves the tile font into place and ends; start again so the player gets a game.
if [[ $had_font == no && -e $font ]]; then
  exec "$build/bin/tarvelin2"
fi
