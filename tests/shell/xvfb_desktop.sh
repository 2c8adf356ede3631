#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on an X server under what a GNOME or Plasma player sets for dark and for high
# contrast, on a session bus of its own:
#   gnome      GNOME's Appearance (org.gnome.desktop.interface color-scheme) and Accessibility
#              (org.gnome.desktop.a11y.interface high-contrast), through gsettings and the
#              desktop portal with its GTK back end, Qt's own GNOME theme: what a player without
#              qt6-gtk-platformtheme gets;
#   gnome-gtk  the same through Qt's GTK theme (qt6-gtk-platformtheme);
#   plasma     Breeze or Breeze Dark in ~/.config/kdeglobals, Qt's own KDE theme.
# The case: dunkel (started dark), hell (GNOME's default, Plasma's Breeze) or wechsel (started
# light, switched to dark and back while the game runs); on GNOME also hoch-hell and hoch-dunkel
# (started in high contrast, light or dark, a tile selected and the keyboard cursor shown) and
# hoch-wechsel (started light, high contrast switched on, to dark, off, and back to light while
# a tile stays selected). Each picture of the window is measured by kontrast_messen: dark, every
# tile group and the counter at least 4.5 : 1 on the window; light as designed; in high
# contrast what it promises (7 : 1, hues, groups 20 apart, the selected glyph and its mark); and
# the cursor by cursor_kontrast (4.5 : 1 all along its edge). Plasma's window must be Breeze's
# own, also after a switch where Qt reads Breeze Dark anew (6.8 and later).
# Usage: xvfb_desktop.sh <build dir> <gnome|gnome-gtk|plasma> <case> [<folder for pictures>]
set -euo pipefail
build=$1 desktop=$2 fall=$3 bilder=${4:-}
lib="$(dirname "$0")/../lib"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/sitzungsbus.sh
source "$lib/sitzungsbus.sh"
# shellcheck source=tests/lib/spielbaum.sh
source "$lib/spielbaum.sh"
# shellcheck source=tests/lib/bild.sh
source "$lib/bild.sh"
# shellcheck source=tests/lib/plasma.sh
source "$lib/plasma.sh"
# shellcheck source=tests/lib/gnome_portal.sh
source "$lib/gnome_portal.sh"
# shellcheck source=tests/lib/qt.sh
source "$lib/qt.sh"

case $desktop in
  gnome | gnome-gtk | plasma) ;;
  *) fail "desktop gnome, gnome-gtk or plasma, not '$desktop'" ;;
esac
case $desktop:$fall in
  *:dunkel | *:hell | *:wechsel | gnome*:hoch-hell | gnome*:hoch-dunkel | gnome*:hoch-wechsel) ;;
  *) fail "case dunkel, hell or wechsel, on GNOME also hoch-hell, hoch-dunkel or hoch-wechsel, not '$fall'" ;;
esac

# A game tree and a player's home of the test's own, an X server and a session bus, as a desktop
# session has them. The portal's services that the bus starts read the player's settings there.
spielbaum "$build" "$tmp/spiel"
mkdir -p "$tmp/heim/.config" "$tmp/run"
chmod 700 "$tmp/run"
export HOME=$tmp/heim XDG_CONFIG_HOME=$tmp/heim/.config XDG_CACHE_HOME=$tmp/heim/.cache
export XDG_DATA_HOME=$tmp/heim/.local/share XDG_RUNTIME_DIR=$tmp/run
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR WAYLAND_DISPLAY GTK_THEME
unset KDE_SESSION_VERSION KDE_FULL_SESSION
starte_x 1920x1080
starte_sitzungsbus

# --- What the player sets ---------------------------------------------------------------

# The signal Plasma's portal sends when the player picks another colour scheme.
plasma_meldet() {  # $1: scheme name, $2: the portal's color-scheme number
  gdbus emit --session --object-path /org/freedesktop/portal/desktop \
    --signal org.freedesktop.portal.Settings.SettingChanged \
    org.kde.kdeglobals.General ColorScheme "<'$1'>" >/dev/null
  gdbus emit --session --object-path /org/freedesktop/portal/desktop \
    --signal org.freedesktop.portal.Settings.SettingChanged \
    org.freedesktop.appearance color-scheme "<uint32 $2>" >/dev/null
}

start_dunkel=no
[[ $fall == dunkel || $fall == hoch-dunkel ]] && start_dunkel=yes
start_hoch=0
[[ $fall == hoch-hell || $fall == hoch-dunkel ]] && start_hoch=1
case $desktop in
  gnome | gnome-gtk)
    gnome_portal_vorbereiten
    gnome_qt_thema "$desktop" "$tmp/spiel/bin"
    if ((start_hoch)); then gnome_hoher_kontrast true; else gnome_hoher_kontrast false; fi
    portal_sagt_kontrast "$start_hoch"
    if [[ $start_dunkel == yes ]]; then gnome_stil prefer-dark; portal_sagt 1
    else gnome_stil default; portal_sagt 0; fi ;;
  plasma)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6
    if [[ $start_dunkel == yes ]]; then plasma_farbschema BreezeDark; else plasma_farbschema BreezeLight; fi ;;
esac

# --- The game and its pictures --------------------------------------------------------------

"$tmp/spiel/bin/tarvelin2" >"$tmp/out" 2>&1 &
spiel=$!
merke_prozess "$spiel"
id=$(hauptfenster 60) || fail "no game window: $(cat "$tmp/out")"
soll_gtk=nein
[[ $desktop == gnome-gtk ]] && soll_gtk=ja
[[ $(gtk_thema_geladen "$spiel") == "$soll_gtk" ]] ||
  fail "Qt's GTK theme loaded: $(gtk_thema_geladen "$spiel"), expected: $soll_gtk"

