#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A short game by keys with Orca, the screen reader, judged by what Orca speaks.

Usage: orca_spiel.py PID ORCA_VERSION SPOKEN VOICE TRANSCRIPT

SPOKEN is the file that speech-dispatcher's one voice, the program VOICE, writes each utterance
into as it begins and as it ends; TRANSCRIPT gets, step by step, what Orca said, and what of it
was cut short. The board is read over AT-SPI (atspi_brett.py) only to know where
the tiles lie; keys go to the game through xdotool, as a player's keys do.

The steps: Tab onto the board, arrows, an arrow at the edge, a tile selected (Where Am I on it)
and released, a refused pair, a removed pair, Orca's status bar command on the counter, the About
window opened and closed again; then all pairs but the last are taken through the tiles'
accessible action, the last pair by keys to the win dialog, which Return closes, and the next
deal's cursor cell.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_brett as brett  # noqa: E402  (beside this file)
import tastatur_spiel as tasten  # noqa: E402

PLACE = re.compile(r"Spalte (\d+), Zeile (\d+)")
WIN_TEXT = "Herzlichen Glückwunsch"
HINT = "Pfeiltasten bewegen den Cursor, Leertaste oder Eingabetaste nimmt den Stein"
# Orca works through the events of many moves at its own pace, the more so beside a game built
# with the sanitizers on a busy machine.
PATIENCE = 90


class Speech:
    """What Orca has said, utterance by utterance, since a mark: each as (text, whole), whole when
    the voice spoke it to its end (tests/lib/orca.sh writes "+ PID TEXT" as an utterance begins
    and "= PID" when it ends; an utterance that Orca cut short has no end)."""

    def __init__(self, path, voice):
        self.path = path
        self.voice = voice.encode()
        self.start = 0

    def utterances(self):
        said = []
        with open(self.path, encoding="utf-8", errors="replace") as spoken:
            for line in spoken:
                mark, _, rest = line.rstrip("\n").partition(" ")
                if mark == "+":
                    said.append([rest.partition(" ")[2], False])  # "PID TEXT"
                elif mark == "=" and said:
                    said[-1][1] = True
        return [tuple(u) for u in said]

    def mark(self):
        self.start = len(self.utterances())

    def since_mark(self):
        return self.utterances()[self.start:]

    def heard_since_mark(self):
        """The utterances spoken to their end."""
        return [text for text, whole in self.since_mark() if whole]

    def speaking(self):
        """Whether the voice is speaking now."""
        for pid in os.listdir("/proc"):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    if self.voice in cmdline.read().split(b"\0")[:2]:  # the voice's shell
                        return True
            except OSError:
                continue
        return False

    def settled(self, quiet=1.5, seconds=60):
        """Waits until the voice has been silent for a while: the end of a step's speech."""
        end = time.monotonic() + seconds
        size, since = -1, time.monotonic()
        while time.monotonic() < end:
            now = os.path.getsize(self.path)
            if now != size or self.speaking():
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.1)
        brett.fail(f"Orca did not fall silent within {seconds} s")


def words(line):
    """An utterance without the full stop Orca may add."""
    return line.strip().rstrip(".").strip()


class Orca:
    def __init__(self, version, spoken, voice, transcript):
        self.version = version
        self.speech = Speech(spoken, voice)
        self.transcript = transcript
        self.steps = []
        self.hints = 0  # how often the hint was said, in all steps

    def step(self, name, keys, expect, forbid=(), place=None, after=None, twice_allowed=False):
        """Presses the keys and checks what Orca says for them.

        expect: texts each of which must be spoken; forbid: texts none of which may be; place: the
        one cell, (x, y), that may be spoken of (no other, and nothing twice); after: a condition
        on the game to wait for before the speech is judged.
        """
        self.speech.settled()
        self.speech.mark()
        for k in keys:
            press(k, self.version)
        if after:
            brett.wait_for(f"{name}: the game", after, PATIENCE)
        # Each expected text spoken to its end: what a player hears of the start only is lost.
        brett.wait_for(f"{name}: Orca saying {expect} to the end", lambda: all(
            any(e in line for line in self.speech.heard_since_mark()) for e in expect), PATIENCE)
        self.speech.settled()
        heard = self.speech.since_mark()
        self.steps.append((name, heard))
        self.write()
        said = [words(line) for line, _ in heard if words(line) and not is_key_echo(line)]
        for text in forbid:
            if any(text in line for line in said):
                brett.fail(f"{name}: Orca said {text!r}: {heard}")
        repeated = {line for line in said if said.count(line) > 1}
        repeated |= {e for e in expect if sum(line.count(e) for line in said) > 1}
        # The hint is said once in the whole game; Orca 48 and later read a description twice.
        self.hints += sum(line.count(HINT) for line in said)
        if self.hints > 1:
            repeated.add(HINT)
        if repeated and not twice_allowed:
            brett.fail(f"{name}: said twice: {sorted(repeated)}: {heard}")
        places = {(int(x), int(y)) for line in said for x, y in PLACE.findall(line)}
        if places - {place}:
            brett.fail(f"{name}: Orca spoke of other cells {sorted(places - {place})}: {heard}")
        return said

    def move(self, board, place):
        """The cursor to the cell by arrows, until Orca has spoken it: then Orca's focus is there
        too, also when it is still busy with what came before."""
        self.speech.mark()
        if tasten.focused(board) == place:
            return
        tasten.go_to(board, place)
        brett.wait_for(f"Orca speaking of {place}", lambda: any(
            f"Spalte {place[0]}, Zeile {place[1]}" in line for line, _ in self.speech.since_mark()),
            PATIENCE)

    def write(self):
        with open(self.transcript, "w", encoding="utf-8") as out:
            for name, heard in self.steps:
                out.write(f"{name}\n")
                for line, whole in heard:
                    out.write(f"    {line!r}{'' if whole else '  (cut short)'}\n")


