#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the built Debian package on fresh roots of the Debian release this system runs (a
# package for a release is built and checked on that release), the way a player's machine meets it:
#  1. piuparts: install, remove and purge in a fresh chroot, which must leave the system as it
#     found it;
#  2. packaging/tests/im_frischen_system.sh in a fresh root that holds apt and an X server only:
#     apt installs the package without recommends, an ordinary user starts the game under Xvfb
#     (the full board, a pair taken with its sound heard), autopkgtest runs the package's tests
#     (debian/tests) as that user, and apt-get remove and purge leave nothing of the package;
#  3. packaging/tests/auf_gnome_shell.sh and packaging/tests/auf_kwin.sh, each in a fresh root of
#     its own: the installed game on GNOME's compositor (gnome-shell headless) and on Plasma's
#     (KWin), a native Wayland client at scale 1 and 1.5, light and dark (screenshots and sizes
#     into PAKET_BILDER, else paket_bilder/ beside the package);
#  4. packaging/tests/reproduzierbar.sh: reprotest builds the sources twice under varied
#     conditions, and the .deb files must be bit-identical.
# Takes some minutes, needs root and Debian's package archive, as this machine's apt reaches it.
# Usage: scripts/paket_pruefen.sh [PACKAGE.deb]   (default: the .deb that dpkg-buildpackage
#        leaves beside the source tree)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/etappen.sh
source scripts/etappen.sh
((EUID == 0)) || { echo "paket_pruefen.sh: run it as root (chroots)" >&2; exit 2; }
scripts/deps.sh pruefen

deb=${1:-../tarvelin2_$(dpkg-parsechangelog -SVersion)_$(dpkg --print-architecture).deb}
[[ -f $deb ]] || { echo "no package $deb: build it with dpkg-buildpackage -us -uc -b" >&2; exit 2; }
deb=$(realpath "$deb")
# The release, and its archive as this machine's apt knows it: the release's repository, and the
# updates and security ones beside it (apt-get update must have run once).
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n $suite ]] || { echo "/etc/os-release names no release (VERSION_CODENAME)" >&2; exit 2; }
# Each repository by its codename, whether apt's sources name it so or by its suite ("stable").
# apt-get's own placeholders, not the shell's:
# shellcheck disable=SC2016
quellen=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' 'Created-By: Packages' | sort -u)
# Unstable names the coming release in VERSION_CODENAME ("forky") and itself only in
# PRETTY_NAME ("forky/sid"), and so does testing; unstable's repository is codenamed sid.
if ! awk -v suite="$suite" '$2 == suite { found = 1 } END { exit !found }' <<<"$quellen" &&
    [[ $(. /etc/os-release && echo "${PRETTY_NAME:-}") == */sid ]]; then
    suite=sid
fi
mirror=$(awk -v suite="$suite" '$2 == suite { sub("/$", "", $1); print $1; exit }' <<<"$quellen")
[[ -n $mirror ]] || { echo "apt knows no $suite repository: run apt-get update" >&2; exit 2; }
zusatz=()
while read -r uri codename; do
    if [[ $codename == "$suite-updates" || $codename == "$suite-security" ]]; then
        zusatz+=("deb ${uri%/} $codename main")
    fi
done <<<"$quellen"
# Unstable's Release file carries a short validity; an archive that serves a snapshot is past it.
gueltig=() gueltig_piuparts=()
if [[ $suite == sid ]]; then
    gueltig=(--aptopt='Acquire::Check-Valid-Until "false"')
    gueltig_piuparts=(--no-check-valid-until)
fi
work=$(mktemp -d /tmp/paket_pruefen.XXXXXX)
trap 'etappe_ende; rm -rf "$work"' EXIT

etappe "package check: piuparts"
echo "== piuparts: install, remove and purge $(basename "$deb") in a fresh $suite chroot"
mmdebstrap --quiet --variant=minbase "${gueltig[@]}" "$suite" "$work/$suite.tar.gz" "$mirror" \
    "${zusatz[@]}"
if piuparts --basetgz="$work/$suite.tar.gz" --distribution="$suite" --mirror="$mirror" \
    "${gueltig_piuparts[@]}" \
    "${zusatz[@]/#/--extra-repo=}" \
    --tmpdir="$work" "$deb" >"$work/piuparts.log" 2>&1; then
    grep -E '(INFO|PASS): ' "$work/piuparts.log" | tail -n 3 | sed 's/^/    /'
    echo "ok: piuparts passed"