messen="$build/bin/kontrast_messen"
read -r _ hoehe <<<"$(fenstergroesse "$id")"
oben=$((hoehe - 980))  # the content area lies below the menu bar
bild=0
markiert=()  # the selected tile's cell, where one is selected
_gemessen() { "$messen" "--$1" "$2" groß "${markiert[@]}" >"$tmp/messung" 2>&1; }
# Takes pictures of the window until it shows the given appearance (dunkel, hell, hoch-hell or
# hoch-dunkel) and the same picture twice in a row, then prints its measure; fails when that
# does not come within 30 s, with the last measure and what the game said.
zeigt() {
  local soll=$1 wie=$2
  bild=$((bild + 1))
  if ! (BILD_FRIST=30 bild_stetig "$tmp/bild$bild.png" _gemessen "$soll" -- fensterbild "$id") 2>/dev/null; then
    head -n 30 "$tmp/messung"
    sed 's/^/game: /' "$tmp/out" >&2
    fail "$wie: the window is not $soll"
  fi
  echo "$wie: $soll"
  cat "$tmp/messung"
}
fensterfarbe() { awk '/^window / { print $2; exit }' "$tmp/messung"; }
_breeze_dunkel() {
  fensterbild "$id" "$tmp/breeze.png" && _gemessen dunkel "$tmp/breeze.png" && [[ $(fensterfarbe) == "#202326" ]]
}

# A real click on cell (x, y) of the big board: the tiles lie 20 points from the content
# area's corner, 76 × 100 each.
klicke_zelle() {
  xdotool mousemove --sync $((20 + 76 * ($1 - 1) + 38)) $((oben + 20 + 100 * ($2 - 1) + 50)) click 1
}

# The keyboard cursor on cell (x, y), measured against the picture without it, $3: at least
# 4.5 : 1 all along its edge (both lines of the frame, 2 pixels each, make the band).
cursor_liest() {
  local x=$1 y=$2 ohne=$3 mit=$4
  bild_stetig "$mit" anders_als "$ohne" -- fensterbild "$id"
  "$build/bin/cursor_kontrast" "$mit" "$ohne" $((20 + 76 * (x - 1))) $((oben + 20 + 100 * (y - 1))) \
    76 100 4 "$Mindestkontrast" >"$tmp/cursor" || fail "the cursor on ($x, $y): $(cat "$tmp/cursor") : 1"
  echo "cursor on ($x, $y): at least $(cat "$tmp/cursor") : 1 along its edge"
}
Mindestkontrast=4.5

case $fall in
  dunkel)
    zeigt dunkel "started dark"
    if [[ $desktop == plasma ]]; then
      [[ $(fensterfarbe) == "#202326" ]] || fail "started in Breeze Dark, the window is $(fensterfarbe)"
    fi ;;
  hell) zeigt hell "started light" ;;
  wechsel)
    zeigt hell "started light"
    case $desktop in
      gnome | gnome-gtk) gnome_stil prefer-dark ;;
      plasma) plasma_farbschema BreezeDark; plasma_meldet BreezeDark 1 ;;
    esac
    zeigt dunkel "switched to dark during the game"
    # Qt 6.8 and later read Breeze Dark anew when Plasma switches: the window ends in Breeze
    # Dark's own colour, as a start in it has; Qt 6.4 keeps the light palette, and the game
    # takes its own dark one.
    if [[ $desktop == plasma ]] && qt_mindestens "$(installiertes_qt)" 6.8; then
      warte_bis 30 _breeze_dunkel ||
        fail "switched to Breeze Dark during the game, the window ends in $(fensterfarbe), not #202326"
    fi
    case $desktop in
      gnome | gnome-gtk) gnome_stil default ;;
      plasma) plasma_farbschema BreezeLight; plasma_meldet BreezeLight 0 ;;
    esac
    zeigt hell "switched back to light" ;;
  hoch-hell | hoch-dunkel)
    zeigt "$fall" "started in high contrast"
    brett=$tmp/bild$bild.png
    klicke_zelle 1 1
    markiert=(1 1)
    bild_stetig "$tmp/markiert.png" anders_als "$brett" -- fensterbild "$id"
    zeigt "$fall" "a tile selected"
    markiert_bild=$tmp/bild$bild.png
    # The click hid the cursor; the next key shows it where it was, on the selected tile.
    xdotool key --clearmodifiers Left
    cursor_liest 1 1 "$markiert_bild" "$tmp/cursor_marke.png"
    xdotool key --clearmodifiers Right
    cursor_liest 2 1 "$markiert_bild" "$tmp/cursor_stein.png"
    if [[ -n $bilder ]]; then
      mkdir -p "$bilder"
      cp "$tmp/cursor_marke.png" "$bilder/hochkontrast_${fall#hoch-}.png"
    fi ;;
  hoch-wechsel)
    zeigt hell "started light"
    klicke_zelle 1 1
    markiert=(1 1)
    gnome_hoher_kontrast true
    zeigt hoch-hell "high contrast switched on during the game, a tile selected"
    gnome_stil prefer-dark
    zeigt hoch-dunkel "switched to dark in high contrast"
    gnome_hoher_kontrast false
    zeigt dunkel "high contrast switched off"
    gnome_stil default
    klicke_zelle 1 1
    markiert=()
    zeigt hell "switched back to light, the tile released" ;;
esac

xdotool windowfocus --sync "$id" key --clearmodifiers Escape
warte_bis 30 prozess_beendet "$spiel" || fail "the game did not end on Escape"
rc=0
wait "$spiel" || rc=$?
((rc == 0)) || fail "exit code $rc: $(cat "$tmp/out")"
echo "xvfb desktop test passed: $desktop $fall"
