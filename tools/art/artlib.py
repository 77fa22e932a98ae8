# SPDX-License-Identifier: GPL-3.0-or-later
"""The base of the artwork generators: the palette, the bitmap files they
read, and where and how every generated file is written.

The drawings are bitmap files in tools/art/bitmaps/, read by read_bitmaps
(the format is described there and in docs/artwork.md).  A drawing becomes
a grid: a list of rows of colours.  The legend of the four-colour artwork:

    .  #   black   (colour 0)    '#' reads better as an outline on white
    c      cyan    (colour 1)
    m      magenta (colour 2)
    w  -   white   (colour 3)    '-' reads better as a white background

The 1-bit artwork (BigFont, signs) uses '#' for a lit pixel and '.' for a
dark one; the stamps painted over a drawing use '.' for "leave it as it is".

Cells and pictures are 2-bit artwork whose pixels are doubled in width on
the screen, so a grid drawn here at source size is written to the PNG with
every pixel twice ("doubled").  Everything is written at its on-screen size.
"""

import os
from PIL import Image

BLACK, CYAN, MAGENTA, WHITE = 0, 1, 2, 3
PALETTE = [(0, 0, 0), (0x55, 0xFF, 0xFF), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0xFF)]

LEGEND = {'.': BLACK, '#': BLACK, 'c': CYAN, 'm': MAGENTA, 'w': WHITE, '-': WHITE}
BIT_LEGEND = {'.': 0, '#': 1}
STAMP_LEGEND = {'.': None, '#': BLACK, 'c': CYAN, 'm': MAGENTA, 'w': WHITE}

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, '..', '..', 'assets'))
HAND_PAINTED_LIST = os.path.join(HERE, 'hand_painted.txt')
BITMAPS = os.path.join(HERE, 'bitmaps')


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


class BitmapError(ValueError):
    """A bitmap file that cannot be read; the message starts with the file
    and the line ("PATH:LINE: ...")."""


class Bitmap:
    """One drawing of a bitmap file: its grid of colours and where it
    starts (the file and line of its [name]), for error messages."""

    def __init__(self, name, grid, where):
        self.name, self.grid, self.where = name, grid, where
        self.width, self.height = len(grid[0]), len(grid)

    def fail(self, reason):
        raise BitmapError('%s: [%s] %s' % (self.where, self.name, reason))

    def expect_size(self, width, height):
        if (self.width, self.height) != (width, height):
            self.fail('is %d x %d pixels, not %d x %d' % (self.width, self.height, width, height))


def bitmap_file(name, folder=BITMAPS):
    """The bitmap file NAME as messages name it."""
    return os.path.relpath(os.path.join(folder, name + '.txt'))


def read_bitmaps(name, legend=LEGEND, folder=BITMAPS):
    """The drawings of the bitmap file FOLDER/NAME.txt: {name: Bitmap}, in
    the order of the file.  The format, line by line:

        # text      a comment (a hash alone or before a space), and blank
                    lines, are skipped
        [NAME]      starts the drawing NAME (names are unique in a file)
        ROW         the drawing's next row of pixels, one legend character
                    each; every row of a drawing is equally long
    """
    shown = bitmap_file(name, folder)
    drawings = {}
    current = None          # (name, line of its header, rows)

    def finish():
        if current is None:
            return
        drawing, start, rows = current
        where = '%s:%d' % (shown, start)
        if not rows:
            raise BitmapError('%s: [%s] has no rows' % (where, drawing))
        drawings[drawing] = Bitmap(drawing, rows, where)

    with open(os.path.join(folder, name + '.txt')) as f:
        lines = f.read().split('\n')
    for number, line in enumerate(lines, 1):
        line = line.rstrip()
        where = '%s:%d' % (shown, number)
        if not line or line == '#' or line.startswith('# '):
            continue
        if line.startswith('['):
            drawing = line[1:-1]
            if not line.endswith(']') or not drawing or '[' in drawing or ']' in drawing:
                raise BitmapError('%s: a drawing starts with [NAME], not %r' % (where, line))
            finish()
            if drawing in drawings:
                raise BitmapError('%s: [%s] is drawn twice (first at %s)'
                                  % (where, drawing, drawings[drawing].where))
            current = (drawing, number, [])
            continue
        if current is None:
            raise BitmapError('%s: a row of pixels before the first [NAME]' % where)
        rows = current[2]
        for column, ch in enumerate(line, 1):
            if ch not in legend:
                raise BitmapError('%s: column %d: %r is not a pixel here (they are %s)'
                                  % (where, column, ch, ' '.join(legend)))
        if rows and len(line) != len(rows[0]):
            raise BitmapError('%s: a row of %d pixels in [%s], whose first row has %d'
                              % (where, len(line), current[0], len(rows[0])))
        rows.append([legend[ch] for ch in line])
    finish()
    return drawings


def read_sheet(name, names, width, height, legend=LEGEND, folder=BITMAPS):
    """The drawings of bitmaps/NAME.txt when it holds one drawing of width x
    height pixels for each of names, and no others: {name: Bitmap}."""
    drawn = read_bitmaps(name, legend, folder)
    for bitmap in drawn.values():
        if bitmap.name not in names:
            bitmap.fail('is not one of this file\'s drawings (%s)' % ' '.join(names))
        bitmap.expect_size(width, height)
    missing = [n for n in names if n not in drawn]
    if missing:
        raise BitmapError('%s: no drawing for %s' % (bitmap_file(name, folder), ' '.join(missing)))
    return drawn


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

    def grid(self):
        rows = (self.count + 15) // 16
        g = blank(16 * 8, rows * 8)
        for n, cell in self.cells.items():
            paste(g, cell, 8 * (n % 16), 8 * (n // 16))
        return g

    def free(self):
        return [n for n in range(self.count) if n not in self.cells and n not in self.reserved]