# Orca echoes a pressed key by its name and a blank; what the game has it say ends otherwise.
def is_key_echo(line):
    return line.endswith(" ") and len(line.split()) == 1


_keycodes = {}


def keycode(name):
    """The X key that gives the key's symbol unshifted (from 10 on: xdotool takes a smaller
    number for a digit)."""
    if not _keycodes:
        table = subprocess.run(["xmodmap", "-pke"], check=True, capture_output=True, text=True)
        for line in table.stdout.splitlines():
            code, _, symbols = line.partition("=")
            if symbols.split():
                _keycodes.setdefault(symbols.split()[0], code.split()[1])
    return _keycodes[name]


def press(name, version):
    if re.fullmatch(r"F\d+", name):
        # Asked for the symbol of a function key beside Orca 51, xdotool presses Alt with it.
        subprocess.run(["xdotool", "key", keycode(name)], check=True)
    elif name != "statusleiste":
        subprocess.run(["xdotool", "key", name], check=True)
    elif int(version.split(".")[0]) < 51:
        # Orca's status bar command: Orca's key (Insert) with the keypad's Enter, twice.
        subprocess.run(["xdotool", "keydown", "Insert", "key", "KP_Enter", "key", "KP_Enter",
                        "keyup", "Insert"], check=True)
    else:
        # Orca 51 gets its own key by a grab that it is not given on this X server; the same
        # command comes over its D-Bus service.
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.gnome.Orca1.Service",
                        "--object-path", "/org/gnome/Orca1/Service/WhereAmIPresenter",
                        "--method", "org.gnome.Orca1.WhereAmIPresenter.PresentStatusBar", "true"],
                       check=True, capture_output=True)


