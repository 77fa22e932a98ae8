# SPDX-License-Identifier: GPL-3.0-or-later
"""The thirteen subjects that stay in their place.

Each function draws stage 0..5: stages 0..4 add one part each, stage 5 is
stage 4 with a small change (a wink, a wave, smoke moved), since the last
two alternate when the picture is finished.
"""

import math

from picture_kit import (BLACK, CYAN, MAGENTA, WHITE, Pic, arc, circle, ellipse, oval, poly,
                         rect, ring, rrect, stroke)
import picture_features as ft


def puff(p, cx, cy, r):
    p.part(circle(cx, cy, r), WHITE)


def house(s):
    p = Pic()
    last = s == 5
    ft.grass(p, 70)
    if s >= 4:
        p.part(rect(29, 18, 35, 34), MAGENTA)  # chimney
        if last:
            puff(p, 35, 12, 2.6); puff(p, 39, 5, 3)
        else:
            puff(p, 32, 13, 2.4); puff(p, 35, 6, 3)
    if s >= 1:
        p.part(poly([(1, 44), (22, 16), (43, 44)]), CYAN)
    p.part(rect(6, 42, 38, 72), MAGENTA)
    if s >= 2:
        p.part(rrect(18, 54, 26, 72, 3), WHITE)
        p.fill(rect(23, 62, 25, 65), BLACK)
    if s >= 3:
        for x in (9, 28):
            lit = last and x == 28  # a light comes on
            p.part(rect(x, 47, x + 7, 62), CYAN if lit else WHITE)
            p.fill(rect(x + 3, 47, x + 4, 62) | rect(x, 54, x + 7, 55), BLACK)
        p.part(circle(22, 33, 3), CYAN if last else WHITE)
    return p


def apple_tree(s):
    p = Pic()
    last = s == 5
    if s >= 3:
        ft.grass(p, 70)
        for x in (3, 38):
            p.stamp(x, 66, ".m.\nmwm\n.m.")
    trunk = poly([(16, 72), (19, 44), (25, 44), (28, 72)]) | poly([(19, 50), (13, 42), (16, 40), (21, 46)])
    p.part(trunk, MAGENTA)
    if s >= 1:
        crown = ellipse(22, 32, 17, 16)
        for cx, cy in ((8, 29), (13, 19), (22, 15), (31, 19), (36, 29), (33, 41), (22, 45), (11, 41)):
            crown |= circle(cx, cy, 6)
        p.part(crown, CYAN)
    if s >= 2:
        apples = [(12, 27), (22, 22), (31, 30), (16, 39), (28, 41)]
        if last:
            apples = apples[:4]
        for cx, cy in apples:
            p.part(circle(cx, cy, 2.8), MAGENTA)
            p.fill(rect(int(cx) - 1, int(cy) - 2, int(cx), int(cy)), WHITE)
        if last:  # one has dropped into the grass
            p.part(circle(33, 70, 2.8), MAGENTA)
            p.fill(rect(32, 68, 33, 70), WHITE)
    if s >= 4:  # a little bird on top, singing in the last frame
        p.part(ellipse(20, 9, 4.5, 4) | circle(24, 6, 3) | poly([(16, 8), (12, 4), (15, 11)]), MAGENTA)
        p.stamp(24, 4, "#\n#")
        p.part(poly([(26.5, 5), (30, 7), (26.5, 8)]), WHITE, thin=True)
        if last:
            p.stamp(31, 0, "..##\n..#.\n###.\n##..")
    return p


def flower(s):
    p = Pic()
    last = s == 5
    p.part(poly([(12, 60), (32, 60), (29, 77), (15, 77)]), MAGENTA)  # pot
    p.part(rect(10, 57, 34, 62), MAGENTA)
    if s >= 1:
        p.part(rect(21, 30, 24, 60), CYAN)  # stem
        p.part(oval(16, 49, 5, 4, -25) , CYAN)
        p.part(oval(28, 45, 5, 4, 25), CYAN)
    if s >= 2:
        petals = empty_mask()
        for i in range(8):
            ang = math.radians(i * 45 + 22.5)
            petals |= circle(22 + 7.5 * math.cos(ang), 25 + 12.5 * math.sin(ang), 4.2)
        p.part(petals, MAGENTA)
    if s >= 3:
        p.part(circle(22, 25, 6.5), WHITE)
    if s >= 4:
        if last:
            p.stamp(18, 20, "#..#\n.##.")
        else:
            p.stamp(19, 19, "#\n#\n#")
        p.stamp(24, 19, "#\n#\n#")
        p.stamp(19, 26, "#....#\n.####.")
        p.fill(rect(17, 24, 19, 26) | rect(26, 24, 28, 26), MAGENTA)
    return p


