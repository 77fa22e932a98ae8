# SPDX-License-Identifier: GPL-3.0-or-later
"""The Letters set: seven pictures around the letter places.

Pictures 0..2: the helper at the lower places, an owl standing in front
of a blackboard (waiting, sad after a wrong key, happy after a right one).
The lesson writes its letters in white on black onto the board, so the
board is black wherever a letter can go:
    letter 1 at pixels 40..55 (source 20..27), lines 16..31 of the frame,
    letter 2 at pixels 32..47 (source 16..23), lines 56..71.
Pictures 3, 4: a sun at the upper left, in two poses.
Pictures 5, 6: a star at the upper right (it comes out for a right
answer), in two poses.
The upper places lie 48 lines above the lower ones, so the lower picture,
always drawn after the upper one, covers the upper one's last 32 lines:
only lines 0..47 of pictures 3..6 are ever seen.
"""

import math

from picture_kit import (BLACK, CYAN, MAGENTA, WHITE, H, W, Pic, circle, ellipse, oval, poly,
                         rect, stroke)

# Where the lesson writes its letters (source pixels and lines of a lower
# frame) and how much black must stay around them.
LETTER_BOXES = [(20, 16, 28, 32), (16, 56, 24, 72)]
MARGIN_X, MARGIN_Y = 1, 2
UPPER_SEEN = 48  # lines of an upper picture that are not covered


def board(p):
    """The blackboard on its easel, with a chalk tray."""
    p.part(rect(12, 76, 15, 80) | rect(28, 76, 31, 80), MAGENTA)  # legs
    p.part(rect(10, 4, 34, 78), MAGENTA)  # frame
    p.fill(rect(12, 7, 32, 75), BLACK)
    p.part(rect(8, 72, 35, 76), MAGENTA)  # chalk tray
    p.part(rect(11, 71, 15, 73), WHITE, thin=True)  # a piece of chalk


def owl(p, mood):
    """The owl in front of the right half of the board. mood: 0 waiting,
    1 sad, 2 happy."""
    cx = 33.5
    droop = 2 if mood == 1 else 0
    if mood == 2:  # one wing waves high, behind the body
        p.part(oval(25, 43, 3, 12, -38), MAGENTA)
    p.part(ellipse(cx, 63, 7.5, 13.5), CYAN)
    p.part(ellipse(cx, 65, 4.5, 9), WHITE, line=None)
    for y in (59, 64, 69):
        p.stamp(int(cx) - 2, y, "#.#.#" if y != 64 else ".#.#.")
    if mood != 2:  # folded wings, hanging lower when sad
        p.part(oval(27.5, 61 + droop, 2.6, 9, 10), MAGENTA)
    p.part(oval(39.5, 61 + droop, 2.6, 9, -10), MAGENTA)
    p.part(rect(29, 75, 33, 78) | rect(34, 75, 38, 78), MAGENTA, thin=True)  # feet
    if mood == 1:  # ear tufts drooping
        tufts = poly([(26, 42), (24, 35), (30, 38)]) | poly([(41, 42), (43, 35), (37, 38)])
    else:
        tufts = poly([(25, 44), (25, 34), (32, 38)]) | poly([(42, 44), (42.5, 31), (35, 37)])
    p.part(tufts, CYAN)
    p.part(ellipse(cx, 44 + droop * 0.5, 8.5, 10.5), CYAN)
    ey = 43 + droop
    for ex in (30, 37):
        if mood == 0:  # big eyes, looking at the board
            p.part(circle(ex + 0.5, ey, 3.2), WHITE, thin=True)
            p.fill(rect(ex - 1, ey - 2, ex + 1, ey + 2), BLACK)
            p.fill(rect(ex - 1, ey - 2, ex, ey - 1), WHITE)
        elif mood == 1:  # heavy lids, looking down
            p.part(circle(ex + 0.5, ey, 3.2), WHITE, thin=True)
            p.fill(ellipse(ex + 0.5, ey, 3.2, 5.3) & rect(0, 0, 44, ey), CYAN)
            p.fill(rect(ex - 2, ey, ex + 3, ey + 1), BLACK)
            p.fill(rect(ex, ey + 1, ex + 1, ey + 3), BLACK)
        else:  # closed in a smile, rosy cheeks
            p.stamp(ex - 2, ey - 1, ".###.\n#...#\n#...#")
            p.fill(rect(ex - 1, ey + 4, ex + 2, ey + 6), MAGENTA)
    by = 48 + droop
    if mood == 2:
        p.part(poly([(cx - 2.5, by - 1), (cx + 2.5, by - 1), (cx, by + 6)]), MAGENTA, thin=True)
        p.fill(rect(int(cx) - 1, by + 1, int(cx) + 1, by + 3), WHITE)
    else:
        p.part(poly([(cx - 2, by - 1), (cx + 2, by - 1), (cx, by + 4)]), MAGENTA, thin=True)
    if mood == 1:
        p.part(ellipse(25.5, 52, 1.2, 2.5), WHITE, thin=True)  # a small tear


