#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the game's own sounds and pictures and writes them into resources/files/.

Everything is synthesised or drawn here from first principles (sine partials, signed-distance
shapes), with the standard library only, so the files can be made again on any machine:

    tools/ressourcen_erzeugen.py            # writes into resources/files/ beside this folder
    tools/ressourcen_erzeugen.py OTHER_DIR  # writes elsewhere

The output is deterministic: running the script again gives the same bytes.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

RATE = 44100


# ---------------------------------------------------------------------------------------------
# AIFF: 16-bit big-endian PCM, mono.


def extended80(value):
    """The IEEE 754 80-bit extended number AIFF uses for the sample rate."""
    mantissa, exponent = math.frexp(value)  # value = mantissa * 2**exponent, 0.5 <= mantissa < 1
    return struct.pack(">HQ", 16383 + exponent - 1, int(mantissa * (1 << 64)))


def write_aiff(path, samples):
    frames = b"".join(struct.pack(">h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    comm = struct.pack(">hLh", 1, len(samples), 16) + extended80(RATE)
    ssnd = struct.pack(">LL", 0, 0) + frames
    body = b"AIFF"
    body += b"COMM" + struct.pack(">L", len(comm)) + comm
    body += b"SSND" + struct.pack(">L", len(ssnd)) + ssnd
    Path(path).write_bytes(b"FORM" + struct.pack(">L", len(body)) + body)


def normalised(samples, peak):
    loudest = max(abs(s) for s in samples)
    return [s * peak / loudest for s in samples]


def faded_out(samples, seconds):
    """Brings the end down to silence so the sound never stops with a click."""
    n = int(seconds * RATE)
    out = list(samples)
    for i in range(n):
        out[len(out) - n + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
    return out


def tone(frequency, seconds, partials, attack, decay, glide=0.0, vibrato=0.0):
    """One note: partials are (ratio, amplitude, extra decay per second); the envelope rises over
    `attack` seconds and falls exponentially with rate `decay`; `glide` bends the pitch down by
    that fraction over the note, `vibrato` is a 5.5 Hz wobble of that relative depth."""
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = frequency * (1.0 - glide * t / seconds)
        f *= 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t) * min(1.0, t / 0.15)
        phase += 2 * math.pi * f / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        out.append(envelope * sum(a * math.exp(-d * t) * math.sin(r * phase)
                                  for r, a, d in partials))
    return out


def mixed(length_seconds, parts):
    """Lays notes, each (start in seconds, samples), onto one track."""
    track = [0.0] * int(length_seconds * RATE)
    for start, samples in parts:
        offset = int(start * RATE)
        for i, s in enumerate(samples[: len(track) - offset]):
            track[offset + i] += s
    return track


def basso():
    """A short low 'bonk' that says no: a hollow, slightly sagging tone around G2."""
    hollow = [(1, 1.0, 0.0), (2, 0.35, 4.0), (3, 0.45, 6.0), (5, 0.2, 10.0)]
    return faded_out(normalised(tone(98.0, 0.42, hollow, 0.006, 6.0, glide=0.06), 0.8), 0.06)


def glass():
    """A bright glassy chime: a high note with bell-like, quickly fading overtones."""
    bell = [(1, 1.0, 0.0), (2.76, 0.45, 9.0), (5.40, 0.25, 16.0), (8.93, 0.12, 25.0)]
    return faded_out(normalised(tone(1568.0, 0.32, bell, 0.002, 11.0), 0.75), 0.04)


def fanfare():
    """A cheerful brass call rising to a held top note over a major chord: ta-ta-ta-taa, ta-taaa."""
    brass = [(n, 1.0 / n, 0.5 * n) for n in range(1, 9)]

    def note(name, seconds, vibrato=0.0):
        semitones = {"G4": -2, "C5": 3, "E5": 7, "G5": 10, "C6": 15}[name]
        frequency = 440.0 * 2 ** (semitones / 12)
        return faded_out(tone(frequency, seconds, brass, 0.015, 1.2, vibrato=vibrato), 0.03)

    parts = [(0.00, note("G4", 0.12)), (0.13, note("C5", 0.12)), (0.26, note("E5", 0.12)),
             (0.39, note("G5", 0.30)), (0.70, note("E5", 0.13)),
             (0.84, note("G5", 0.70, vibrato=0.006)), (0.84, note("C5", 0.70)),
             (0.84, note("E5", 0.70))]
    return faded_out(normalised(mixed(1.56, parts), 0.8), 0.12)


# ---------------------------------------------------------------------------------------------
# PNG: 8-bit RGBA, drawn as layers of antialiased signed-distance shapes.


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples with components from 0 to 1."""
    raw = b"".join(
        b"\x00" + bytes(round(255 * max(0.0, min(1.0, c))) for px in row for c in px)
        for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">L", len(data)) + kind + data
                + struct.pack(">L", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">LLBBBBB", width, height, 8, 6, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def rounded_rect(left, top, right, bottom, radius):
    """Signed distance (pixels, negative inside) to a rounded rectangle."""
    cx, cy = (left + right) / 2, (top + bottom) / 2
    hx, hy = (right - left) / 2 - radius, (bottom - top) / 2 - radius

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return distance


def capsule(x, top, bottom, radius):
    """Signed distance to a vertical stick with round ends."""
    def distance(px, py):
        return math.hypot(px - x, py - max(top, min(bottom, py))) - radius
    return distance


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def fill(self, distance, colour, softness=1.0):
        """Paints the shape over what is there; colour is a function of (x, y) giving (r, g, b, a).
        Coverage comes from the distance at the pixel centre, which antialiases every edge."""
        for y in range(self.height):
            row = self.pixels[y]
            for x in range(self.width):
                cx, cy = x + 0.5, y + 0.5
                coverage = max(0.0, min(1.0, 0.5 - distance(cx, cy) / softness))
                if coverage > 0.0:
                    row[x] = over(colour(cx, cy), coverage, row[x])


def over(colour, coverage, below):
    r, g, b, a = colour
    a *= coverage
    out_a = a + below[3] * (1 - a)
    if out_a == 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = [(c * a + d * below[3] * (1 - a)) / out_a for c, d in zip((r, g, b), below[:3])]
    return (*mix, out_a)


def solid(r, g, b, a=1.0):
    return lambda x, y: (r, g, b, a)


def vertical_gradient(top, bottom, y0, y1):
    def colour(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(p + (q - p) * t for p, q in zip(top, bottom))
    return colour


def grau():
    """The selection mark behind a 76 x 100 tile glyph: a soft grey card with rounded corners.
    Smooth shading and no thin lines, so it looks the same when scaled to the smaller tiles."""
    canvas = Canvas(76, 100)
    canvas.fill(rounded_rect(0, 0, 76, 100, 9),
                vertical_gradient((0.78, 0.78, 0.79, 1), (0.62, 0.62, 0.64, 1), 0, 100))
    canvas.fill(rounded_rect(3, 3, 73, 97, 7),
                vertical_gradient((0.84, 0.84, 0.85, 1), (0.69, 0.69, 0.71, 1), 0, 100),
                softness=3.0)
    return canvas


def transparent():
    return Canvas(76, 100)


def bamboo_stick(canvas, x, top, bottom):
    """One bamboo stick: a dark rim, a shaded green body and three knots."""
    dark = (0.07, 0.36, 0.16, 1)
    canvas.fill(capsule(x, top, bottom, 5.2), solid(*dark))

    def body(px, py):
        light = max(0.0, 1.0 - abs(px - (x - 1.5)) / 4.0)  # a highlight left of the middle
        return (0.13 + 0.35 * light, 0.58 + 0.25 * light, 0.26 + 0.25 * light, 1)
    canvas.fill(capsule(x, top, bottom, 3.9), body)
    for knot in (top + 1.0, (top + bottom) / 2, bottom - 1.0):
        canvas.fill(rounded_rect(x - 5.6, knot - 1.4, x + 5.6, knot + 1.4, 1.4), solid(*dark))


def bamboo_tile_128():
    """A Mahjong tile standing on its green back, face showing six bamboo sticks in two rows."""
    canvas = Canvas(128, 128)
    canvas.fill(rounded_rect(24, 11, 116, 126, 12), solid(0, 0, 0, 0.30), softness=5.0)  # shadow
    canvas.fill(rounded_rect(20, 6, 110, 122, 12),
                vertical_gradient((0.16, 0.55, 0.33, 1), (0.08, 0.36, 0.20, 1), 6, 122))
    canvas.fill(rounded_rect(16, 4, 106, 116, 11), solid(0.64, 0.60, 0.50, 1))  # the face's rim
    canvas.fill(rounded_rect(17.5, 5.5, 104.5, 114.5, 10),
                vertical_gradient((1.0, 0.98, 0.92, 1), (0.92, 0.88, 0.76, 1), 5, 115))
    for x in (40, 61, 82):
        bamboo_stick(canvas, x, 19, 53)
        bamboo_stick(canvas, x, 67, 101)
    return canvas


def main():
    here = Path(__file__).resolve().parent
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "resources" / "files"
    target.mkdir(parents=True, exist_ok=True)
    write_aiff(target / "Basso.aiff", basso())
    write_aiff(target / "Glass.aiff", glass())
    write_aiff(target / "Fanfare.aif", fanfare())  # three letters: the game asks for this name
    for name, draw in (("Grau", grau), ("transparent", transparent),
                       ("Bamboo_tile_128", bamboo_tile_128)):
        canvas = draw()
        write_png(target / f"{name}.png", canvas.width, canvas.height, canvas.pixels)
    print(f"wrote 3 sounds and 3 pictures to {target}")


if __name__ == "__main__":
    main()
