#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes simple placeholder artwork for every source in assets/ that does
not exist yet, so that the data disk can be built before the real artwork
is done. Existing files are never touched. Run: /usr/bin/python3
tools/art/placeholders.py [ASSETS_DIR]"""

import os
import sys

from PIL import Image

PALETTE = [0x00, 0x00, 0x00, 0x55, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0xFF]
BLACK, CYAN, MAGENTA, WHITE = 0, 1, 2, 3

# A small 3 x 5 letter shape for each character the placeholders print,
# five rows of three, "#" set.
SHAPES = {
    "A": ".#. #.# ### #.# #.#", "B": "##. #.# ##. #.# ##.", "C": ".## #.. #.. #.. .##",
    "D": "##. #.# #.# #.# ##.", "E": "### #.. ##. #.. ###", "F": "### #.. ##. #.. #..",
    "G": ".## #.. #.# #.# .##", "H": "#.# #.# ### #.# #.#", "I": "### .#. .#. .#. ###",
    "J": "..# ..# ..# #.# .#.", "K": "#.# #.# ##. #.# #.#", "L": "#.. #.. #.. #.. ###",
    "M": "#.# ### ### #.# #.#", "N": "##. #.# #.# #.# #.#", "O": ".#. #.# #.# #.# .#.",
    "P": "##. #.# ##. #.. #..", "Q": ".#. #.# #.# ##. .##", "R": "##. #.# ##. #.# #.#",
    "S": ".## #.. .#. ..# ##.", "T": "### .#. .#. .#. .#.", "U": "#.# #.# #.# #.# ###",
    "V": "#.# #.# #.# #.# .#.", "W": "#.# #.# ### ### #.#", "X": "#.# #.# .#. #.# #.#",
    "Y": "#.# #.# .#. .#. .#.", "Z": "### ..# .#. #.. ###", "0": "### #.# #.# #.# ###",
    "1": ".#. ##. .#. .#. ###", "2": "##. ..# .#. #.. ###", "3": "##. ..# .#. ..# ##.",
    "4": "#.# #.# ### ..# ..#", "5": "### #.. ##. ..# ##.", "6": ".## #.. ### #.# ###",
    "7": "### ..# .#. .#. .#.", "8": "### #.# ### #.# ###", "9": "### #.# ### ..# ##.",
    "?": "##. ..# .#. ... .#.",
}


def shape_rows(ch):
    return SHAPES[ch].split()


class Canvas:
    """Colour numbers at source size; saved doubled in width or not."""

    def __init__(self, width, height, fill=BLACK):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = c

    def box(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, c)

    def letter(self, ch, x0, y0, sx, sy, c):
        for r, row in enumerate(shape_rows(ch)):
            for k, bit in enumerate(row):
                if bit == "#":
                    self.box(x0 + k * sx, y0 + r * sy, x0 + (k + 1) * sx, y0 + (r + 1) * sy, c)

    def save(self, path, doubled):
        scale = 2 if doubled else 1
        img = Image.new("P", (self.width * scale, self.height))
        img.putpalette(PALETTE)
        img.putdata([c for row in self.px for c in row for _ in range(scale)])
        img.save(path)


def bigfont():
    sheet = Canvas(256, 64)
    table = {}
    for i, ch in enumerate("ABCDEFGHIJKLMNO"):
        table[ch] = 0x01 + i
    for i, ch in enumerate("PQRSTUVWXYZ"):
        table[ch] = 0x20 + i
    for i, ch in enumerate("12345"):
        table[ch] = 0x2B + i
    for i, ch in enumerate("6789"):
        table[ch] = 0x6B + i
    table["0"] = 0x6F
    table["?"] = 0x40
    for ch, top in table.items():
        sheet.letter(ch, 16 * (top % 16) + 2, 8 * (top // 16) + 1, 3, 3, WHITE)
    for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ"):
        top = 0x41 + i if i < 15 else 0x60 + i - 15
        sheet.letter(ch, 16 * (top % 16) + 4, 8 * (top // 16) + 5, 2, 2, WHITE)
    return sheet


def cell_pattern(sheet, n, x0, y0):
    back, fore = n % 4, (n // 4 + 1) % 4
    kind = (n // 16) % 4
    for y in range(8):
        for x in range(8):
            on = [x in (0, 7) or y in (0, 7), (x + y) % 4 < 2, y >= 4, 2 <= x < 6 and 2 <= y < 6][kind]
            sheet.put(x0 + x, y0 + y, fore if on else back)


def set_a():
    sheet = Canvas(128, 64)
    for n in range(128):
        x0, y0 = 8 * (n % 16), 8 * (n // 16)
        if n == 0 or 112 <= n <= 115:
            continue
        if n < 4:
            sheet.box(x0, y0, x0 + 8, y0 + 8, n)
        else:
            cell_pattern(sheet, n, x0, y0)
    return sheet


def signs():
    sheet = Canvas(64, 8)
    plus = Canvas(16, 16)
    plus.box(6, 2, 10, 14, WHITE)
    plus.box(2, 6, 14, 10, WHITE)
    equals = Canvas(16, 16)
    equals.box(2, 3, 14, 6, WHITE)
    equals.box(2, 10, 14, 13, WHITE)
    for i, (sign, half) in enumerate([(plus, 0), (plus, 1), (equals, 0), (equals, 1)]):
        for y in range(8):
            for x in range(16):
                sheet.put(16 * i + x, y, sign.px[8 * half + y][x])
    return sheet


def set_b():
    sheet = Canvas(128, 64)
    for k in range(32):
        x0, y0 = 16 * (k % 8), 16 * (k // 8)
        colour = 1 + k % 3
        kind = (k // 3) % 4
        for y in range(16):
            for x in range(16):
                dx, dy = abs(2 * x - 15), abs(2 * y - 15)
                on = [dx < 12 and dy < 12, dx + dy < 16, dx * dx + dy * dy < 170, dy < 12 and dx < (2 * y - 2) // 2 + 1][kind]
                if on:
                    sheet.put(x0 + x, y0 + y, colour)
    return sheet


def set_c():
    sheet = Canvas(128, 16)
    for n in range(32):
        cell_pattern(sheet, n + 5, 8 * (n % 16), 8 * (n // 16))
    return sheet


def scene(s):
    border = 4 + s
    lines = ["# placeholder scene %02d: a border of cell %02X around black" % (s, border)]
    for row in range(24):
        cells = [border] * 20 if row in (0, 23) else [border] + [0] * 18 + [border]
        lines.append(" ".join("%02X" % c for c in cells))
    return "\n".join(lines) + "\n"


def frames(first, count):
    sheet = Canvas(44 * count, 80, WHITE)
    for m in range(count):
        number = first + m
        x0 = 44 * m
        colour = 1 + number % 2
        width = 12 + 4 * (number % 5)
        sheet.box(x0 + 22 - width // 2, 14, x0 + 22 + width // 2, 66, BLACK)
        sheet.box(x0 + 24 - width // 2, 16, x0 + 20 + width // 2, 64, colour)
        for bar in range(number % 6 + 1):
            sheet.box(x0 + 4, 70 - 3 * bar, x0 + 40, 71 - 3 * bar, BLACK)
    return sheet


def title():
    sheet = Canvas(160, 160)
    sheet.box(0, 20, 150, 140, MAGENTA)
    sheet.box(4, 24, 146, 136, BLACK)
    for i, ch in enumerate("BRAMBLEJOY"):
        sheet.letter(ch, 15 + 12 * i, 60, 3, 8, CYAN if i % 2 else WHITE)
    return sheet


def sources():
    yield "font/bigfont.png", lambda p: bigfont().save(p, False)
    yield "glyphs/set_a.png", lambda p: set_a().save(p, True)
    yield "glyphs/signs.png", lambda p: signs().save(p, False)
    yield "glyphs/set_b.png", lambda p: set_b().save(p, True)
    yield "glyphs/set_c.png", lambda p: set_c().save(p, True)
    for s in range(16):
        yield "scenes/scene%02d.txt" % s, lambda p, s=s: open(p, "w").write(scene(s))
    for k in range(29):
        yield "pictures/set%02d.png" % k, lambda p, k=k: frames(6 * k + 1, 6).save(p, True)
    yield "pictures/letters.png", lambda p: frames(175, 7).save(p, True)
    yield "title.png", lambda p: title().save(p, True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    for name, write in sources():
        path = os.path.join(assets, name)
        if os.path.exists(path):
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write(path)
        print("placeholder:", os.path.relpath(path, assets))


if __name__ == "__main__":
    main()
