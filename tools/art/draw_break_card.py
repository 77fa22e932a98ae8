#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the break card's picture, which says "rest" without a word: a cat
asleep on a hill under the moon and the stars. It is not on the data disk:
the window and the page draw it over the program's picture when a session's
time is up. 160 x 200 source pixels, each shown two screen pixels wide, in
the title's sticker style; the last BAND rows stay black for the grown-up's
line of text.

  assets/card/break.png          the picture, to look at and to check
  src/host/break_picture_rows.h  the PNG's rows for the program (written
                                 only with the real assets/, not --out DIR)
"""

import math
import os

import artlib
from draw_title import Canvas, UX, UY, ellipse, minus, polygon, px_ellipse, union

W, H = 160, 200
BAND = 36                     # rows at the foot left black for the text
K, C, M, WH = artlib.BLACK, artlib.CYAN, artlib.MAGENTA, artlib.WHITE
HEADER = os.path.normpath(os.path.join(artlib.HERE, '..', '..', 'src', 'host',
                                       'break_picture_rows.h'))


def stars(cv):
    for x, y in [(14, 18), (40, 8), (62, 30), (88, 14), (112, 40), (130, 10), (150, 28),
                 (100, 70), (146, 76), (8, 62), (124, 96), (72, 58), (22, 100), (152, 118)]:
        colour = WH if (x + y) % 3 else C
        cv.plot(x, y, colour)
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (0, -2), (0, 2)):
            cv.plot(x + dx, y + dy, colour)


def moon(cv):
    disc = px_ellipse(26, 40, 15, 25)
    bite = px_ellipse(33, 34, 13, 22)
    cv.sticker(minus(disc, bite), WH, outline=None)


def hill(cv):
    top = H - BAND

    def inside(u, v):
        crest = 128 * UY + 10 * UY * math.cos((u / UX - 96) / 40.0)
        return crest <= v < top * UY

    cv.sticker(inside, C)


def cat(cv):
    # Curled up on the hill, its head at the left resting on its paws and
    # its tail wrapped round the front.
    cv.sticker(px_ellipse(100, 114, 34, 20), M)
    for cx in (92, 102, 112):  # stripes on its back
        cv.sticker(px_ellipse(cx, 100, 2.5, 6), WH, outline=None)
    tail_out = px_ellipse(100, 120, 38, 17)
    tail_in = px_ellipse(100, 116, 34, 14)
    cv.sticker(lambda u, v: tail_out(u, v) and not tail_in(u, v) and v >= 121 * UY, M)
    cv.sticker(px_ellipse(68, 130, 6, 3.5), WH)  # the tail's tip
    ears = union(polygon([(53 * UX, 108 * UY), (54 * UX, 90 * UY), (64 * UX, 100 * UY)]),
                 polygon([(70 * UX, 100 * UY), (80 * UX, 90 * UY), (81 * UX, 108 * UY)]))
    cv.sticker(union(px_ellipse(67, 113, 16, 15), ears), M)
    # Eyes shut: two curves bowed downwards; a nose.
    for cx in (61, 73):
        for i in range(9):
            t = math.pi * i / 8
            x, y = cx + 3.5 * math.cos(t), 110 + 2.5 * math.sin(t)
            cv.plot(round(x), round(y), K)
            cv.plot(round(x), round(y) + 1, K)
    for x, y in ((66, 118), (67, 118), (66, 119), (67, 119)):
        cv.plot(x, y, K)


def break_card():
    cv = Canvas(K, W, H, W)
    stars(cv)
    moon(cv)
    hill(cv)
    cat(cv)
    for y in range(H - BAND, H):
        for x in range(W):
            cv.px[y][x] = K
    return cv.px


def screen_rows(path):
    """The colours of the 320 x 200 PNG at path, row by row."""
    from PIL import Image
    image = Image.open(path).convert('RGB')
    if image.size != (2 * W, H):
        raise artlib.BitmapError('%s: not %d x %d' % (path, 2 * W, H))
    px = image.load()
    return [[artlib.PALETTE.index(px[x, y]) for x in range(2 * W)] for y in range(H)]


def header_text(screen_grid):
    rows = []
    for screen in screen_grid:
        packed = bytes((screen[i] << 6) | (screen[i + 1] << 4) | (screen[i + 2] << 2) | screen[i + 3]
                       for i in range(0, len(screen), 4))
        rows.append('    "%s",' % packed.hex())
    return '\n'.join([
        '// SPDX-License-Identifier: GPL-3.0-or-later',
        '// The break card\'s picture, drawn by tools/art/draw_break_card.py (do not',
        '// edit: change the generator and run script/art): 200 rows of 320 pixels,',
        '// four to a byte as in display memory, in hexadecimal.',
        '#pragma once',
        '',
        'namespace bj::platform {',
        '',
        'inline constexpr int kBreakTextRows = %d;' % BAND,
        '// clang-format off',
        'inline constexpr const char* kBreakPictureRows[] = {',
        *rows,
        '};',
        '// clang-format on',
        '',
        '}  // namespace bj::platform',
        '',
    ])


def main(out):
    name = os.path.join('card', 'break.png')
    artlib.save_grid(break_card(), out, name, doubled=True)
    # The program's copy follows the PNG, painted by hand or drawn here.
    if os.path.normpath(out) == artlib.ASSETS:
        with open(HEADER, 'w') as f:
            f.write(header_text(screen_rows(os.path.join(out, name))))


if __name__ == '__main__':
    main(artlib.ASSETS)
