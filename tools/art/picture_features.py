# SPDX-License-Identifier: GPL-3.0-or-later
"""Small features shared by the subjects: eyes (drawn in the bitmap file
bitmaps/features.txt), cheeks, ground."""

import functools

import artlib
from picture_kit import CYAN, MAGENTA, rect


@functools.lru_cache(maxsize=None)
def stamps():
    return artlib.read_bitmaps('features', artlib.STAMP_LEGEND)


def eye(pic, x, y):
    pic.paint(x, y, stamps()['eye'].grid)


def big_eye(pic, x, y):
    pic.paint(x, y, stamps()['big_eye'].grid)


def wink(pic, x, y):
    pic.paint(x, y, stamps()['wink'].grid)


def cheek(pic, x, y, colour=MAGENTA, w=2, h=2):
    pic.fill(rect(x, y, x + w, y + h), colour)


def grass(pic, top, colour=CYAN):
    """A plain strip of ground from line top to the bottom, ringed above."""
    pic.part(rect(0, top, 44, 80), colour)
