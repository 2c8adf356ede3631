#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the two About pages, index.html (light) and index_dark.html (dark), from the one text
in about_seite.html.in beside this script and two sets of colours:

    tools/about_seiten_erzeugen.py            # writes into resources/files/ beside this folder
    tools/about_seiten_erzeugen.py OTHER_DIR  # writes elsewhere

The table of tiles shows each group in its colour from model/spielfeld.h. The dark page shows
the tiles as the board does in a dark window: on the window colour of GTK's dark Adwaita theme,
each group colour made readable there by the rule of lesbar_auf in model/lesbare_farbe.cpp.
Standard library only; running the script again gives the same bytes.
"""

import math
import re
import sys
from pathlib import Path
from string import Template

SOURCE = Path(__file__).resolve().parent.parent
TEXT = SOURCE / "tools" / "about_seite.html.in"
GROUP_COLOURS = SOURCE / "model" / "spielfeld.h"
GROUPS = ("Winde", "Drachen", "Zahl", "Bambus", "Sonne", "Blumensteine", "Jahreszeitensteine")

DARK_WINDOW = 0x323232  # the window colour of Adwaita dark, where most dark desktops draw the board
MINIMUM_CONTRAST = 4.5  # WCAG's measure for normal text, as in lesbare_farbe.h

# The colours of each page apart from the tiles; "bilder" picks the path pictures of its look.
LOOKS = {
    "index.html": dict(seite="#fbfaf6", text="#222222", titel="#8a1c2b", verweis="#0b57d0",
                       leise="#555555", steinfeld="#fffdf6", bilder=""),
    "index_dark.html": dict(seite="#1f1f1e", text="#e8e6e1", titel="#f2a65e", verweis="#8ab4f8",
                            leise="#b5b1a8", steinfeld=f"#{DARK_WINDOW:06x}", bilder="_dunkel"),
}


def designed_colours():
    """The group colours as the game defines them, so the pages cannot drift from the board."""
    text = GROUP_COLOURS.read_text(encoding="utf-8")
    found = dict(re.findall(r"constexpr Farbwert (\w+) = 0x([0-9A-Fa-f]{6});", text))
    missing = [g for g in GROUPS if g not in found]
    if missing:
        sys.exit(f"{GROUP_COLOURS}: no colour for {', '.join(missing)}")
    return {g: int(found[g], 16) for g in GROUPS}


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


# ---------------------------------------------------------------------------------------------


def pages():
    """Each page's file name and its text."""
    text = Template(TEXT.read_text(encoding="utf-8"))
    designed = designed_colours()
    tiles = {
        "index.html": designed,
        "index_dark.html": {g: readable_on(c, DARK_WINDOW) for g, c in designed.items()},
    }
    for name, look in LOOKS.items():
        colours = {g: f"#{c:06X}" for g, c in tiles[name].items()}
        yield name, text.substitute(look, **colours)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCE / "resources" / "files"
    out.mkdir(parents=True, exist_ok=True)
    for name, page in pages():
        target = out / name
        target.write_bytes(page.encode("utf-8"))
        print(target)


if __name__ == "__main__":
    main()
