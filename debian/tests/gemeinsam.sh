# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by each test here, which runs from the top of the source tree: the steps the package
# tests share, and the game to test, the installed one unless TARVELIN2 names another (the
# developers' test command runs these tests on a tree installed from the build).
# shellcheck source=packaging/tests/gemeinsam.sh
source packaging/tests/gemeinsam.sh
# shellcheck source=packaging/tests/brett_lesen.sh
source packaging/tests/brett_lesen.sh
game=${TARVELIN2:-/usr/games/tarvelin2}
[[ -x $game ]] || fail "no game at $game"

# Starts the game on a new private X server of 1920x1080, where it shows the big board; sets
# window to its main window and menu_bar to the height of its menu bar.
start_on_x() {
    start_xvfb
    start_game "$game"
    window=$(await_window "$MAIN_TITLE" "$MESSAGE_TITLE" "$game")
    measure_window "$window"
}

quit_with_escape() {
    press "$1" Escape
    expect_clean_exit "Escape"
    echo "ok: Escape ended the game with 0"
}
