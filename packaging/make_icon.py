#!/usr/bin/python3
"""Draws the application icon de.petalix.Petalix in the hicolor sizes.

A white eight-petalled flower with a yellow heart on a green disc, written
once as SVG (icons/hicolor/scalable/apps/) and drawn from the same shapes as
PNG files of 16 to 256 pixels (icons/hicolor/NxN/apps/). The PNGs are drawn
at four times their size and scaled down, which smooths the edges.

    /usr/bin/python3 packaging/make_icon.py
"""

import math
import os

from PIL import Image, ImageDraw

ICON_ID = "de.petalix.Petalix"
VIEW = 256  # the shapes are given in a 256 x 256 box
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SCALE = 4

# Shapes: (kind, geometry, fill, outline, outline width), painted in order.
DISC = ("circle", (128, 128, 120), "#4c9a50", "#2f6b33", 6)
PETALS = [
    ("ellipse", (128 + 54 * math.sin(math.radians(a)), 128 - 54 * math.cos(math.radians(a)),
                 21, 50, a), "#ffffff", "#aebfaa", 3)
    for a in range(0, 360, 45)
]
HEART = ("circle", (128, 128, 30), "#f5c116", "#c98a00", 5)
SHAPES = [DISC] + PETALS + [HEART]

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "icons", "hicolor")


def svg():
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" '
        f'viewBox="0 0 {VIEW} {VIEW}">',
        "  <title>Petalix</title>",
    ]
    for kind, g, fill, line, width in SHAPES:
        style = f'fill="{fill}" stroke="{line}" stroke-width="{width}"'
        if kind == "circle":
            parts.append(f'  <circle cx="{g[0]:.2f}" cy="{g[1]:.2f}" r="{g[2]}" {style}/>')
        else:
            cx, cy, rx, ry, angle = g
            parts.append(
                f'  <ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx}" ry="{ry}" '
                f'transform="rotate({angle} {cx:.2f} {cy:.2f})" {style}/>'
            )
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def ellipse_points(cx, cy, rx, ry, angle, k, steps=96):
    t = math.radians(angle)
    points = []
    for i in range(steps):
        u = 2 * math.pi * i / steps
        x, y = rx * math.cos(u), ry * math.sin(u)
        points.append(((cx + x * math.cos(t) - y * math.sin(t)) * k,
                       (cy + x * math.sin(t) + y * math.cos(t)) * k))
    return points


def png(size):
    big = size * SCALE
    k = big / VIEW
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for kind, g, fill, line, width in SHAPES:
        if kind == "circle":
            cx, cy, r = g
            # The stroke is centred on the outline, as in SVG.
            outer = r + width / 2
            draw.ellipse(((cx - outer) * k, (cy - outer) * k, (cx + outer) * k, (cy + outer) * k),
                         fill=line)
            inner = r - width / 2
            draw.ellipse(((cx - inner) * k, (cy - inner) * k, (cx + inner) * k, (cy + inner) * k),
                         fill=fill)
        else:
            cx, cy, rx, ry, angle = g
            draw.polygon(ellipse_points(cx, cy, rx + width / 2, ry + width / 2, angle, k), fill=line)
            draw.polygon(ellipse_points(cx, cy, rx - width / 2, ry - width / 2, angle, k), fill=fill)
    return image.resize((size, size), Image.LANCZOS)


def main():
    scalable = os.path.join(OUT, "scalable", "apps")
    os.makedirs(scalable, exist_ok=True)
    with open(os.path.join(scalable, ICON_ID + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        folder = os.path.join(OUT, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        png(size).save(os.path.join(folder, ICON_ID + ".png"), optimize=True)


if __name__ == "__main__":
    main()
