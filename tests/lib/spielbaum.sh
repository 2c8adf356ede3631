# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# A game tree of the test's own, laid out from the build as the player has it (sourced, not run):
# the program and its audio module in bin/, beside Resources/. The build tree keeps its own files.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"

# Usage: spielbaum BUILD TARGET [geliefert]
# Without the third word the tree is as after the first start, the tile font already in
# Resources/AppFont, so the game plays at once; with "geliefert" the font lies in Resources as
# delivered, and the first start moves it into place and ends. The build's own copy may lie in
# either place, depending on whether the build tree was ever started.
spielbaum() {
  local build=$1 ziel=$2 wie=${3:-}
  mkdir -p "$ziel/bin"
  cp "$build/bin/tarvelin2" "$ziel/bin/"
  cp "$build"/bin/*.so "$ziel/bin/" 2>/dev/null || true
  cp -r "$build/Resources" "$ziel/Resources"
  local schrift=$ziel/Resources/Symbola.ttf gelegt=$ziel/Resources/AppFont/Symbola.ttf
  if [[ $wie == geliefert ]]; then
    [[ -f $schrift ]] || mv "$gelegt" "$schrift"
    rm -rf "$ziel/Resources/AppFont"
  else
    mkdir -p "$ziel/Resources/AppFont"
    [[ -f $gelegt ]] || mv "$schrift" "$gelegt"
  fi
}
