# SPDX-License-Identifier: GPL-3.0-or-later
"""The base of the artwork generators: the palette, pixel maps, and where
and how every generated file is written.

Drawings are written as ASCII pixel maps, one string per pixel row.  The
default legend for the four-colour artwork:

    .  #   black   (colour 0)    '#' reads better as an outline on white
    c      cyan    (colour 1)
    m      magenta (colour 2)
    w  -   white   (colour 3)    '-' reads better as a white background

The 1-bit artwork (BigFont, signs) uses '#' for a lit pixel and '.' for a
dark one.

Cells and pictures are 2-bit artwork whose pixels are doubled in width on
the screen, so a grid drawn here at source size is written to the PNG with
every pixel twice ("doubled").  Everything is written at its on-screen size.
"""

import os
from PIL import Image

BLACK, CYAN, MAGENTA, WHITE = 0, 1, 2, 3
PALETTE = [(0, 0, 0), (0x55, 0xFF, 0xFF), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0xFF)]

LEGEND = {'.': BLACK, '#': BLACK, 'c': CYAN, 'm': MAGENTA, 'w': WHITE, '-': WHITE}

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, '..', '..', 'assets'))
HAND_PAINTED_LIST = os.path.join(HERE, 'hand_painted.txt')


def hand_painted():
    """The files of assets/ (paths inside it) that an artist paints by hand:
    the generators leave them alone and the check takes them as they are."""
    with open(HAND_PAINTED_LIST) as f:
        return {ln.strip() for ln in f if ln.strip() and not ln.startswith('#')}


def write_file(out, name, write):
    """Writes the file `name` (a path inside assets/) into the folder out
    with write(path), unless it is painted by hand."""
    if name in hand_painted():
        print('left alone, painted by hand: %s' % name)
        return
    path = os.path.join(out, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write(path)


def save_text(text, out, name):
    def write(path):
        with open(path, 'w') as f:
            f.write(text)
    write_file(out, name, write)


def save_image(image, out, name):
    write_file(out, name, image.save)


def parse(art, legend=None, width=None, height=None):
    """Turn an ASCII map (a multi-line string) into a list of rows of colours.

    Blank lines at the start and end are dropped; leading indentation common
    to all lines is removed.  With width/height given, the size is checked.
    """
    legend = legend or LEGEND
    lines = [ln.rstrip() for ln in art.split('\n')]
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    indent = min(len(ln) - len(ln.lstrip()) for ln in lines if ln.strip())
    lines = [ln[indent:] for ln in lines]
    w = max(len(ln) for ln in lines)
    rows = []
    for n, ln in enumerate(lines):
        if len(ln) != w:
            raise ValueError('ragged row %d (%d != %d): %r' % (n, len(ln), w, ln))
        try:
            rows.append([legend[ch] for ch in ln])
        except KeyError as e:
            raise ValueError('unknown pixel %s in row %d: %r' % (e, n, ln))
    if width is not None and w != width:
        raise ValueError('width %d, expected %d' % (w, width))
    if height is not None and len(rows) != height:
        raise ValueError('height %d, expected %d' % (len(rows), height))
    return rows


def blank(w, h, colour=BLACK):
    return [[colour] * w for _ in range(h)]


def paste(dst, src, x, y):
    for j, row in enumerate(src):
        for i, v in enumerate(row):
            dst[y + j][x + i] = v


def crop(src, x, y, w, h):
    return [row[x:x + w] for row in src[y:y + h]]


def mirror(src):
    return [list(reversed(row)) for row in src]


def recolour(src, mapping):
    return [[mapping.get(v, v) for v in row] for row in src]


def image_from_grid(grid, doubled):
    """A palette PNG image from a grid; doubled widens every pixel to two."""
    h = len(grid)
    w = len(grid[0])
    sx = 2 if doubled else 1
    img = Image.new('P', (w * sx, h))
    flat = []
    for c in PALETTE:
        flat.extend(c)
    img.putpalette(flat + [0] * (768 - len(flat)))
    px = img.load()
    for y, row in enumerate(grid):
        for x, v in enumerate(row):
            for k in range(sx):
                px[x * sx + k, y] = v
    return img


def save_grid(grid, out, name, doubled):
    image = image_from_grid(grid, doubled).convert('RGB')
    write_file(out, name, lambda path: image.save(path, optimize=True))


class CellSheet:
    """A sheet of 8 x 8 source-pixel cells, 16 across, with named cells.

    Cells are placed by number; a name maps to the cell number so that the
    scene maps can refer to cells by name.
    """

    def __init__(self, count, reserved=()):
        self.count = count
        self.cells = {}
        self.names = {}
        self.reserved = set(reserved)

    def put(self, n, name, grid):
        if n in self.reserved:
            raise ValueError('cell %d is reserved' % n)
        if n in self.cells:
            raise ValueError('cell %d (%s) used twice' % (n, name))
        if len(grid) != 8 or any(len(r) != 8 for r in grid):
            raise ValueError('cell %s is not 8 x 8' % name)
        self.cells[n] = grid
        if name:
            if name in self.names:
                raise ValueError('cell name %s used twice' % name)
            self.names[name] = n

    def put_block(self, n, name, grid, cols, rows):
        """A drawing of cols x rows cells at cells n, n+1, ... row after row
        of the sheet (n + 16 below n).  Names are name_<col><row>."""
        for r in range(rows):
            for c in range(cols):
                self.put(n + 16 * r + c, '%s_%d%d' % (name, c, r), crop(grid, 8 * c, 8 * r, 8, 8))

    def grid(self):
        rows = (self.count + 15) // 16
        g = blank(16 * 8, rows * 8)
        for n, cell in self.cells.items():
            paste(g, cell, 8 * (n % 16), 8 * (n // 16))
        return g

    def free(self):
        return [n for n in range(self.count) if n not in self.cells and n not in self.reserved]
