#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the game's icon for the desktop's menu, in the sizes of the hicolor icon theme, and writes
them into packaging/icons/ as SIZE.png.

    tools/programmsymbole_erzeugen.py            # writes into packaging/icons/ beside this folder
    tools/programmsymbole_erzeugen.py OTHER_DIR  # writes elsewhere

The icon is the bamboo tile of the win dialog, drawn afresh at every size from the same shapes
rather than scaled from the 128 pixel picture, so the large sizes stay sharp. Below 48 pixels six
thin sticks would blur into a green smear: the small sizes show three sticks, the tiniest two,
running the face's whole height instead. Standard library only; the output is deterministic.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from ressourcen_erzeugen import (Canvas, capsule, rounded_rect, solid,  # noqa: E402
                                 vertical_gradient, write_png)

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
SMALL = 48  # below this size the face shows one row of three sticks
TINY = 24  # and below this, two sticks with a knot in the middle


class Scaled:
    """Draws in the 128 unit square of the win dialog's tile onto a canvas of another size."""

    def __init__(self, size):
        self.canvas = Canvas(size, size)
        self.scale = size / 128
        # The tile with its shadow spans x 16..116 and y 4..126; the icon centres it.
        self.dx, self.dy = -2.0, -1.0

    def rect(self, left, top, right, bottom, radius):
        s = self.scale
        return rounded_rect((left + self.dx) * s, (top + self.dy) * s, (right + self.dx) * s,
                            (bottom + self.dy) * s, radius * s)

    def stick(self, x, top, bottom, radius):
        s = self.scale
        return capsule((x + self.dx) * s, (top + self.dy) * s, (bottom + self.dy) * s, radius * s)

    def gradient(self, top_colour, bottom_colour, y0, y1):
        s = self.scale
        return vertical_gradient(top_colour, bottom_colour, (y0 + self.dy) * s, (y1 + self.dy) * s)

    def fill(self, distance, colour, softness=1.0):
        self.canvas.fill(distance, colour, softness)


def tile(icon):
    """The tile standing on its green back, with its cream face; as in the win dialog."""
    icon.fill(icon.rect(24, 11, 116, 126, 12), solid(0, 0, 0, 0.30),
              softness=max(1.0, 5.0 * icon.scale))
    icon.fill(icon.rect(20, 6, 110, 122, 12),
              icon.gradient((0.16, 0.55, 0.33, 1), (0.08, 0.36, 0.20, 1), 6, 122))
    icon.fill(icon.rect(16, 4, 106, 116, 11), solid(0.64, 0.60, 0.50, 1))
    icon.fill(icon.rect(17.5, 5.5, 104.5, 114.5, 10),
              icon.gradient((1.0, 0.98, 0.92, 1), (0.92, 0.88, 0.76, 1), 5, 115))


def stick(icon, x, top, bottom, width, knots):
    """One bamboo stick: a dark rim, a green body lit left of its middle, and its knots."""
    dark = (0.07, 0.36, 0.16, 1)
    icon.fill(icon.stick(x, top, bottom, width), solid(*dark))
    light_x = (x + icon.dx - 1.5 * width / 5.2) * icon.scale

    def body(px, py):
        light = max(0.0, 1.0 - abs(px - light_x) / (4.0 * width / 5.2 * icon.scale))
        return (0.13 + 0.35 * light, 0.58 + 0.25 * light, 0.26 + 0.25 * light, 1)
    icon.fill(icon.stick(x, top, bottom, width * 0.75), body)
    for knot in knots:
        icon.fill(icon.rect(x - width * 1.08, knot - width * 0.27, x + width * 1.08,
                            knot + width * 0.27, width * 0.27), solid(*dark))


def draw(size):
    icon = Scaled(size)
    tile(icon)
    if size < TINY:
        for x in (44, 78):
            stick(icon, x, 22, 98, 9.0, (60,))
    elif size < SMALL:
        for x in (36, 61, 86):
            stick(icon, x, 22, 98, 8.0, (22, 60, 98))
    else:
        for x in (40, 61, 82):
            for top, bottom in ((19, 53), (67, 101)):
                stick(icon, x, top, bottom, 5.2, (top + 1.0, (top + bottom) / 2, bottom - 1.0))
    return icon.canvas


def main():
    here = Path(__file__).resolve().parent
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "packaging" / "icons"
    target.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        canvas = draw(size)
        write_png(target / f"{size}.png", size, size, canvas.pixels)
    print(f"wrote {len(SIZES)} icons to {target}")


if __name__ == "__main__":
    main()
