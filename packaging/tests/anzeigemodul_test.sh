#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# When the game cannot come up, the player gets one line and exit code 1: without the platform
# plugin of Qt that the session asks for, the line names the plugin and the Debian package that
# brings it (and that package really holds the plugin on this system); without a display, it
# says that there is none. A plugin is taken away by a qt.conf beside a copy of the game that
# leads Qt to a plugin folder holding all of Qt's plugins but that one.
# Usage: anzeigemodul_test.sh BUILD_DIR
# shellcheck source=packaging/tests/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
build=$1

qt_plugins=$(dirname "$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)")")
[[ -d $qt_plugins/platforms ]] || fail "Qt's X plugin libqxcb.so is not installed"
# libqwayland-generic.so and the like up to Qt 6.8, libqwayland.so since Qt 6.10
wayland_plugin=$(find "$qt_plugins/platforms" -name 'libqwayland*.so' -print -quit)
[[ -n $wayland_plugin ]] || fail "Qt's Wayland plugins are missing: run scripts/deps.sh test"
mkdir -p "$scratch/bin"
cp "$build/bin/tarvelin2" "$scratch/bin/"
start_xvfb

# A plugin folder without the platform plugins whose files match $1.
plugins_without() {
    local folder=$scratch/plugins-ohne-$2
    [[ -d $folder ]] && echo "$folder" && return
    mkdir -p "$folder/platforms"
    for entry in "$qt_plugins"/*; do
        [[ $(basename "$entry") == platforms ]] || ln -s "$entry" "$folder/"
    done
    for plugin in "$qt_plugins"/platforms/*.so; do
        # shellcheck disable=SC2053  # $1 is a pattern
        [[ $(basename "$plugin") == $1 ]] || ln -s "$plugin" "$folder/platforms/"
    done
    echo "$folder"
}

no_display='tarvelin2: Keine Anzeige gefunden - das Spiel braucht eine grafische Oberfläche.'
# shellcheck disable=SC1111  # the German quotation marks are the game's
missing() { echo "tarvelin2: Das Qt-Anzeigemodul „$1“ fehlt - bitte das Paket $2 installieren."; }
# Whether installing the package brings the file: it holds it, or depends on the one that does
# (qt6-wayland on libqt6waylandclient6, which holds the Wayland plugin since Qt 6.10).
brings() {
    local owner
    owner=$(dpkg-query -S "$2" | cut -d: -f1)
    [[ $owner == "$1" ]] || dpkg-query -W -f='${Depends}' "$1" | grep -qE "(^|, )${owner}[ ,]|(^|, )${owner}\$"
}
for entry in "qt6-wayland $wayland_plugin" "libqt6gui6 $qt_plugins/platforms/libqxcb.so"; do
    # shellcheck disable=SC2086  # package and file
    brings $entry || fail "the game's line names ${entry% *}, which does not bring ${entry#* } here"
done

# what | plugins taken away (a pattern, or -) | environment | the one line
cases=(
    "Wayland asked for, without Qt's Wayland plugins|libqwayland*|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0|$(missing wayland qt6-wayland)"
    "X asked for, without Qt's X plugin|libqxcb.so|QT_QPA_PLATFORM=xcb DISPLAY=$DISPLAY|$(missing xcb libqt6gui6)"
    "a Wayland session without X, without Qt's Wayland plugins|libqwayland*|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0|$(missing wayland qt6-wayland)"
    "no display at all|-|XDG_SESSION_TYPE=tty|$no_display"
    "Wayland asked for, its plugin there, no compositor|-|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-gone|$no_display"
)

for entry in "${cases[@]}"; do
    IFS='|' read -r what taken environment expected <<<"$entry"
    rm -f "$scratch/bin/qt.conf"
    if [[ $taken != - ]]; then
        printf '[Paths]\nPlugins=%s\n' "$(plugins_without "$taken" "${taken//[*.]/}")" >"$scratch/bin/qt.conf"
    fi
    rc=0
    # shellcheck disable=SC2086  # the case's variables, one word each
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$(runtime_dir)" $environment \
        "$scratch/bin/tarvelin2" >"$scratch/out" 2>&1 || rc=$?
    ((rc == 1)) || fail "$what: exit code $rc, not 1: $(cat "$scratch/out")"
    [[ $(cat "$scratch/out") == "$expected" ]] ||
        fail "$what: the game said \"$(cat "$scratch/out")\", not \"$expected\""
    echo "ok: $what: $expected"
done
