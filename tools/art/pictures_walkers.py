# SPDX-License-Identifier: GPL-3.0-or-later
"""The sixteen subjects that also walk across the screen in Add.

Each function draws stage 0..5 of one subject facing RIGHT: stages 0..4
add one part each, stage 4 is the first walking frame and stage 5 the
second (legs, wheels, wings or fins in their other position). The table
at the end says which of them walk to the left (those are mirrored).
"""

import math

from picture_kit import (BLACK, CYAN, MAGENTA, WHITE, Pic, arc, circle, ellipse, oval, poly,
                         rect, rrect, stroke)
import picture_features as ft


def leg(p, x, top, bottom, lean, colour=WHITE, w=5):
    """A stubby leg from the body down to a round foot, its foot moved by
    lean pixels."""
    shape = poly([(x, top), (x + w, top), (x + w + lean, bottom - 3), (x + lean, bottom - 3)])
    foot = rrect(x + lean - 1, bottom - 6, x + w + lean + 1, bottom, 2)
    p.part(shape | foot, colour)


def dog(s):
    p = Pic()
    a = s != 5  # first or second walking frame
    if s >= 2:  # the far legs, behind the body
        leg(p, 13, 50, 71, 0 if a else -3, w=4)
        leg(p, 27, 50, 71, 0 if a else 3, w=4)
    if s >= 3:
        tail = [(9, 44), (5, 38), (4, 30)] if a else [(9, 44), (8, 37), (10, 30)]
        p.part(stroke(tail, 4), WHITE)
    p.part(rrect(6, 38, 31, 59, 6), WHITE)
    p.part(ellipse(14, 46, 4, 6), BLACK, line=None)  # a patch on the back
    if s >= 2:
        leg(p, 8, 52, 73, -3 if a else 0, w=4)
        leg(p, 22, 52, 73, 3 if a else 0, w=4)
    if s >= 3:
        p.part(poly([(19, 38), (31, 36), (32, 42), (20, 45)]), MAGENTA)  # collar
        p.part(circle(24, 46, 2), CYAN)  # its tag
    if s >= 1:
        p.part(circle(29, 26, 10) | ellipse(37, 32, 6, 6), WHITE)
        p.part(ellipse(21, 27, 4, 11), BLACK)  # the floppy ear
    if s >= 4:
        ft.eye(p, 29, 20)
        p.stamp(40, 27, "###\n###\n###")  # nose
        p.stamp(34, 37, "##....\n.#####")  # smile
        p.stamp(36, 39, "#mmm#\n#mmm#\n.###.")  # tongue
        p.fill(rect(32, 32, 34, 34), MAGENTA)  # cheek
    return p


def wheel(p, cx, cy, r, turned, hub=WHITE):
    """A black tyre with a hub and two spokes, turned by 45 degrees in the
    second frame so the wheel is seen to roll."""
    p.part(circle(cx, cy, r), BLACK)
    hr = r * 0.62
    p.part(circle(cx, cy, hr), hub, thin=True)
    ry = hr * 5 / 3
    if turned:
        spokes = stroke([(cx - hr * 0.7, cy - ry * 0.7), (cx + hr * 0.7, cy + ry * 0.7)], 1.6) | \
            stroke([(cx - hr * 0.7, cy + ry * 0.7), (cx + hr * 0.7, cy - ry * 0.7)], 1.6)
    else:
        spokes = rect(int(cx) - 0, int(cy - ry), int(cx) + 1, int(cy + ry) + 1) | \
            rect(int(cx - hr), int(cy), int(cx + hr) + 1, int(cy) + 1)
    p.fill(spokes & circle(cx, cy, hr), BLACK)


def puff(p, cx, cy, r):
    p.part(circle(cx, cy, r), WHITE)