def main():
    pid, version, spoken, voice, transcript = int(sys.argv[1]), *sys.argv[2:6]
    app = brett.wait_for("the game on the accessibility bus", lambda: brett.game(pid))
    board = brett.wait_for("144 cells named by kind and place", lambda: brett.cells(app))
    count = brett.counter(app)
    orca = Orca(version, spoken, voice, transcript)

    focused = tasten.focused

    def name(place):
        return board[place].name

    # Tab onto the board, from the control before it: the cell under the cursor, and the first
    # time how to play, once.
    sound = next(c for c in brett.descendants(app, pyatspi.ROLE_CHECK_BOX))
    for _ in range(12):
        if sound.getState().contains(pyatspi.STATE_FOCUSED):
            break
        tasten.key("Tab")
        brett.poll(lambda: sound.getState().contains(pyatspi.STATE_FOCUSED), 1)
    orca.step("Tab auf das Brett", ["Tab"], [name((1, 1)), HINT], place=(1, 1),
              forbid=["nicht ausgewählt"], after=lambda: focused(board) == (1, 1))

    for key_name, place in [("Right", (2, 1)), ("Down", (2, 2)), ("Left", (1, 2))]:
        orca.step(f"Pfeil {key_name}", [key_name], [name(place)], place=place,
                  forbid=["nicht ausgewählt", "ausgegraut"],
                  after=lambda place=place: focused(board) == place)
    orca.step("Pfeil Left am Rand", ["Left"], ["Rand"], place=(1, 2))

    # A deal that the plan clears; otherwise a new one, and back to the board.
    moves = tasten.plan(tasten.tiles_of(board))
    while moves is None:
        tasten.focus_button(app, "Neues Spiel")
        tasten.key("space")
        board = brett.wait_for("the new deal", lambda: brett.cells(app))
        moves = tasten.plan(tasten.tiles_of(board))
        tasten.tab_to_board(board)
    tiles = tasten.tiles_of(board)
    first, second = moves[0]
    # Selected and released with Space; Where Am I on the selected tile.
    tile = first
    orca.move(board, tile)
    orca.step("Leertaste: gewählt", ["space"], ["ausgewählt"], forbid=["nicht ausgewählt"],
              place=tile,
              after=lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [tile])
    # Orca 48's Where Am I speaks any table cell twice, once as if it were its own column header
    # (fixed in Orca 51).
    orca.step("Wo bin ich, gewählt", ["KP_Enter"], [name(tile), "ausgewählt"], place=tile,
              twice_allowed=version.startswith("48."))
    orca.step("Leertaste: freigegeben", ["space"], ["nicht ausgewählt"], place=tile,
              after=lambda: not brett.places_with(board, pyatspi.STATE_SELECTED))

    # A refused pair: selected with Return, the other tile taken with Space.
    other = next(p for p in sorted(tiles) if not brett.pairing(tiles[tile], tiles[p]))
    orca.step("Eingabetaste: gewählt", ["Return"], ["ausgewählt"], forbid=["nicht ausgewählt"],
              place=tile,
              after=lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [tile])
    orca.move(board, other)
    orca.step("Paar abgelehnt", ["space"], ["Paar abgelehnt"], forbid=["ausgewählt"],
              place=other, after=lambda: not brett.places_with(board, pyatspi.STATE_SELECTED))

    # A removed pair: the plan's first.
    orca.move(board, first)
    orca.step("Paar: erster Stein", ["space"], ["ausgewählt"], place=first,
              after=lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [first])
    orca.move(board, second)
    orca.step("Paar entfernt", ["Return"], ["Paar entfernt, Reststeine: 142"],
              forbid=["ausgewählt", "ausgegraut"], place=second,
              after=lambda: count.name == "Reststeine: 142")
    # The emptied cell, left and reached again: empty, not greyed out.
    x, y = second
    back = "Right" if x > 1 else "Left"
    orca.move(board, (x - 1, y) if x > 1 else (x + 1, y))
    orca.step("Pfeil auf die leere Zelle", [back], [f"leer, Spalte {x}, Zeile {y}"], place=second,
              forbid=["ausgegraut", "nicht ausgewählt"], after=lambda: focused(board) == second)
    orca.step("Statusleiste", ["statusleiste"], ["Reststeine: 142"])

    # Back from a dialog: the About window by the menu bar's first entry, closed with Escape.
    def about_open():
        return any(w.getState().contains(pyatspi.STATE_ACTIVE) and not w.name.startswith("Tarvelin2")
                   for w in app if w is not None)
    # One key at a time, each once Orca has spoken: a screen reader holds each key until it has
    # looked at it, and keys sent together may reach the game in another order.
    orca.step("Menüleiste", ["F10"], ["File"])
    orca.step("Menü zu", ["Escape"], [])
    orca.step("Über Tarvelin2", ["Left"], ["Über Tarvelin2"])
    orca.step("Über-Fenster", ["Return"], [], after=about_open)
    orca.step("zurück vom Über-Fenster", ["Escape"], [name(second)], place=second,
              after=lambda: not about_open() and focused(board) == second)

    # All but the last pair through the tiles' action, as a screen reader's command would.
    left = 142
    for a, b in moves[1:-1]:
        brett.press(board[a])
        brett.wait_for(f"{a} selected", lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [a])
        brett.press(board[b])
        left -= 2
        brett.wait_for(f"Reststeine: {left}", lambda: count.name == f"Reststeine: {left}")

    # The last pair by keys, to the win dialog.
    a, b = moves[-1]
    orca.move(board, a)
    orca.step("letztes Paar: erster Stein", ["Return"], ["ausgewählt"], place=a,
              after=lambda: brett.places_with(board, pyatspi.STATE_SELECTED) == [a])
    orca.move(board, b)
    orca.step("Gewonnen", ["space"], ["Paar entfernt, Reststeine: 0", WIN_TEXT],
              forbid=["ausgegraut"], place=b,
              after=lambda: any(d.getState().contains(pyatspi.STATE_SHOWING)
                                for d in brett.descendants(app, pyatspi.ROLE_DIALOG)))
    # Return closes it; the next deal's cell under the cursor is spoken.
    said = orca.step("nach dem Dialog", ["Return"], [f"Spalte {b[0]}, Zeile {b[1]}"], place=b,
                     after=lambda: count.name == "Reststeine: 144" and focused(board) == b)
    if not any(name(b) in line for line in said):
        brett.fail(f"after the dialog Orca did not speak the cursor's cell {name(b)!r}: {said}")
    print(f"Orca: {len(orca.steps)} steps heard as expected; {len(moves)} pairs")


if __name__ == "__main__":
    main()
