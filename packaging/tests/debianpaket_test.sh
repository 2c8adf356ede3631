#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as `dpkg-buildpackage` makes it from debian/, in a private copy of the
# sources: the program under /usr/lib/games, its files under /usr/share/games, the command in
# /usr/games, the font linked in its installed place, the desktop files and manual pages;
# dependencies that bring every library the game links and the font; lintian without an error or
# a warning; and the unpacked tree starts at once, from the command and from the menu entry.
# Usage: debianpaket_test.sh SOURCE_DIR
# shellcheck source=packaging/tests/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
source_dir=$1
app_id=de.tarvelin.Tarvelin2
bin=./usr/lib/games/tarvelin2/bin
data=./usr/share/games/tarvelin2

# The copy holds what the project counts as its sources (tracked or new, not ignored), so the
# package is built from exactly those and the working tree gets no build files. The .deb files
# land beside the copy. Usage: copy_sources TARGET_DIR
copy_sources() {
    mkdir -p "$1"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$1"
    else
        tar -C "$source_dir" --exclude=./.git --exclude='./build*' -cf - . | tar -xf - -C "$1"
    fi
    [[ -x $1/debian/rules ]] || fail "the copy of $source_dir holds no debian/rules"
}
copy=$scratch/paket/tarvelin2
copy_sources "$copy"
(cd "$copy" && DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -us -uc -b) \
    >"$scratch/build.log" 2>&1 || fail "dpkg-buildpackage: $(tail -n 40 "$scratch/build.log")"
