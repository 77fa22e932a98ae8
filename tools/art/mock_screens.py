# SPDX-License-Identifier: GPL-3.0-or-later
"""Mock screens: each scene with what its activity draws on it (texts,
digits, markers, objects, cleared picture places), for looking at the
artwork before or without running the program."""

import os

import artlib
import draw_scenes
import draw_set_a
import screen


def scene_cells(n):
    sheet = draw_set_a.build()
    return draw_scenes.SCENES[n].cells(sheet.names)


def clear_picture(s, column_code, row_code):
    """White where the program clears a picture place (with the five extra
    lines of the byte-pair column to its right)."""
    left = [-10, -8, -6, -4, -2, 0, 2, 4, 6, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30,
            32, 34, 36, 38][column_code]
    top = 8 * (row_code - 9)
    for X in range(left, left + 12):
        if 2 <= X <= 37:
            lines = 80 if X < left + 11 else 5
            s.fill(8 * X, top, 8 * X + 8, top + lines, artlib.WHITE)


def menu(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    items = ['1 Draw', '2 Names', '3 Match', '4 Letters', '5 Alphabet', '6 Count',
             '7 Sequence', '8 Add', '9 Level']
    for i, t in enumerate(items):
        s.text(t, 6, 2 * i + 4)
        s.object(26 if i == 2 else 24, 4, 2 * i + 4)
    s.big_char('1', 14, 20)
    return s


SCREENS = {0: menu, 1: menu}


def write_all(out_dir):
    a = screen.Assets()
    for n, f in SCREENS.items():
        s = f(a, n)
        name = 'scene%02d' % n if isinstance(n, int) else n
        path = os.path.join(out_dir, name + '.png')
        s.save(path, os.path.join(out_dir, name + '_view.png'))


# --- Draw: the palette boxes filled as the program fills them ------------
PALETTE = [(1, 1, 0), (2, 2, 0), (1, 0, 0), (2, 0, 0), (1, 3, 0), (2, 3, 0), (0, 3, 0),
           (1, 2, 0), (1, 2, 8), (1, 2, 9), (1, 0, 10), (2, 0, 11)]


def fat(s, x, y):
    a, b = s.px[y][2 * x], s.px[y][2 * x + 1]
    return a if a == b else 0


def plot_fat(s, x, y, c):
    s.px[y][2 * x] = s.px[y][2 * x + 1] = c


def paint_fill(s, sx, sy, entry):
    """The Draw fill: replaces the seed's colour in the region joined
    through sides.  Returns the fat pixels painted; raises if it leaves the
    screen (the backdrop must close every region it is used on)."""
    a, b, kind = PALETTE[entry]
    old = fat(s, sx, sy)
    if old == a:
        return set()
    todo = [(sx, sy)]
    done = set()
    while todo:
        x, y = todo.pop()
        if (x, y) in done:
            continue
        if not (0 <= x < 160 and 0 <= y < 200):
            raise ValueError('the fill from (%d, %d) leaves the screen' % (sx, sy))
        if fat(s, x, y) != old:
            continue
        done.add((x, y))
        if kind < 8:
            c = a if (x + y) % 2 == 0 else b
        elif kind == 8:
            c = a if x % 2 == 0 else b
        else:
            c = a if y % 2 == 0 else b
        plot_fat(s, x, y, c)
        todo += [(x + 1, y), (x, y + 1), (x - 1, y), (x, y - 1)]
    return done


def draw(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    for e in range(12):
        paint_fill(s, 20 + 12 * e, 14, e)
    for dx, y in ((0, 2), (1, 1), (0, 1), (-1, 1), (2, 0), (1, 0), (0, 0), (-1, 0), (-2, 0)):
        plot_fat(s, 20 + dx, y, artlib.WHITE)
    for x in range(30, 100):       # a line drawn with the pen
        plot_fat(s, x, 60 + (x - 30) // 3 * 2 // 2 * 0 + (x - 30) // 2, 0)
        plot_fat(s, x, 61 + (x - 30) // 2, 0)
    return s


def add(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    s.text('Addition', 6, 2)
    s.text('Level', 6, 21)
    s.big_char('1', 12, 21)
    for i in range(3):
        s.object(8, 4 + 2 * (i // 5), 17 - 2 * (i % 5))
    for i in range(6):
        s.object(8, 10 + 2 * (i // 5), 17 - 2 * (i % 5))
    s.big_char('3', 5, 6)
    s.big_char('+', 8, 6)
    s.big_char('6', 11, 6)
    s.big_char('=', 13, 6)
    s.big_char('?', 15, 6)
    return s


def match(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    s.text('Match', 3, 2)
    s.big_char('1', 16, 3)
    for i in range(3):
        s.big_char('123'[i], 8, 13 + 3 * i)
    slots = [(2, 6), (5, 6), (8, 6), (10, 13), (13, 13), (16, 13), (10, 16), (13, 16), (16, 16),
             (10, 19), (13, 19), (16, 19)]
    figures = [0, 8, 16, 0, 8, 8, 0, 16, 16, 0, 8, 16]
    for (c, r), f in zip(slots, figures):
        s.object(f, c, r)
    clear_picture(s, 6, 20)
    return s


def letters(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    for code, row in ((8, 13), (8, 19), (16, 19)):
        clear_picture(s, code, row)
    s.big_char('g', 11, 12, half=True)
    s.big_char('g', 10, 17, half=True)
    return s


def alphabet(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    s.text('Next Letter?', 4, 3)
    for i, ch in enumerate('PQR?'):
        s.big_char(ch, 6 + 2 * i, 7)
    clear_picture(s, 12, 19)
    return s


def count(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    s.text('How Many?', 5, 3)
    s.big_char('1', 9, 7)
    s.big_char('?', 10, 7)
    offsets = [0, 2, 5, 7, 10, 12]
    for i in range(23):
        s.object(10 if i < 20 else 18, 3 + offsets[i // 5], 19 - 2 * (i % 5))
    return s


def names(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    s.text('Type Your Name', 3, 4)
    s.text('Press Return', 4, 17)
    s.text('BRAMBLE', 3, 9)
    s.big_char('?', 10, 9)
    return s


def sequence(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(n))
    s.text('Next Number?', 4, 3)
    s.text('Level', 6, 20)
    s.big_char('2', 12, 20)
    s.text('12 15 18 ??', 5, 6)
    clear_picture(s, 12, 18)
    return s


SCREENS.update({2: draw, 3: add, 7: match, 9: letters, 10: alphabet, 11: count, 12: names,
                13: sequence})


# --- Names: the shapes around a letter, each of the eight ----------------
SHAPES = [
    [(0, 0, -2), (1, 0, -1), (2, 0, 2), (3, 0, 3)],
    [(0, 0, -2), (1, 0, -1), (2, 0, 2), (4, 0, 3)],
    [(5, 0, 2), (6, 0, 3)],
    [(7, 0, 2), (8, 0, 3)],
    [(9, 0, -2), (10, 0, -1), (11, 0, 2), (12, 0, 3)],
    [(13, 0, -2), (14, 0, -1), (15, 0, 2), (16, 0, 3)],
    [(17, -1, 0), (18, -1, 1), (19, 0, -1), (20, 1, 0), (21, 1, 1), (22, 0, 2)],
    [(23, -1, 0), (24, -1, 1), (25, 0, -1), (26, 1, 0), (27, 1, 1), (28, 0, 2)],
]


def draw_shape(s, k, col, row):
    for cell, dc, dr in SHAPES[k]:
        s.set_c(cell, col + dc, row + dr)


def names_shapes(a, n):
    s = screen.Screen(a)
    s.scene(scene_cells(12))
    for k, col in enumerate((2, 4, 6, 8, 10, 12, 14, 17)):
        draw_shape(s, k, col, 8)
        s.big_char('BRAMBLEJ'[k], col, 8)
    for i, ch in enumerate('JOY'):
        draw_shape(s, 4 + i % 2, 6 + i, 15)
        s.big_char(ch, 6 + i, 15)
    return s


SCREENS['names_shapes'] = names_shapes
