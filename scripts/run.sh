#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELIN_WERROR=OFF >/dev/null
cmake --build build --target tarvelin2
font=build/Resources/AppFont/Symbola.ttf
had_font=$([[ -e $font ]] && echo yes || echo no)
build/bin/tarvelin2
# The first start moves the tile font into place and ends; start again so the player gets a game.
if [[ $had_font == no && -e $font ]]; then
  exec build/bin/tarvelin2
fi