debs=("$scratch"/paket/tarvelin2_*.deb)
changes=("$scratch"/paket/tarvelin2_*.changes)
if ((${#debs[@]} != 1 || ${#changes[@]} != 1)) || [[ ! -f ${debs[0]} || ! -f ${changes[0]} ]]; then
    fail "no single .deb and .changes beside the copy: $(ls "$scratch/paket")"
fi
deb=${debs[0]}
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == tarvelin2 ]] || fail "the package is not named tarvelin2"
[[ $(field Section) == games && $(field Priority) == optional ]] ||
    fail "section '$(field Section)', priority '$(field Priority)' instead of games, optional"
# The version is VERSION's, which the game shows in its title (checked below, when it starts).
version=$(field Version)
[[ $version == "$SPIEL_VERSION" ]] || fail "the package's version is $version, VERSION's $SPIEL_VERSION"
echo "ok: dpkg-buildpackage made tarvelin2 $version, section games, in a copy of the sources"

# The file list, one entry a line as "PATH" or "PATH -> TARGET", with the kind in front.
dpkg-deb -c "$deb" | awk '{ k = substr($1, 1, 1); $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print k, $0 }' \
    >"$scratch/list"
has() {
    grep -qxF -e "$1" "$scratch/list" || fail "the package lacks '$1'"
}
# A link's target, made absolute as the installed system resolves it.
target_of() {
    local entry
    entry=$(grep -m 1 "^l ${1//./\\.} -> " "$scratch/list") || fail "the package has no link $1"
    local target=${entry#* -> }
    [[ $target == /* ]] || target=$(realpath -ms "/$(dirname "${1#./}")/$target")
    echo "$target"
}
links_to() {
    [[ $(target_of "$1") == "$2" ]] || fail "$1 leads to $(target_of "$1"), not to $2"
}
has "- $bin/tarvelin2"
has "- $bin/libtarvelin_ton.so"
while IFS= read -r file; do
    has "- $data/$file"
done < <(cd "$source_dir/resources/files" && find . -type f -printf '%P\n')
links_to ./usr/games/tarvelin2 /usr/lib/games/tarvelin2/bin/tarvelin2
links_to ./usr/lib/games/tarvelin2/Resources /usr/share/games/tarvelin2
has "- ./usr/share/applications/$app_id.desktop"
has "- ./usr/share/metainfo/$app_id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256 512; do
    has "- ./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
done
has "- ./usr/share/man/man6/tarvelin2.6.gz"
has "- ./usr/share/man/de/man6/tarvelin2.6.gz"
has "- ./usr/share/doc/tarvelin2/copyright"
has "- ./usr/share/doc/tarvelin2/changelog.gz"
places='usr/games/tarvelin2|usr/(lib|share)/games/tarvelin2|usr/share/(applications|metainfo|icons|man|doc/tarvelin2|lintian/overrides/tarvelin2)'
strays=$(grep -vE "^. \./($places)(/|$| -> )" "$scratch/list" |
    grep -vxE 'd \./(usr/((games|lib|lib/games|share|share/games|share/doc|share/lintian|share/lintian/overrides)/)?)?' || true)
[[ -z $strays ]] || fail "files outside the game's places: $strays"
echo "ok: the program, its files, the links, the desktop files and the manual pages in their places, nothing else"

# The installed font is a link to a file of a package that the .deb depends on.
depends=$(field Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g')
depends_on() {
    grep -qxF "$1" <<<"$depends" || fail "the package does not depend on $1 ($2)"
}
font=$(target_of "$data/AppFont/Symbola.ttf")
font_package=$(dpkg -S "$font" | cut -d: -f1) || fail "no Debian package owns $font"
depends_on "$font_package" "its font link points to $font"
echo "ok: the font link points to $font of $font_package, a dependency"

# Every library the game and its audio module ask for comes from a package it depends on.
dpkg-deb -x "$deb" "$scratch/root"
for elf in "$scratch/root/$bin/tarvelin2" "$scratch/root/$bin/libtarvelin_ton.so"; do
    while read -r library; do
        # ldd names the dynamic loader by its path, every other library by its name.
        path=$(ldd "$elf" | awk -v l="$library" '$1 == l { print $3 } $1 ~ ("/" l "$") { print $1 }')
        [[ -n $path ]] || fail "$library is not found on this system"
        owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path") ||
            fail "no Debian package owns $path"
        depends_on "${owner%%:*}" "$(basename "$elf") links $library"
    done < <(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done
[[ $(field Recommends) == *qt6-wayland* ]] || fail "the package does not recommend qt6-wayland"
echo "ok: the dependencies bring every library the game and its audio module link"

# Lintian on the package and the upload: no error, no warning, and no info tag that is not
# overridden with its reason in debian/tarvelin2.lintian-overrides.
lintian -I --fail-on error,warning,info "${changes[0]}" >"$scratch/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'root privileges' "$scratch/lintian.log")"
echo "ok: lintian finds no error, no warning and no info tag"

# Every compile and link line of the build log carries Debian's hardening flags.
blhc --all "$scratch/build.log" >"$scratch/blhc.log" 2>&1 || fail "blhc: $(cat "$scratch/blhc.log")"
echo "ok: blhc finds Debian's hardening flags on every compile and link line"

# Built once more from a copy at another path, in another time zone and locale, with another
# umask and with the nocheck profile (which must not change what a package holds): the same bytes.
# reproduzierbar.sh varies far more, with reprotest; this is the quick look.
again=$scratch/noch/einmal/woanders/tarvelin2
copy_sources "$again"
(cd "$again" && umask 002 && TZ=XST-14 LC_ALL=C LANG=C DEB_BUILD_OPTIONS="nocheck parallel=1" \
    DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc -b) >"$scratch/build2.log" 2>&1 ||
    fail "the second dpkg-buildpackage: $(tail -n 40 "$scratch/build2.log")"
for first in "$scratch"/paket/*.deb; do
    second=$(dirname "$again")/$(basename "$first")
    [[ -f $second ]] || fail "the second build made no $(basename "$first")"
    cmp -s "$first" "$second" || fail "$(basename "$first") differs between the two builds: $(
        diffoscope --text - "$first" "$second" 2>&1 | head -n 60)"
done
echo "ok: a second build elsewhere, in another time zone, locale and umask, gives the same bytes"

# Unpacked over this system's fonts, the tree starts at once from the command and from the menu
# entry's Exec line; with Symbola hidden from fontconfig only the font link can have been loaded.
ln -s /usr/share/fonts "$scratch/root/usr/share/fonts"
start_xvfb
no_symbola=$(config_without_symbola)
play_and_quit "the package's command, unpacked" "$scratch/root/usr/games/tarvelin2" \
    FONTCONFIG_FILE="$no_symbola"
exec_line=$(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/$app_id.desktop")
play_and_quit "the menu entry's Exec=$exec_line, unpacked" "$exec_line" \
    PATH="$scratch/root/usr/games:$PATH" FONTCONFIG_FILE="$no_symbola"
