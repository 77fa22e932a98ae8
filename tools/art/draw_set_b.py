# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws glyph set B (assets/glyphs/set_b.png): 32 objects of 2 x 2 cells.

Object k covers the 32 x 16 screen pixels at x = 32 (k % 8), y = 16 (k / 8)
of the sheet (cells 32 (k / 8) + 2 (k % 8), +1, +16, +17).  The drawings are
in set_b_objects.py.
"""

import artlib
import set_b_objects


def sheet():
    g = artlib.blank(128, 64, artlib.WHITE)
    for k in range(32):
        obj = artlib.parse(set_b_objects.OBJECTS[k], width=16, height=16)
        artlib.paste(g, obj, 16 * (k % 8), 16 * (k // 8))
    return g


def main(out):
    artlib.save_grid(sheet(), out, 'glyphs/set_b.png', doubled=True)
