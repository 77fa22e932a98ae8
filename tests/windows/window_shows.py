#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# window_shows.py GRAB SCREEN [STRIP]: whether the grab of a display that
# shows only the window (on black) shows SCREEN, a headless screenshot
# whose top row has no black pixel at either end (the menu's sky), scaled
# to the 4:3 shape. The picture's place and width are those of the grab's
# first row that is not black; each of the screen's pixels is then sampled
# at its centre in the window. Exits 0 when every pixel is the same, 1 with
# the first one that is not. With STRIP, the grown-ups' strip under the
# picture is written there too, three times its size, as OCR reads best.
import sys

from PIL import Image

BLACK = (0, 0, 0)
grab = Image.open(sys.argv[1]).convert("RGB")
screen = Image.open(sys.argv[2]).convert("RGB")
top = next((y for y in range(grab.height)
            if any(grab.getpixel((x, y)) != BLACK for x in range(grab.width))), None)
if top is None:
    print("the display is all black")
    sys.exit(1)
row = [x for x in range(grab.width) if grab.getpixel((x, top)) != BLACK]
left, width = row[0], row[-1] - row[0] + 1
height = width * 3 // 4
for y in range(screen.height):
    for x in range(screen.width):
        at = (left + (2 * x + 1) * width // (2 * screen.width),
              top + (2 * y + 1) * height // (2 * screen.height))
        if grab.getpixel(at) != screen.getpixel((x, y)):
            print(f"pixel {x},{y}: the window shows {grab.getpixel(at)} at {at}, "
                  f"the screen is {screen.getpixel((x, y))}")
            sys.exit(1)
if len(sys.argv) > 3:
    # The strip's twelve rows of the 240 the picture's height is in.
    scale = height / 240
    strip = grab.crop((left, top + height, left + width, top + height + round(12 * scale)))
    strip.resize((strip.width * 3, strip.height * 3), Image.NEAREST).save(sys.argv[3])
