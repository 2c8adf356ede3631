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
# light as designed.
# Usage: xvfb_desktop.sh <build dir> <gnome|gnome-gtk|plasma> <dunkel|hell|wechsel>
set -euo pipefail
build=$1 desktop=$2 fall=$3

# A session bus of the test's own, as a desktop session has one. The folder goes once the bus
# has ended: the services it started (the portal's document store) write into it until then.
if [[ -z ${TARVELIN_DESKTOP_TMP:-} ]]; then
  tmp=$(mktemp -d)
  rc=0
  TARVELIN_DESKTOP_TMP=$tmp dbus-run-session -- "$0" "$@" || rc=$?
  for _ in $(seq 50); do rm -rf "$tmp" 2>/dev/null && break; sleep 0.1; done
  exit "$rc"
fi

tmp=$TARVELIN_DESKTOP_TMP
xpid="" gpid=""
aufraeumen() {
  if [[ -n $gpid ]]; then kill "$gpid" 2>/dev/null || true; fi
  if [[ -n $xpid ]]; then kill "$xpid" 2>/dev/null || true; fi
}
trap aufraeumen EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -s $tmp/out ]] && sed 's/^/game: /' "$tmp/out" >&2
  exit 1
}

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

# A game tree of its own with the tile font in place, and a home of a player of its own.
mkdir -p "$tmp/bin" "$tmp/Resources/AppFont" "$tmp/heim/.config" "$tmp/run"
chmod 700 "$tmp/run"
cp "$build/bin/tarvelin2" "$tmp/bin/"
cp "$build"/bin/*.so "$tmp/bin/" 2>/dev/null || true
cp -r "$build/Resources/." "$tmp/Resources/"
mv "$tmp/Resources/Symbola.ttf" "$tmp/Resources/AppFont/Symbola.ttf"
export HOME=$tmp/heim XDG_CONFIG_HOME=$tmp/heim/.config XDG_CACHE_HOME=$tmp/heim/.cache
export XDG_DATA_HOME=$tmp/heim/.local/share XDG_RUNTIME_DIR=$tmp/run
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR WAYLAND_DISPLAY GTK_THEME
unset KDE_SESSION_VERSION KDE_FULL_SESSION

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
[[ -s $tmp/display ]] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
DISPLAY=:$(cat "$tmp/display")
export DISPLAY

# --- What the player sets ---------------------------------------------------------------

# GNOME's Appearance → Dark or Default, as its settings panel writes it.
gnome_stil() { gsettings set org.gnome.desktop.interface color-scheme "$1"; }

# Waits until the desktop portal tells the given color-scheme number (1 dark, 0 default).
portal_sagt() {
  local antwort=""
  for _ in $(seq 150); do
    antwort=$(gdbus call --session --dest org.freedesktop.portal.Desktop \
      --object-path /org/freedesktop/portal/desktop \
      --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme \
      2>/dev/null || true)
    [[ $antwort == "(<<uint32 $1>>,)" ]] && return 0
    sleep 0.2
  done
  fail "the desktop portal does not tell color-scheme $1 (last answer: '$antwort')"
}

# Plasma's colour scheme as its System Settings write it to kdeglobals, and the signal Plasma's
# portal sends with it.
plasma_schema() {
  local name=$1 fenster text knopf ansicht
  if [[ $name == BreezeDark ]]; then
    fenster=32,35,38 text=252,252,252 knopf=41,44,48 ansicht=20,22,24
  else
    fenster=239,240,241 text=35,38,41 knopf=252,252,252 ansicht=255,255,255
  fi
  cat >"$XDG_CONFIG_HOME/kdeglobals" <<KDE
[General]
ColorScheme=$name

[Colors:Window]
BackgroundNormal=$fenster
BackgroundAlternate=$knopf
ForegroundNormal=$text

[Colors:Button]
BackgroundNormal=$knopf
ForegroundNormal=$text

[Colors:View]
BackgroundNormal=$ansicht
ForegroundNormal=$text

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=$knopf
ForegroundNormal=$text
KDE
}
plasma_meldet() {  # $1: scheme name, $2: the portal's color-scheme number
  gdbus emit --session --object-path /org/freedesktop/portal/desktop \
    --signal org.freedesktop.portal.Settings.SettingChanged \
    org.kde.kdeglobals.General ColorScheme "<'$1'>" >/dev/null
  gdbus emit --session --object-path /org/freedesktop/portal/desktop \
    --signal org.freedesktop.portal.Settings.SettingChanged \
    org.freedesktop.appearance color-scheme "<uint32 $2>" >/dev/null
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
      # On GNOME Qt takes its GTK theme where that is installed, and its own GNOME theme
      # otherwise: named here, as if qt6-gtk-platformtheme were missing.
      export QT_QPA_PLATFORMTHEME=gnome
    fi
    # The portal's GTK back end is started by the bus and needs the display.
    dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR HOME \
      XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
    if [[ $start_dunkel == yes ]]; then gnome_stil prefer-dark; portal_sagt 1
    else gnome_stil default; portal_sagt 0; fi ;;
  plasma)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6
    if [[ $start_dunkel == yes ]]; then plasma_schema BreezeDark; else plasma_schema BreezeLight; fi ;;
esac

# --- The game and its pictures --------------------------------------------------------------

"$tmp/bin/tarvelin2" >"$tmp/out" 2>&1 &
gpid=$!
titel="^Tarvelin2 - Version Beta "  # the main window; start_test checks its whole title
id=""
for _ in $(seq 150); do
  id=$(xdotool search --onlyvisible --name "$titel" 2>/dev/null | head -n1 || true)
  [[ -n $id ]] && break
  kill -0 "$gpid" 2>/dev/null || fail "the game ended before its window showed"
  sleep 0.1
done
[[ -n $id ]] || fail "no game window"

messen="$build/bin/kontrast_messen"
bild=0
# Takes pictures of the window until it shows the given appearance (dunkel or hell) and the
# same picture twice in a row, then measures it; fails when that does not come within 15 s.
zeigt() {
  local soll=$1 wie=$2 vorher="" jetzt
  for _ in $(seq 60); do
    bild=$((bild + 1))
    jetzt=$tmp/bild$bild.png
    import -window "$id" "$jetzt"
    if [[ -n $vorher ]] && cmp -s <(convert "$vorher" rgb:-) <(convert "$jetzt" rgb:-) &&
      "$messen" "--$soll" "$jetzt" groß >"$tmp/messung" 2>&1; then
      echo "$wie: $soll"
      cat "$tmp/messung"
      return 0
    fi
    vorher=$jetzt
    sleep 0.25
  done
  head -n 20 "$tmp/messung"
  fail "$wie: the window is not $soll"
}

case $fall in
  dunkel) zeigt dunkel "started dark" ;;
  hell) zeigt hell "started light" ;;
  wechsel)
    zeigt hell "started light"
    case $desktop in
      gnome | gnome-gtk) gnome_stil prefer-dark ;;
      plasma) plasma_schema BreezeDark; plasma_meldet BreezeDark 1 ;;
    esac
    zeigt dunkel "switched to dark during the game"
    case $desktop in
      gnome | gnome-gtk) gnome_stil default ;;
      plasma) plasma_schema BreezeLight; plasma_meldet BreezeLight 0 ;;
    esac
    zeigt hell "switched back to light" ;;
esac

xdotool windowfocus --sync "$id" key --clearmodifiers Escape
for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
rc=0
wait "$gpid" || rc=$?
gpid=""
[[ $rc -eq 0 ]] || fail "exit code $rc"
echo "xvfb desktop test passed: $desktop $fall"
