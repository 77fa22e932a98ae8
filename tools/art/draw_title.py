#!/usr/bin/python3
"""Draws the title picture (assets/title.png): 160 x 160 source pixels, each
shown two screen pixels wide (320 x 160 on the screen).

The picture is built like a sticker book: shapes are laid one over another,
each filled flat and ringed by a bold black outline, the lettering made from
the BigFont's own letters, blown up.  Shapes are given in monitor units, in
which a source pixel is 10 wide and 6 tall, so circles come out round on a
4:3 screen.  The rightmost 10 source pixels stay black: the program writes
the picture 20 screen pixels to the right and they wrap to the next line's
start.

Run: /usr/bin/python3 tools/art/draw_title.py
"""

import math

import artlib
import draw_font

W, H = 160, 160
USED_W = 150                   # source pixels 150..159 stay black
UX, UY = 10, 6                 # monitor units per source pixel
K, C, M, WH = artlib.BLACK, artlib.CYAN, artlib.MAGENTA, artlib.WHITE


class Canvas:
    def __init__(self, colour):
        self.px = artlib.blank(W, H, colour)

    def sticker(self, inside, fill, outline=K, thick=True):
        """Fills every pixel whose centre lies inside (a test on monitor
        units) with fill(x, y) (or a colour) and rings the shape with black:
        one pixel at its sides, two lines at its top and bottom."""
        mask = [[inside((x + 0.5) * UX, (y + 0.5) * UY) for x in range(W)] for y in range(H)]

        def m(x, y):
            return 0 <= x < W and 0 <= y < H and mask[y][x]

        for y in range(H):
            for x in range(USED_W):
                if not mask[y][x]:
                    continue
                rim = not (m(x - 1, y) and m(x + 1, y) and m(x, y - 1) and m(x, y + 1))
                if thick and not rim:
                    rim = not (m(x, y - 2) and m(x, y + 2))
                if rim and outline is not None:
                    self.px[y][x] = outline
                else:
                    self.px[y][x] = fill(x, y) if callable(fill) else fill
        return mask

    def plot(self, x, y, colour):
        if 0 <= x < USED_W and 0 <= y < H:
            self.px[y][x] = colour


def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1.0


def union(*shapes):
    return lambda u, v: any(s(u, v) for s in shapes)


def minus(a, b):
    return lambda u, v: a(u, v) and not b(u, v)


def below(fn):
    """Everything below the curve v = fn(u)."""
    return lambda u, v: v >= fn(u)


