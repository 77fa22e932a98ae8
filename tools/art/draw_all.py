#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Redraws every asset this folder owns, in order: the BigFont and signs,
glyph sets A, B and C, the sixteen scenes (checked against what each screen
needs) and the title picture.

  /usr/bin/python3 tools/art/draw_all.py [--preview DIR]

--preview DIR also writes mock screens of every activity to DIR, each with a
_view copy at its real shape on a 4:3 monitor.
"""

import sys

import draw_font
import draw_scenes
import draw_set_a
import draw_set_b
import draw_set_c
import draw_title


def main(argv):
    draw_font.main()
    draw_set_a.main()
    draw_set_b.main()
    draw_set_c.main()
    draw_scenes.main(argv)
    draw_title.main()


if __name__ == '__main__':
    main(sys.argv)
