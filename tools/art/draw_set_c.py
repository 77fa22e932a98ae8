# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws glyph set C (assets/glyphs/set_c.png), the shapes that Names draws
around a large letter, from the bitmap file bitmaps/set_c.txt (which says
what each cell is for): cells 0..28 are drawn there, and cell 29, the wipe,
stays black like the Names show area.
"""

import artlib

DRAWN_CELLS = 29


def sheet():
    cells = artlib.read_sheet('set_c', [str(n) for n in range(DRAWN_CELLS)], 8, 8)
    g = artlib.blank(128, 16, artlib.BLACK)
    for n in range(DRAWN_CELLS):
        artlib.paste(g, cells[str(n)].grid, 8 * (n % 16), 8 * (n // 16))
    return g


def main(out):
    artlib.save_grid(sheet(), out, 'glyphs/set_c.png', doubled=True)
