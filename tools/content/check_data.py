#!/usr/bin/python3
"""Self-check of the shipped data in data/.

Reads data/Blumen.txt with the quiz's own reader (petalix-katalog --json) and
checks that
  - the catalogue tool finds no problem in it (lists 20/50/90, names, pictures);
  - every flower and the title "Blumen" has its pictures in data/pics: colour
    and gray at 200 x 150 (Name.jpg, Name2.jpg), and at 400 x 300
    (Name@2x.jpg, Name2@2x.jpg), 600 x 450 (@3x) and 800 x 600 (@4x) exactly
    where its crop in flowers.tsv has the pixels for them (enlarged at most 1.5
    times), so colour and gray pictures pair up;
  - every picture is a baseline JPEG of its size, colour pictures in RGB and
    gray ones in 8-bit gray, and sharp enough: the variance of its Laplacian
    is at least the floor of its size (SHARPNESS_FLOORS);
  - every picture has its credit row in data/pics/CREDITS;
  - data/pics holds no picture that no flower needs, and nothing else besides
    CREDITS and licenses/;
  - the answer marks correct.png and false.png are 31 x 31 PNGs with
    transparency (and their @2x files 62 x 62), and help.html is there;
  - data/Blumenfakten.tsv names exactly the catalogue's flowers, in catalogue
    order, under the columns tools/content/make_facts.py writes;
  - packaging/copyright (Debian's machine-readable format) names every shipped
    picture in exactly one "Files:" paragraph, and every licence it names has
    its "License:" paragraph.

    /usr/bin/python3 tools/content/check_data.py [--sharpness]

--sharpness lists every picture's sharpness, lowest first.
Exits with 1 and a list of the problems when anything is wrong.
"""

import argparse
import os
import sys

from PIL import Image

import flowers
import make_facts

EXTRA_IN_PICS = {"CREDITS", "licenses"}
# The out-of-focus forget-me-not of the first edition measured 8 (both
# sizes' worth of detail gone); the sharp pictures start at several hundred.
# The same crop at a larger size has less detail per pixel (the variance falls roughly with the
# third power of the enlargement: the smooth daffodil photo measures 773, 128, 31 and 12 from 1x to
# 4x), so each size has its own floor; a source out of focus already fails at 1x and @2x.
SHARPNESS_FLOOR = 200
SHARPNESS_FLOOR_2X = 50
SHARPNESS_FLOORS = {"": SHARPNESS_FLOOR, "@2x": SHARPNESS_FLOOR_2X, "@3x": 20, "@4x": 10}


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


def is_larger_size(file):
    """@2x, @3x or @4x."""
    return flowers.base_file(file) != file


def size_suffix(file):
    """"" for 200 x 150, else "@2x", "@3x" or "@4x"."""
    base = flowers.base_file(file)
    return "" if base == file else file[len(base) - 4:-4]


def is_gray(file):
    return flowers.base_file(file).removesuffix(".jpg").endswith("2")


def check_picture(path, file, problems):
    """Checks one picture and returns its sharpness (None when it cannot be read)."""
    sof = start_of_frame(path)
    if sof is None:
        problems.append(f"data/pics/{file}: keine JPEG-Datei")
        return None
    if sof != 0xC0:
        problems.append(f"data/pics/{file}: kein Baseline-JPEG (SOF-Marker 0x{sof:02X})")
    size = flowers.size_of_file(file)
    floor = SHARPNESS_FLOORS[size_suffix(file)]
    with Image.open(path) as im:
        if im.size != size:
            problems.append(f"data/pics/{file}: {im.width} x {im.height} statt {size[0]} x {size[1]} Pixel")
        wanted = "L" if is_gray(file) else "RGB"
        if im.mode != wanted:
            problems.append(f"data/pics/{file}: Modus {im.mode}, erwartet {wanted}")
        value = flowers.sharpness(im)
    if value < floor:
        problems.append(f"data/pics/{file}: unscharf (Laplace-Varianz {value:.0f}, verlangt {floor})")
    return value


def credited_files(path):
    """Every picture file named in the first line of a CREDITS entry
    ("Name.jpg, Name2.jpg, Name@2x.jpg, Name2@2x.jpg")."""
    files = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            names = line.rstrip("\n").split(", ")
            if all(name.endswith(".jpg") and " " not in name for name in names):
                files.update(names)
    return files


def facts_problems(names):
    """What is wrong with data/Blumenfakten.tsv against the catalogue's flower names."""
    path = os.path.join(flowers.DATA, "Blumenfakten.tsv")
    if not os.path.exists(path):
        return ["data/Blumenfakten.tsv fehlt"]
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    wanted = [shipped for shipped, _ in make_facts.SHIPPED]
    if not lines or lines[0].split("\t") != wanted:
        return ["data/Blumenfakten.tsv: Kopfzeile passt nicht, erwartet: " + " ".join(wanted)]
    problems = []
    listed = [line.split("\t")[0] for line in lines[1:]]
    if listed != names:
        problems.append("data/Blumenfakten.tsv nennt nicht genau die Blumen von data/Blumen.txt "
                        "in deren Reihenfolge (make_facts.py neu laufen lassen)")
    for number, line in enumerate(lines[1:], start=2):
        if len(line.split("\t")) != len(wanted):
            problems.append(f"data/Blumenfakten.tsv:{number}: {len(line.split(chr(9)))} Felder "
                            f"statt {len(wanted)}")
    return problems


