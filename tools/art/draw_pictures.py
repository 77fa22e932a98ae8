# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the lesson picture sets (assets/pictures/setKK.png, six 88 x 80
frames each) and the Letters set (letters.png, seven frames).

The disk tool checks that every set fits its place on the disk
(`mkdisk --check` lists each picture's coded size).
"""

import artlib
import picture_kit as kit
import pictures_letters
import pictures_things
import pictures_walkers

# Set number -> (subject, drawing, walking direction or None). The walkers
# are drawn facing right; those that walk to the left are mirrored.
SETS = {}
SETS.update(pictures_walkers.SETS)
SETS.update(pictures_things.SETS)


def lesson_set(k):
    name, draw, walk = SETS[k]
    pics = [draw(stage) for stage in range(6)]
    if walk == "left":
        pics = [p.flipped() for p in pics]
    return pics


def main(out):
    for k in sorted(SETS):
        artlib.save_image(kit.strip_image(lesson_set(k)), out, "pictures/set%02d.png" % k)
    pics = pictures_letters.letter_pictures()
    pictures_letters.check_letter_places(pics)
    artlib.save_image(kit.strip_image(pics), out, "pictures/letters.png")