else
    tail -n 40 "$work/piuparts.log"
    echo "FAIL: piuparts (whole log above)" >&2
    exit 1
fi

etappe "package check: a player's machine, autopkgtest"
echo "== a player's machine: apt installs the package without recommends, a user plays, autopkgtest"
# What autopkgtest reads of the sources, without what a build in place left in debian/.
# The tests take their shared steps from tests/lib and the game's title from VERSION.
mkdir -p "$work/inhalt/quellen/debian" "$work/inhalt/quellen/packaging" "$work/inhalt/quellen/tests"
cp "$deb" "$work/inhalt/tarvelin2.deb"
cp -r debian/control debian/changelog debian/copyright debian/source debian/tests "$work/inhalt/quellen/debian/"
cp -r packaging/tests "$work/inhalt/quellen/packaging/"
cp -r tests/lib "$work/inhalt/quellen/tests/"
cp VERSION "$work/inhalt/quellen/"
mmdebstrap --quiet --variant=apt --include=xvfb,xauth,xdotool,passwd "${gueltig[@]}" \
    --customize-hook='mkdir "$1/tmp/inhalt"' \
    --customize-hook="sync-in $work/inhalt /tmp/inhalt" \
    --customize-hook='chroot "$1" bash /tmp/inhalt/quellen/packaging/tests/im_frischen_system.sh /tmp/inhalt/tarvelin2.deb /tmp/inhalt/quellen' \
    "$suite" /dev/null "$mirror" "${zusatz[@]}" ||
    { echo "FAIL: the package on a fresh $suite root" >&2; exit 1; }
echo "ok: the package installs without recommends, plays and sounds as an ordinary user, passes" \
    "autopkgtest, and goes without a trace"

# A check of the installed game on a desktop's own compositor, in a fresh root of apt only: the
# script gets the package, the test sources and a folder for its screenshots and the sizes the
# compositor reported, which come out whatever the outcome, to see what went wrong.
# Usage: auf_dem_kompositor NAME SCRIPT   (NAME: the folder's name under PAKET_BILDER)
auf_dem_kompositor() {
    local name=$1 skript=$2
    bilder=$(realpath -m "${PAKET_BILDER:-$(dirname "$deb")/paket_bilder}/${name}_$suite")
    rm -rf "$bilder"
    mkdir -p "$bilder"
    # shellcheck disable=SC2016  # $1 is the root, as mmdebstrap hands it to each hook
    mmdebstrap --quiet --variant=apt --include=passwd "${gueltig[@]}" \
        --customize-hook='mkdir "$1/tmp/inhalt" "$1/tmp/bilder"' \
        --customize-hook="sync-in $work/inhalt /tmp/inhalt" \
        --customize-hook='chroot "$1" bash "/tmp/inhalt/quellen/packaging/tests/'"$skript"'" /tmp/inhalt/tarvelin2.deb /tmp/inhalt/quellen /tmp/bilder || touch "$1/tmp/fehlgeschlagen"' \
        --customize-hook="sync-out /tmp/bilder $bilder" \
        --customize-hook='test ! -e "$1/tmp/fehlgeschlagen"' \
        "$suite" /dev/null "$mirror" "${zusatz[@]}"
}

etappe "package check: gnome-shell"
echo "== GNOME's compositor: the installed game on gnome-shell headless"
auf_dem_kompositor gnome_shell auf_gnome_shell.sh ||
    { echo "FAIL: the installed game on gnome-shell headless, on a fresh $suite root (pictures in $bilder)" >&2; exit 1; }
echo "ok: on gnome-shell the game is a native Wayland window with its title bar, its board sized and crisp" \
    "at scales 1 and 1.5, and dark when the desktop is; pictures in $bilder"

etappe "package check: KWin"
echo "== Plasma's compositor: the installed game on kwin_wayland"
auf_dem_kompositor kwin auf_kwin.sh ||
    { echo "FAIL: the installed game on KWin, on a fresh $suite root (pictures in $bilder)" >&2; exit 1; }
echo "ok: on KWin a native Wayland client with Breeze's title bar, its board sized and drawn at" \
    "scale 1 and 1.5, crisp at 1.5, dark under Breeze Dark; pictures in $bilder"

etappe "package check: reprotest"
echo "== reproducible: two builds of these sources under varied conditions, compared by diffoscope"
packaging/tests/reproduzierbar.sh "$PWD"