def duck(s):
    p = Pic()
    a = s != 5
    if s >= 3:  # legs and feet under the body
        for x, dx in ((15, -2 if a else 1), (24, 2 if a else -1)):
            p.fill(rect(x, 60, x + 2, 69), BLACK)
            p.part(poly([(x - 2 + dx, 67), (x + 5 + dx, 67), (x + 6 + dx, 72), (x - 3 + dx, 72)]), MAGENTA)
    body = ellipse(21, 52, 16, 11) | poly([(12, 53), (1, 37), (4, 34), (12, 40), (20, 44)])
    if s >= 1:
        body |= circle(31, 27, 8) | poly([(25, 32), (36, 32), (36, 46), (22, 46)])
    p.part(body, WHITE)
    if s >= 2:
        lift = 0 if a else -3
        wing = oval(19, 50 + lift, 8, 6, -12) | poly([(13, 47 + lift), (5, 38 + lift), (20, 45 + lift)])
        p.part(wing, CYAN)
    if s >= 3:
        p.part(ellipse(39, 31, 5, 3) | rect(36, 28, 40, 34), MAGENTA)
        p.fill(rect(37, 31, 43, 32), BLACK)
    if s >= 4:
        ft.eye(p, 31, 22)
        p.fill(rect(29, 30, 32, 32), MAGENTA)
    return p


def train(s):
    p = Pic()
    a = s != 5
    if s >= 4:  # smoke drifts back over the cab
        if a:
            puff(p, 31, 13, 4); puff(p, 23, 8, 3); puff(p, 16, 5, 2)
        else:
            puff(p, 30, 10, 3); puff(p, 22, 12, 4); puff(p, 13, 8, 3)
    if s >= 2:
        p.part(rect(29, 21, 37, 25), BLACK)  # funnel rim
        p.part(rect(30, 23, 36, 37), MAGENTA)  # funnel
        p.part(ellipse(22, 33, 3, 4), MAGENTA)  # dome
    p.part(rrect(14, 34, 40, 57, 2), CYAN)  # boiler
    p.part(rect(3, 22, 18, 59), MAGENTA)  # cab
    p.part(rect(1, 18, 20, 23), BLACK)  # roof
    if s >= 3:
        p.part(rect(6, 27, 15, 39), WHITE)  # window with the driver
        p.part(circle(10.5, 35, 3), WHITE)
        p.stamp(9, 33, "#.#")
        p.stamp(9, 36, "###")
    if s >= 2:
        p.part(poly([(38, 52), (43, 66), (36, 66)]), BLACK)  # buffer plough
        p.fill(rect(38, 38, 40, 54), BLACK)  # front of the boiler
    if s >= 1:
        p.part(rect(2, 57, 40, 61), BLACK)  # chassis
        wheel(p, 11, 64, 6, not a)
        wheel(p, 25, 67, 4, not a)
        wheel(p, 34, 67, 4, not a)
    return p


def car(s):
    p = Pic()
    a = s != 5
    if s >= 1:
        p.part(rrect(9, 22, 34, 46, 4), MAGENTA)  # cabin
        p.part(rrect(12, 26, 21, 40, 2), CYAN)  # back window
        p.part(rrect(23, 26, 31, 40, 2), CYAN)  # front window
    if s >= 4:  # the driver in the front window
        p.part(circle(27, 35, 3.5) & rect(23, 26, 31, 40), WHITE, thin=True)
        p.stamp(25, 33, "#.#")
        p.stamp(25, 36, "###")
        p.part(rect(24, 27, 30, 31), BLACK, line=None)  # hair
    p.part(rrect(2, 40, 42, 62, 3), MAGENTA)  # body
    if s >= 3:
        p.part(rrect(38, 45, 42, 51, 1), WHITE)  # headlamp
        p.part(rect(1, 56, 6, 60), BLACK)  # bumpers
        p.part(rect(38, 56, 43, 60), BLACK)
        p.fill(rect(22, 46, 26, 48), BLACK)  # door handle
    if s >= 2:
        wheel(p, 11, 62, 5.5, not a)
        wheel(p, 32, 62, 5.5, not a)
    if s == 5:
        puff(p, 2, 48, 2)
    return p


