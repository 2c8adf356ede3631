# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# What a Plasma player sets for light or dark (sourced, not run).

# Plasma's colour scheme as its System Settings write it to ~/.config/kdeglobals (under
# $XDG_CONFIG_HOME, else $HOME/.config): BreezeDark, or the light Breeze by any other name.
plasma_farbschema() {
  local name=$1 ordner=${XDG_CONFIG_HOME:-$HOME/.config} fenster text knopf ansicht
  if [[ $name == BreezeDark ]]; then
    fenster=32,35,38 text=252,252,252 knopf=41,44,48 ansicht=20,22,24
  else
    fenster=239,240,241 text=35,38,41 knopf=252,252,252 ansicht=255,255,255
  fi
  mkdir -p "$ordner"
  cat >"$ordner/kdeglobals" <<KDE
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
