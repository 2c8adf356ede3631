#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program as a Wayland client of a sway without display hardware with two outputs side
# by side, 1400 × 1100 logical pixels each: the first (the primary screen) at scale 1, the
# second at scale 2. Sway puts every window of the game's app id on the second.
# Sway rather than weston: weston 14 tells a client an output's scale only by wl_output.scale
# (it offers neither wp_fractional_scale_v1 nor wl_surface.preferred_buffer_scale), and Qt 6.8
# then gives the window the scale-2 output as its screen but leaves the window's device pixel
# ratio at 1, so the compositor magnifies it. Sway, like the desktops' compositors, names the
# scale for the surface itself; Qt 6.4 takes it from the output the surface enters.
# Usage: zwei_ausgaben.sh <program> [arguments]
set -euo pipefail
# shellcheck source=tests/lib/wayland.sh
source "$(dirname "$0")/../lib/wayland.sh"
for programm in sway swaymsg; do
  command -v "$programm" >/dev/null || fail "$programm is missing (scripts/deps.sh test)"
done

starte_sway 1400x1100 1 2800x2200 2

QT_QPA_PLATFORM=wayland "$@"
