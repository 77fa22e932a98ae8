# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the title picture (assets/title.png): 160 x 160 source pixels, each
shown two screen pixels wide (320 x 160 on the screen).

The picture is built like a sticker book: shapes are laid one over another,
each filled flat and ringed by a bold black outline, the lettering drawn
with a round pen.  Shapes are given in monitor units, in
which a source pixel is 10 wide and 6 tall, so circles come out round on a
4:3 screen.  The rightmost 10 source pixels stay black: the program writes
the picture 20 screen pixels to the right and they wrap to the next line's
start.
"""

import functools
import math

import artlib

W, H = 160, 160
USED_W = 150                   # source pixels 150..159 stay black
UX, UY = 10, 6                 # monitor units per source pixel
K, C, M, WH = artlib.BLACK, artlib.CYAN, artlib.MAGENTA, artlib.WHITE


class Canvas:
    def __init__(self, colour, width=W, height=H, used_width=USED_W):
        self.w, self.h, self.used = width, height, used_width
        self.px = artlib.blank(width, height, colour)

    def sticker(self, inside, fill, outline=K, thick=True):
        """Fills every pixel whose centre lies inside (a test on monitor
        units) with fill(x, y) (or a colour) and rings the shape with black:
        one pixel at its sides, two lines at its top and bottom."""
        mask = [[inside((x + 0.5) * UX, (y + 0.5) * UY) for x in range(self.w)]
                for y in range(self.h)]

        def m(x, y):
            return 0 <= x < self.w and 0 <= y < self.h and mask[y][x]

        for y in range(self.h):
            for x in range(self.used):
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
        if 0 <= x < self.used and 0 <= y < self.h:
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
# The title has its own round-pen alphabet, bigger and more open than the
# BigFont's: each letter is a few pen strokes (lines and elliptical arcs)
# on a skeleton, in monitor units, with the baseline at v = 0 and up
# negative.  The pen is an ellipse a little wider than tall, so upright
# strokes and level strokes both keep a coloured core inside their outline.
PEN_U, PEN_V = 24, 22          # pen radii
X_HEIGHT = 132                 # skeleton heights: small letters,
ASCENT = 180                   # capitals and tall letters,
DESCENT = 44                   # and the tails of j and y
BOWL = 96                      # skeleton width of the round letters


def line(u0, v0, u1, v1):
    n = max(2, int(math.hypot(u1 - u0, v1 - v0) / 2) + 1)
    return [(u0 + (u1 - u0) * i / (n - 1), v0 + (v1 - v0) * i / (n - 1)) for i in range(n)]


def arc(cu, cv, ru, rv, deg0, deg1):
    """Points of an elliptical arc from angle deg0 to deg1 (0 = right,
    90 = up)."""
    n = max(2, int(abs(deg1 - deg0) * math.pi / 180 * max(ru, rv) / 2) + 1)
    pts = []
    for i in range(n):
        t = math.radians(deg0 + (deg1 - deg0) * i / (n - 1))
        pts.append((cu + ru * math.cos(t), cv - rv * math.sin(t)))
    return pts


def bowl(left, right, top, bottom):
    """A whole ellipse filling the box."""
    return arc((left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2, 0, 360)


def lobe(right, top, bottom):
    """A B's lobe: out from the stem along the top, round a half ellipse
    whose right edge is at right, and back to the stem along the bottom."""
    rv = (bottom - top) / 2
    ru = rv * 0.8
    return line(0, top, right - ru, top) + arc(right - ru, top + rv, ru, rv, 90, -90) + line(right - ru, bottom, 0, bottom)


def strokes_for(ch):
    """The pen strokes of one letter, each a list of points."""
    x, a, d, w = X_HEIGHT, ASCENT, DESCENT, BOWL
    if ch == 'B':
        waist = -a * 0.53          # the lower lobe is the bigger one
        return [line(0, 0, 0, -a), lobe(w - 10, -a, waist), lobe(w, waist, 0)]
    if ch == 'r':
        return [line(0, 0, 0, -x),
                arc(w * 0.62, -x * 0.52, w * 0.62, x * 0.48, 180, 75)]
    if ch == 'a':
        # a single-storey a: a round bowl with a straight stem standing up
        # on its right and a little kick at its foot
        tail = 18
        return [bowl(0, w, -x, 0),
                line(w, -x, w, -tail) + arc(w + tail, -tail, tail, tail, 180, 270)]
    if ch == 'm':
        # the stem and two arches, each arch coming down to the baseline
        span, rv = w * 0.72, x * 0.42
        return [line(0, 0, 0, -x)] + [
            arc(span * (k + 0.5), rv - x, span / 2, rv, 180, 0) + line(span * (k + 1), rv - x, span * (k + 1), 0)
            for k in range(2)]
    if ch == 'b':
        return [line(0, 0, 0, -a), bowl(0, w, -x, 0)]
    if ch == 'l':
        tail = 20
        return [line(0, -a, 0, -tail) + arc(tail, -tail, tail, tail, 180, 270)]
    if ch == 'e':
        # a level bar across the middle, the bowl open at its lower right
        cu, cv, ru, rv = w / 2, -x / 2, w / 2, x / 2
        return [line(0, cv, w, cv), arc(cu, cv, ru, rv, 0, 305)]
    if ch == 'j':
        # the dot stands well clear, so its shadow leaves a gap above the stem
        hook = 26
        return [line(0, -x, 0, d - hook) + arc(-hook, d - hook, hook, hook, 0, -110),
                line(0, -x - 62, 0, -x - 58)]
    if ch == 'o':
        return [bowl(0, w, -x, 0)]
    if ch == 'y':
        return [line(0, -x, w * 0.5, -4), line(w, -x, w * 0.12, d)]
    raise KeyError(ch)


def letter_pixels(ch, left_u, base_v):
    """The source pixels whose centres the letter's pen covers, for a letter
    whose skeleton starts at left_u with its baseline at base_v."""
    pts = [(left_u + u, base_v + v) for stroke in strokes_for(ch) for u, v in stroke]
    lit = set()
    for px, py in pts:
        for y in range(int((py - PEN_V) // UY) - 1, int((py + PEN_V) // UY) + 2):
            for x in range(int((px - PEN_U) // UX) - 1, int((px + PEN_U) // UX) + 2):
                du = ((x + 0.5) * UX - px) / PEN_U
                dv = ((y + 0.5) * UY - py) / PEN_V
                if du * du + dv * dv <= 1.0:
                    lit.add((x, y))
    return lit


def holes(lit):
    """The pixels a letter closes in (the eyes of B, a, b, e and o)."""
    xs = [x for x, _ in lit]
    ys = [y for _, y in lit]
    x0, x1, y0, y1 = min(xs) - 1, max(xs) + 1, min(ys) - 1, max(ys) + 1
    outside = {(x0, y0)}
    todo = [(x0, y0)]
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if x0 <= n[0] <= x1 and y0 <= n[1] <= y1 and n not in lit and n not in outside:
                outside.add(n)
                todo.append(n)
    return {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)
            if (x, y) not in lit and (x, y) not in outside}


def shifted(lit, dx, dy=0):
    return {(x + dx, y + dy) for x, y in lit}


def closest_gap(left, right):
    """The narrowest run of clear pixels between two letters, looking along
    each row and two rows either side of it."""
    best = None
    rows = {}
    for x, y in left:
        rows[y] = max(rows.get(y, x), x)
    for x, y in right:
        for yy in range(y - 2, y + 3):
            if yy in rows:
                g = x - rows[yy] - 1
                best = g if best is None else min(best, g)
    return best


def lettering(cv, word, base_px, gap_px):
    """Letters on a baseline at source line base_px, every other one (the
    first, third, ...) bobbing two lines lower, gap_px clear between them."""
    base_v = base_px * UY
    # lay the letters out from the left, each pushed along until the
    # clearest gap to the one before it is gap_px wide
    placed = []
    for i, ch in enumerate(word):
        lit = letter_pixels(ch, 0, base_v + (UY * 2 if i % 2 == 0 else 0))
        lit = shifted(lit, -min(x for x, _ in lit))
        if placed:
            prev = placed[-1]
            dx = max(x for x, _ in prev)
            while closest_gap(prev, shifted(lit, dx)) < gap_px:
                dx += 1
            while closest_gap(prev, shifted(lit, dx - 1)) >= gap_px:
                dx -= 1
            lit = shifted(lit, dx)
        placed.append(lit)
    # centre the word in the used width
    right = max(x for x, _ in placed[-1])
    offset = (USED_W - 1 - right) // 2
    placed = [shifted(lit, offset) for lit in placed]

    for i, lit in enumerate(placed):
        colour = M if i % 2 == 0 else WH
        shine = WH if colour == M else C
        eyes = holes(lit)

        def inside(u, v, lit=lit):
            return (int(u // UX), int(v // UY)) in lit

        def fill(x, y, inside=inside, colour=colour, shine=shine):
            # a light edge on the upper left of every stroke
            if not inside((x - 0.5) * UX, (y + 0.5) * UY) or not inside((x + 0.5) * UX, (y - 1.5) * UY):
                return shine
            return colour

        def shadow(u, v, lit=lit, eyes=eyes):
            x, y = int(u // UX), int(v // UY)
            return (x, y) in lit or ((x - 1, y - 2) in lit and (x, y) not in eyes)
        # a black shadow below and to the right (but not inside the letter's
        # own eyes, which stay open), then the letter itself
        cv.sticker(shadow, K, outline=K)
        cv.sticker(inside, fill)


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
    stamp(cv, 'sun_face', cx - 6, cy - 3)


@functools.lru_cache(maxsize=None)
def stamps():
    return artlib.read_bitmaps('title', artlib.STAMP_LEGEND)


def stamp(cv, name, x, y):
    """Paints the drawing NAME of bitmaps/title.txt with its top left corner
    at x, y; its '.' pixels leave the picture as it is."""
    for j, row in enumerate(stamps()[name].grid):
        for i, colour in enumerate(row):
            if colour is not None:
                cv.plot(x + i, y + j, colour)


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
    for bx, by in [(24, 92), (42, 84), (50, 100), (16, 108), (34, 104), (58, 112), (42, 118),
                   (24, 120), (62, 96), (8, 122)]:
        berry(cv, bx, by)


def leaf(cv, x, y, flip):
    stamp(cv, 'leaf_right' if flip else 'leaf_left', x - 3, y - 3)


def berry(cv, x, y):
    stamp(cv, 'berry', x - 5, y - 5)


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
    stamp(cv, 'hedgehog_face', cx + 10, cy - 3)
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
    lettering(cv, 'Bramblejoy', 38, 1)
    for y in range(H):
        for x in range(USED_W, W):
            cv.px[y][x] = K
    return cv.px


def main(out):
    artlib.save_grid(title(), out, 'title.png', doubled=True)
