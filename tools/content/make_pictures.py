#!/usr/bin/python3
"""Makes the quiz pictures in data/pics from the source pictures.

For every flower of content/flowers.tsv and for the title picture "Blumen" it
cuts the crop box of the table (x,y,w,h in source pixels, 4:3) out of the
source picture and writes four baseline JPEGs, named as the quiz looks them
up (the full name with ä, ö, ü, ß and blanks transliterated, extension
".jpg"):

    Name.jpg       colour, 200 x 150
    Name2.jpg      gray, 200 x 150, from the same crop
    Name@2x.jpg    colour, 400 x 300, the same crop for screens with a device
    Name2@2x.jpg   gray, 400 x 300      pixel ratio above 1

The gray pictures are made by the table's column "gray" (see GRAY_HELP); an
empty column means plain luminance.

    /usr/bin/python3 tools/content/make_pictures.py [--sources DIR] [--only KEY ...]

Pictures in data/pics that no flower needs are removed.
"""

import argparse
import io
import os

from PIL import Image, ImageCms, ImageFilter

import flowers

SIZE = (200, 150)
SIZE_2X = (400, 300)
QUALITY = 85
QUALITY_2X = 80

GRAY_HELP = """\
Spalte gray: leer = Luminanz (Rec. 601). Sonst Schritte, durch ";" getrennt:
  mix R,G,B        Grauwert = R*rot + G*grün + B*blau (Gewichte, auch negativ; statt Luminanz)
  curve LO,HI[,G]  Tonwerte LO..HI auf 0..255 strecken, G = Gamma (> 1 hellt die Mitten auf)"""


class GrayError(ValueError):
    pass


def parse_gray(text):
    """The gray conversion of a table cell: (mix weights or None, curve or None)."""
    mix = curve = None
    for step in filter(None, (s.strip() for s in text.split(";"))):
        word, _, args = step.partition(" ")
        try:
            numbers = [float(a) for a in args.split(",")]
        except ValueError:
            raise GrayError(f"Graustufen-Schritt {step!r}: Zahlen erwartet") from None
        if word == "mix" and len(numbers) == 3 and mix is None:
            mix = tuple(numbers)
        elif word == "curve" and len(numbers) in (2, 3) and curve is None:
            lo, hi = numbers[:2]
            if not 0 <= lo < hi <= 255:
                raise GrayError(f"Graustufen-Schritt {step!r}: 0 <= LO < HI <= 255 erwartet")
            curve = (lo, hi, numbers[2] if len(numbers) == 3 else 1.0)
        else:
            raise GrayError(f"Graustufen-Schritt {step!r} unbekannt oder doppelt\n{GRAY_HELP}")
    return mix, curve


def to_gray(picture, conversion):
    """The gray picture of a colour one by the parsed conversion of the table."""
    mix, curve = conversion
    if mix is None:
        gray = picture.convert("L")
    else:
        gray = picture.convert("L", matrix=(*mix, 0.0))
    if curve is not None:
        lo, hi, gamma = curve
        lut = [round(255 * min(1.0, max(0.0, (v - lo) / (hi - lo))) ** (1 / gamma))
               for v in range(256)]
        gray = gray.point(lut)
    return gray


def where(row):
    return f"{flowers.TABLE_PATH}:{row['_line']} ({row['name']})"


def check_crop(row, image):
    if not row["crop"]:
        flowers.fail(f"{where(row)}: kein Zuschnitt angegeben")
    try:
        x, y, w, h = flowers.parse_crop(row["crop"])
    except ValueError as e:
        flowers.fail(f"{where(row)}: {e}")
    if w <= 0 or h <= 0:
        flowers.fail(f"{where(row)}: Zuschnitt {row['crop']} ist leer")
    if abs(w * 3 - h * 4) > 4:
        flowers.fail(f"{where(row)}: Zuschnitt {row['crop']} ist nicht 4:3 "
                     f"(Höhe sollte {round(w * 3 / 4)} sein)")
    if x < 0 or y < 0 or x + w > image.width or y + h > image.height:
        flowers.fail(f"{where(row)}: Zuschnitt {row['crop']} reicht über das Quellbild "
                     f"({image.width} x {image.height}) hinaus")
    return x, y, w, h


def to_srgb(image):
    """The source as 8-bit sRGB; pictures without a profile count as sRGB."""
    profile = image.info.get("icc_profile")
    image = image.convert("RGB")
    if profile:
        source = ImageCms.ImageCmsProfile(io.BytesIO(profile))
        image = ImageCms.profileToProfile(image, source, ImageCms.createProfile("sRGB"))
    return image


def scaled(image, box, size):
    """The crop box scaled to size; sharpened lightly where it was scaled down."""
    picture = image.resize(size, Image.LANCZOS, box=box)
    if (box[2] - box[0]) / size[0] >= 1.2:
        # Scaling down softens fine detail; a light unsharp mask brings it back.
        picture = picture.filter(ImageFilter.UnsharpMask(radius=1.0, percent=40, threshold=3))
    return picture


def save(image, file, quality):
    image.save(os.path.join(flowers.PICS, file), "JPEG", quality=quality, optimize=True,
               progressive=False)


def make_pictures(row, sources):
    path = os.path.join(sources, row["picture"])
    if not os.path.exists(path):
        flowers.fail(f"{where(row)}: Quellbild {path} fehlt")
    try:
        conversion = parse_gray(row["gray"])
    except GrayError as e:
        flowers.fail(f"{where(row)}: {e}")
    with Image.open(path) as source:
        image = to_srgb(source)
    x, y, w, h = check_crop(row, image)
    colour_file, gray_file, colour_2x, gray_2x = flowers.all_picture_files(row["name"])
    for size, quality, files in ((SIZE, QUALITY, (colour_file, gray_file)),
                                 (SIZE_2X, QUALITY_2X, (colour_2x, gray_2x))):
        picture = scaled(image, (x, y, x + w, y + h), size)
        save(picture, files[0], quality)
        save(to_gray(picture, conversion), files[1], quality)


def main():
    parser = argparse.ArgumentParser(description="Quizbilder aus den Quellbildern machen")
    parser.add_argument("--sources", default=flowers.DEFAULT_SOURCES, help="Ordner der Quellbilder")
    parser.add_argument("--only", nargs="*", help="nur diese Schlüssel oder Namen")
    args = parser.parse_args()
    try:
        rows, title = flowers.flowers_and_title(flowers.read_table())
    except flowers.TableError as e:
        flowers.fail(str(e))
    os.makedirs(flowers.PICS, exist_ok=True)
    everything = rows + [title]
    wanted = {f for r in everything for f in flowers.all_picture_files(r["name"])}
    todo = everything
    if args.only:
        todo = [r for r in everything if r["key"] in args.only or r["name"] in args.only]
    for row in todo:
        make_pictures(row, args.sources)
    if not args.only:
        for file in sorted(os.listdir(flowers.PICS)):
            if file.lower().endswith(".jpg") and file not in wanted:
                os.remove(os.path.join(flowers.PICS, file))
                print(f"make_pictures: überzähliges Bild {file} entfernt")
    print(f"make_pictures: {4 * len(todo)} Bilder nach data/pics geschrieben")


if __name__ == "__main__":
    main()
