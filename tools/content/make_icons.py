#!/usr/bin/python3
"""Draws the answer marks data/correct.png and data/false.png.

Both are 31 x 31 pixels with a transparent background: a green disc with a
white tick for a right answer, a red disc with a white cross for a wrong one.
The shapes differ as well as the colours, so the marks can be told apart
without colour vision. They are drawn at four times the size and scaled down,
which smooths the edges. Beside each, "correct@2x.png" and "false@2x.png" hold
the same mark at 62 x 62 for screens with a device pixel ratio above 1.

    /usr/bin/python3 tools/content/make_icons.py
"""

import os

from PIL import Image, ImageDraw

import flowers

SIZE = 31
SCALE = 4
BIG = SIZE * SCALE

GREEN, GREEN_EDGE = (46, 158, 64, 255), (27, 110, 42, 255)
RED, RED_EDGE = (214, 58, 46, 255), (150, 34, 26, 255)
WHITE = (255, 255, 255, 255)
STROKE = 15  # width of tick and cross at the large size


def disc(fill, edge):
    image = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    margin = 2
    draw.ellipse((margin, margin, BIG - 1 - margin, BIG - 1 - margin), fill=fill, outline=edge, width=5)
    return image, draw


def stroke(draw, points):
    """A polyline with round caps and joins."""
    draw.line(points, fill=WHITE, width=STROKE, joint="curve")
    r = STROKE / 2
    for x, y in points:
        draw.ellipse((x - r, y - r, x + r, y + r), fill=WHITE)


def save(image, name):
    for size, file in ((SIZE, name), (2 * SIZE, name.replace(".png", "@2x.png"))):
        small = image.resize((size, size), Image.LANCZOS)
        small.save(os.path.join(flowers.DATA, file), "PNG", optimize=True)


def main():
    os.makedirs(flowers.DATA, exist_ok=True)
    image, draw = disc(GREEN, GREEN_EDGE)
    stroke(draw, [(33, 64), (53, 85), (91, 41)])
    save(image, "correct.png")

    image, draw = disc(RED, RED_EDGE)
    stroke(draw, [(40, 40), (84, 84)])
    stroke(draw, [(84, 40), (40, 84)])
    save(image, "false.png")
    print("make_icons: data/correct.png und data/false.png (mit @2x) geschrieben")


if __name__ == "__main__":
    main()
