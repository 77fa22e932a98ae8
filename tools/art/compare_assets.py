#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares a folder of freshly drawn artwork with assets/ and names every
file that differs, is missing on one side, or is only on one side.

  /usr/bin/python3 tools/art/compare_assets.py DRAWN [ASSETS]

A PNG counts as the same when its pixels are, even if another Pillow or
zlib packs them into other bytes. Exits 1 when anything differs.
"""

import os
import sys

from PIL import Image

import artlib


def files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def same_pixels(a, b):
    with Image.open(a) as one, Image.open(b) as other:
        return one.size == other.size and \
            one.convert('RGB').tobytes() == other.convert('RGB').tobytes()


def same(a, b):
    with open(a, 'rb') as one, open(b, 'rb') as other:
        if one.read() == other.read():
            return True
    return a.endswith('.png') and same_pixels(a, b)


def differences(drawn, assets):
    """Lines naming each file of assets/ that is not what the generators draw."""
    drawn_files, asset_files = files(drawn), files(assets)
    out = []
    for name in sorted(drawn_files | asset_files):
        where = os.path.join(assets, name)
        if name not in drawn_files:
            out.append('%s: no generator draws it; if it is painted by hand, list it in %s'
                       % (where, os.path.relpath(artlib.HAND_PAINTED_LIST)))
        elif name not in asset_files:
            out.append('%s: missing; the generators draw it' % where)
        elif not same(os.path.join(drawn, name), where):
            out.append('%s: differs from what the generators draw' % where)
    return out


def main(argv):
    if len(argv) not in (2, 3):
        raise SystemExit(__doc__)
    found = differences(argv[1], argv[2] if len(argv) == 3 else artlib.ASSETS)
    for line in found:
        print(line)
    if found:
        print('Change the drawing in tools/art/ and run script/art, or list the files that are '
              'painted by hand in %s.' % os.path.relpath(artlib.HAND_PAINTED_LIST))
        sys.exit(1)


if __name__ == '__main__':
    main(sys.argv)