def snail(s):
    p = Pic()
    a = s != 5
    reach = 0 if a else 3  # the head stretches forward in the second frame
    if s >= 3:  # eye stalks, behind the head
        p.part(stroke([(33 + reach, 46), (30 + reach, 27 + reach)], 3), CYAN)
        p.part(stroke([(36 + reach, 46), (38 + reach, 28 + reach)], 3), CYAN)
        p.part(circle(30 + reach, 25 + reach, 3), WHITE)
        p.part(circle(38.5 + reach, 26 + reach, 3), WHITE)
    foot = rrect(2, 60, 36 + reach, 69, 3) | ellipse(35 + reach, 54, 5, 12)
    p.part(foot, CYAN)
    if s >= 1:
        p.part(circle(19, 42, 12), MAGENTA)
    if s >= 2:
        spiral = [(19 + 8.5 * t * math.cos(6 * t + 0.5), 42 + 14 * t * math.sin(6 * t + 0.5))
                  for t in [i / 24 for i in range(3, 25)]]
        p.fill(stroke(spiral, 2.2), BLACK)
    if s >= 4:
        p.fill(rect(30 + reach, 24 + reach, 32 + reach, 27 + reach), BLACK)
        p.fill(rect(38 + reach, 25 + reach, 40 + reach, 28 + reach), BLACK)
        p.stamp(33 + reach, 53, "#...#\n.###.")
        p.fill(rect(37 + reach, 49, 39 + reach, 51), MAGENTA)
    return p


def elephant(s):
    p = Pic()
    a = s != 5
    if s >= 2:  # far legs
        p.part(rrect(11, 50, 17, 71, 1), CYAN)
        p.part(rrect(26, 50, 32, 71, 1), CYAN)
    if s >= 3:
        p.part(stroke([(5, 38), (2, 48)], 2), BLACK)
    p.part(rrect(3, 28, 31, 58, 8), CYAN)
    if s >= 2:  # near legs step in turn
        up_back, up_front = (0, 3) if a else (3, 0)
        p.part(rrect(6, 52, 13, 74 - up_back, 1), CYAN)
        p.part(rrect(21, 52, 28, 74 - up_front, 1), CYAN)
        for x, up in ((6, up_back), (21, up_front)):
            p.stamp(x + 1, 72 - up, "w.w.w")
    if s >= 3:  # trunk: down and curled, or up for a toot
        if a:
            trunk = [(37, 34), (40, 44), (40, 54), (37, 58)]
        else:
            trunk = [(37, 34), (41, 28), (42, 20), (40, 15)]
        p.part(stroke(trunk, 6), CYAN)
    if s >= 1:
        p.part(circle(31, 31, 9), CYAN)
    if s >= 3:
        p.part(ellipse(23, 33, 6, 11), MAGENTA)
    if s >= 4:
        ft.eye(p, 32, 26)
        p.stamp(31, 39, "#..#\n.##.")
        p.fill(rect(35, 34, 37, 36), MAGENTA)
    return p


def sheep(s):
    p = Pic()
    a = s != 5
    if s >= 2:
        for x, dx in ((9, -2 if a else 0), (13, 0 if a else -2), (24, 2 if a else 0), (28, 0 if a else 2)):
            p.part(poly([(x, 52), (x + 3, 52), (x + 3 + dx, 72), (x + dx, 72)]), BLACK)
    if s >= 3:
        p.part(circle(4, 40, 3), WHITE)  # tail
    wool = ellipse(19, 44, 14, 13)
    for cx, cy in ((8, 36), (14, 31), (21, 30), (28, 32), (33, 40), (31, 51), (24, 56),
                   (16, 56), (8, 52), (5, 44)):
        wool |= circle(cx, cy, 4.3)
    p.part(wool, WHITE)
    if s >= 3:
        p.part(ellipse(31, 31, 4, 5), BLACK)  # ear
    if s >= 1:
        p.part(ellipse(36, 38, 6, 10), BLACK)
    if s >= 3:
        p.part(circle(33, 28, 3) | circle(37, 27, 3), WHITE)  # tuft
    if s >= 4:
        p.stamp(33, 33, ".ww.\nw#ww\nw#ww\n.ww.")
        p.stamp(38, 33, ".ww.\nw#ww\nw#ww\n.ww.")
        p.stamp(36, 42, "m...m\n.mmm.")
    return p