def empty_mask():
    return rect(0, 0, 0, 0)


def cake(s):
    p = Pic()
    last = s == 5
    p.part(ellipse(22, 72, 20, 5), CYAN)  # plate
    if s >= 1:
        p.part(rrect(5, 44, 39, 72, 2), MAGENTA)
    if s >= 2:
        icing = rect(5, 44, 39, 51)
        for x in (8, 15, 22, 29, 36):
            icing |= ellipse(x, 52, 2.5, 4)
        p.part(icing, WHITE)
        p.part(rect(5, 58, 39, 62), WHITE, line=None)
        p.fill(rect(5, 58, 39, 59) | rect(5, 61, 39, 62), BLACK)
    if s >= 3:
        for x in (11, 21, 31):
            p.part(rect(x, 28, x + 3, 45), CYAN)
            p.fill(rect(x + 1, 32, x + 2, 34) | rect(x + 1, 38, x + 2, 40), WHITE)
    if s >= 4:
        for i, x in enumerate((12.5, 22.5, 32.5)):
            lean = (2 if i % 2 == 0 else -2) if last else 0
            flame = poly([(x - 2.6, 23), (x + lean, 9), (x + 2.6, 23)]) | ellipse(x, 23, 2.6, 5)
            p.part(flame, WHITE)
            p.fill(ellipse(x, 22, 1, 3), MAGENTA)
    return p


def snowman(s):
    p = Pic()
    last = s == 5
    if s >= 4:  # stick arms, behind the body; one waves in the last frame
        p.fill(stroke([(10, 44), (2, 36)], 1.6) | stroke([(4, 38), (2, 42)], 1.4), BLACK)
        if last:
            p.fill(stroke([(34, 44), (41, 28)], 1.6) | stroke([(39, 32), (43, 31)], 1.4), BLACK)
        else:
            p.fill(stroke([(34, 44), (42, 38)], 1.6) | stroke([(40, 39), (42, 44)], 1.4), BLACK)
    p.part(circle(22, 58, 12.5), WHITE)
    if s >= 1:
        p.part(circle(22, 30, 9), WHITE)
    if s >= 2:
        p.part(rect(10, 17, 34, 21), BLACK)
        p.part(rect(14, 2, 30, 19), BLACK)
        p.fill(rect(15, 13, 29, 16), MAGENTA)
    if s >= 3:
        if last:
            p.stamp(17, 27, "#..#\n.##.")
        else:
            p.stamp(18, 26, "##\n##")
        p.stamp(25, 26, "##\n##")
        p.part(poly([(22, 30), (31, 33), (22, 34)]), MAGENTA, thin=True)
        p.stamp(17, 36, "#......#\n.##..##.\n...##...")
        for y in (50, 58, 66):
            p.fill(rect(21, y, 23, y + 3), BLACK)
    if s >= 4:
        p.part(rrect(12, 38, 33, 44, 2), CYAN)
        p.part(rect(27, 42, 32, 54), CYAN)
        p.fill(rect(29, 42, 30, 54), MAGENTA)
    return p