def copyright_problems(needed):
    """What is wrong with packaging/copyright against the shipped pictures `needed`."""
    path = os.path.join(flowers.TOP, "packaging", "copyright")
    with open(path, encoding="utf-8") as f:
        paragraphs = [p for p in f.read().split("\n\n") if p.strip()]
    problems = []
    if not paragraphs or not paragraphs[0].startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"):
        problems.append("packaging/copyright: erste Zeile ist nicht das Format-Feld (DEP-5)")
    listed = {}
    named, defined = set(), set()
    for paragraph in paragraphs:
        fields, current = {}, None
        for line in paragraph.split("\n"):
            if line.startswith(" ") and current:
                fields[current].append(line.strip())
            elif ":" in line:
                current, _, value = line.partition(":")
                fields[current] = [value.strip()]
        if "Files" in fields:
            named.add(fields.get("License", [""])[0])
            for name in " ".join(fields["Files"]).split():
                listed[name] = listed.get(name, 0) + 1
        elif "License" in fields:
            defined.add(fields["License"][0])
    for file in sorted(needed):
        count = listed.get(f"data/pics/{file}", 0)
        if count != 1:
            problems.append(f"packaging/copyright nennt data/pics/{file} {count}-mal statt einmal "
                            "(make_copyright.py neu laufen lassen)")
    for name in sorted(named - defined):
        problems.append(f"packaging/copyright: Lizenz {name!r} ohne eigenen License-Absatz")
    return problems


def main():
    parser = argparse.ArgumentParser(description="data/ prüfen")
    parser.add_argument("--sharpness", action="store_true", help="Schärfe jedes Bilds ausgeben")
    args = parser.parse_args()
    problems = []
    catalogue = os.path.join(flowers.DATA, "Blumen.txt")
    if not os.path.exists(catalogue):
        flowers.fail("check_data: data/Blumen.txt fehlt")
    ok, report = flowers.check_catalogue_file(catalogue)
    if not ok:
        problems.append("petalix-katalog meldet Probleme in data/Blumen.txt:\n" + report)
    names = [record["name"] for record in flowers.read_catalogue(catalogue)]
    try:
        rows, title = flowers.flowers_and_title(flowers.read_table())
    except flowers.TableError as e:
        flowers.fail(f"check_data: {e}")
    by_name = {row["name"]: row for row in rows + [title]}
    needed = {}
    for name in names + ["Blumen"]:
        row = by_name.get(name)
        if row is None:
            problems.append(f"{name!r} steht nicht in {flowers.TABLE_PATH}")
            continue
        for file in flowers.shipped_picture_files(row):
            needed[file] = name
    present = set(os.listdir(flowers.PICS)) if os.path.isdir(flowers.PICS) else set()
    for file, name in sorted(needed.items()):
        if file not in present:
            problems.append(f"data/pics/{file} fehlt (Bild für {name!r})")
    credits_path = os.path.join(flowers.PICS, "CREDITS")
    credited = credited_files(credits_path) if os.path.exists(credits_path) else set()
    if not credited:
        problems.append("data/pics/CREDITS fehlt oder nennt keine Bilder")
    sharpness = []
    for file in sorted(present):
        path = os.path.join(flowers.PICS, file)
        if file in EXTRA_IN_PICS:
            continue
        if not file.endswith(".jpg"):
            problems.append(f"data/pics/{file}: unerwartete Datei")
            continue
        if file not in needed:
            base = flowers.base_file(file)
            if is_larger_size(file) and base in needed:
                row = by_name[needed[base]]
                problems.append(f"data/pics/{file}: aus dem Ausschnitt {row['crop']} "
                                f"{flowers.enlargement(row, flowers.size_of_file(file)):.2f}-fach "
                                f"vergrößert, erlaubt sind {flowers.MAX_ENLARGEMENT}; ohne diese "
                                "Größe zeigt das Programm die nächstkleinere")
            else:
                problems.append(f"data/pics/{file}: überzähliges Bild, keine Blume braucht es")
        if credited and file not in credited:
            problems.append(f"data/pics/{file}: keine Zeile im Bildnachweis data/pics/CREDITS")
        value = check_picture(path, file, problems)
        if value is not None:
            sharpness.append((value, file))
    for icon, side in (("correct.png", 31), ("false.png", 31), ("correct@2x.png", 62),
                       ("false@2x.png", 62)):
        path = os.path.join(flowers.DATA, icon)
        if not os.path.exists(path):
            problems.append(f"data/{icon} fehlt")
            continue
        with Image.open(path) as im:
            if im.format != "PNG" or im.size != (side, side) or im.mode != "RGBA":
                problems.append(f"data/{icon}: {im.format} {im.width} x {im.height} {im.mode}, "
                                f"erwartet PNG {side} x {side} RGBA")
            elif im.getextrema()[3][0] != 0:
                problems.append(f"data/{icon}: hat keinen durchsichtigen Hintergrund")
    if not os.path.exists(os.path.join(flowers.DATA, "help.html")):
        problems.append("data/help.html fehlt")
    problems += facts_problems(names)
    problems += copyright_problems(needed)
    if args.sharpness:
        for value, file in sorted(sharpness):
            print(f"{value:8.0f}  {file}")
    for problem in problems:
        print(f"check_data: {problem}", file=sys.stderr)
    if problems:
        flowers.fail(f"check_data: {len(problems)} Probleme")
    jpgs = len([f for f in present if f.endswith(".jpg")])
    print(f"check_data: in Ordnung – {len(names)} Blumen, {jpgs} Bilder, Symbole und Hilfeseite")


if __name__ == "__main__":
    main()
