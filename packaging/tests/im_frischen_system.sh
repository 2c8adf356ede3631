#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs inside a fresh Debian 12 root, where scripts/paket_pruefen.sh puts it beside
# gemeinsam.sh: apt installs the package as for a player, an ordinary user starts the game from
# its command and from the menu entry, and apt removes and purges it again without a trace.
# Usage: im_frischen_system.sh PACKAGE.deb
source "$(dirname "$0")/gemeinsam.sh"
deb=$1
app_id=de.tarvelin.Tarvelin2
export DEBIAN_FRONTEND=noninteractive

# A bare root made by mmdebstrap turns recommends off; a player's Debian installs them.
apt-get install -y -q --install-recommends "$deb" >"$scratch/apt.log" 2>&1 ||
    fail "apt-get install: $(tail -n 20 "$scratch/apt.log")"
grep -E '^(Setting up|The following NEW)' "$scratch/apt.log" | sed 's/^/    /' | tail -n 4
dpkg -L tarvelin2 >"$scratch/files"
[[ $(readlink -f /usr/games/tarvelin2) == /usr/lib/games/tarvelin2/bin/tarvelin2 ]] ||
    fail "/usr/games/tarvelin2 does not lead to the program"
font=/usr/lib/games/tarvelin2/Resources/AppFont/Symbola.ttf
[[ -f $font ]] || fail "the font link $font leads nowhere"
[[ $(dpkg-query -W -f='${db:Status-Abbrev}' qt6-wayland 2>/dev/null) == ii* ]] ||
    fail "apt did not bring the recommended qt6-wayland"
echo "ok: apt installed the package and qt6-wayland; $font leads to $(readlink -f "$font")"

# An ordinary user, with the command path a login gives them (it holds /usr/games).
useradd --create-home spieler
run_as=(runuser -u spieler --)
run_as_owner=spieler:spieler
player_path=$(runuser -l spieler -c 'printf %s "$PATH"')
[[ :$player_path: == *:/usr/games:* ]] || fail "a user's login PATH lacks /usr/games: $player_path"

start_xvfb
play_and_quit "/usr/games/tarvelin2 as an ordinary user" /usr/games/tarvelin2 PATH="$player_path"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
play_and_quit "the menu entry's Exec=$exec_line as an ordinary user" "$exec_line" PATH="$player_path"
# With Symbola hidden from fontconfig, only the font link in the game's folder can supply it.
play_and_quit "the game with its font from the link only" /usr/games/tarvelin2 \
    FONTCONFIG_FILE="$(config_without_symbola)"

# Removed, the program and its files are gone; purged, dpkg forgets the package too.
left_over() {
    while IFS= read -r path; do
        if [[ -L $path || -f $path || ($path == *tarvelin2* && -d $path) ]]; then echo "$path"; fi
    done <"$scratch/files"
}
apt-get remove -y -q tarvelin2 >"$scratch/apt.log" 2>&1 || fail "apt-get remove: $(tail -n 20 "$scratch/apt.log")"
[[ -z $(left_over) ]] || fail "after apt-get remove: $(left_over)"
echo "ok: apt-get remove took every file of the package"
# The package has no configuration files, so dpkg may have forgotten it already at the removal.
if dpkg-query -W tarvelin2 >/dev/null 2>&1; then
    apt-get purge -y -q tarvelin2 >"$scratch/apt.log" 2>&1 ||
        fail "apt-get purge: $(tail -n 20 "$scratch/apt.log")"
    if dpkg-query -W tarvelin2 >/dev/null 2>&1; then fail "dpkg still knows tarvelin2 after the purge"; fi
else
    echo "ok: after the removal dpkg keeps nothing to purge"
fi
traces=$(find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp \) -prune -o \
    -iname '*tarvelin*' -print)
[[ -z $traces ]] || fail "after apt-get purge: $traces"
echo "ok: nothing named after the game is left on the system"
