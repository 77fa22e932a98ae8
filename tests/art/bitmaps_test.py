#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader of the art tools' bitmap files: what it makes of a good file,
and that a malformed one stops it with the file and line at fault. Exits 77
(skipped) without Pillow, which the art tools import.

  PYTHONPATH=tools/art /usr/bin/python3 tests/art/bitmaps_test.py
"""

import os
import sys
import tempfile
import unittest

try:
    import PIL  # noqa: F401 (artlib needs it)
except ImportError:
    sys.exit(77)

import artlib  # noqa: E402 (after the check for Pillow)


class Bitmaps(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, text):
        with open(os.path.join(self.folder.name, 'art.txt'), 'w') as f:
            f.write(text)
        return artlib.bitmap_file('art', self.folder.name)

    def test_reads_drawings_in_order_past_comments_and_blank_lines(self):
        self.write('# SPDX and a word\n#\n\n[b]\n#c\nmw\n\n# between\n[a]\n.\n')
        drawn = artlib.read_bitmaps('art', folder=self.folder.name)
        self.assertEqual(list(drawn), ['b', 'a'])
        self.assertEqual(drawn['b'].grid, [[artlib.BLACK, artlib.CYAN],
                                           [artlib.MAGENTA, artlib.WHITE]])
        self.assertEqual(drawn['b'].where, artlib.bitmap_file('art', self.folder.name) + ':4')

    def test_a_malformed_file_is_named_with_its_line(self):
        # file text: (line at fault, what the message says after it)
        cases = {
            '[a]\n..\n.x\n': (3, "column 2: 'x' is not a pixel here"),
            '[a]\n..\n...\n': (3, 'a row of 3 pixels in [a], whose first row has 2'),
            '..\n[a]\n..\n': (1, 'a row of pixels before the first [NAME]'),
            '[a]\n..\n[a]\n..\n': (3, '[a] is drawn twice (first at '),
            '[a]\n\n[b]\n..\n': (1, '[a] has no rows'),
            '[a]\n..\n[b\n..\n': (3, "a drawing starts with [NAME], not '[b'"),
            '[]\n..\n': (1, "a drawing starts with [NAME], not '[]'"),
            '[a]\n.. ..\n': (2, "column 3: ' ' is not a pixel here"),
        }
        for text, (line, complaint) in cases.items():
            with self.subTest(text=text):
                path = self.write(text)
                with self.assertRaises(artlib.BitmapError) as raised:
                    artlib.read_bitmaps('art', folder=self.folder.name)
                self.assertTrue(str(raised.exception).startswith('%s:%d: %s' % (path, line, complaint)),
                                str(raised.exception))

    def test_a_sheet_holds_exactly_its_drawings_at_their_size(self):
        # file text: what the message says, for a sheet of [0] and [1] of 2 x 1
        cases = {
            '[0]\n..\n[1]\n...\n': ':3: [1] is 3 x 1 pixels, not 2 x 1',
            '[0]\n..\n[1]\n..\n[2]\n..\n': ':5: [2] is not one of this file\'s drawings (0 1)',
            '[1]\n..\n': ': no drawing for 0',
        }
        for text, complaint in cases.items():
            with self.subTest(text=text):
                path = self.write(text)
                with self.assertRaises(artlib.BitmapError) as raised:
                    artlib.read_sheet('art', ['0', '1'], 2, 1, folder=self.folder.name)
                self.assertEqual(str(raised.exception), path + complaint)


if __name__ == '__main__':
    unittest.main()
