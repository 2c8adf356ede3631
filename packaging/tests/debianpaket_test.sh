#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as `cpack` makes it: the tree under /opt/tarvelin2 with the font in its
# installed place, the launcher and the desktop files under /usr, dependencies that bring every
# library the game links and the font, and a tree that starts once unpacked.
# Usage: debianpaket_test.sh BUILD_DIR
source "$(dirname "$0")/gemeinsam.sh"
build=$1
tree=./opt/tarvelin2
app_id=de.tarvelin.Tarvelin2

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$scratch/cpack.log")"
debs=("$scratch"/out/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
    fail "cpack made no single .deb: ${debs[*]}"
fi
deb=${debs[0]}
[[ $(dpkg-deb -f "$deb" Package) == tarvelin2 ]] || fail "the package is not named tarvelin2"

# The file list, one entry a line as "PATH" or "PATH -> TARGET", with the kind in front.
dpkg-deb -c "$deb" | awk '{ k = substr($1, 1, 1); $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print k, $0 }' \
    >"$scratch/list"
has() {
    grep -qxF -e "$1" "$scratch/list" || fail "the package lacks '$1'"
}
has "- $tree/bin/tarvelin2"
while IFS= read -r file; do
    has "- $tree/Resources/$file"
done < <(cd "$build/Resources" && find . -type f ! -name Symbola.ttf -printf '%P\n')
has "l ./usr/bin/tarvelin2 -> /opt/tarvelin2/bin/tarvelin2"
has "- ./usr/share/applications/$app_id.desktop"
has "- ./usr/share/metainfo/$app_id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256 512; do
    has "- ./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
done
strays=$(grep -vE "^. ($tree/(bin|Resources)|\./usr/bin|\./usr/share/(applications|metainfo|icons))(/|$)" \
    "$scratch/list" | grep -vxE "d ($tree/|\./((usr|opt)/(share/)?)?)" || true)
[[ -z $strays ]] || fail "files outside the game's places: $strays"
echo "ok: the package holds the tree, the launcher and the desktop files, nothing else"

# The installed font is a link to a file of a package that the .deb depends on.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g')
depends_on() {
    grep -qxF "$1" <<<"$depends" || fail "the package does not depend on $1 ($2)"
}
font_link=$(sed -n "s|^l $tree/Resources/AppFont/Symbola.ttf -> ||p" "$scratch/list")
[[ -n $font_link ]] || fail "no Resources/AppFont/Symbola.ttf link in the package"
font_package=$(dpkg -S "$font_link" | cut -d: -f1) || fail "no Debian package owns $font_link"
depends_on "$font_package" "its font link points to $font_link"
echo "ok: the font link points to $font_link of $font_package, a dependency"

# Every library the packaged game asks for comes from a package it depends on.
dpkg-deb -x "$deb" "$scratch/root"
game=$scratch/root/opt/tarvelin2/bin/tarvelin2
while read -r library; do
    path=$(ldd "$game" | awk -v l="$library" '$1 == l { print $3 }')
    [[ -n $path ]] || fail "$library is not found on this system"
    owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path") ||
        fail "no Debian package owns $path"
    depends_on "${owner%%:*}" "the game links $library"
done < <(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "ok: the dependencies bring every library the game links"

# Unpacked, the tree starts at once, its font loaded from the link, not from the system.
start_xvfb
play_and_quit "the package's tree, unpacked" "$game" FONTCONFIG_FILE="$(config_without_symbola)"
