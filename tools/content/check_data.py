#!/usr/bin/python3
"""Self-check of the shipped data in data/.

Reads data/Blumen.txt the way the quiz does (trimmed lines, full name in
columns 1-30) and checks that
  - every flower has its colour and its gray picture in data/pics, and the
    title pictures Blumen.jpg and Blumen2.jpg are there;
  - every data/pics/*.jpg is a baseline JPEG of 200 x 150 pixels, colour
    pictures in RGB and gray pictures ("...2.jpg") in 8-bit gray;
  - data/pics holds no picture that no flower needs, and nothing else besides
    CREDITS and licenses/;
  - the answer marks correct.png and false.png are 31 x 31 PNGs with
    transparency, and help.html is there.

    /usr/bin/python3 tools/content/check_data.py

Exits with 1 and a list of the problems when anything is wrong.
"""

import os
import sys

from PIL import Image

import flowers

# Code points the quiz's reader strips from both ends of a line.
TRIMMED = "".join(chr(c) for c in list(range(0x00, 0x21)) + [0x7F] + list(range(0x80, 0xA1))
                  + [0x2007, 0x200E, 0x200F, 0x2026, 0xFEFF])
EXTRA_IN_PICS = {"CREDITS", "licenses"}


def catalogue_names(path):
    with open(path, "rb") as f:
        data = f.read()
    data = data.split(b"\x1a", 1)[0]
    text = data.decode("utf-8")
    names = []
    for line in text.replace("\r\n", "\n").replace("\r", "\n").split("\n"):
        line = line.strip(TRIMMED)
        if line:
            names.append(line[:30].strip(TRIMMED))
    return names


def start_of_frame(path):
    """The SOF marker of a JPEG file (0xC0 baseline, 0xC2 progressive, ...), or None."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"\xff\xd8":
        return None
    pos = 2
    while pos + 4 <= len(data):
        if data[pos] != 0xFF:
            return None
        marker = data[pos + 1]
        if marker == 0xFF:
            pos += 1
            continue
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return marker
        length = int.from_bytes(data[pos + 2:pos + 4], "big")
        pos += 2 + length
    return None


def check_picture(path, file, problems):
    sof = start_of_frame(path)
    if sof is None:
        problems.append(f"data/pics/{file}: keine JPEG-Datei")
        return
    if sof != 0xC0:
        problems.append(f"data/pics/{file}: kein Baseline-JPEG (SOF-Marker 0x{sof:02X})")
    with Image.open(path) as im:
        if im.size != (200, 150):
            problems.append(f"data/pics/{file}: {im.width} x {im.height} statt 200 x 150 Pixel")
        gray = file.endswith("2.jpg")
        wanted = "L" if gray else "RGB"
        if im.mode != wanted:
            problems.append(f"data/pics/{file}: Modus {im.mode}, erwartet {wanted}")


def main():
    problems = []
    catalogue = os.path.join(flowers.DATA, "Blumen.txt")
    if not os.path.exists(catalogue):
        flowers.fail("check_data: data/Blumen.txt fehlt")
    names = catalogue_names(catalogue)
    needed = {}
    for name in names + ["Blumen"]:
        for file in flowers.picture_files(name):
            needed[file] = name
    present = set(os.listdir(flowers.PICS)) if os.path.isdir(flowers.PICS) else set()
    for file, name in sorted(needed.items()):
        if file not in present:
            problems.append(f"data/pics/{file} fehlt (Bild für {name!r})")
    for file in sorted(present):
        path = os.path.join(flowers.PICS, file)
        if file in EXTRA_IN_PICS:
            continue
        if not file.endswith(".jpg"):
            problems.append(f"data/pics/{file}: unerwartete Datei")
            continue
        if file not in needed:
            problems.append(f"data/pics/{file}: überzähliges Bild, keine Blume braucht es")
        check_picture(path, file, problems)
    for icon in ("correct.png", "false.png"):
        path = os.path.join(flowers.DATA, icon)
        if not os.path.exists(path):
            problems.append(f"data/{icon} fehlt")
            continue
        with Image.open(path) as im:
            if im.format != "PNG" or im.size != (31, 31) or im.mode != "RGBA":
                problems.append(f"data/{icon}: {im.format} {im.width} x {im.height} {im.mode}, "
                                "erwartet PNG 31 x 31 RGBA")
            elif im.getextrema()[3][0] != 0:
                problems.append(f"data/{icon}: hat keinen durchsichtigen Hintergrund")
    if not os.path.exists(os.path.join(flowers.DATA, "help.html")):
        problems.append("data/help.html fehlt")
    for problem in problems:
        print(f"check_data: {problem}", file=sys.stderr)
    if problems:
        flowers.fail(f"check_data: {len(problems)} Probleme")
    jpgs = len([f for f in present if f.endswith(".jpg")])
    print(f"check_data: in Ordnung – {len(names)} Blumen, {jpgs} Bilder, Symbole und Hilfeseite")


if __name__ == "__main__":
    main()
