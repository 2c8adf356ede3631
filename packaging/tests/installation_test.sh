#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` into a fresh prefix gives a tree that the player starts like the build tree:
# every file in place, the tile font already installed, and a normal start from the tree, from a
# symbolic link elsewhere, and from a tree the player cannot write.
# Usage: installation_test.sh BUILD_DIR
# shellcheck source=packaging/tests/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
build=$1
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "cmake --install: $(cat "$scratch/install.log")"

# The tree: the game in bin, and in Resources every file the build stages, unchanged. The
# build's own copy of the font may lie in either place, depending on whether it was started.
[[ -x $prefix/bin/tarvelin2 ]] || fail "no executable $prefix/bin/tarvelin2"
staged_font=$build/Resources/AppFont/Symbola.ttf
[[ -f $staged_font ]] || staged_font=$build/Resources/Symbola.ttf
cmp -s "$staged_font" "$prefix/Resources/AppFont/Symbola.ttf" ||
    fail "Resources/AppFont/Symbola.ttf is not the font the build stages"
while IFS= read -r file; do
    cmp -s "$build/Resources/$file" "$prefix/Resources/$file" ||
        fail "Resources/$file is missing or differs from the build's"
done < <(cd "$build/Resources" && find . -type f ! -name Symbola.ttf -printf '%P\n')
echo "ok: the installed tree holds the game and every staged file"

start_xvfb
no_symbola=$(config_without_symbola)
before=$(snapshot "$prefix")

# With Symbola hidden from the system, the window only comes up without the font's message when
# the font from Resources/AppFont is loaded.
play_and_quit "installed game, font from its AppFont folder" "$prefix/bin/tarvelin2" \
    FONTCONFIG_FILE="$no_symbola"

mkdir "$scratch/launcher"
ln -s "$prefix/bin/tarvelin2" "$scratch/launcher/tarvelin2"
play_and_quit "installed game started through a symbolic link" "$scratch/launcher/tarvelin2" \
    FONTCONFIG_FILE="$no_symbola"

[[ $(snapshot "$prefix") == "$before" ]] || fail "starting the game changed the installed tree"
echo "ok: the game left its installed tree as it was"

# A delivered tree the player cannot write: the font still lies in Resources and there is no
# AppFont folder, so the game cannot install it. It finds the system's Symbola instead.
mv "$prefix/Resources/AppFont/Symbola.ttf" "$prefix/Resources/Symbola.ttf"
rmdir "$prefix/Resources/AppFont"
if ((EUID == 0)); then
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)  # nobody
else
    chmod -R a-w "$prefix"
fi
before=$(snapshot "$prefix")
play_and_quit "read-only tree with the delivered font" "$prefix/bin/tarvelin2"

# Without the system font as well, the game says that Symbola is missing, then plays in the
# system font: what a player would meet without fonts-symbola.
what="read-only tree without any Symbola"
start_game "$prefix/bin/tarvelin2" FONTCONFIG_FILE="$no_symbola"
message=$(await_window "$MESSAGE_TITLE" "$MAIN_TITLE" "$what")
answer_message "$message"
window=$(await_window "$MAIN_TITLE" "$MESSAGE_TITLE" "$what, after its message")
press "$window" Escape
expect_clean_exit "$what"
echo "ok: $what: the message, then the game"

[[ $(snapshot "$prefix") == "$before" ]] || fail "the game changed the read-only tree"
echo "ok: the read-only tree stayed as it was"
