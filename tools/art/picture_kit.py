# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawing kit for the lesson pictures.

A picture is drawn at its source resolution, 44 x 80 pixels of the four
colours, and doubled in width when it is written out (88 x 80 on screen).
On a 4:3 monitor a source pixel shows about 10 units wide by 6 tall, so a
shape that looks round is 5/3 times taller in lines than it is wide in
pixels; `circle` and the stroke widths take care of that.

Shapes are masks: one Python int per line with bit x set for pixel x.
`Pic.part` fills a mask and rings it with a bold black outline (one pixel
at the sides, two lines at top and bottom), so parts can be laid on one
another back to front like cut-out paper.
"""

import math

from PIL import Image

from artlib import BLACK, CYAN, MAGENTA, PALETTE, WHITE  # noqa: F401 (the pictures' colours)

W, H = 44, 80
ASPECT = 5.0 / 3.0  # one pixel is as wide as 5/3 lines
FULL_ROW = (1 << W) - 1


# ---------------------------------------------------------------- masks


class Mask:
    __slots__ = ("rows",)

    def __init__(self, rows=None):
        self.rows = list(rows) if rows is not None else [0] * H

    def __or__(self, other):
        return Mask(a | b for a, b in zip(self.rows, other.rows))

    def __and__(self, other):
        return Mask(a & b for a, b in zip(self.rows, other.rows))

    def __sub__(self, other):
        return Mask(a & ~b for a, b in zip(self.rows, other.rows))

    def __invert__(self):
        return Mask(FULL_ROW & ~a for a in self.rows)

    def __contains__(self, xy):
        x, y = xy
        return 0 <= y < H and 0 <= x < W and (self.rows[y] >> x) & 1 == 1

    def empty(self):
        return not any(self.rows)

    def shifted(self, dx=0, dy=0):
        rows = [0] * H
        for y, r in enumerate(self.rows):
            ny = y + dy
            if 0 <= ny < H:
                rows[ny] = (r << dx if dx >= 0 else r >> -dx) & FULL_ROW
        return Mask(rows)

    def flipped(self):
        return Mask(int(format(r, "0%db" % W), 2) for r in self.rows)

    def eroded(self, offsets, open_edges):
        """Pixels whose every neighbour at the offsets is set; outside the
        frame counts as set when open_edges (no outline along the border)."""
        outside = FULL_ROW if open_edges else 0
        out = []
        for y in range(H):
            acc = self.rows[y]
            for dx, dy in offsets:
                yy = y + dy
                r = self.rows[yy] if 0 <= yy < H else outside
                if dx > 0:
                    s = (r >> dx) | (outside & (((1 << dx) - 1) << (W - dx)))
                elif dx < 0:
                    s = ((r << -dx) & FULL_ROW) | (outside & ((1 << -dx) - 1))
                else:
                    s = r
                acc &= s
            out.append(acc)
        return Mask(out)

    def pixels(self):
        for y, r in enumerate(self.rows):
            x = 0
            while r:
                if r & 1:
                    yield x, y
                r >>= 1
                x += 1


def from_predicate(pred):
    rows = []
    for y in range(H):
        r = 0
        py = y + 0.5
        for x in range(W):
            if pred(x + 0.5, py):
                r |= 1 << x
        rows.append(r)
    return Mask(rows)


def empty():
    return Mask()


def pixels(points):
    m = Mask()
    for x, y in points:
        if 0 <= x < W and 0 <= y < H:
            m.rows[y] |= 1 << x
    return m


def rect(x0, y0, x1, y1):
    """Pixels x0 <= x < x1, lines y0 <= y < y1."""
    x0, x1 = max(0, int(x0)), min(W, int(x1))
    row = 0
    for x in range(x0, x1):
        row |= 1 << x
    return Mask(row if y0 <= y < y1 else 0 for y in range(H))


def ellipse(cx, cy, rx, ry):
    return from_predicate(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0)


def circle(cx, cy, r):
    """Round on the monitor: r pixels wide, r * 5/3 lines tall."""
    return ellipse(cx, cy, r, r * ASPECT)


def poly(points):
    pts = list(points)

    def inside(x, y):
        c = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c

    return from_predicate(inside)


def rrect(x0, y0, x1, y1, r):
    """A rectangle with corners rounded by r pixels (r * 5/3 lines)."""
    ry = r * ASPECT

    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + ry), y1 - ry)
        return ((x - cx) / r) ** 2 + ((y - cy) / ry) ** 2 <= 1.0

    return from_predicate(inside)


def _seg_dist(x, y, a, b):
    """Distance on the monitor (in lines) from (x, y) to segment a-b."""
    ax, ay = a[0] * ASPECT, a[1]
    bx, by = b[0] * ASPECT, b[1]
    px, py = x * ASPECT, y
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / L))
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(qx * qx + qy * qy)


def stroke(points, width):
    """A thick line through points; width in lines (a vertical stroke is
    width * 3/5 pixels wide)."""
    pts = list(points)
    half = width / 2.0
    segs = list(zip(pts, pts[1:])) or [(pts[0], pts[0])]
    return from_predicate(lambda x, y: min(_seg_dist(x, y, a, b) for a, b in segs) <= half)


def arc(cx, cy, r, a0, a1, width, ry=None):
    """A thick arc of the round circle (cx, cy, r), angles in degrees,
    0 = right, 90 = down."""
    ry = r * ASPECT if ry is None else ry
    n = max(4, int(abs(a1 - a0) / 8))
    pts = [
        (cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
         cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
        for i in range(n + 1)
    ]
    return stroke(pts, width)


def oval(cx, cy, rx, ry, angle=0.0):
    """An ellipse turned by angle degrees (clockwise on the monitor); rx in
    pixels, ry in lines, as they would be before turning."""
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    ax, ay = rx * ASPECT, ry

    def inside(x, y):
        dx, dy = (x - cx) * ASPECT, y - cy
        u = dx * ca + dy * sa
        v = -dx * sa + dy * ca
        return (u / ax) ** 2 + (v / ay) ** 2 <= 1.0

    return from_predicate(inside)


def ring(cx, cy, r_out, r_in, ry_out=None, ry_in=None):
    ry_out = r_out * ASPECT if ry_out is None else ry_out
    ry_in = r_in * ASPECT if ry_in is None else ry_in
    return ellipse(cx, cy, r_out, ry_out) - ellipse(cx, cy, r_in, ry_in)


def art(x, y, text):
    """A pixel mask from an ASCII drawing: any character but '.' and ' ' is set."""
    pts = []
    for dy, line in enumerate(text.strip("\n").splitlines()):
        for dx, ch in enumerate(line):
            if ch not in ". ":
                pts.append((x + dx, y + dy))
    return pixels(pts)


# Pixel neighbourhood of the outline: one pixel sideways, two lines up and
# down (about 10 x 12 units on the monitor: a bold, even line).
OUTLINE = [(dx, dy) for dx in (-1, 0, 1) for dy in (-2, -1, 0, 1, 2)
           if (dx * ASPECT) ** 2 + dy * dy <= 4.0 and (dx, dy) != (0, 0)]
THIN = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (dx, dy) != (0, 0)]


# ---------------------------------------------------------------- pictures


COLOUR_OF = {"#": BLACK, "k": BLACK, "c": CYAN, "m": MAGENTA, "w": WHITE}


class Pic:
    def __init__(self, ground=WHITE):
        self.px = [[ground] * W for _ in range(H)]

    def copy(self):
        p = Pic()
        p.px = [row[:] for row in self.px]
        return p

    def fill(self, mask, colour):
        for x, y in mask.pixels():
            self.px[y][x] = colour
        return self

    def part(self, mask, fill=WHITE, line=BLACK, thin=False, open_edges=True):
        """Fill mask and outline it (line=None: no outline; fill=None: only
        the outline)."""
        if line is None:
            if fill is not None:
                self.fill(mask, fill)
            return self
        inner = mask.eroded(THIN if thin else OUTLINE, open_edges)
        if fill is not None:
            self.fill(inner, fill)
        self.fill(mask - inner, line)
        return self

    def stamp(self, x, y, text, colours=None):
        """Paint an ASCII drawing: '#'/'k' black, 'c' cyan, 'm' magenta,
        'w' white; '.' and ' ' leave the picture as it is."""
        colours = colours or COLOUR_OF
        return self.paint(x, y, [[colours.get(ch) for ch in line]
                                 for line in text.strip("\n").splitlines()])

    def paint(self, x, y, grid):
        """Paint a grid of colours at x, y, clipped to the picture; None
        leaves the picture as it is."""
        for dy, row in enumerate(grid):
            for dx, colour in enumerate(row):
                if colour is not None and 0 <= x + dx < W and 0 <= y + dy < H:
                    self.px[y + dy][x + dx] = colour
        return self

    def flipped(self):
        p = Pic()
        p.px = [row[::-1] for row in self.px]
        return p

    def shifted(self, dx, dy, ground=WHITE):
        p = Pic(ground)
        for y in range(H):
            for x in range(W):
                sx, sy = x - dx, y - dy
                if 0 <= sx < W and 0 <= sy < H:
                    p.px[y][x] = self.px[sy][sx]
        return p

    def colour_mask(self, colour):
        return Mask(sum(1 << x for x in range(W) if row[x] == colour) for row in self.px)


# ---------------------------------------------------------------- files


def strip_image(pics):
    """The on-screen sheet: frames side by side, each pixel doubled."""
    img = Image.new("RGB", (88 * len(pics), H))
    put = img.load()
    for i, p in enumerate(pics):
        for y in range(H):
            for x in range(W):
                c = PALETTE[p.px[y][x]]
                put[88 * i + 2 * x, y] = c
                put[88 * i + 2 * x + 1, y] = c
    return img
