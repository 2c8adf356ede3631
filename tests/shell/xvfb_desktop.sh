#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built game on an X server under what a GNOME or Plasma player sets for dark, on a session
# bus of its own:
#   gnome      GNOME's Appearance (org.gnome.desktop.interface color-scheme, through gsettings
#              and the desktop portal with its GTK back end), Qt's own GNOME theme: what a
#              player without qt6-gtk-platformtheme gets;
#   gnome-gtk  the same through Qt's GTK theme (qt6-gtk-platformtheme);
#   plasma     Breeze or Breeze Dark in ~/.config/kdeglobals, Qt's own KDE theme.
# The case: dunkel (started dark), hell (GNOME's default, Plasma's Breeze) or wechsel (started
# light, switched to dark and back while the game runs). Each picture of the window is measured
# by kontrast_messen: dark, every tile group and the counter at least 4.5 : 1 on the window; or
# light as designed. Plasma's window must be Breeze's own, also after a switch where Qt reads
# Breeze Dark anew (6.8 and later).
# Usage: xvfb_desktop.sh <build dir> <gnome|gnome-gtk|plasma> <dunkel|hell|wechsel>
set -euo pipefail
build=$1 desktop=$2 fall=$3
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
# shellcheck source=tests/lib/qt.sh
source "$lib/qt.sh"

case $desktop in
  gnome | gnome-gtk)
    for prog in /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-gtk gsettings; do
      command -v "$prog" >/dev/null ||
        fail "$prog is missing (scripts/deps.sh test installs the desktop portal and gsettings)"
    done ;;
  plasma) ;;
  *) fail "desktop gnome, gnome-gtk or plasma, not '$desktop'" ;;
esac
case $fall in dunkel | hell | wechsel) ;; *) fail "case dunkel, hell or wechsel, not '$fall'" ;; esac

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

# GNOME's Appearance → Dark or Default, as its settings panel writes it.
gnome_stil() { gsettings set org.gnome.desktop.interface color-scheme "$1"; }

# Waits until the desktop portal tells the given color-scheme number (1 dark, 0 default).
_portal_antwort() {
  gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme \
    >"$tmp/portal" 2>&1
  [[ $(cat "$tmp/portal") == "(<<uint32 $1>>,)" ]]
}
portal_sagt() {
  warte_bis 60 _portal_antwort "$1" ||
    fail "the desktop portal does not tell color-scheme $1 (last answer: '$(cat "$tmp/portal")')"
}

# The signal Plasma's portal sends when the player picks another colour scheme.
plasma_meldet() {  # $1: scheme name, $2: the portal's color-scheme number
  gdbus emit --session --object-path /org/freedesktop/portal/desktop \
    --signal org.freedesktop.portal.Settings.SettingChanged \
    org.kde.kdeglobals.General ColorScheme "<'$1'>" >/dev/null
  gdbus emit --session --object-path /org/freedesktop/portal/desktop \
    --signal org.freedesktop.portal.Settings.SettingChanged \
    org.freedesktop.appearance color-scheme "<uint32 $2>" >/dev/null
}

# On GNOME Qt tries its GTK theme first wherever that is installed, whatever
# QT_QPA_PLATFORMTHEME names: only a machine without qt6-gtk-platformtheme gets Qt's own GNOME
# theme. The game is given such a machine's plugins through a qt.conf beside it: every plugin
# folder of Qt's, the GTK theme left out, and every other path as Qt's own.
ohne_gtk_thema() {
  local plugins=$tmp/plugins eigene name wert
  eigene=$(qtpaths6 --query QT_INSTALL_PLUGINS) || fail "qtpaths6 is missing (qt6-base-dev-tools)"
  mkdir -p "$plugins/platformthemes"
  for ordner in "$eigene"/*; do
    [[ ${ordner##*/} == platformthemes ]] || ln -s "$ordner" "$plugins/"
  done
  for datei in "$eigene"/platformthemes/*; do
    [[ ${datei##*/} == libqgtk3.so ]] || ln -s "$datei" "$plugins/platformthemes/"
  done
  declare -A schluessel=([PREFIX]=Prefix [ARCHDATA]=ArchData [DATA]=Data [DOCS]=Documentation
    [HEADERS]=Headers [LIBS]=Libraries [LIBEXECS]=LibraryExecutables [BINS]=Binaries
    [QML]=QmlImports [TRANSLATIONS]=Translations [EXAMPLES]=Examples [TESTS]=Tests)
  {
    echo '[Paths]'
    while IFS=: read -r name wert; do
      name=${name#QT_INSTALL_}
      [[ -n ${schluessel[$name]:-} && -n $wert ]] && echo "${schluessel[$name]}=$wert"
    done < <(qtpaths6 --query)
    echo "Plugins=$plugins"
  } >"$tmp/spiel/bin/qt.conf"
}

# Whether the running game has Qt's GTK theme loaded: ja or nein.
gtk_thema_geladen() {
  if grep -q 'platformthemes/libqgtk3\.so' "/proc/$1/maps"; then echo ja; else echo nein; fi
}

start_dunkel=no
[[ $fall == dunkel ]] && start_dunkel=yes
case $desktop in
  gnome | gnome-gtk)
    export XDG_CURRENT_DESKTOP=GNOME
    if [[ $desktop == gnome-gtk ]]; then
      ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
        fail "Qt's GTK platform theme is missing (package qt6-gtk-platformtheme)"
      export QT_QPA_PLATFORMTHEME=gtk3
    else
      ohne_gtk_thema
    fi
    # The portal's GTK back end is started by the bus and needs the display.
    dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR HOME \
      XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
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
bild=0
_gemessen() { "$messen" "--$1" "$2" groß >"$tmp/messung" 2>&1; }
# Takes pictures of the window until it shows the given appearance (dunkel or hell) and the
# same picture twice in a row, then prints its measure; fails when that does not come within
# 30 s, with the last measure and what the game said.
zeigt() {
  local soll=$1 wie=$2
  bild=$((bild + 1))
  if ! (BILD_FRIST=30 bild_stetig "$tmp/bild$bild.png" _gemessen "$soll" -- fensterbild "$id") 2>/dev/null; then
    head -n 20 "$tmp/messung"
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
esac

xdotool windowfocus --sync "$id" key --clearmodifiers Escape
warte_bis 30 prozess_beendet "$spiel" || fail "the game did not end on Escape"
rc=0
wait "$spiel" || rc=$?
((rc == 0)) || fail "exit code $rc: $(cat "$tmp/out")"
echo "xvfb desktop test passed: $desktop $fall"
