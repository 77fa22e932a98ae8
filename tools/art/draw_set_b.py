# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws glyph set B (assets/glyphs/set_b.png): 32 objects of 2 x 2 cells.

Object k covers the 32 x 16 screen pixels at x = 32 (k % 8), y = 16 (k / 8)
of the sheet (cells 32 (k / 8) + 2 (k % 8), +1, +16, +17).  Objects 0..30
are drawn in the bitmap file bitmaps/set_b.txt; object 31, the eraser, stays
plain white.
"""

import artlib

DRAWN_OBJECTS = 31


def sheet():
    objects = artlib.read_sheet('set_b', [str(k) for k in range(DRAWN_OBJECTS)], 16, 16)
    g = artlib.blank(128, 64, artlib.WHITE)
    for k in range(DRAWN_OBJECTS):
        artlib.paste(g, objects[str(k)].grid, 16 * (k % 8), 16 * (k // 8))
    return g


def main(out):
    artlib.save_grid(sheet(), out, 'glyphs/set_b.png', doubled=True)