def helper(mood):
    p = Pic()
    board(p)
    owl(p, mood)
    if mood == 2:  # little sparkles of joy
        for x, y in ((4, 8), (40, 14), (3, 40)):
            p.stamp(x - 2, y - 2, "..#..\n..#..\n##.##\n..#..\n..#..")
    # the letter places must stay black
    for x0, y0, x1, y1 in LETTER_BOXES:
        p.fill(rect(x0 - MARGIN_X, y0 - MARGIN_Y, x1 + MARGIN_X, y1 + MARGIN_Y), BLACK)
    return p


def sun(turned):
    p = Pic()
    cx, cy = 22, 23
    for k in range(12):
        a = math.radians(k * 30 + (15 if turned else 0))
        long_ray = k % 2 == 0
        r1 = 13.5 if long_ray else 12
        p.part(stroke([(cx + 8.5 * math.cos(a), cy + 14 * math.sin(a)),
                       (cx + r1 * math.cos(a), cy + r1 * 5 / 3 * math.sin(a))], 3.2), WHITE)
    p.part(circle(cx, cy, 9.5), WHITE)
    if turned:
        p.stamp(16, 18, "#..#\n.##.")
    else:
        p.stamp(17, 16, ".#.\n###\n###\n.#.")
    p.stamp(25, 16, ".#.\n###\n###\n.#.")
    p.stamp(17, 25, "#........#\n.#......#.\n..######..")
    p.fill(rect(13, 22, 16, 25) | rect(29, 22, 32, 25), MAGENTA)
    return p


def star(sparkle):
    p = Pic()
    cx, cy = 22, 25
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        r = 14 if k % 2 == 0 else 6
        pts.append((cx + r * math.cos(a), cy + r * 5 / 3 * math.sin(a)))
    p.part(poly(pts), MAGENTA)
    if sparkle:
        p.stamp(17, 21, "#..#\n.##.")
    else:
        p.stamp(18, 20, "#\n#\n#")
    p.stamp(25, 20, "#\n#\n#")
    p.stamp(19, 27, "#....#\n.####.")
    spots = [(4, 6), (39, 8), (6, 40), (38, 40)] if sparkle else [(9, 14), (34, 3), (3, 30), (40, 28)]
    for x, y in spots:
        p.stamp(x - 2, y - 2, "..#..\n..#..\n##c##\n..#..\n..#..")
    return p


def letter_pictures():
    return [helper(0), helper(1), helper(2), sun(False), sun(True), star(False), star(True)]


def check_letter_places(pics):
    """The board must be black around each letter place in pictures 0..2."""
    for i in range(3):
        for x0, y0, x1, y1 in LETTER_BOXES:
            for y in range(y0 - MARGIN_Y, y1 + MARGIN_Y):
                for x in range(x0 - MARGIN_X, x1 + MARGIN_X):
                    assert pics[i].px[y][x] == BLACK, "picture %d not black at %d,%d" % (i, x, y)
