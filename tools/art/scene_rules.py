# SPDX-License-Identifier: GPL-3.0-or-later
"""What each screen needs from its scene, checked whenever the scenes are
drawn: the places where the program writes white-on-black texts, digits,
answers and markers must be plain black; where it clears pictures or puts
and erases objects (object 31 is the eraser) they must be plain white; the
Names show area must be exactly set C's wipe cell. (The Draw screen, whose
canvas and palette boxes must hold the program's fill, is tested with that
fill on the built disk.)

Areas are (first column, last column, first row, last row) in cells.
"""

import artlib

BLACK_AREAS = {
    0: [(4, 15, 4, 21)],                      # menu: markers, items, level digit
    1: [(4, 15, 4, 21)],
    3: [(6, 13, 2, 3), (4, 16, 6, 7), (6, 13, 21, 22)],   # Add: title, sum line, level
    7: [(3, 7, 2, 3), (15, 16, 3, 4), (2, 9, 6, 7), (8, 17, 13, 20)],  # Match
    10: [(4, 15, 3, 4), (6, 12, 7, 8)],       # Alphabet: prompt, letters
    11: [(5, 13, 3, 4), (9, 10, 7, 8)],       # Count: question, answer
    13: [(4, 15, 3, 4), (5, 16, 6, 7), (6, 13, 20, 21)],  # Sequence
}

WHITE_AREAS = {
    2: [(1, 18, 3, 22)],                      # Draw canvas
    3: [(1, 18, 9, 18)],                      # Add: objects and the walk
    7: [(1, 6, 11, 20)],                      # Match picture place
    9: [(3, 8, 4, 19), (12, 17, 4, 19)],      # Letters picture places
    10: [(8, 13, 10, 19)],                    # Alphabet picture place
    11: [(3, 16, 11, 20)],                    # Count objects
    13: [(8, 13, 9, 18)],                     # Sequence picture place
}

NAMES_SCENE = 12
NAMES_AREA = (1, 18, 2, 21)
NAMES_WIPE = 29
ERASER = 31


def cell_pixels(sheet_grid, n):
    return [row[8 * (n % 16):8 * (n % 16) + 8] for row in sheet_grid[8 * (n // 16):8 * (n // 16) + 8]]


def scene_pixel_cell(set_a, set_b, n):
    return cell_pixels(set_a, n) if n < 128 else cell_pixels(set_b, n - 128)


def check(scenes, set_a, set_b, set_c):
    """scenes: {number: 480 cell numbers}; the sets as grids of colours.
    Returns a list of complaints (empty when every rule holds)."""
    problems = []

    def plain(n, colour):
        return all(v == colour for row in scene_pixel_cell(set_a, set_b, n) for v in row)

    def area_cells(cells, area):
        c0, c1, r0, r1 = area
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                yield c, r, cells[20 * r + c]

    for table, colour, word in ((BLACK_AREAS, artlib.BLACK, 'black'),
                                (WHITE_AREAS, artlib.WHITE, 'white')):
        for number, areas in table.items():
            for area in areas:
                for c, r, n in area_cells(scenes[number], area):
                    if not plain(n, colour):
                        problems.append('scene %d: cell (%d, %d) must be plain %s, is cell %d'
                                        % (number, c, r, word, n))

    eraser = [row[16 * (ERASER % 8):16 * (ERASER % 8) + 16]
              for row in set_b[16 * (ERASER // 8):16 * (ERASER // 8) + 16]]
    if any(v != artlib.WHITE for row in eraser for v in row):
        problems.append('object %d, the eraser, must be plain white like the object areas' % ERASER)

    wipe = cell_pixels(set_c, NAMES_WIPE)
    for c, r, n in area_cells(scenes[NAMES_SCENE], NAMES_AREA):
        if scene_pixel_cell(set_a, set_b, n) != wipe:
            problems.append('scene %d: cell (%d, %d) must look like set C cell %d, the wipe'
                            % (NAMES_SCENE, c, r, NAMES_WIPE))
    return problems