def fish(s):
    p = Pic()
    a = s != 5
    if s >= 1:
        tail = [(10, 40), (2, 26), (4, 40), (2, 55)] if a else [(10, 40), (4, 28), (2, 41), (5, 56)]
        p.part(poly(tail), CYAN)
    if s >= 2:
        p.part(poly([(15, 32), (22, 20), (30, 22), (28, 32)]), CYAN)  # back fin
        p.part(poly([(18, 50), (22, 58), (27, 50)]), CYAN)  # belly fin
    p.part(ellipse(23, 40, 16, 14), MAGENTA)
    if s >= 3:
        body = ellipse(23, 40, 15, 12)
        p.fill(body & (rect(15, 0, 18, 80) | rect(22, 0, 25, 80)), WHITE)
        p.part(oval(21, 43, 4, 3, -25 if a else 15), CYAN)  # side fin
    if s >= 4:
        p.part(circle(32, 36, 3.5), WHITE)
        p.fill(rect(33, 34, 35, 39), BLACK)
        p.stamp(35, 44, "#..\n.##")
        y = 0 if a else -5
        p.part(circle(41, 24 + y, 2), WHITE, thin=True)
        p.part(circle(38, 14 + y, 2.5), WHITE, thin=True)
        p.part(circle(41, 5 + y + (6 if not a else 0), 2), WHITE, thin=True)
    return p


def cat(s):
    p = Pic()
    a = s != 5
    if s >= 2:
        leg(p, 12, 50, 71, 0 if a else -3, MAGENTA, w=4)
        leg(p, 26, 50, 71, 0 if a else 3, MAGENTA, w=4)
    if s >= 3:
        tail = [(8, 44), (3, 36), (3, 26), (7, 20)] if a else [(8, 44), (4, 34), (6, 24), (2, 18)]
        p.part(stroke(tail, 4.5), MAGENTA)
    p.part(rrect(5, 38, 31, 58, 6), MAGENTA)
    p.fill(rect(11, 40, 13, 56) | rect(17, 40, 19, 56), BLACK)  # stripes
    if s >= 2:
        leg(p, 7, 52, 73, -3 if a else 0, MAGENTA, w=4)
        leg(p, 21, 52, 73, 3 if a else 0, MAGENTA, w=4)
    if s >= 1:
        ears = poly([(21, 26), (22, 7), (31, 18)]) | poly([(31, 18), (40, 7), (41, 26)])
        p.part(ears, MAGENTA)
        p.fill(poly([(24, 20), (24.5, 12), (28, 17)]) | poly([(34, 17), (37.5, 12), (38, 20)]), WHITE)
        p.part(circle(31, 29, 9.5), MAGENTA)
    if s >= 4:
        ft.eye(p, 26, 23)
        ft.eye(p, 33, 23)
        p.stamp(29, 30, "#mm#\n.##.")  # nose
        p.stamp(28, 33, "#.##.#\n.#..#.")  # mouth
        for y in (31, 35):
            p.fill(rect(18, y, 25, y + 1) | rect(37, y, 44, y + 1), BLACK)  # whiskers
    return p


def bus(s):
    p = Pic()
    a = s != 5
    p.part(rrect(1, 22, 43, 62, 3), CYAN)
    if s >= 3:
        p.part(rect(1, 48, 43, 52), MAGENTA, line=None)  # stripe
        p.part(rect(35, 28, 42, 58), CYAN)  # door
        p.part(rect(37, 31, 40, 44), WHITE, thin=True)
        p.part(rect(40, 53, 43, 57), WHITE, thin=True)  # lamp
    if s >= 1:
        for x in (4, 12, 20, 28):
            p.part(rect(x, 28, x + 7, 44), WHITE)
    if s >= 4:  # passengers, one winks in the second frame
        for i, x in enumerate((4, 12, 20, 28)):
            if i == 1:
                continue
            p.part(circle(x + 3.5, 39, 2.6) & rect(x + 1, 28, x + 6, 43), WHITE, thin=True)
            if i == 2 and not a:
                p.stamp(x + 2, 37, "#.#")
                p.stamp(x + 2, 36, "..#")
            else:
                p.stamp(x + 2, 37, "#.#")
            p.stamp(x + 2, 40, "###")
    if s >= 2:
        wheel(p, 10, 62, 5.5, not a)
        wheel(p, 31, 62, 5.5, not a)
    return p


