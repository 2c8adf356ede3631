#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Playing the real game with keys only, as a player without a mouse does, on an X server.

Usage: tastatur_spiel.py PID WINDOW spiel KEYCOUNT_FILE
       tastatur_spiel.py PID WINDOW kontrast CURSOR_KONTRAST BAND SHOT_FOLDER RESULT_FILE

The board is read over AT-SPI, as a blind player hears it (atspi_brett.py beside this file);
keys go to the game through xdotool, never a click.

spiel: from the first Tab, one refused pair, a tile selected and released, then every pair of a
plan that clears the board, taken with Space and Return in turn, up to the win dialog, closed
with Return; then the next deal plays on from the cursor. Writes the number of keys pressed.

kontrast: the cursor on a tile of each group, and on a selected tile, each shot once with and
once without the cursor; CURSOR_KONTRAST measures each pair of pictures.
"""

import os
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_brett as brett  # noqa: E402  (beside this file)

keys_pressed = 0


def key(name):
    global keys_pressed
    keys_pressed += 1
    brett.key(name)


def focused(board):
    places = brett.places_with(board, pyatspi.STATE_FOCUSED)
    return places[0] if len(places) == 1 else None


def tab_to_board(board):
    if focused(board):
        return focused(board)
    for _ in range(12):
        key("Tab")
        if brett.poll(lambda: focused(board), 1):
            return focused(board)
    brett.fail("Tab never reached the board")


def go_to(board, target):
    """Arrow keys to the target cell, then waits until the focus is there."""
    x, y = brett.wait_for("the cursor's cell", lambda: focused(board))
    tx, ty = target
    for _ in range(abs(tx - x)):
        key("Right" if tx > x else "Left")
    for _ in range(abs(ty - y)):
        key("Down" if ty > y else "Up")
    brett.wait_for(f"the cursor on {target}", lambda: focused(board) == target)


# The connection rule, written anew: at most three straight segments over empty cells or the
# frame around the board (columns 0 and 17, rows 0 and 10).
def connected(tiles, a, b):
    frontier = {a}
    for _ in range(3):
        reached = set()
        for x0, y0 in frontier:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                x, y = x0 + dx, y0 + dy
                while 0 <= x <= 17 and 0 <= y <= 10:
                    if (x, y) == b:
                        return True
                    if (x, y) in tiles:
                        break
                    reached.add((x, y))
                    x, y = x + dx, y + dy
        frontier = reached
    return False


def plan(tiles):
    """Pairs that clear the board, taken greedily in reading order; None when it gets stuck."""
    tiles = dict(tiles)
    moves = []
    while tiles:
        order = sorted(tiles, key=lambda p: (p[1], p[0]))
        move = next(((a, b) for i, a in enumerate(order) for b in order[i + 1:]
                     if brett.pairing(tiles[a], tiles[b]) and connected(tiles, a, b)), None)
        if move is None:
            return None
        moves.append(move)
        del tiles[move[0]], tiles[move[1]]
    return moves


def tiles_of(board):
    return {p: brett.kind(c) for p, c in board.items() if brett.kind(c) != "leer"}


def focus_button(app, name):
    """Tab until the button has the focus."""
    def has_focus():
        return any(b.name == name and b.getState().contains(pyatspi.STATE_FOCUSED)
                   for b in brett.descendants(app, pyatspi.ROLE_PUSH_BUTTON))
    for _ in range(12):
        key("Tab")
        if brett.poll(has_focus, 1):
            return
    brett.fail(f"Tab never reached {name!r}")


def play(app, board, key_file):
    count = brett.counter(app)
    start = tab_to_board(board)
    if start != (1, 1):
        brett.fail(f"the cursor starts on {start}")
    # A deal the plan clears; otherwise a new one, by keys too.
    moves = plan(tiles_of(board))
    while moves is None:
        focus_button(app, "Neues Spiel")
        key("space")
        board = brett.wait_for("the new deal", lambda: brett.cells(app))
        tab_to_board(board)
        moves = plan(tiles_of(board))
    tiles = tiles_of(board)

    # A refused pair: two tiles that do not pair.
    a = min(tiles)
    b = next(p for p in sorted(tiles) if not brett.pairing(tiles[a], tiles[p]))
    go_to(board, a)
    key("space")
    brett.wait_for(f"{a} selected", lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [a])
    go_to(board, b)
    key("Return")
    brett.wait_for("the refused pair let go",
                   lambda: not brett.places_with(board, pyatspi.STATE_SELECTED))
    # A tile selected and released again.
    key("Return")
    brett.wait_for(f"{b} selected", lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [b])
    key("space")
    brett.wait_for(f"{b} released", lambda: not brett.places_with(board, pyatspi.STATE_SELECTED))
    if count.name != "Reststeine: 144":
        brett.fail(f"the counter reads {count.name!r} before any pair went")

    keys = ["space", "Return"]  # taken in turn
    left = 144
    for n, (a, b) in enumerate(moves):
        go_to(board, a)
        key(keys[0])
        keys.reverse()
        go_to(board, b)
        if n == len(moves) - 1:
            break
        key(keys[0])
        keys.reverse()
        left -= 2
        brett.wait_for(f"Reststeine: {left}", lambda: count.name == f"Reststeine: {left}")

    # The last pair: its key opens the win dialog, which Return closes.
    key(keys[0])
    win = brett.wait_for("the win dialog", lambda: next(
        (d for d in brett.descendants(app, pyatspi.ROLE_DIALOG)
         if d.getState().contains(pyatspi.STATE_SHOWING)), None))
    ok = brett.wait_for("its OK button", lambda: next(
        (b for b in brett.descendants(win, pyatspi.ROLE_PUSH_BUTTON) if b.name == "OK"), None))
    brett.wait_for("the focus on OK", lambda: ok.getState().contains(pyatspi.STATE_FOCUSED))
    key("Return")
    brett.wait_for("the next deal", lambda: count.name == "Reststeine: 144")
    keys_in_game = keys_pressed
    board = brett.wait_for("144 cells", lambda: brett.cells(app))
    if len(tiles_of(board)) != 144:
        brett.fail("the next deal is not full")
    # The focus is back on the board, on the cursor's cell, and play goes on by keys.
    brett.wait_for("the focus back on the board", lambda: focused(board) == b)
    x, y = b
    other = (x - 1, y) if x > 1 else (x + 1, y)
    go_to(board, other)
    key("space")
    brett.wait_for(f"{other} selected on the next deal",
                   lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [other])
    key("space")
    brett.wait_for(f"{other} released", lambda: not brett.places_with(board, pyatspi.STATE_SELECTED))
    with open(key_file, "w", encoding="utf-8") as out:
        out.write(f"{keys_in_game}\n")
    print(f"keyboard game: {len(moves)} pairs, {keys_in_game} keys from the first Tab to the "
          "win dialog's Return")


def picture(window, path, different_from=None):
    """A screenshot of the window once it has settled and, if given, differs from another."""
    def raw(p):
        return subprocess.run(["convert", p, "rgb:-"], check=True, capture_output=True).stdout

    before = raw(different_from) if different_from else None
    previous = None
    for _ in range(100):
        subprocess.run(["import", "-window", window, path], check=True, capture_output=True)
        now = raw(path)
        if now == previous and now != before:
            return path
        previous = now
    brett.fail(f"the window did not settle for {path}")


GROUPS = {"Winde": ("Ostwind", "Südwind", "Westwind", "Nordwind"),
          "Drachen": ("Roter Drache", "Grüner Drache", "Weißer Drache"),
          "Zeichen": tuple(f"Zeichen {n}" for n in range(1, 10)),
          "Bambus": tuple(f"Bambus {n}" for n in range(1, 10)),
          "Kreise": tuple(f"Kreis {n}" for n in range(1, 10)),
          "Blüten": tuple(brett.FLOWERS),
          "Jahreszeiten": tuple(brett.SEASONS)}


def contrast(app, board, window, tool, band, folder, result_file):
    tiles = tiles_of(board)
    cells = []
    for group, names in GROUPS.items():
        cells.append((group, next(p for p in sorted(tiles, key=lambda p: (p[1], p[0]))
                                  if tiles[p] in names)))
    tab_to_board(board)
    results = []
    shots = []
    for group, place in cells:
        go_to(board, place)
        shots.append((group, place, picture(window, f"{folder}/{group}.png",
                                            shots[-1][2] if shots else None)))
    # A selected tile with the cursor on its mark: selected by Space, then the cursor moved on.
    group, place = cells[0]
    go_to(board, place)
    key("space")
    brett.wait_for("the tile selected",
                   lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [place])
    shots.append(("Marke", place, picture(window, f"{folder}/Marke.png", shots[-1][2])))
    x, y = place
    go_to(board, (x + 1, y) if x < 16 else (x - 1, y))
    shots.append(("weg", None, picture(window, f"{folder}/weg.png", shots[-1][2])))
    for (group, place, with_cursor), (_, _, without) in zip(shots, shots[1:]):
        x, y, w, h = board[place].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        out = subprocess.run([tool, with_cursor, without, str(x), str(y), str(w), str(h), band],
                             capture_output=True, text=True)
        value = out.stdout.strip()
        results.append((group, place, value, out.returncode))
    with open(result_file, "w", encoding="utf-8") as out:
        for group, place, value, rc in results:
            out.write(f"{group} {place}: {value}{'' if rc == 0 else '  TOO LOW'}\n")
    key("space")  # leave the board as it was: nothing selected
    lowest = min(results, key=lambda r: float(r[2]) if r[2] else 0)
    print(f"cursor contrast: lowest {lowest[2]} : 1 ({lowest[0]})")
    if any(rc != 0 for *_, rc in results):
        brett.fail("the cursor does not read everywhere: " + open(result_file).read())


def main():
    pid, window, mode = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    app = brett.wait_for("the game on the accessibility bus", lambda: brett.game(pid))
    board = brett.wait_for("144 cells named by kind and place", lambda: brett.cells(app))
    if mode == "spiel":
        play(app, board, sys.argv[4])
    else:
        contrast(app, board, window, *sys.argv[4:8])


if __name__ == "__main__":
    main()
