# SPDX-License-Identifier: GPL-3.0-or-later
"""Small features shared by the subjects: eyes, smiles, cheeks, ground."""

from picture_kit import BLACK, CYAN, MAGENTA, WHITE, art, rect

EYE = """
.##.
#w##
####
####
.##.
"""

EYE_BIG = """
.##.
#ww#
####
####
.##.
"""

WINK = """
#..#
.##.
"""

HAPPY_EYE = """
.##.
#..#
"""

SMILE_SMALL = """
#...#
.###.
"""

SMILE = """
#.....#
##...##
.#####.
"""

GRIN = """
#######
#wwwwww#
.#mmmm#
..####
"""


def eye(pic, x, y):
    pic.stamp(x, y, EYE)


def big_eye(pic, x, y):
    pic.stamp(x, y, EYE_BIG)


def wink(pic, x, y):
    pic.stamp(x, y, WINK)


def cheek(pic, x, y, colour=MAGENTA, w=2, h=2):
    pic.fill(rect(x, y, x + w, y + h), colour)


def grass(pic, top, colour=CYAN):
    """A plain strip of ground from line top to the bottom, ringed above."""
    pic.part(rect(0, top, 44, 80), colour)
