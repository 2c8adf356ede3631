#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The files that put the game into the desktop's menu and software centre, as installed: the
# desktop entry and the metainfo pass their validators and point at each other, at the game and
# at an icon, and every icon has the size its folder promises.
# Usage: desktopdateien_test.sh BUILD_DIR
# shellcheck source=packaging/tests/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
build=$1
prefix=$scratch/prefix
app_id=de.tarvelin.Tarvelin2

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "cmake --install: $(cat "$scratch/install.log")"
entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
echo "ok: desktop-file-validate accepts the desktop entry"

# validate-tree also checks that the metainfo's launchable names an installed desktop entry.
# Every issue counts, infos too, save one: AppStream before 1.0 does not know the developer
# element that 1.0 asks for in place of developer_name, and calls it an unknown tag.
known_info='^ *I: [^ ]+: unknown-tag developer$'
if ! report=$(appstreamcli validate-tree --no-net --strict "$prefix" 2>&1); then
    if ! grep -qE "$known_info" <<<"$report" || grep -E '^ *[EWI]: ' <<<"$report" | grep -qvE "$known_info"; then
        fail "appstreamcli rejects the tree: $report"
    fi
fi
echo "ok: appstreamcli accepts the metainfo and its link to the desktop entry"

# Every question of OARS 1.1 answered, so that software centres show an age rating, not "unknown".
for id in violence-{cartoon,fantasy,realistic,bloodshed,sexual,desecration,slavery,worship} \
    drugs-{alcohol,narcotics,tobacco} sex-{nudity,themes,homosexuality,prostitution,adultery,appearance} \
    language-{profanity,humor,discrimination} social-{chat,info,audio,location,contacts} \
    money-{purchasing,gambling}; do
    grep -q "<content_attribute id=\"$id\">" "$metainfo" || fail "the content rating leaves $id open"
done
echo "ok: the content rating answers every OARS 1.1 question"

value() { sed -n "s/^$1=//p" "$entry"; }
grep -qx 'Categories=Game;BoardGame;' "$entry" || fail "the entry is not filed under Game;BoardGame;"
[[ -x $prefix/bin/$(value Exec) ]] || fail "Exec=$(value Exec) is not the installed game"
grep -q "<binary>$(value Exec)</binary>" "$metainfo" || fail "the metainfo names another program"
[[ $(value Icon) == "$app_id" ]] || fail "Icon=$(value Icon) is not the game's icon"
echo "ok: the entry starts the installed game, in the games menu"

# Every icon a PNG of exactly its folder's size; the menu needs at least 48 and the software
# centre 64 and 128.
png_size() {  # prints WIDTHxHEIGHT from the PNG header, or nothing for another kind of file
    local b
    read -r -a b < <(od -An -v -tu1 -N24 "$1" | tr '\n' ' ')
    ((${#b[@]} == 24 && b[1] == 80 && b[2] == 78 && b[3] == 71)) || return 0
    echo "$((b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19]))x$((b[20] << 24 | b[21] << 16 | b[22] << 8 | b[23]))"
}
icons=$prefix/share/icons/hicolor
for size in 48 64 128; do
    [[ -f $icons/${size}x$size/apps/$app_id.png ]] || fail "no ${size}x$size icon"
done
for icon in "$icons"/*/apps/"$app_id".png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    [[ $(png_size "$icon") == "$folder" ]] || fail "the icon in $folder is '$(png_size "$icon")'"
done
echo "ok: every icon is a PNG of its folder's size"
