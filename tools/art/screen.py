# SPDX-License-Identifier: GPL-3.0-or-later
"""A mock 320 x 200 screen for previews: draws cells, big characters, texts,
objects and scene maps from the PNGs in assets/ the way the program draws
them, so that an artist can look at a screen before the program runs it."""

import os

import artlib
import draw_font

W, H = 320, 200


class Assets:
    def __init__(self):
        p = artlib.asset_path
        self.set_a = artlib.load_grid(p('glyphs', 'set_a.png'), doubled=True) \
            if os.path.exists(p('glyphs', 'set_a.png')) else None
        self.set_b = artlib.load_grid(p('glyphs', 'set_b.png'), doubled=True) \
            if os.path.exists(p('glyphs', 'set_b.png')) else None
        self.set_c = artlib.load_grid(p('glyphs', 'set_c.png'), doubled=True) \
            if os.path.exists(p('glyphs', 'set_c.png')) else None
        self.font = artlib.load_grid(p('font', 'bigfont.png'), doubled=False)
        self.signs = artlib.load_grid(p('glyphs', 'signs.png'), doubled=False)


class Screen:
    def __init__(self, assets, colour=artlib.BLACK):
        self.a = assets
        self.px = artlib.blank(W, H, colour)

    # 2-bit cells: 8 x 8 source pixels, each drawn two screen pixels wide.
    def cell(self, sheet, n, col, row):
        sx, sy = 8 * (n % 16), 8 * (n // 16)
        for y in range(8):
            for x in range(8):
                v = sheet[sy + y][sx + x]
                self.px[8 * row + y][16 * col + 2 * x] = v
                self.px[8 * row + y][16 * col + 2 * x + 1] = v

    def scene_cell(self, n, col, row):
        if n < 128:
            self.cell(self.a.set_a, n, col, row)
        else:
            self.cell(self.a.set_b, n - 128, col, row)

    def scene(self, cells):
        for r in range(24):
            for c in range(20):
                self.scene_cell(cells[20 * r + c], c, r)

    # 1-bit glyphs, 16 x 8 screen pixels.
    def glyph(self, g, col, row, half=False):
        sx, sy = 16 * (g % 16), 8 * (g // 16)
        x0 = (8 if half else 16) * col
        for y in range(8):
            for x in range(16):
                self.px[8 * row + y][x0 + x] = self.a.font[sy + y][sx + x]

    def big_char(self, ch, col, row, half=False):
        if ch in '+=' and ch in draw_font.SIGNS:
            i = '+='.index(ch)
            for part in range(2):
                x0 = 32 * i + 16 * part
                for y in range(8):
                    for x in range(16):
                        self.px[8 * (row + part) + y][16 * col + x] = self.a.signs[y][x0 + x]
            return
        t = draw_font.SLOTS.get(ch, 0)
        self.glyph(t, col, row, half)
        self.glyph(t + 16, col, row + 1, half)

    def text(self, s, col, row):
        for i, ch in enumerate(s):
            self.big_char(ch, col + i, row)

    def object(self, k, col, row):
        t = 32 * (k // 8) + 2 * (k % 8)
        self.cell(self.a.set_b, t, col, row)
        self.cell(self.a.set_b, t + 1, col + 1, row)
        self.cell(self.a.set_b, t + 16, col, row + 1)
        self.cell(self.a.set_b, t + 17, col + 1, row + 1)

    def set_c(self, n, col, row):
        self.cell(self.a.set_c, n, col, row)

    def fill(self, x0, y0, x1, y1, colour):
        """Fills pixels x0..x1-1, lines y0..y1-1."""
        for y in range(max(0, y0), min(H, y1)):
            for x in range(max(0, x0), min(W, x1)):
                self.px[y][x] = colour

    def save(self, path, preview=None):
        artlib.save_grid(self.px, path, doubled=False)
        if preview:
            artlib.preview(path, preview, 2.5, 3)
