# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws glyph set A (assets/glyphs/set_a.png), the backdrop cells.

The cells are, in this order: the four plain fills, the drawings of the
bitmap file bitmaps/set_a.txt, and the palette strip of the Draw screen,
which is built here from its geometry because its boxes must sit exactly
around the fill seeds.  Cells 112..115 stay black: the disk tool puts the
plus and equals signs there.
"""

import artlib

RESERVED = (112, 113, 114, 115)
PLAIN_FILLS = (('black', artlib.BLACK), ('cyan', artlib.CYAN), ('magenta', artlib.MAGENTA),
               ('white', artlib.WHITE))

# --- the Draw palette strip, rows 0..2 (lines 0..23) ----------------------
# Twelve boxes, one per palette entry, centred on the fill seeds at source
# x = 20 + 12e (screen x 40 + 24e) on line 14.  Lines 0..2 stay black for
# the marker triangle above the chosen box; line 23 is black, closing the
# canvas that starts on line 24.  Between the boxes lies a cyan tray.
PALETTE_SEEDS = [20 + 12 * e for e in range(12)]
BOX_HALF = 5          # outline at seed - 5 and seed + 5, white inside
BOX_TOP, BOX_BOTTOM = 4, 21   # outline lines; white on lines 5..20


def palette_strip():
    g = artlib.blank(160, 24, artlib.CYAN)
    for y in (0, 1, 2, 23):
        g[y] = [artlib.BLACK] * 160
    for s in PALETTE_SEEDS:
        for y in range(BOX_TOP, BOX_BOTTOM + 1):
            for x in range(s - BOX_HALF, s + BOX_HALF + 1):
                edge = y in (BOX_TOP, BOX_BOTTOM) or x in (s - BOX_HALF, s + BOX_HALF)
                g[y][x] = artlib.BLACK if edge else artlib.WHITE
    return g


def palette_cells():
    """The strip cut into cells, equal cells shared: returns the list of
    distinct cells (name, grid) and the 3 x 20 map of names."""
    strip = palette_strip()
    distinct = []
    names = []
    for r in range(3):
        row = []
        for c in range(20):
            cell = artlib.crop(strip, 8 * c, 8 * r, 8, 8)
            for name, g in distinct:
                if g == cell:
                    break
            else:
                name = 'palette_%d' % len(distinct)
                distinct.append((name, cell))
            row.append(name)
        names.append(row)
    return distinct, names


def build():
    sheet = artlib.CellSheet(128, reserved=RESERVED)
    free = iter(n for n in range(128) if n not in RESERVED)
    for name, colour in PLAIN_FILLS:
        sheet.put(next(free), name, artlib.blank(8, 8, colour))
    for name, bitmap in artlib.read_bitmaps('set_a').items():
        if bitmap.width % 8 or bitmap.height % 8:
            bitmap.fail('is %d x %d pixels, not whole cells of 8 x 8'
                        % (bitmap.width, bitmap.height))
        cols, rows = bitmap.width // 8, bitmap.height // 8
        if cols == 1 and rows == 1:
            sheet.put(next(free), name, bitmap.grid)
        else:
            for r in range(rows):
                for c in range(cols):
                    sheet.put(next(free), '%s_%d%d' % (name, c, r),
                              artlib.crop(bitmap.grid, 8 * c, 8 * r, 8, 8))
    distinct, _ = palette_cells()
    for name, g in distinct:
        sheet.put(next(free), name, g)
    return sheet


def main(out):
    sheet = build()
    artlib.save_grid(sheet.grid(), out, 'glyphs/set_a.png', doubled=True)
    print('set A: %d cells drawn, %d free' % (len(sheet.cells), len(sheet.free())))