def rainbow(s):
    p = Pic()
    last = s == 5
    cx, cy = 22, 68
    bands = [(21, 17.5, MAGENTA), (17.5, 14, CYAN), (14, 10.5, WHITE)]
    for r_out, r_in, colour in bands[:min(s, 2) + 1]:
        band = ring(cx, cy, r_out, r_in) & rect(0, 0, 44, int(cy) + 1)
        p.part(band, colour)
    if s >= 3:  # clouds hide the ends
        for x in (7, 37):
            cl = circle(x - 4, 68, 4) | circle(x + 1, 63, 5.5) | circle(x + 5, 68, 4.5) | ellipse(x, 71, 9, 4)
            p.part(cl, WHITE)
    if s >= 4:  # a sun peeps over the rainbow
        sx, sy = 33, 14
        for ang in range(0, 360, 45):
            a = math.radians(ang + (22.5 if last else 0))
            p.part(stroke([(sx + 7.5 * math.cos(a), sy + 12.5 * math.sin(a)),
                           (sx + 9.5 * math.cos(a), sy + 16 * math.sin(a))], 2.2), BLACK, line=None)
        p.part(circle(sx, sy, 6.5), WHITE)
        p.stamp(30, 10, "#\n#")
        p.stamp(35, 10, "#\n#")
        p.stamp(30, 15, "#...#\n.###.")
        p.fill(rect(28, 14, 30, 16) | rect(36, 14, 38, 16), MAGENTA)
    return p


def teddy(s):
    p = Pic()
    last = s == 5
    if s >= 3:  # arms and legs; one arm waves in the last frame
        p.part(ellipse(13, 71, 6, 6) | rect(10, 58, 17, 70), MAGENTA)
        p.part(ellipse(31, 71, 6, 6) | rect(27, 58, 34, 70), MAGENTA)
        p.part(oval(8, 51, 4, 9, 30), MAGENTA)
        if last:
            p.part(oval(36, 40, 4, 10, 30), MAGENTA)
        else:
            p.part(oval(36, 51, 4, 9, -30), MAGENTA)
        p.part(ellipse(13, 72, 3, 3), WHITE, line=None)
        p.part(ellipse(31, 72, 3, 3), WHITE, line=None)
    p.part(ellipse(22, 55, 12, 16), MAGENTA)
    p.part(ellipse(22, 57, 6, 9), WHITE, line=None)
    if s >= 2:
        for x in (12, 32):
            p.part(circle(x, 16, 5), MAGENTA)
            p.part(circle(x, 16, 2.3), WHITE, line=None)
    if s >= 1:
        p.part(circle(22, 27, 11), MAGENTA)
        p.part(ellipse(22, 34, 6.5, 6.5), WHITE, line=None)
    if s >= 4:
        if last:
            p.stamp(14, 23, "#..#\n.##.")
        else:
            ft.eye(p, 14, 21)
        ft.eye(p, 26, 21)
        p.stamp(20, 30, ".###.\n#####\n.###.")
        p.stamp(19, 34, "#.....#\n.#####.")
        p.part(poly([(13, 40), (22, 46), (13, 52)]) | poly([(31, 40), (22, 46), (31, 52)]), CYAN)
        p.part(circle(22, 46, 2), CYAN, thin=True)
    return p


def castle(s):
    p = Pic()
    last = s == 5
    ft.grass(p, 73)
    if s >= 4:  # flags on the towers, flapping the other way in the last frame
        for x in (6, 37):
            p.fill(rect(x, 2, x + 1, 18), BLACK)
            if last:
                p.part(poly([(x + 1, 2), (x + 1, 10), (x - 6, 6)]), MAGENTA, thin=True)
            else:
                p.part(poly([(x + 1, 2), (x + 1, 10), (x + 8, 6)]), MAGENTA, thin=True)
    if s >= 1:
        for x0 in (1, 32):
            p.part(rect(x0, 26, x0 + 11, 74), CYAN)
    if s >= 2:
        for x0 in (1, 32):
            p.part(poly([(x0 - 1, 28), (x0 + 5.5, 12), (x0 + 12, 28)]), MAGENTA)
    p.part(rect(10, 38, 35, 74), CYAN)
    if s >= 2:
        for x in (10, 18, 26):
            p.part(rect(x, 32, x + 5, 40), CYAN)
        p.part(rect(31, 32, 35, 40), CYAN)
        p.fill(rect(11, 38, 34, 42), CYAN)
    if s >= 3:
        gate = rect(17, 56, 28, 74) | ellipse(22.5, 56, 5.5, 8)
        p.part(gate, BLACK)
        p.fill(rect(18, 60, 19, 74) | rect(21, 52, 22, 74) | rect(24, 52, 25, 74) | rect(27, 60, 28, 74),
               CYAN)
        for x in (5, 37):
            p.part(rrect(x - 1, 40, x + 2, 50, 1), BLACK)
    return p