def tortoise(s):
    p = Pic()
    a = s != 5
    if s >= 2:  # legs and tail under the shell
        for x, up in ((6, 0 if a else 3), (13, 3 if a else 0), (24, 0 if a else 3), (31, 3 if a else 0)):
            p.part(rrect(x, 52, x + 6, 70 - up, 2), CYAN)
        p.part(poly([(5, 52), (0, 56), (6, 58)]), CYAN)
    if s >= 3:  # neck and head
        p.part(rect(32, 44, 37, 56), CYAN)
        p.part(circle(37, 42, 6), CYAN)
    dome = ellipse(20, 54, 17, 24) & rect(0, 0, 44, 56)
    p.part(dome, MAGENTA)
    p.part(rect(2, 52, 39, 58), CYAN)  # rim
    if s >= 1:
        for cx, cy, rx, ry in ((20, 43, 5, 7), (10, 47, 3, 5), (30, 47, 3, 5), (20, 33, 4, 3)):
            p.part(ellipse(cx, cy, rx, ry), CYAN, thin=True)
    if s >= 4:
        ft.eye(p, 37, 37)
        p.stamp(37, 44, "#...#\n.###.")
        p.fill(rect(34, 42, 36, 44), MAGENTA)
    return p


def bird(s):
    p = Pic()
    a = s != 5
    if s >= 1:
        p.part(poly([(10, 44), (1, 33), (3, 46), (1, 57)]), MAGENTA)  # tail
    p.part(ellipse(20, 46, 13, 11) | circle(30, 37, 8), CYAN)
    if s >= 2:
        p.part(poly([(37, 34), (43, 38), (37, 42)]), MAGENTA)  # beak
    if s >= 3:  # a wing with three feather tips, raised or lowered
        up = [(12, 46), (7, 30), (7, 17), (12, 23), (14, 14), (18, 23), (22, 17), (23, 30), (27, 46)]
        wing = poly(up if a else [(x + 1, 92 - y) for x, y in up])
        p.part(wing, MAGENTA)
    if s >= 4:
        ft.eye(p, 31, 32)
        p.fill(rect(29, 41, 32, 43), MAGENTA)
    return p


def pig(s):
    p = Pic()
    a = s != 5
    if s >= 2:
        for x, dx in ((8, -2 if a else 0), (12, 0 if a else -2), (23, 2 if a else 0), (27, 0 if a else 2)):
            shape = poly([(x, 52), (x + 4, 52), (x + 4 + dx, 70), (x + dx, 70)])
            p.part(shape, MAGENTA)
            p.fill(rect(x + dx, 68, x + 4 + dx, 70), BLACK)
    if s >= 3:
        p.stamp(1, 32, ".###.\n#...#\n#.##.\n#....\n.#...\n..#..\n..##.\n...##")  # curly tail
    p.part(ellipse(19, 45, 14, 13), MAGENTA)
    if s >= 1:
        p.part(circle(31, 38, 8.5), MAGENTA)
        p.part(ellipse(39.5, 41, 3.5, 6), WHITE)
        p.fill(rect(39, 38, 40, 41) | rect(41, 38, 42, 41), BLACK)
    if s >= 3:
        p.part(poly([(25, 31), (26, 22), (31, 28)]), MAGENTA)
        p.part(poly([(29, 32), (31, 19), (38, 27), (35, 31)]), MAGENTA)
    if s >= 4:
        ft.eye(p, 32, 32)
        p.stamp(33, 45, "#...\n.###")
        p.fill(rect(28, 41, 30, 43), WHITE)
    return p


def rabbit(s):
    p = Pic()
    a = s != 5
    y = 0 if a else -4  # the hop
    lean = 0 if a else -3
    if s >= 2:
        for ex, ey in ((27, 16), (33, 15)):
            p.part(oval(ex + lean, ey + y, 3.2, 11, lean * 4), WHITE)
            p.fill(oval(ex + lean, ey + y + 1, 1.2, 7, lean * 4), MAGENTA)
    if s >= 3:
        p.part(circle(5, 50 + y, 4), WHITE)  # tail
        if a:
            p.part(ellipse(20, 67, 12, 5.5), WHITE)  # big back foot
        else:
            p.part(oval(9, 61, 10, 5.5, 18), WHITE)
    body = ellipse(18, 54 + y, 13, 12)
    if s >= 1:
        body |= circle(30, 37 + y, 8.5) | poly([(21, 46 + y), (31, 42 + y), (30, 54 + y), (20, 54 + y)])
    p.part(body, WHITE)
    if s >= 3:
        if a:
            p.part(ellipse(30, 68, 3.5, 5), WHITE)  # front paw
        else:
            p.part(oval(33, 59, 3.5, 5, -30), WHITE)
    if s >= 4:
        ft.eye(p, 31, 31 + y)
        p.stamp(37, 37 + y, "mm\nmm")
        p.stamp(35, 40 + y, "#..#\n.##.")
        p.fill(rect(37, 38 + y, 44, 39 + y) | rect(37, 41 + y, 44, 42 + y), BLACK)
        p.fill(rect(27, 39 + y, 29, 41 + y), MAGENTA)
    return p


