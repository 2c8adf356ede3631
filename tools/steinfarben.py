# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The colours of the tile groups, for the tools that draw tiles outside the game: each group's
colour as model/spielfeld.h defines it, and the colour the board gives it on a dark window, by
the rule of lesbar_auf in model/lesbare_farbe.cpp. Standard library only.
"""

import math
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
GROUP_COLOURS = SOURCE / "model" / "spielfeld.h"
GROUPS = ("Winde", "Drachen", "Zahl", "Bambus", "Sonne", "Blumensteine", "Jahreszeitensteine")

DARK_WINDOW = 0x323232  # the window colour of Adwaita dark, where most dark desktops draw the board
MINIMUM_CONTRAST = 4.5  # WCAG's measure for normal text, as in lesbare_farbe.h


def designed_colours():
    """The group colours as the game defines them, so nothing drawn here drifts from the board."""
    text = GROUP_COLOURS.read_text(encoding="utf-8")
    found = dict(re.findall(r"constexpr Farbwert (\w+) = 0x([0-9A-Fa-f]{6});", text))
    missing = [g for g in GROUPS if g not in found]
    if missing:
        sys.exit(f"{GROUP_COLOURS}: no colour for {', '.join(missing)}")
    return {g: int(found[g], 16) for g in GROUPS}


def dark_colours():
    """Each group's colour as the board draws it on the dark window colour."""
    return {g: readable_on(c, DARK_WINDOW) for g, c in designed_colours().items()}


# ---------------------------------------------------------------------------------------------
# The rule of lesbar_auf, step for step as the game computes it, in the same double arithmetic.


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def towards_white(colour, step):
    """Each channel moved step/255 of the way to white, rounded half away from zero (lround)."""
    mixed = 0
    for shift in (16, 8, 0):
        c = colour >> shift & 0xFF
        mixed |= math.floor(c + (255 - c) * step / 255 + 0.5) << shift
    return mixed


def readable_on(colour, background):
    best = colour
    for step in range(256):
        mix = towards_white(colour, step)
        if contrast(mix, background) >= MINIMUM_CONTRAST:
            return mix
        if contrast(mix, background) > contrast(best, background):
            best = mix
    return best


def hex_colour(colour):
    """#RRGGBB, as the pages and the drawings write a colour."""
    return f"#{colour:06X}"