def rocket(s):
    p = Pic()
    last = s == 5
    if s >= 4:
        if last:
            flame = poly([(14, 62), (22, 79), (30, 62)])
            inner = poly([(18, 62), (22, 73), (26, 62)])
        else:
            flame = poly([(14, 62), (18, 76), (22, 71), (26, 77), (30, 62)])
            inner = poly([(18, 62), (22, 68), (26, 62)])
        p.part(flame, MAGENTA)
        p.fill(inner, WHITE)
        stars = [(4, 8), (39, 16), (5, 40), (39, 48)] if not last else [(5, 16), (38, 6), (4, 50), (40, 38)]
        for x, y in stars:
            p.stamp(x - 2, y - 2, "..#..\n.###.\n#####\n.###.\n..#..")
    if s >= 2:
        p.part(poly([(13, 44), (5, 60), (6, 66), (14, 60)]), MAGENTA)
        p.part(poly([(31, 44), (39, 60), (38, 66), (30, 60)]), MAGENTA)
    body = rect(13, 26, 31, 64) | ellipse(22, 30, 9, 22) & rect(0, 0, 44, 40)
    p.part(body, WHITE)
    if s >= 1:
        p.part(ellipse(22, 30, 9, 22) & rect(0, 0, 44, 22), MAGENTA)
        p.fill(rect(13, 20, 31, 22), BLACK)
    if s >= 2:
        p.part(rect(20, 56, 24, 66), MAGENTA)
    if s >= 3:
        p.part(circle(22, 37, 5.5), CYAN)
        p.part(circle(22, 37, 3.5), WHITE, thin=True)
        p.stamp(21, 35, "#.#")
        p.stamp(21, 38, "###")
    return p


def sailing_boat(s):
    p = Pic()
    last = s == 5
    if s >= 1:
        p.part(rect(21, 8, 24, 60), BLACK)  # mast
    if s >= 4:
        if last:
            p.part(poly([(22, 6), (22, 12), (14, 9)]), MAGENTA, thin=True)
        else:
            p.part(poly([(23, 6), (23, 12), (31, 9)]), MAGENTA, thin=True)
    if s >= 2:
        p.part(poly([(25, 12), (40, 52), (25, 52)]), WHITE)
        p.part(poly([(20, 18), (20, 52), (6, 52)]), CYAN)
    p.part(poly([(2, 52), (42, 52), (35, 64), (9, 64)]), MAGENTA)
    p.fill(rect(12, 56, 15, 59) | rect(20, 56, 23, 59) | rect(28, 56, 31, 59), WHITE)
    if s >= 3:
        shift = 3 if last else 0
        sea = rect(0, 66, 44, 80)
        for x in range(-6, 48, 8):
            sea |= circle(x + shift, 64, 3)
        p.part(sea, CYAN)
        for x in range(-2, 48, 8):
            p.fill(rect(x + shift - 1, 72, x + shift + 2, 73), WHITE)
    return p


def clown(s):
    p = Pic()
    last = s == 5
    if s >= 1:  # curly hair
        for cx, cy in ((6, 30), (5, 40), (8, 49), (38, 30), (39, 40), (36, 49)):
            p.part(circle(cx, cy, 4.5), MAGENTA)
    if s >= 4:
        p.part(poly([(8, 66), (22, 72), (8, 78)]) | poly([(36, 66), (22, 72), (36, 78)]), CYAN)
        p.part(circle(22, 72, 2.5), MAGENTA)
    p.part(circle(22, 42, 14), WHITE)
    if s >= 2:
        p.part(poly([(10, 26), (22, 5), (34, 26)]), CYAN)
        p.fill(poly([(14, 18), (22, 14), (30, 18), (31, 21), (13, 21)]) & poly([(10, 26), (22, 5), (34, 26)]),
               MAGENTA)
        p.part(circle(22, 6, 3) if not last else circle(25, 7, 3), WHITE)
        p.part(rect(8, 24, 36, 29), MAGENTA)
    if s >= 3:
        p.part(circle(22, 44, 4), MAGENTA)
        if last:
            p.stamp(13, 37, "#..#\n.##.")
        else:
            p.stamp(14, 35, "##\n##\n##")
        p.stamp(28, 35, "##\n##\n##")
        p.fill(rect(11, 43, 14, 46) | rect(30, 43, 33, 46), MAGENTA)
    if s >= 4:
        mouth = ellipse(22, 50, 8, 7) & rect(0, 50, 44, 80)
        p.part(mouth, MAGENTA)
        p.fill(rect(16, 50, 28, 52), WHITE)
    return p


