#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game, started on an X server with each spoilt resource folder, with a folder it may
# not write, and with no sound server: it shows its window (after any message, answered with
# Return, and after the one restart that installing the font asks for) and Escape ends it with 0.
# Usage: schlechte_dateien_xvfb.sh <build dir>
build=$1
# shellcheck source=packaging/tests/gemeinsam.sh
source "$(dirname "$0")/../../packaging/tests/gemeinsam.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$(dirname "$0")/../lib/spielbaum.sh"

# A game tree of its own: the executable, its audio module and the delivered files.
neuer_Baum() {
    local baum=$scratch/$1
    spielbaum "$build" "$baum" geliefert
    cp /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf "$baum/Resources/Symbola.ttf"
    echo "$baum"
}

# Starts the game and answers every message with Return until the main window shows; a start
# that ends after a message (the font was installed) is started once more.
bis_zum_Spiel_und_Escape() {
    local was=$1 baum=$2 id neustarts=0
    shift 2
    start_game "$baum/bin/tarvelin2" "$@"
    for ((i = 0; i < 300; i++)); do
        id=$(visible_window "$MAIN_TITLE" || true)
        if [[ -n $id ]]; then
            check_title "$id"
            press "$id" Escape
            expect_clean_exit "$was"
            echo "ok: $was"
            return
        fi
        id=$(visible_window "$MESSAGE_TITLE" || true)
        [[ -n $id ]] && press "$id" Return
        if ! kill -0 "$game_pid" 2>/dev/null; then
            expect_clean_exit "$was (after a message)"
            ((neustarts++ < 1)) || fail "$was: the game keeps ending before its window"
            start_game "$baum/bin/tarvelin2" "$@"
        fi
        sleep 0.1
    done
    fail "$was: no game window after 30 s: $(cat "$scratch/game.log")"
}

start_xvfb
mapfile -t faelle < <("$build/bin/schaden_anrichten" --liste)
((${#faelle[@]} > 10)) || fail "no spoilt-folder cases"
for n in "${!faelle[@]}"; do
    fall=${faelle[$n]}
    baum=$(neuer_Baum "fall$n")
    "$build/bin/schaden_anrichten" "$baum/Resources" "$fall" || fail "cannot prepare '$fall'"
    bis_zum_Spiel_und_Escape "$fall" "$baum" </dev/null
done

# No sound server at all.
bis_zum_Spiel_und_Escape "kein Tonserver" "$(neuer_Baum ohne_ton)" PULSE_SERVER=unix:/nonexistent

# A folder the player cannot write: the game runs as an unprivileged user on a tree of root's.
baum=$(neuer_Baum nur_lesbar)
chmod -R a+rX,a-w "$baum"
vorher=$(snapshot "$baum")
run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
bis_zum_Spiel_und_Escape "Ressourcenordner nur lesbar" "$baum"
[[ $(snapshot "$baum") == "$vorher" ]] || fail "the game changed a tree it may not write"
echo "all spoilt-folder starts passed"
