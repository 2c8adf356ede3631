#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The board as a screen reader reads it over AT-SPI, with pyatspi, the library Orca is built on.

Usage: atspi_brett.py PID LISTING

Finds the game of process PID on the accessibility bus and checks, as Orca would hear it: the 144
cells, each named by its tile's kind and then its place; "selected" on the marked tile alone; the
keyboard focus on the cell under the cursor alone, following the arrow keys (sent with xdotool);
a pair removed through the tiles' action, the emptied cells and the counter's new name read back.
Writes a listing of a few cells (name, role, states, actions) to LISTING.
"""

import re
import subprocess
import sys
import time

import pyatspi

# The German names of the 42 kinds, written here anew: a name the game gets wrong fails here.
SUITS = {"Zeichen": 4, "Bambus": 4, "Kreis": 4}
KINDS = {name: 4 for name in ["Ostwind", "Südwind", "Westwind", "Nordwind",
                              "Roter Drache", "Grüner Drache", "Weißer Drache"]}
KINDS.update({f"{suit} {n}": 4 for suit in SUITS for n in range(1, 10)})
FLOWERS = ["Blüte Pflaume", "Blüte Orchidee", "Blüte Bambus", "Blüte Chrysantheme"]
SEASONS = ["Jahreszeit Frühling", "Jahreszeit Sommer", "Jahreszeit Herbst", "Jahreszeit Winter"]
KINDS.update({name: 1 for name in FLOWERS + SEASONS})
NAME = re.compile(r"^(.+), Spalte (\d+), Zeile (\d+)(, ausgewählt)?$")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def poll(condition, seconds):
    """Polls the condition until it gives a true value and returns it, or None after the time."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


def wait_for(what, condition, seconds=30):
    value = poll(condition, seconds)
    if not value:
        fail(f"waited {seconds} s in vain for {what}")
    return value


def game(pid):
    """The game's Qt objects: under GTK's platform theme, GTK registers the process too."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.get_toolkit_name() == "Qt":
            return app
    return None


def descendants(app, role):
    return pyatspi.findAllDescendants(app, lambda o: o is not None and o.getRole() == role)


def cells(app):
    """The cells by place: {(x, y): accessible}, once all 144 are there."""
    found = {}
    for cell in descendants(app, pyatspi.ROLE_TABLE_CELL):
        match = NAME.match(cell.name)
        if match:
            found[(int(match.group(2)), int(match.group(3)))] = cell
    return found if len(found) == 144 else None


def kind(cell):
    return NAME.match(cell.name).group(1)


def counter(app):
    """The counter of the tiles left: the window's status bar."""
    return wait_for("the counter as the window's status bar", lambda: next(
        (s for s in descendants(app, pyatspi.ROLE_STATUS_BAR) if s.name.startswith("Reststeine")),
        None))


def has(cell, state):
    return cell.getState().contains(state)


def places_with(board, state):
    return sorted(place for place, cell in board.items() if has(cell, state))


def actions(cell):
    action = cell.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(cell):
    action = cell.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{cell.name}: no Press action, only {names}")
    action.doAction(names.index("Press"))


def listing(cell):
    states = [pyatspi.stateToString(s) for s in cell.getState().getStates()]
    return f"{cell.name!r}  role={cell.getRoleName()!r}  states={states}  actions={actions(cell)}"


def pairing(a, b):
    return a == b or (a in FLOWERS and b in FLOWERS) or (a in SEASONS and b in SEASONS)


def removable_pair(board):
    """Two tiles that always connect: side by side, or both on one edge of the board."""
    tiles = {p: kind(c) for p, c in board.items() if kind(c) != "leer"}
    for (x, y), k in sorted(tiles.items()):
        for other in [(x + 1, y), (x, y + 1)]:
            if other in tiles and pairing(k, tiles[other]):
                return (x, y), other
    for line in [lambda p: p[1] == 1, lambda p: p[1] == 9, lambda p: p[0] == 1, lambda p: p[0] == 16]:
        on_line = sorted(p for p in tiles if line(p))
        for i, a in enumerate(on_line):
            for b in on_line[i + 1:]:
                if pairing(tiles[a], tiles[b]):
                    return a, b
    return None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def main():
    pid, listing_file = int(sys.argv[1]), sys.argv[2]
    app = wait_for("the game on the accessibility bus", lambda: game(pid))
    board = wait_for("144 cells named by kind and place", lambda: cells(app))

    counts = {}
    for cell in board.values():
        counts[kind(cell)] = counts.get(kind(cell), 0) + 1
        if cell.getRoleName() != "table cell":
            fail(f"{cell.name}: role {cell.getRoleName()}")
    if counts != KINDS:
        wrong = {k: counts.get(k) for k in set(counts) | set(KINDS) if counts.get(k) != KINDS.get(k)}
        fail(f"the kinds on a fresh board: {wrong}")
    if places_with(board, pyatspi.STATE_SELECTED) or places_with(board, pyatspi.STATE_FOCUSED):
        fail("a cell is selected or focused before any play")

    # The keyboard: Tab to the board; the cell under the cursor alone has the focus, and the
    # focus follows the arrow keys.
    for _ in range(12):
        key("Tab")
        if poll(lambda: places_with(board, pyatspi.STATE_FOCUSED), 1):
            break
    wait_for("the focus on cell (1, 1)", lambda: places_with(board, pyatspi.STATE_FOCUSED) == [(1, 1)])
    key("Right")
    key("Down")
    wait_for("the focus on cell (2, 2) alone",
             lambda: places_with(board, pyatspi.STATE_FOCUSED) == [(2, 2)])

    pair = removable_pair(board)
    if pair is None:
        fail("no pair that connects for sure on this board")
    a, b = pair
    count = counter(app)
    if count.name != "Reststeine: 144":
        fail(f"the counter reads {count.name!r}")

    with open(listing_file, "w", encoding="utf-8") as out:
        for place in [(1, 1), (2, 2), a, b]:
            out.write(listing(board[place]) + "\n")
        press(board[a])
        wait_for(f"{a} selected alone", lambda: places_with(board, pyatspi.STATE_SELECTED) == [a])
        if not board[a].name.endswith(", ausgewählt"):
            fail(f"the selected tile's name does not say so: {board[a].name!r}")
        out.write("after the action on the first tile:\n" + listing(board[a]) + "\n")
        press(board[b])
        wait_for("both cells empty",
                 lambda: kind(board[a]) == "leer" and kind(board[b]) == "leer")
        wait_for("the counter's new name", lambda: count.name == "Reststeine: 142")
        if places_with(board, pyatspi.STATE_SELECTED):
            fail("a cell is still selected after the pair went")
        # Empty, not greyed out; and no cell selectable, or Orca says "not selected" on each.
        for place in [a, b]:
            if not has(board[place], pyatspi.STATE_SENSITIVE):
                fail(f"the emptied cell {place} reports itself insensitive (greyed out)")
        if any(has(c, pyatspi.STATE_SELECTABLE) for c in board.values()):
            fail("a cell reports itself selectable")
        out.write("after the action on the second tile:\n")
        for place in [a, b]:
            out.write(listing(board[place]) + "\n")
        out.write(f"counter: {count.name!r}  role={count.getRoleName()!r}\n")
    print(f"AT-SPI: 144 cells by kind and place; pair {a} {b} removed through the action")


if __name__ == "__main__":
    main()
