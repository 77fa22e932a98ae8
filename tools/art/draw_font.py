# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the BigFont (assets/font/bigfont.png) and the plus and equals signs
(assets/glyphs/signs.png) from the bitmap files bitmaps/font.txt and
bitmaps/signs.txt (their metrics are described there).

Every character is 16 x 16 screen pixels: a top glyph and, 16 glyphs further
on the sheet, its bottom glyph.
"""

import artlib

# The font sheet slot of each character's top glyph.
def _slots():
    slots = {}
    for i, ch in enumerate('ABCDEFGHIJKLMNO'):
        slots[ch] = 0x01 + i
    for i, ch in enumerate('PQRSTUVWXYZ'):
        slots[ch] = 0x20 + i
    for i, ch in enumerate('abcdefghijklmno'):
        slots[ch] = 0x41 + i
    for i, ch in enumerate('pqrstuvwxyz'):
        slots[ch] = 0x60 + i
    for i, ch in enumerate('12345'):
        slots[ch] = 0x2B + i
    for i, ch in enumerate('67890'):
        slots[ch] = 0x6B + i
    slots['?'] = 0x40
    return slots


SLOTS = _slots()
SIGNS = ('+', '=')


def check_margins(bitmap):
    """Columns 0 and 15 stay dark, and rows 0 and 1, so that characters in
    neighbouring cells never touch."""
    g = bitmap.grid
    for y in range(16):
        if g[y][0] or g[y][15]:
            bitmap.fail('touches the side at row %d' % y)
    if any(g[0]) or any(g[1]):
        bitmap.fail('uses the top rows')


def font_sheet():
    drawn = artlib.read_sheet('font', list(SLOTS), 16, 16, artlib.BIT_LEGEND)
    sheet = artlib.blank(256, 64, 0)
    for ch, top in SLOTS.items():
        check_margins(drawn[ch])
        artlib.paste(sheet, drawn[ch].grid, 16 * (top % 16), 8 * (top // 16))
    return [[artlib.WHITE if v else artlib.BLACK for v in row] for row in sheet]


def sign_sheet():
    drawn = artlib.read_sheet('signs', SIGNS, 16, 16, artlib.BIT_LEGEND)
    sheet = artlib.blank(64, 8, 0)
    for i, ch in enumerate(SIGNS):
        g = drawn[ch].grid
        artlib.paste(sheet, g[:8], 32 * i, 0)
        artlib.paste(sheet, g[8:], 32 * i + 16, 0)
    return [[artlib.WHITE if v else artlib.BLACK for v in row] for row in sheet]


def main(out):
    artlib.save_grid(font_sheet(), out, 'font/bigfont.png', doubled=False)
    artlib.save_grid(sign_sheet(), out, 'glyphs/signs.png', doubled=False)
