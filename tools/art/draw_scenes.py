# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the sixteen scene maps (assets/scenes/sceneNN.txt).

A scene is drawn here as 24 rows of 20 characters, one per cell, with a
legend from character to a cell name of glyph set A (draw_set_a.py); larger
drawings (the sun, clouds, the bush...) are then placed over it as blocks.
Every screen keeps plain black wherever the program writes its white-on-black
texts, digits and answers, and plain white where it clears or walks pictures
and where the lessons put and erase their objects (object 31 is white).

The disk tool checks that each map fits its 256 bytes of run-length code
(`mkdisk --check` lists the coded sizes).
"""

import artlib
import draw_set_a
import draw_set_b
import draw_set_c
import scene_rules

# Legend shared by every scene (a scene may add its own characters).
COMMON = {
    '.': 'black', ' ': 'cyan', 'M': 'magenta', 'W': 'white',
    # the lesson boards' bramble border
    '-': 'vine_t', '=': 'vine_t2', '_': 'vine_b', '(': 'vine_l', ')': 'vine_r',
    '1': 'vine_tl', '2': 'vine_tr', '3': 'vine_bl', '4': 'vine_br',
    # the mount around picture places and windows
    'q': 'mount_tl', 't': 'mount_t', 'p': 'mount_tr', '[': 'mount_l', ']': 'mount_r',
    'd': 'mount_bl', 'b': 'mount_b', 'y': 'mount_br',
    # little drawings
    '*': 'star', '+': 'twinkle', 'h': 'heart', 'o': 'berry', 'n': 'note',
    # the garden
    'g': 'grass', 'G': 'grass_top',
}

SCENES = {}


class Scene:
    def __init__(self, rows, legend=None, blocks=(), comment=''):
        legend = dict(COMMON, **(legend or {}))
        rows = [r for r in rows.split('\n') if r.strip('|')]
        rows = [r.strip('|') for r in rows]
        if len(rows) != 24 or any(len(r) != 20 for r in rows):
            raise ValueError('a scene is 24 rows of 20 cells: %s' % [len(r) for r in rows])
        self.names = [[legend[ch] for ch in r] for r in rows]
        for name, col, row, cols, nrows in blocks:
            for r in range(nrows):
                for c in range(cols):
                    self.names[row + r][col + c] = '%s_%d%d' % (name, c, r)
        self.comment = comment

    def cells(self, cell_numbers):
        out = []
        for r in self.names:
            for name in r:
                if isinstance(name, int):
                    out.append(name)
                else:
                    out.append(cell_numbers[name])
        return out


def block(name, col, row, cols, rows):
    return (name, col, row, cols, rows)


def scene_text(number, cells, comment):
    lines = ['# Scene %d%s' % (number, (': ' + comment) if comment else ''),
             '# written by tools/art/draw_scenes.py; change the drawing there']
    for r in range(24):
        lines.append(' '.join('%02X' % v for v in cells[20 * r:20 * r + 20]))
    return '\n'.join(lines) + '\n'


# ---------------------------------------------------------------------------
# The main menu: a blackboard in a sunny garden.  Item texts go at columns
# 6.. of rows 4..21, markers at columns 4-5, the level digit at column 14 of
# row 20: the board inside the frame, columns 4..15 of rows 4..21, is black.
# The two scenes differ in small things so that the idle menu moves: the
# birds and butterflies beat their wings, the sun winks, the flowers sway.

MENU_ROWS = """
|                    |
|                    |
|                    |
|   <TTTTTTTTTTTT>   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|   L............R   |
|GGG{BBBBBBBBBBBB}GGG|
|gggggggggggggggggggg|
"""
MENU_LEGEND = {'<': 'frame_tl', 'T': 'frame_t', '>': 'frame_tr', 'L': 'frame_l',
               'R': 'frame_r', '{': 'frame_bl', 'B': 'frame_b', '}': 'frame_br'}


def menu(frame):
    """frame 0 or 1: the two versions the idle menu alternates."""
    blocks = [block('sun', 17, 0, 2, 3), block('cloud', 1, 0, 3, 2),
              block('cloud', 9, 1, 3, 2), block('bush', 0, 20, 3, 3), block('tree', 0, 13, 3, 3),
              block('hedgehog', 17, 20, 3, 3)]
    s = Scene(MENU_ROWS, MENU_LEGEND, blocks,
              'main menu, %s version' % ('first' if frame else 'second'))
    up, down = ('bird_up', 'bird_down') if frame else ('bird_down', 'bird_up')
    s.names[1][6] = up
    s.names[0][14] = down
    s.names[8][1] = 'butterfly_open' if frame else 'butterfly_shut'
    s.names[12][18] = 'butterfly_shut' if frame else 'butterfly_open'
    if not frame:
        s.names[1][18] = 'sun_wink'
    s.names[5][18], s.names[6][18], s.names[7][18] = 'kite_00', 'kite_01', 'kite_tail'
    for r in range(16, 20):
        s.names[r][1] = 'trunk'
    for i, (col, kind) in enumerate(((1, 'm'), (5, 'w'), (8, 'm'), (12, 'w'), (15, 'm'), (18, 'w'))):
        s.names[23][col] = 'flower_%s_%s' % (kind, 'l' if (i + frame) % 2 else 'r')
    return s


SCENES[0] = menu(0)
SCENES[1] = menu(1)



# ---------------------------------------------------------------------------
# Draw: a white canvas (cursor range x 16..303, lines 24..183 = columns 1..18
# of rows 3..22) closed by the bramble border, under the palette strip of
# twelve boxes (rows 0..2, built by draw_set_a.py around the fill seeds).
def draw_scene():
    rows = ['.' * 20] * 3 + ['(' + 'W' * 18 + ')'] * 20 + ['3' + '_' * 18 + '4']
    s = Scene('\n'.join(rows), comment='Draw: palette boxes and the canvas')
    _, strip = draw_set_a.palette_cells()
    for r in range(3):
        s.names[r] = list(strip[r])
    return s


SCENES[2] = draw_scene()

# Add: "Addition" at (6, 2), the sum line on row 6 (columns 4..16), the
# object groups and the walking pictures on rows 9..18 (white, columns
# 1..18), "Level" and its number on row 21.
SCENES[3] = Scene("""
|1------------------2|
|(qttp.........qtttp)|
|([  ].........[   ])|
|([  ].........[   ])|
|([  ].........[GGG])|
|(dbby.........dbbby)|
|(..................)|
|(..................)|
|(tttttttttttttttttt)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(WWWWWWWWWWWWWWWWWW)|
|(bbbbbbbbbbbbbbbbbb)|
|(..................)|
|(..................)|
|(..................)|
|3_________________4|
""".replace('3_________________4', '3__________________4'),
    blocks=[block('sun', 2, 2, 2, 3), block('cloud', 15, 2, 3, 2),
            block('flower', 2, 20, 1, 2), block('flower', 17, 20, 1, 2)],
    comment='Add: sum line, white band for the objects and the walk')

# Match: "Match" at (3, 2), its number at (15, 3), the model row on row 6
# (columns 2..9), labels at column 8 and answer rows at columns 10..17 of
# rows 13..20; the picture place (x 16..111, lines 88..167) is white, in a
# mount.  A window to the garden fills the free corner.
SCENES[7] = Scene("""
|1------------------2|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..........qtttttp.)|
|(..........[     ].)|
|(..........[     ].)|
|(..........[     ].)|
|(..........[GGGGG].)|
|(ttttttp...dbbbbby.)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(WWWWWW]...........)|
|(bbbbbby...........)|
|(.........h..h..h..)|
|3__________________4|
""", blocks=[block('sun', 15, 6, 2, 3), block('cloud', 12, 6, 3, 2)],
    comment='Match: figures, answers, picture place')


# Letters: two picture places on each side, one above the other (x 48..143
# and 192..287, lines 32..159), white in mounts; the letters are drawn over
# the pictures.
SCENES[9] = Scene("""
|--------------------|
|...*....*...*....*..|
|....................|
|..qttttttp.qttttttp.|
|..[WWWWWW]o[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW]h[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW]o[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW]h[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW]o[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW].[WWWWWW].|
|..[WWWWWW]h[WWWWWW].|
|..dbbbbbby.dbbbbbby.|
|....................|
|...h....o....o...h..|
|____________________|
""", comment='Letters: four picture places')

# Alphabet: "Next Letter?" at (4, 3), the row of letters on row 7 (columns
# 6..12), the picture place (x 128..223, lines 80..159) white in a mount.
SCENES[10] = Scene("""
|1------------------2|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(qtttp.qttttttp....)|
|([   ].[WWWWWW]....)|
|([   ].[WWWWWW]..*.)|
|([   ].[WWWWWW]....)|
|([   ].[WWWWWW]....)|
|([   ].[WWWWWW]....)|
|([GGG].[WWWWWW]..h.)|
|(dbbby.[WWWWWW]....)|
|(......[WWWWWW]....)|
|(......[WWWWWW]....)|
|(..*...[WWWWWW]..*.)|
|(......dbbbbbby....)|
|(..................)|
|(..h..h..h..h..h...)|
|3__________________4|
""", blocks=[block('cloud', 2, 10, 3, 2), block('hedgehog', 2, 13, 3, 3),
            block('flower', 17, 17, 1, 2)],
    comment='Alphabet: letters and picture place')

# Count: "How Many?" at (5, 3), the answer at (9, 7) and (10, 7), the objects
# on columns 3..16 of rows 11..20: a white table (object 31 is white).
SCENES[11] = Scene("""
|1------------------2|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(qttp..........*...)|
|([  ]..............)|
|([  ]..........h...)|
|([  ]..............)|
|(dbby..............)|
|(.qttttttttttttttp.)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.[WWWWWWWWWWWWWW].)|
|(.dbbbbbbbbbbbbbby.)|
|(..................)|
|3__________________4|
""", blocks=[block('sun', 2, 6, 2, 3)], comment='Count: question, answer, object table')

# Names: the show runs over columns 1..18 of rows 2..21, all black (set C
# cell 29, the wipe, is black); balloons above and flowers below.
SCENES[12] = Scene("""
|                    |
|                    |
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|                    |
|                    |
""", comment='Names: the show area')

# Sequence: "Next Number?" at (4, 3), the number line on row 6 (columns
# 5..16), the picture place (x 128..223, lines 72..151) white in a mount,
# "Level" and its number on row 20.
SCENES[13] = Scene("""
|1------------------2|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(..................)|
|(......qttttttp....)|
|(qtttp.[WWWWWW]qttp)|
|([   ].[WWWWWW][  ])|
|([   ].[WWWWWW][  ])|
|([   ].[WWWWWW][  ])|
|([   ].[WWWWWW][  ])|
|([   ].[WWWWWW][  ])|
|([   ].[WWWWWW][  ])|
|([   ].[WWWWWW][GG])|
|(dbbby.[WWWWWW]dbby)|
|(..*...[WWWWWW]..*.)|
|(......dbbbbbby....)|
|(..................)|
|(..................)|
|(..h..h..h..h..h..h)|
|3__________________4|
""", blocks=[block('tree', 2, 10, 3, 3), block('bush', 2, 14, 3, 3), block('sun', 16, 10, 2, 3)],
    comment='Sequence: numbers and picture place')


def sequence_scene():
    s = SCENES[13]
    s.names[13][3] = 'trunk'
    s.names[13][17], s.names[14][17], s.names[15][17] = 'kite_00', 'kite_01', 'kite_tail'
    return s


SCENES[13] = sequence_scene()


def names_scene():
    s = SCENES[12]
    for c in range(20):
        kind = ('balloon', 'balloon_m')[c % 2]
        s.names[0][c] = '%s_00' % kind if c % 3 != 2 else 'black'
        s.names[1][c] = '%s_01' % kind if c % 3 != 2 else 'black'
        s.names[22][c] = 'flower_00' if c % 3 == 1 else ('heart' if c % 3 == 2 else 'black')
        s.names[23][c] = 'flower_01' if c % 3 == 1 else 'black'
    return s


SCENES[12] = names_scene()

def main(out):
    sheet = draw_set_a.build()
    numbers = sheet.names
    all_cells = {n: SCENES[n].cells(numbers) for n in SCENES}
    problems = scene_rules.check(all_cells, sheet.grid(), draw_set_b.sheet(), draw_set_c.sheet())
    if problems:
        raise SystemExit('\n'.join(problems))
    for n in range(16):
        s = SCENES.get(n, SCENES[0])
        comment = s.comment if n in SCENES else 'not shown by any screen; a copy of scene 0'
        artlib.save_text(scene_text(n, s.cells(numbers), comment), out, 'scenes/scene%02d.txt' % n)
