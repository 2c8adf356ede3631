# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# What a GNOME player sets for the game's appearance, and the desktop portal that tells the
# game (sourced, not run). Needs an X server, a session bus and the player's home of the test's
# own; the bus starts the portal and its GTK back end, which read the settings from there.
# shellcheck source=tests/lib/grundlagen.sh
source "$(dirname "${BASH_SOURCE[0]}")/grundlagen.sh"

# Checks that the portal and gsettings are installed, and hands the session's environment to the
# services the bus starts: the portal's GTK back end needs the display (without it, it dies
# with "cannot open display" and the portal has no settings at all).
gnome_portal_vorbereiten() {
  local prog
  for prog in /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-gtk gsettings; do
    command -v "$prog" >/dev/null ||
      fail "$prog is missing (scripts/deps.sh test installs the desktop portal and gsettings)"
  done
  export XDG_CURRENT_DESKTOP=GNOME
  dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR HOME \
    XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
}

# GNOME's Appearance → Dark or Default, as its settings panel writes it.
gnome_stil() { gsettings set org.gnome.desktop.interface color-scheme "$1"; }

# GNOME's Accessibility → High Contrast: true or false.
gnome_hoher_kontrast() { gsettings set org.gnome.desktop.a11y.interface high-contrast "$1"; }

_portal_lies() {  # $1: method, $2: namespace, $3: key; the answer in $tmp/portal
  gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method "org.freedesktop.portal.Settings.$1" "$2" "$3" >"$tmp/portal" 2>&1
}

_portal_farbschema() {
  _portal_lies Read org.freedesktop.appearance color-scheme
  [[ $(cat "$tmp/portal") == "(<<uint32 $1>>,)" ]]
}

# Waits until the desktop portal tells the given color-scheme number (1 dark, 0 default).
portal_sagt() {
  warte_bis 60 _portal_farbschema "$1" ||
    fail "the desktop portal does not tell color-scheme $1 (last answer: '$(cat "$tmp/portal")')"
}

# The contrast where the portal keeps it: org.freedesktop.appearance contrast from
# xdg-desktop-portal 1.17 on; an older one (Debian 12's) answers NotFound there and hands out
# GNOME's own key.
_portal_kontrast() {
  local zahl=$1 wahr=false
  ((zahl == 1)) && wahr=true
  if _portal_lies Read org.freedesktop.appearance contrast; then
    [[ $(cat "$tmp/portal") == "(<<uint32 $zahl>>,)" ]]
  else
    grep -q NotFound "$tmp/portal" || return 1
    _portal_lies Read org.gnome.desktop.a11y.interface high-contrast &&
      [[ $(cat "$tmp/portal") == "(<<$wahr>>,)" ]]
  fi
}

# Waits until the desktop portal tells high contrast on (1) or off (0).
portal_sagt_kontrast() {
  warte_bis 60 _portal_kontrast "$1" ||
    fail "the desktop portal does not tell contrast $1 (last answer: '$(cat "$tmp/portal")')"
}

# On GNOME Qt tries its GTK theme first wherever that is installed, whatever
# QT_QPA_PLATFORMTHEME names: only a machine without qt6-gtk-platformtheme gets Qt's own GNOME
# theme. The game in $1 (its bin folder) is given such a machine's plugins through a qt.conf
# beside it: every plugin folder of Qt's, the GTK theme left out, and every other path as Qt's
# own.
ohne_gtk_thema() {
  local bin=$1 plugins=$tmp/plugins eigene name wert ordner datei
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
  } >"$bin/qt.conf"
}

# Qt's theme for a GNOME player: gnome (Qt's own GNOME theme, for a machine without
# qt6-gtk-platformtheme; the game in bin folder $2 gets a qt.conf for it) or gnome-gtk (Qt's GTK
# theme).
gnome_qt_thema() {
  if [[ $1 == gnome-gtk ]]; then
    ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
      fail "Qt's GTK platform theme is missing (package qt6-gtk-platformtheme)"
    export QT_QPA_PLATFORMTHEME=gtk3
  else
    ohne_gtk_thema "$2"
  fi
}

# Whether the running game (process $1) has Qt's GTK theme loaded: ja or nein.
gtk_thema_geladen() {
  if grep -q 'platformthemes/libqgtk3\.so' "/proc/$1/maps"; then echo ja; else echo nein; fi
}
