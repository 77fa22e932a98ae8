#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every generated file of assets/ into assets/ or another folder:
the BigFont and signs, glyph sets A, B and C, the sixteen scenes (checked
against what each screen needs), the title, the picture sets and the
break card's picture (which is not on the disk). Files
listed in hand_painted.txt are left alone.

  /usr/bin/python3 tools/art/draw_all.py [--out DIR]

script/art runs this and then checks the result with the disk tool.
"""

import sys

import artlib
import draw_break_card
import draw_font
import draw_pictures
import draw_scenes
import draw_set_a
import draw_set_b
import draw_set_c
import draw_title


def main(argv):
    if len(argv) not in (0, 2) or argv[:1] not in ([], ['--out']):
        raise SystemExit(__doc__)
    out = argv[1] if argv else artlib.ASSETS
    for generator in (draw_font, draw_set_a, draw_set_b, draw_set_c, draw_scenes, draw_title,
                      draw_pictures, draw_break_card):
        try:
            generator.main(out)
        except artlib.BitmapError as e:
            raise SystemExit('draw_all: %s' % e)


if __name__ == '__main__':
    main(sys.argv[1:])