def butterfly(s):
    p = Pic()
    last = s == 5
    k = 0.65 if last else 1.0  # wings narrow in the last frame (a flap)
    if s >= 1:
        for sign in (-1, 1):
            p.part(oval(22 + sign * 10 * k, 26, 9 * k, 16, sign * 30), MAGENTA)
    if s >= 2:
        for sign in (-1, 1):
            p.part(oval(22 + sign * 8 * k, 50, 7 * k, 12, sign * -30), CYAN)
    if s >= 3:
        for sign in (-1, 1):
            p.part(circle(22 + sign * 11 * k, 24, 3 * k), WHITE, thin=True)
            p.part(circle(22 + sign * 8 * k, 52, 2.2 * k), MAGENTA, thin=True)
    p.part(ellipse(22, 42, 3, 20), BLACK)
    if s >= 4:
        p.fill(stroke([(21, 16), (18, 8), (14, 4)], 1.4) | stroke([(23, 16), (26, 8), (30, 4)], 1.4), BLACK)
        p.part(circle(13.5, 4, 1.6) | circle(30.5, 4, 1.6), BLACK)
        p.part(circle(22, 18, 4), BLACK)
        p.stamp(20, 16, "w.w\n...\nw.w\n.w.")
    return p


def ice_cream(s):
    p = Pic()
    last = s == 5
    cone = poly([(11, 40), (33, 40), (22, 78)])
    p.part(cone, MAGENTA)
    lines = empty_mask()
    for i in range(-3, 5):
        lines |= stroke([(10 + i * 6, 40), (22 + i * 6, 78)], 1.2)
        lines |= stroke([(34 - i * 6, 40), (22 - i * 6, 78)], 1.2)
    p.fill(lines & poly([(12, 42), (32, 42), (22, 75)]), BLACK)
    if last:  # a drip runs down the cone
        p.part(ellipse(29, 52, 2.2, 5) | rect(27, 42, 32, 52), WHITE)
    if s >= 1:
        scoop = ellipse(22, 36, 12, 10)
        for x in (13, 19, 25, 31):
            scoop |= circle(x, 43, 3)
        p.part(scoop, WHITE)
    if s >= 2:
        p.part(circle(22, 22, 9.5), CYAN)
    if s >= 3:
        for x, y in ((16, 18), (26, 16), (21, 26), (28, 25), (15, 28), (22, 12)):
            p.fill(rect(x, y, x + 2, y + 1), MAGENTA)
        for x, y in ((19, 33), (27, 36), (13, 38)):
            p.fill(rect(x, y, x + 2, y + 1), CYAN)
    if s >= 4:
        p.fill(stroke([(23, 6), (27, 1)], 1.6), BLACK)
        p.part(circle(22, 8, 3.5), MAGENTA)
        p.fill(rect(20, 5, 21, 7), WHITE)
    return p


SETS = {
    5: ("house", house, None),
    6: ("apple tree", apple_tree, None),
    13: ("flower", flower, None),
    16: ("cake", cake, None),
    18: ("snowman", snowman, None),
    19: ("rainbow", rainbow, None),
    20: ("teddy bear", teddy, None),
    22: ("castle", castle, None),
    23: ("rocket", rocket, None),
    25: ("sailing boat", sailing_boat, None),
    26: ("clown", clown, None),
    27: ("butterfly", butterfly, None),
    28: ("ice cream", ice_cream, None),
}