def polygon(points):
    def inside(u, v):
        n = len(points)
        c = False
        j = n - 1
        for i in range(n):
            (xi, yi), (xj, yj) = points[i], points[j]
            if (yi > v) != (yj > v) and u < (xj - xi) * (v - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    return inside


def px_ellipse(cx, cy, rx, ry):
    """An ellipse given in source pixels (centre and radii)."""
    return ellipse(cx * UX, cy * UY, rx * UX, ry * UY)


# --- the lettering -----------------------------------------------------------
def glyph_mask(ch):
    top = draw_font.SLOTS[ch]
    return artlib.parse(draw_font.GLYPHS[ch], draw_font.FONT_LEGEND, 16, 16), top


def letter_shape(ch, left, top, sx, sy):
    """The BigFont letter ch blown up: its pixel (gx, gy), 5 x 6 units on
    the screen, becomes sx*5 x sy*6 units with its corner at (left, top)."""
    g, _ = glyph_mask(ch)
    cols = [x for x in range(16) if any(g[y][x] for y in range(16))]
    x0 = min(cols)

    def lit(u, v):
        gx = (u - left) / (5 * sx) + x0
        gy = (v - top) / (6 * sy)
        if gx < 0 or gy < 0:
            return False
        ix, iy = int(gx), int(gy)
        if ix >= 16 or iy >= 16:
            return False
        return bool(g[iy][ix])

    def inside(u, v):
        # strokes fattened by a pen of FAT units, so the letters stay bold
        # once their outline is drawn
        return any(lit(u + du, v + dv) for du, dv in PEN)
    width = (max(cols) - x0 + 1) * 5 * sx
    return inside, width


FAT = 5
PEN = [(du, dv) for du in (-FAT, 0, FAT) for dv in (-FAT, 0, FAT)]


def lettering(cv, word, top_px, height_px):
    sy = height_px * UY / (16 * 6)
    sx = sy * 0.78
    shapes = [letter_shape(ch, 0, 0, sx, sy) for ch in word]
    gap = 1.6 * UX
    total = sum(w for _, w in shapes) + gap * (len(word) - 1)
    left = (USED_W * UX - total) / 2
    for i, ch in enumerate(word):
        inside, w = letter_shape(ch, left, top_px * UY + (UY * 2 if i % 2 else 0), sx, sy)
        colour = M if i % 2 == 0 else WH
        shine = WH if colour == M else C

        def fill(x, y, inside=inside, colour=colour, shine=shine):
            # a light edge on the upper left of every stroke
            if not inside((x - 0.5) * UX, (y + 0.5) * UY) or not inside((x + 0.5) * UX, (y - 1.5) * UY):
                return shine
            return colour
        # a black shadow below and to the right, then the letter itself
        cv.sticker(lambda u, v, f=inside: f(u - UX, v - 2 * UY) or f(u, v), K, outline=K)
        cv.sticker(inside, fill)
        left += w + gap


# --- the picture -------------------------------------------------------------
def hill(u):
    return 88 * UY + 10 * UY * math.sin(u / 260.0) - 6 * UY * math.cos(u / 120.0)


def sun(cv):
    cx, cy = 128, 66
    for a in range(12):
        t = a * math.pi / 6
        for r in range(12, 17):
            x = cx + r * math.cos(t) * 0.6
            y = cy + r * math.sin(t)
            cv.plot(int(round(x)), int(round(y)), M)
            cv.plot(int(round(x)) + 1, int(round(y)), M)
    cv.sticker(px_ellipse(cx, cy, 6.6, 11), WH)
    face = """
    ..##....##..
    ..##....##..
    ............
    mm........mm
    .#........#.
    ..##....##..
    ....####....
    """
    stamp(cv, face, cx - 6, cy - 3)


def stamp(cv, art, x, y, transparent='.'):
    rows = [r.strip() for r in art.strip('\n').split('\n')]
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch != transparent:
                cv.plot(x + i, y + j, artlib.LEGEND[ch])


def cloud(cv, cx, cy, s=1.0):
    cv.sticker(union(px_ellipse(cx - 7 * s, cy + 1, 6 * s, 6 * s),
                     px_ellipse(cx, cy - 2, 8 * s, 9 * s),
                     px_ellipse(cx + 8 * s, cy + 1, 6 * s, 7 * s),
                     px_ellipse(cx, cy + 3, 13 * s, 5 * s)), WH)


def bush(cv):
    blobs = [(20, 98, 14, 16), (38, 90, 15, 18), (56, 98, 13, 15), (12, 114, 12, 13),
             (30, 112, 16, 15), (50, 114, 14, 14), (64, 116, 9, 11)]
    body = union(*[px_ellipse(*b) for b in blobs])
    mask = cv.sticker(body, K)
    # leaves laid row by row from the back (top) to the front, each a small
    # cyan sticker with a vein
    for row, y in enumerate(range(74, 132, 5)):
        for x in range(0 + 3 * (row % 2), 76, 6):
            if 0 <= y < H and 0 <= x < W and mask[y][x]:
                leaf(cv, x, y, flip=(x // 6 + row) % 2)
    cv.sticker(body, K, outline=K) if False else None
    for bx, by in [(24, 92), (42, 84), (50, 100), (16, 108), (34, 104), (58, 112), (42, 118),
                   (24, 120), (62, 96), (8, 122)]:
        berry(cv, bx, by)


def leaf(cv, x, y, flip):
    art = ("""
    ..###..
    .#ccc#.
    #ccccc#
    #c#ccc#
    .#c#c#.
    ..###..
    """, """
    ..###..
    .#ccc#.
    #ccccc#
    #ccc#c#
    .#c#c#.
    ..###..
    """)[flip]
    stamp(cv, art, x - 3, y - 3)


def berry(cv, x, y):
    art = """
    ..##..##..
    .#mm##mm#.
    #mwmm#mmm#
    #mmmm#mmm#
    .#mm#mmm#.
    ..###mm#..
    .#mmm##mm#
    #mwmm#mmm#
    #mmmm#mmm#
    .#mm#mmm#.
    ..##.###..
    """
    stamp(cv, art, x - 5, y - 5)


def hedgehog(cv):
    cx, cy = 100, 118
    spikes = []
    for i in range(15):
        t = math.pi * (0.95 + i * 0.075)
        spikes.append((cx * UX + 260 * math.cos(t), cy * UY + 125 * math.sin(t)))
    # the spiky back: a zigzag of points around the top of the body
    pts = []
    for i in range(len(spikes) - 1):
        (x0, y0), (x1, y1) = spikes[i], spikes[i + 1]
        pts.append((x0, y0))
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        dx, dy = mx - cx * UX, my - cy * UY
        d = math.hypot(dx, dy)
        pts.append((mx + dx / d * 40, my + dy / d * 40))
    pts.append(spikes[-1])
    pts += [(cx * UX + 200, cy * UY + 110), (cx * UX - 250, cy * UY + 110)]
    back = polygon(pts)

    def quills(x, y):
        # short black strokes pointing away from the middle of the body
        # rows of slanting dashes, swept back
        if y % 4 != 3 and (x + y // 2 + (y // 4) * 2) % 5 == 0:
            return K
        return M
    cv.sticker(back, quills)
    # the face, drawn by hand over the front of the body
    stamp(cv, """
    .....#######............
    ...##wwwwwww##..........
    ..#wwwwwwwwwww##........
    .#wwwwwwwwwwwwww##......
    #wwwwwwww###wwwwww##....
    #wwwwwww#####wwwwwww##..
    #wwwwwww##w##wwwwwwwww##
    #wwwwwww#####wwwwwwww###
    #wwwwwwww###wwwwwwwww###
    #wwwwwwwwwwwwwwwwwwwww##
    #wwwwmmmwwwwwwwwwwwwww#.
    #wwwwwwwwwww#wwwwwww##..
    .#wwwwwwwwwww#####w#....
    .#wwwwwwwwwwwwwwww#.....
    ..##wwwwwwwwwwwww#......
    ....###wwwwwww###.......
    .......#######..........
    """, cx + 10, cy - 3)
    # feet
    for fx in (cx - 12, cx + 6):
        cv.sticker(px_ellipse(fx, cy + 19, 3.5, 2.5), K)


def flowers(cv):
    for x, y, petal in [(8, 140, M), (26, 148, WH), (44, 138, M), (70, 146, WH), (122, 142, M),
                        (140, 150, WH), (86, 152, M), (146, 136, WH)]:
        for dy in range(3, 8):
            cv.plot(x, y + dy, K)
        cv.sticker(union(px_ellipse(x - 2, y, 2, 2.5), px_ellipse(x + 2, y, 2, 2.5),
                         px_ellipse(x, y - 2, 2, 2.5), px_ellipse(x, y + 2, 2, 2.5)), petal,
                   thick=False)
        cv.plot(x, y, WH if petal == M else M)


def grass_texture(x, y):
    return K if (x * 7 + (y // 3) * 5) % 11 == 0 and y % 3 == 0 else C


def title():
    cv = Canvas(C)
    cloud(cv, 22, 56, 0.9)
    cloud(cv, 76, 62, 0.7)
    sun(cv)
    cv.sticker(below(hill), grass_texture)
    bush(cv)
    hedgehog(cv)
    flowers(cv)
    lettering(cv, 'Bramblejoy', 4, 40)
    for y in range(H):
        for x in range(USED_W, W):
            cv.px[y][x] = K
    return cv.px


def main():
    artlib.save_grid(title(), artlib.asset_path('title.png'), doubled=True)


if __name__ == '__main__':
    main()
