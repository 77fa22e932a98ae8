#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The comparison behind the artwork check: it names every file of assets/
that is not what the generators draw, and only those. Exits 77 (skipped)
without Pillow.

  PYTHONPATH=tools/art /usr/bin/python3 tests/art/compare_assets_test.py
"""

import os
import sys
import tempfile
import unittest

try:
    from PIL import Image
except ImportError:
    sys.exit(77)

import compare_assets  # noqa: E402 (after the check for Pillow)


def png(path, pixel=(0, 0, 0), optimize=False):
    image = Image.new('RGB', (4, 2), (255, 255, 255))
    image.putpixel((1, 1), pixel)
    image.save(path, optimize=optimize)


def text(path, content):
    with open(path, 'w') as f:
        f.write(content)


class CompareAssets(unittest.TestCase):
    def test_names_each_file_that_differs_and_no_other(self):
        # name: (how it is drawn, how assets/ has it, the complaint or None)
        cases = {
            'same.png': (lambda p: png(p), lambda p: png(p), None),
            'packed.png': (lambda p: png(p), lambda p: png(p, optimize=True), None),
            'pixel.png': (lambda p: png(p), lambda p: png(p, (0x55, 0xFF, 0xFF)), 'differs'),
            'scene.txt': (lambda p: text(p, '00 01\n'), lambda p: text(p, '00 02\n'), 'differs'),
            'painted.png': (None, lambda p: png(p), 'no generator draws it'),
            'new.png': (lambda p: png(p), None, 'missing'),
        }
        with tempfile.TemporaryDirectory() as root:
            drawn, assets = os.path.join(root, 'drawn'), os.path.join(root, 'assets')
            for folder in (drawn, assets):
                os.makedirs(os.path.join(folder, 'sub'))
            for name, (draw, have, _) in cases.items():
                if draw:
                    draw(os.path.join(drawn, 'sub', name))
                if have:
                    have(os.path.join(assets, 'sub', name))
            found = compare_assets.differences(drawn, assets)
        expected = sorted('%s: %s' % (os.path.join(assets, 'sub', name), complaint)
                          for name, (_, _, complaint) in cases.items() if complaint)
        self.assertEqual(len(found), len(expected), found)
        for line, start in zip(found, expected):
            self.assertTrue(line.startswith(start), (line, start))


if __name__ == '__main__':
    unittest.main()