def hen(s):
    p = Pic()
    a = s != 5
    if s >= 3:
        for x, dx in ((16, -2 if a else 1), (23, 2 if a else -1)):
            p.part(rect(x - 1, 56, x + 2, 69), CYAN, thin=True)
            p.fill(rect(x - 2 + dx, 68, x + 4 + dx, 70), BLACK)
    body = ellipse(21, 48, 14, 12) | poly([(9, 46), (2, 26), (6, 30), (7, 21), (11, 28), (14, 23), (17, 40)])
    if s >= 1:
        body |= circle(31, 26, 7) | poly([(25, 29), (37, 29), (36, 44), (23, 44)])
    p.part(body, WHITE)
    if s >= 2:
        p.part(circle(28, 15, 2.3) | circle(31, 14, 2.3) | circle(34, 16, 2.3), MAGENTA)
        p.part(poly([(37, 23), (43, 27), (37, 30)]), CYAN)
        p.part(ellipse(37, 33, 2, 4), MAGENTA)
    if s >= 3:
        p.part(oval(18, 46, 9, 6, -10) | poly([(12, 44), (6, 36), (17, 42)]), CYAN)
    if s >= 4:
        ft.eye(p, 31, 21)
        p.fill(rect(29, 28, 31, 30), MAGENTA)
    return p


def aeroplane(s):
    p = Pic()
    a = s != 5
    if s >= 2:
        p.part(poly([(2, 36), (2, 9), (8, 9), (17, 36)]), MAGENTA)  # tail fin
    if s >= 3:
        p.part(ellipse(28, 32, 6, 8) & rect(0, 0, 44, 34), CYAN)  # cockpit
        p.part(circle(28, 30, 3.2), WHITE, thin=True)  # the pilot
        p.stamp(27, 29, "#.#")
        p.fill(rect(25, 26, 31, 28) & circle(28, 30, 3.2), BLACK)
    body = ellipse(24, 42, 17, 11.5) | poly([(10, 33), (1, 31), (1, 42), (12, 52)])
    p.part(body, CYAN)
    if s >= 3:
        p.part(poly([(32, 34), (36, 33), (40, 39), (32, 39)]), WHITE)  # windscreen
        for x in (13, 19, 25):
            p.part(circle(x, 41, 2.2), WHITE, thin=True)
    if s >= 1:
        p.part(oval(22, 50, 12, 5, -5), MAGENTA)  # wing
        p.part(poly([(2, 44), (13, 44), (11, 49), (1, 49)]), MAGENTA)  # tail plane
    if s >= 4:
        if a:
            p.part(ellipse(42, 42, 1.6, 19), WHITE)
        else:
            p.part(ellipse(42, 42, 1.6, 6), WHITE)
            p.fill(rect(41, 26, 43, 28) | rect(41, 56, 43, 58), BLACK)
        p.part(circle(41, 42, 2.2), MAGENTA, thin=True)
    return p


SETS = {
    0: ("dog", dog, "right"),
    1: ("duck", duck, "right"),
    2: ("fish", fish, "left"),
    3: ("train", train, "right"),
    4: ("car", car, "right"),
    7: ("cat", cat, "left"),
    8: ("bus", bus, "left"),
    9: ("tortoise", tortoise, "left"),
    10: ("snail", snail, "right"),
    11: ("bird", bird, "left"),
    12: ("elephant", elephant, "right"),
    14: ("pig", pig, "left"),
    15: ("rabbit", rabbit, "left"),
    17: ("sheep", sheep, "right"),
    21: ("hen", hen, "left"),
    24: ("aeroplane", aeroplane, "left"),
}
