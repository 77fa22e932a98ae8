#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the lesson picture sets and the Letters set.

    /usr/bin/python3 tools/art/draw_pictures.py            all sets
    /usr/bin/python3 tools/art/draw_pictures.py 0 7 letters  only these

Writes assets/pictures/setKK.png (six 88 x 80 frames) and letters.png
(seven frames), prints the coded size of every picture and set, and puts
previews at the monitor's shape into build-art2/preview/.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import picture_kit as kit  # noqa: E402
import pictures_letters  # noqa: E402
import pictures_things  # noqa: E402
import pictures_walkers  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "pictures")
PREVIEW = os.path.join(ROOT, "build-art2", "preview")

# Set number -> (subject, drawing, walking direction or None). The walkers
# are drawn facing right; those that walk to the left are mirrored.
SETS = {}
SETS.update(pictures_walkers.SETS)
SETS.update(pictures_things.SETS)

SET_LIMIT = 4096  # a set must load into the picture buffer
SET_AIM = 2500  # what the disk can give each set on average


def lesson_set(k):
    name, draw, walk = SETS[k]
    pics = [draw(stage) for stage in range(6)]
    if walk == "left":
        pics = [p.flipped() for p in pics]
    return name, walk, pics


def report(label, name, pics):
    sizes = [kit.coded_size(p) for p in pics]
    total = sum(sizes)
    flag = "" if total <= SET_AIM else ("  OVER AIM" if total < SET_LIMIT else "  TOO BIG")
    print("%-8s %-12s %s  = %5d%s" % (label, name, " ".join("%4d" % s for s in sizes), total, flag))
    return total


def write(filename, pics, label):
    sheet = kit.strip_image(pics)
    sheet.save(os.path.join(OUT, filename))
    os.makedirs(PREVIEW, exist_ok=True)
    kit.preview_image(sheet, label).save(os.path.join(PREVIEW, filename))


def main(args):
    os.makedirs(OUT, exist_ok=True)
    wanted = args or [str(k) for k in sorted(SETS)] + ["letters"]
    grand = 0
    too_big = []
    for w in wanted:
        if w == "letters":
            pics = pictures_letters.letter_pictures()
            pictures_letters.check_letter_places(pics)
            total = report("letters", "helpers", pics)
            grand += total
            if total >= SET_LIMIT:
                too_big.append("letters")
            write("letters.png", pics, "letters")
            pictures_letters.write_previews(pics, PREVIEW)
            continue
        k = int(w)
        name, walk, pics = lesson_set(k)
        total = report("set%02d" % k, name, pics)
        grand += total
        if total >= SET_LIMIT:
            too_big.append("set%02d" % k)
        write("set%02d.png" % k, pics, "set %02d  %s  %s" % (k, name, walk or ""))
    print("all shown: %d bytes" % grand)
    if too_big:
        sys.exit("sets over %d bytes: %s" % (SET_LIMIT, ", ".join(too_big)))


if __name__ == "__main__":
    main(sys.argv[1:])
