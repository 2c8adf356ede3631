#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the built Debian package on fresh Debian 12 roots, the way a player's machine meets it:
#  1. piuparts: install, remove and purge in a fresh bookworm chroot, which must leave the system
#     as it found it;
#  2. a fresh root where apt installs the package, an ordinary user starts /usr/games/tarvelin2
#     and the menu entry's Exec line under Xvfb (the board comes up with no font message, Escape
#     ends the game with 0), then apt-get remove and purge leave nothing of the package behind.
# Takes some minutes, needs root and Debian's package archive, as this machine's apt reaches it.
# Usage: scripts/paket_pruefen.sh [PACKAGE.deb]   (default: the .deb that dpkg-buildpackage
#        leaves beside the source tree)
set -euo pipefail
cd "$(dirname "$0")/.."
((EUID == 0)) || { echo "paket_pruefen.sh: run it as root (chroots)" >&2; exit 2; }
scripts/deps.sh pruefen

deb=${1:-../tarvelin2_$(dpkg-parsechangelog -SVersion)_$(dpkg --print-architecture).deb}
[[ -f $deb ]] || { echo "no package $deb: build it with dpkg-buildpackage -us -uc -b" >&2; exit 2; }
deb=$(realpath "$deb")
# The archive as this machine's apt knows it: the bookworm repository, and the updates and
# security ones beside it (apt-get update must have run once).
# apt-get's own placeholders, not the shell's:
# shellcheck disable=SC2016
quellen=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' | sort -u)
mirror=$(awk '$2 == "bookworm" { sub("/$", "", $1); print $1; exit }' <<<"$quellen")
[[ -n $mirror ]] || { echo "apt knows no bookworm repository: run apt-get update" >&2; exit 2; }
zusatz=()
while read -r uri release; do
    [[ $release == bookworm-updates || $release == bookworm-security ]] &&
        zusatz+=("deb ${uri%/} $release main")
done <<<"$quellen"
work=$(mktemp -d /tmp/paket_pruefen.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "== piuparts: install, remove and purge $(basename "$deb") in a fresh bookworm chroot"
mmdebstrap --quiet --variant=minbase bookworm "$work/bookworm.tar.gz" "$mirror" "${zusatz[@]}"
if piuparts --basetgz="$work/bookworm.tar.gz" --distribution=bookworm --mirror="$mirror" \
    "${zusatz[@]/#/--extra-repo=}" \
    --tmpdir="$work" "$deb" >"$work/piuparts.log" 2>&1; then
    grep -E '(INFO|PASS): ' "$work/piuparts.log" | tail -n 3 | sed 's/^/    /'
    echo "ok: piuparts passed"
else
    tail -n 40 "$work/piuparts.log"
    echo "FAIL: piuparts (whole log above)" >&2
    exit 1
fi

echo "== a player's machine: apt installs the package, a user plays, apt removes and purges it"
mkdir "$work/inhalt"
cp "$deb" "$work/inhalt/tarvelin2.deb"
cp packaging/tests/gemeinsam.sh packaging/tests/im_frischen_system.sh "$work/inhalt"
mmdebstrap --quiet --variant=apt --include=xvfb,xauth,xdotool \
    --customize-hook='mkdir "$1/tmp/inhalt"' \
    --customize-hook="sync-in $work/inhalt /tmp/inhalt" \
    --customize-hook='chroot "$1" bash /tmp/inhalt/im_frischen_system.sh /tmp/inhalt/tarvelin2.deb' \
    bookworm /dev/null "$mirror" "${zusatz[@]}" ||
    { echo "FAIL: the package on a fresh Debian 12 root" >&2; exit 1; }
echo "ok: the package installs, plays as an ordinary user, and goes without a trace"
