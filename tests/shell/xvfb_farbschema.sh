#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs farbschema_test on an X server of its own in GTK's Adwaita theme, light or dark, named by
# GTK_THEME as a player may name it, through Qt's GTK platform theme, which reports the theme's
# colour scheme (Qt 6.5 and later).
# Usage: xvfb_farbschema.sh <farbschema_test> <hell|dunkel>
set -euo pipefail
test=$1 thema=$2
# shellcheck source=tests/lib/x.sh
source "$(dirname "$0")/../lib/x.sh"

ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
  fail "Qt's GTK platform theme is missing (package qt6-gtk-platformtheme)"
case $thema in
  hell) gtk_thema=Adwaita ;;
  dunkel) gtk_thema=Adwaita:dark ;;
  *) fail "theme hell or dunkel, not '$thema'" ;;
esac

export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

starte_x 1920x1080
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$gtk_thema "$test"
