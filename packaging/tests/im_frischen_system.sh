#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs as root inside a fresh Debian root that holds apt, an X server, xdotool and useradd only, where
# scripts/paket_pruefen.sh puts it with the package and the package's test sources (debian/ and
# packaging/tests/):
#  1. apt installs the package without its recommends, and an ordinary user starts the game
#     from its command and from its menu entry; a session that asks for Wayland is told in one
#     line to install qt6-wayland;
#  2. the tools to read the screen and to record sound come now, after the game's own start:
#     the user sees the full board and takes a pair, whose sound a PulseAudio server records;
#  3. autopkgtest runs the package's tests (debian/tests) as that user;
#  4. with its recommends, apt brings qt6-wayland; apt removes and purges the package again
#     without a trace.
# Usage: im_frischen_system.sh PACKAGE.deb SOURCES
# shellcheck source=packaging/tests/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
deb=$1
sources=$2
app_id=de.tarvelin.Tarvelin2
export DEBIAN_FRONTEND=noninteractive

installed() { [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null) == ii* ]]; }
apt_install() {
    apt-get install -y -q "$@" >"$scratch/apt.log" 2>&1 || fail "apt-get install $*: $(tail -n 20 "$scratch/apt.log")"
}

# 1. Without recommends: everything the game needs comes with its dependencies.
apt_install --no-install-recommends "$deb"
grep -E '^(Setting up|The following NEW)' "$scratch/apt.log" | sed 's/^/    /' | tail -n 4
for recommended in qt6-wayland qt6-qpa-plugins; do
    if installed "$recommended"; then fail "$recommended came without recommends"; fi
done
dpkg -L tarvelin2 >"$scratch/files"
[[ $(readlink -f /usr/games/tarvelin2) == /usr/lib/games/tarvelin2/bin/tarvelin2 ]] ||
    fail "/usr/games/tarvelin2 does not lead to the program"
font=/usr/lib/games/tarvelin2/Resources/AppFont/Symbola.ttf
[[ -f $font ]] || fail "the font link $font leads nowhere"
echo "ok: apt installed the package without recommends (no qt6-wayland, no qt6-qpa-plugins);" \
    "$font leads to $(readlink -f "$font")"

# An ordinary user, with the command path a login gives them (it holds /usr/games).
useradd --create-home spieler
run_as=(runuser -u spieler --)
run_as_owner=spieler:spieler
# shellcheck disable=SC2016  # the user's own PATH, as their login shell sets it
player_path=$(runuser -l spieler -c 'printf %s "$PATH"')
[[ :$player_path: == *:/usr/games:* ]] || fail "a user's login PATH lacks /usr/games: $player_path"

start_xvfb
play_and_quit "/usr/games/tarvelin2 as an ordinary user" /usr/games/tarvelin2 PATH="$player_path"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
play_and_quit "the menu entry's Exec=$exec_line as an ordinary user" "$exec_line" PATH="$player_path"
# With Symbola hidden from fontconfig, only the font link in the game's folder can supply it.
play_and_quit "the game with its font from the link only" /usr/games/tarvelin2 \
    FONTCONFIG_FILE="$(config_without_symbola)"

rc=0
"${run_as[@]}" env QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$(runtime_dir)" /usr/games/tarvelin2 \
    >"$scratch/out" 2>&1 || rc=$?
expected='tarvelin2: Das Qt-Anzeigemodul „wayland“ fehlt - bitte das Paket qt6-wayland installieren.'
if ((rc != 1)) || [[ $(cat "$scratch/out") != "$expected" ]]; then
    fail "Wayland asked for without qt6-wayland: exit code $rc, \"$(cat "$scratch/out")\""
fi
echo "ok: Wayland asked for without qt6-wayland: \"$expected\", exit code 1"

# 2. The board and a pair with its sound, as the user sees and hears them.
apt_install --no-install-recommends imagemagick x11-utils pulseaudio pulseaudio-utils sox autopkgtest
chmod -R a+rX "$sources"
# shellcheck source=tests/lib/ton.sh
source "$(dirname "$0")/../../tests/lib/ton.sh"
sound_dir=$(runtime_dir)
starte_tonserver "$sound_dir" "${run_as[@]}"
as_player_with_sound() { ton_befehl env DISPLAY="$DISPLAY" "$@"; }
aufnahme_starten "$scratch/ton.raw"
(cd "$sources" && as_player_with_sound bash debian/tests/spiel-startet) | sed 's/^/    /' ||
    fail "the full board as an ordinary user"
(cd "$sources" && as_player_with_sound bash debian/tests/paar-nehmen) | sed 's/^/    /' ||
    fail "a pair taken as an ordinary user"
# The recording holds what was played, and a second after it for the sound's end.
aufnahme_waechst "$scratch/ton.raw" 1 || fail "the recording stopped growing"
aufnahme_beenden || fail "the recorder ended before the pair was taken"
peak=$(sox "${TON_ROH[@]}" "$scratch/ton.raw" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }')
awk -v p="${peak:-0}" 'BEGIN { exit !(p > 0.2) }' ||
    fail "the pair's sound was not heard: peak ${peak:-none} ($(tail -n 5 "$sound_dir/pa.log"))"
echo "ok: the full board, a pair taken, and its sound heard (peak $peak) without recommends"
ton_befehl pactl exit 2>/dev/null || true

# 3. The package's own tests, as autopkgtest runs them.
autopkgtest --user=spieler --output-dir="$scratch/autopkgtest" "$sources/" "$deb" -- null \
    >"$scratch/autopkgtest.log" 2>&1 || fail "autopkgtest: $(tail -n 40 "$scratch/autopkgtest.log")"
sed 's/^/    /' "$scratch/autopkgtest/summary"
echo "ok: autopkgtest passed"

# 4. A player's Debian installs recommends: then qt6-wayland comes along.
apt-get remove -y -q tarvelin2 >"$scratch/apt.log" 2>&1 || fail "apt-get remove: $(tail -n 20 "$scratch/apt.log")"
apt_install --install-recommends "$deb"
installed qt6-wayland || fail "apt did not bring the recommended qt6-wayland"
echo "ok: with recommends apt brought qt6-wayland"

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
