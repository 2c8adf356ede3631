# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Shared steps of the install and package tests, sourced by each of them: a scratch folder that
# is removed at the end, a private X server, and starting the game from a tree and ending it the
# way a player does. The main window is known by its title, which VERSION gives.

set -euo pipefail
# shellcheck source=tests/lib/x.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/x.sh"
# shellcheck source=tests/lib/bild.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/bild.sh"

readonly MAIN_TITLE=$HAUPTFENSTER_ANFANG  # found by this, then its whole title compared
readonly MESSAGE_TITLE=$MELDUNG_TITEL

scratch=$tmp
chmod 755 "$scratch"  # the read-only case runs the game as another user
game_pid=""
run_as=()  # a command prefix that starts the game as another user, when set
run_as_owner=65534:65534  # that user, to own the game's runtime folder

# Lists a tree's entries with kind and size, to see whether the game changed it.
snapshot() {
    (cd "$1" && find . -printf '%p %y %s %l\n' | sort)
}

# A fontconfig setup with every system font except Symbola, as on a machine without
# fonts-symbola. Prints its path.
config_without_symbola() {
    cat >"$scratch/ohne-symbola.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont>
    <pattern><patelt name="family"><string>Symbola</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
EOF
    echo "$scratch/ohne-symbola.conf"
}

start_xvfb() {
    starte_x 1920x1080
}

# A private runtime folder owned by whoever runs the game.
runtime_dir() {
    local dir
    dir=$(mktemp -d -p "$scratch" run.XXXX)
    if ((${#run_as[@]})); then chown "$run_as_owner" "$dir"; fi
    echo "$dir"
}

# Starts the game in the background: start_game LAUNCHER [VAR=value ...]
start_game() {
    local launcher=$1 runtime
    shift
    runtime=$(runtime_dir)
    "${run_as[@]}" env QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        XDG_RUNTIME_DIR="$runtime" HOME="$runtime" "$@" "$launcher" >"$scratch/game.log" 2>&1 &
    game_pid=$!
    merke_prozess "$game_pid"
}

visible_window() {
    sichtbares_fenster "$1"
}

# Fails unless the window $1, found as the main window, bears the title that VERSION gives.
check_title() {
    titel_pruefen "$(xdotool getwindowname "$1")"
}

# Waits for a visible window with a title matching $1 and prints its id. A window matching $2
# instead, or the game ending, fails at once: the player would have seen something else.
await_window() {
    local wanted=$1 instead=$2 what=$3 id
    for ((i = 0; i < 300; i++)); do
        id=$(visible_window "$wanted")
        if [[ -n $id ]]; then
            [[ $wanted == "$MAIN_TITLE" ]] && check_title "$id"
            echo "$id"
            return
        fi
        [[ -n $(visible_window "$instead") ]] && fail "$what: a different window came up instead"
        kill -0 "$game_pid" 2>/dev/null || fail "$what: the game ended early: $(cat "$scratch/game.log")"
        sleep 0.1
    done
    fail "$what: no window after 30 s: $(cat "$scratch/game.log")"
}

press() {
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers "$2"
}

# Answers the message box $1 with Return and waits until it has left the screen: on a busy
# machine the answered box is still shown for a moment, and await_window would take it for the
# window that came up instead of the main window.
answer_message() {
    press "$1" Return
    warte_bis 30 message_gone "$1" || fail "the message box was still shown 30 s after Return"
}
message_gone() {
    ! xdotool search --onlyvisible --name "$MESSAGE_TITLE" 2>/dev/null | grep -qx "$1"
}

# The game must end by itself within 15 s with exit code 0.
expect_clean_exit() {
    local what=$1 rc=0
    warte_bis 15 prozess_beendet "$game_pid" || fail "$what: the game did not end"
    wait "$game_pid" || rc=$?
    game_pid=""
    ((rc == 0)) || fail "$what: exit code $rc: $(cat "$scratch/game.log")"
}

# The player's way through a normal start: the main window comes up with no message before it,
# and Escape ends the game with 0. Usage: play_and_quit WHAT LAUNCHER [VAR=value ...]
play_and_quit() {
    local what=$1 window
    shift
    start_game "$@"
    window=$(await_window "$MAIN_TITLE" "$MESSAGE_TITLE" "$what")
    press "$window" Escape
    expect_clean_exit "$what"
    echo "ok: $what"
}
