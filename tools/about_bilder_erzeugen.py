#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the pictures of the About pages: one small board for each shape of path that joins a pair,
and one for a path that needs too many bends. Each comes light (about_NAME.png) and dark
(about_NAME_dunkel.png), for index.html and index_dark.html.

    tools/about_bilder_erzeugen.py            # writes into resources/files/ beside this folder
    tools/about_bilder_erzeugen.py OTHER_DIR  # writes elsewhere

Needs ImageMagick's `convert` and the Symbola font (Debian: imagemagick, fonts-symbola). Before
drawing, every board is checked with a search of its own: the path drawn must run over empty
cells or the frame only, and no path with fewer bends may exist, so the pictures never teach a
wrong rule. The output is deterministic.
"""

import subprocess
import sys
from collections import deque
from pathlib import Path

sys.dont_write_bytecode = True  # running the tool leaves no __pycache__ in the source tree
from steinfarben import DARK_WINDOW, dark_colours, designed_colours, hex_colour  # noqa: E402

SYMBOLA = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"

COLUMNS, ROWS = 6, 4
CELL_W, CELL_H = 34, 44  # the proportion of a tile, 76 : 100
FRAME = 30  # room for the frame around the board, where paths may run too
WIDTH, HEIGHT = COLUMNS * CELL_W + 2 * FRAME, ROWS * CELL_H + 2 * FRAME
GLYPH_SIZE = 40  # pixels; the glyph's own outline is the tile's frame

# The tiles on the little boards: a letter of a board picture, its glyph and its group in the
# game, whose colour it wears. 'A' and 'B' are the pair the path joins.
TILES = {
    "w": (0x1F000, "Winde"),  # east wind
    "k": (0x1F003, "Winde"),  # north wind
    "d": (0x1F004, "Drachen"),  # red dragon
    "g": (0x1F005, "Drachen"),  # green dragon
    "z": (0x1F009, "Zahl"),  # three of characters
    "n": (0x1F00E, "Zahl"),  # eight of characters
    "b": (0x1F013, "Bambus"),  # four of bamboos
    "s": (0x1F01D, "Sonne"),  # five of circles
}

# The colours of each look. The light pictures show the tiles as cream faces in the group
# colours as designed; the dark ones as the board shows them in a dark window, on its window
# colour (the tile cells of the dark page have it too) in the colours made readable there.
THEMES = {
    "": {  # light page
        "board": "#E9E5DA",
        "grid": "#D3CDBE",
        "edge": "#8C8577",
        "face": "#FFFDF6",
        "path": "#D12A1E",
        "pair": "#D12A1E",
        "tiles": designed_colours,
    },
    "_dunkel": {  # dark page
        "board": "#3A3936",
        "grid": "#4C4A45",
        "edge": "#A29B8C",
        "face": hex_colour(DARK_WINDOW),
        "path": "#FF7A66",
        "pair": "#FF7A66",
        "tiles": dark_colours,
    },
}

# Each picture: the board as text (one line per row, '.' an empty cell), the glyphs of the pair,
# the path as its corner points in cell coordinates (the frame is column 0 and 7, row 0 and 5),
# and whether it joins the pair or shows a path the rule refuses.
PICTURES = {
    "gerade": dict(
        board=["wdzb.s",
               ".A..Bk",
               "gnb.w.",
               "s.dk.z"],
        pair=((0x1F014, "Bambus"), (0x1F014, "Bambus")),
        path=[(2, 2), (5, 2)],
        allowed=True),
    "winkel": dict(
        board=["wAzbds",
               "k.bsng",
               "n...Bw",
               "sdgz.b"],
        pair=((0x1F01A, "Sonne"), (0x1F01A, "Sonne")),
        path=[(2, 1), (2, 3), (5, 3)],
        allowed=True),
    "u_rand": dict(
        board=["w.zb.s",
               "kAdnBg",
               "ns..zw",
               "sdgzb."],
        # plum and chrysanthemum
        pair=((0x1F022, "Blumensteine"), (0x1F025, "Blumensteine")),
        path=[(2, 2), (2, 0), (5, 0), (5, 2)],
        allowed=True),
    "u_brett": dict(
        board=["wdzb.s",
               "kAdnBg",
               ".....w",
               "sgbzn."],
        # spring and winter
        pair=((0x1F026, "Jahreszeitensteine"), (0x1F029, "Jahreszeitensteine")),
        path=[(2, 2), (2, 3), (5, 3), (5, 2)],
        allowed=True),
    "z": dict(
        board=["wA.dbs",
               "kn.bsg",
               "nz..Bw",
               "sdgzb."],
        pair=((0x1F005, "Drachen"), (0x1F005, "Drachen")),
        path=[(2, 1), (3, 1), (3, 3), (5, 3)],
        allowed=True),
    "nein": dict(
        board=["wA.dbs",
               "kn...g",
               "nzbzBw",
               "sdgzb."],
        pair=((0x1F000, "Winde"), (0x1F000, "Winde")),
        path=[(2, 1), (3, 1), (3, 2), (5, 2), (5, 3)],
        allowed=False),
}


# ---------------------------------------------------------------------------------------------
# Checking the boards against the rule.


def is_open(board, x, y):
    """The frame is always open; a board cell when it holds no tile."""
    if x in (0, COLUMNS + 1) or y in (0, ROWS + 1):
        return True
    return board[y - 1][x - 1] == "."


def cell_of(board, letter):
    for y, row in enumerate(board, start=1):
        if letter in row:
            return row.index(letter) + 1, y
    raise ValueError(f"no tile {letter}")


def fewest_bends(board, start, goal):
    """Fewest bends of any path from start to goal over open cells, or None."""
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    best = {}
    queue = deque()
    for d in range(4):
        best[(start, d)] = 0
        queue.append((start, d))
    while queue:  # 0-1 search: going on costs nothing, turning costs a bend
        (x, y), d = state = queue.popleft()
        for nd, (dx, dy) in enumerate(steps):
            nx, ny = x + dx, y + dy
            if not (0 <= nx <= COLUMNS + 1 and 0 <= ny <= ROWS + 1):
                continue
            if (nx, ny) != goal and not is_open(board, nx, ny):
                continue
            cost = best[state] + (nd != d and (x, y) != start)
            key = ((nx, ny), nd)
            if cost < best.get(key, 99):
                best[key] = cost
                (queue.appendleft if nd == d else queue.append)(key)
    results = [c for ((cell, _), c) in best.items() if cell == goal]
    return min(results) if results else None


def check(name, picture):
    board, path = picture["board"], picture["path"]
    a, b = cell_of(board, "A"), cell_of(board, "B")
    assert path[0] == a and path[-1] == b, f"{name}: the path must join A and B"
    for (x1, y1), (x2, y2) in zip(path, path[1:]):
        assert x1 == x2 or y1 == y2, f"{name}: segments run straight"
        cells = [(x1, y) for y in range(min(y1, y2), max(y1, y2) + 1)] if x1 == x2 else \
                [(x, y1) for x in range(min(x1, x2), max(x1, x2) + 1)]
        for cell in cells:
            assert cell in (a, b) or is_open(board, *cell), f"{name}: {cell} is not free"
    bends = len(path) - 2
    fewest = fewest_bends(board, a, b)
    assert fewest == bends, f"{name}: drawn with {bends} bends, the board allows {fewest}"
    assert (bends <= 2) == picture["allowed"], f"{name}: allowed means at most two bends"


# ---------------------------------------------------------------------------------------------
# Drawing with ImageMagick.


def centre(x, y):
    return FRAME + (x - 0.5) * CELL_W, FRAME + (y - 0.5) * CELL_H


def point(x, y):
    px, py = centre(x, y)
    if x == 0:
        px = FRAME / 2
    if x == COLUMNS + 1:
        px = WIDTH - FRAME / 2
    if y == 0:
        py = FRAME / 2
    if y == ROWS + 1:
        py = HEIGHT - FRAME / 2
    return px, py


def tile(x, y, code, group, theme):
    left, top = FRAME + (x - 1) * CELL_W, FRAME + (y - 1) * CELL_H
    glyph = chr(code)
    return [
        f"fill '{theme['face']}' stroke none",
        f"roundrectangle {left + 2},{top + 3} {left + CELL_W - 2},{top + CELL_H - 3} 4,4",
        f"fill '{theme['tiles'][group]}'",
        f"text {left + 1},{top + 33} '{glyph}'",
    ]


def drawing(picture, theme):
    board, path = picture["board"], picture["path"]
    right, bottom = FRAME + COLUMNS * CELL_W, FRAME + ROWS * CELL_H
    mvg = [
        "stroke-antialias 1 text-antialias 1",
        f"fill '{theme['board']}' stroke none",
        f"rectangle {FRAME},{FRAME} {right},{bottom}",
        f"stroke '{theme['grid']}' stroke-width 1",
    ]
    mvg += [f"line {FRAME + i * CELL_W},{FRAME} {FRAME + i * CELL_W},{bottom}" for i in range(1, COLUMNS)]
    mvg += [f"line {FRAME},{FRAME + i * CELL_H} {right},{FRAME + i * CELL_H}" for i in range(1, ROWS)]
    mvg += [
        f"fill none stroke '{theme['edge']}' stroke-width 1.5 stroke-dasharray 5 4",
        f"rectangle {FRAME},{FRAME} {right},{bottom}",
        "stroke-dasharray none",
        f"font '{SYMBOLA}' font-size {GLYPH_SIZE}",
    ]
    for y, row in enumerate(board, start=1):
        for x, letter in enumerate(row, start=1):
            if letter in TILES:
                mvg += tile(x, y, *TILES[letter], theme)

    # The path under the pair, so that it leaves each of them from its middle.
    dash = "" if picture["allowed"] else " stroke-dasharray 7 5"
    points = " ".join(f"{px:.1f},{py:.1f}" for px, py in map(lambda p: point(*p), path))
    mvg += [
        f"fill none stroke '{theme['path']}' stroke-width 4 stroke-linecap round "
        f"stroke-linejoin round{dash}",
        f"polyline {points}",
        "stroke-dasharray none",
    ]
    for letter, (code, group) in zip("AB", picture["pair"]):
        x, y = cell_of(board, letter)
        left, top = FRAME + (x - 1) * CELL_W, FRAME + (y - 1) * CELL_H
        mvg += [
            f"fill '{theme['pair']}' stroke none",
            f"roundrectangle {left},{top + 1} {left + CELL_W},{top + CELL_H - 1} 6,6",
        ]
        mvg += tile(x, y, code, group, theme)
    if not picture["allowed"]:
        cx, cy = WIDTH - FRAME / 2, FRAME / 2
        mvg += [
            f"stroke '{theme['path']}' stroke-width 5 stroke-linecap round",
            f"line {cx - 9},{cy - 9} {cx + 9},{cy + 9}",
            f"line {cx - 9},{cy + 9} {cx + 9},{cy - 9}",
        ]
    return "\n".join(mvg) + "\n"


def render(mvg, target):
    subprocess.run(
        ["convert", "-density", "72", "-size", f"{WIDTH}x{HEIGHT}", "xc:none", "-draw", mvg,
         "-strip", "-define", "png:exclude-chunks=date,time", str(target)],
        check=True)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "resources" / "files"
    if not Path(SYMBOLA).exists():
        sys.exit(f"{SYMBOLA} is missing: install fonts-symbola")
    looks = {suffix: dict(theme, tiles={g: hex_colour(c) for g, c in theme["tiles"]().items()})
             for suffix, theme in THEMES.items()}
    for name, picture in PICTURES.items():
        check(name, picture)
        for suffix, look in looks.items():
            target = out / f"about_{name}{suffix}.png"
            render(drawing(picture, look), target)
            print(target)


if __name__ == "__main__":
    main()
