#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the two About pages, index.html (light) and index_dark.html (dark), from the one text
in about_seite.html.in beside this script, the version in the file VERSION and two sets of
colours:

    tools/about_seiten_erzeugen.py            # writes into resources/files/ beside this folder
    tools/about_seiten_erzeugen.py OTHER_DIR  # writes elsewhere

The table of tiles shows each group in its colour from model/spielfeld.h. The dark page shows
the tiles as the board does in a dark window: on the window colour of GTK's dark Adwaita theme,
each group colour made readable there by the rule of lesbar_auf in model/lesbare_farbe.cpp
(both sets of colours come from steinfarben.py, which the path pictures use too).
Standard library only; running the script again gives the same bytes.
"""

import sys
from pathlib import Path
from string import Template

sys.dont_write_bytecode = True  # running the tool leaves no __pycache__ in the source tree
from steinfarben import (  # noqa: E402
    DARK_WINDOW, SOURCE, dark_colours, designed_colours, hex_colour)

TEXT = SOURCE / "tools" / "about_seite.html.in"
VERSION = SOURCE / "VERSION"

# The colours of each page apart from the tiles; "bilder" picks the path pictures of its look.
LOOKS = {
    "index.html": dict(seite="#fbfaf6", text="#222222", titel="#8a1c2b", verweis="#0b57d0",
                       leise="#555555", steinfeld="#fffdf6", bilder=""),
    "index_dark.html": dict(seite="#1f1f1e", text="#e8e6e1", titel="#f2a65e", verweis="#8ab4f8",
                            leise="#b5b1a8", steinfeld=f"#{DARK_WINDOW:06x}", bilder="_dunkel"),
}


def version():
    """The game's version, as the file VERSION states it."""
    for line in VERSION.read_text(encoding="utf-8").splitlines():
        if line.startswith("version="):
            return line.removeprefix("version=").strip()
    raise SystemExit(f"{VERSION} names no version")


def pages():
    """Each page's file name and its text."""
    text = Template(TEXT.read_text(encoding="utf-8"))
    tiles = {"index.html": designed_colours(), "index_dark.html": dark_colours()}
    for name, look in LOOKS.items():
        colours = {g: hex_colour(c) for g, c in tiles[name].items()}
        yield name, text.substitute(look, version=version(), **colours)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCE / "resources" / "files"
    out.mkdir(parents=True, exist_ok=True)
    for name, page in pages():
        target = out / name
        target.write_bytes(page.encode("utf-8"))
        print(target)


if __name__ == "__main__":
    main()
