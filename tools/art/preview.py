#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows an on-screen-size PNG at the shape it has on a 4:3 monitor.

  /usr/bin/python3 tools/art/preview.py IN.png OUT.png [SX SY]

One screen pixel is 5 wide by 6 tall on the monitor; the default scale is
5 x 6, and "2.5 3" gives a half-size view of a whole screen.
"""

import sys

from PIL import Image


def main(argv):
    if len(argv) not in (3, 5):
        raise SystemExit(__doc__)
    sx, sy = (float(argv[3]), float(argv[4])) if len(argv) == 5 else (5, 6)
    img = Image.open(argv[1]).convert('RGB')
    w, h = img.size
    img.resize((int(round(w * sx)), int(round(h * sy))), Image.NEAREST).save(argv[2])


if __name__ == '__main__':
    main(sys.argv)
