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
    Name2@2x.jpg   gray, 400 x 300      pixel ratio above 1, the browser and the cards
    Name@3x.jpg    colour, 600 x 450, the same crop for the big picture window
    Name2@3x.jpg   gray, 600 x 450
    Name@4x.jpg    colour, 800 x 600, the same crop for the big picture window
    Name2@4x.jpg   gray, 800 x 600

Each larger size is made only where the crop has the pixels: enlarged more
than 1.5 times from the crop, a picture is no sharper than the next smaller
one, and the program shows that one instead (the big picture window the
largest one there is).

Before cropping, the steps of the column "edit" are applied to the source (see
EDIT_HELP): a colour balance for plates whose paper and varnish yellowed,
erasing dissection drawings and digits, lifting lettering that shows through
the paper. The gray pictures are made by the table's column "gray" (see
GRAY_HELP); an empty column means plain luminance.

    /usr/bin/python3 tools/content/make_pictures.py [--sources DIR] [--only KEY ...]

Pictures in data/pics that no flower needs are removed.
"""

import argparse
import io
import os

from PIL import Image, ImageChops, ImageCms, ImageFilter

import flowers

SIZE = flowers.SIZE
QUALITY = 85
# The larger sizes, @2x, @3x and @4x.
QUALITY_LARGER = 80

GRAY_HELP = """\
Spalte gray: leer = Luminanz (Rec. 601). Sonst Schritte, durch ";" getrennt:
  mix R,G,B        Grauwert = R*rot + G*grün + B*blau (Gewichte, auch negativ; statt Luminanz)
  curve LO,HI[,G]  Tonwerte LO..HI auf 0..255 strecken, G = Gamma (> 1 hellt die Mitten auf)"""


EDIT_HELP = """\
Spalte edit: leer = keine Bearbeitung. Sonst Schritte, durch ";" getrennt, in dieser Reihenfolge:
  balance R,G,B    jeden Farbkanal mit seinem Faktor malnehmen (Farbabgleich vergilbter Tafeln)
  erase X,Y,B,H    Rechteck in Pixeln des Quellbilds mit dem Papier links und rechts davon füllen
  paper LO         fast farblose Stellen heller als LO (0..255) zu Weiß anheben (durchscheinende Schrift)"""


class GrayError(ValueError):
    pass


class EditError(ValueError):
    pass


def parse_edit(text, image):
    """The steps of the column "edit", checked against the source picture."""
    try:
        steps = flowers.edit_steps(text)
    except ValueError as e:
        raise EditError(str(e)) from None
    for word, numbers in steps:
        if word == "balance" and len(numbers) == 3 and all(0 < n <= 4 for n in numbers):
            continue
        if word == "erase" and len(numbers) == 4:
            x, y, w, h = numbers
            if w > 0 and h > 0 and x >= 1 and y >= 0 and x + w < image.width and y + h <= image.height:
                continue
            raise EditError(f"Bearbeitungsschritt erase {text!r}: Rechteck muss im Quellbild liegen "
                            "und links und rechts Papier haben")
        if word == "paper" and len(numbers) == 1 and 0 <= numbers[0] < 255:
            continue
        raise EditError(f"Bearbeitungsschritt {word!r} mit {numbers} unbekannt\n{EDIT_HELP}")
    return steps


def erase(image, x, y, w, h):
    """Fills the rectangle row by row, blending from the paper left of it to the paper right of it.
    Each side's colour is the mean of a few pixels beside the rectangle and of the rows around, so
    that the grain of the paper leaves no streaks."""
    x, y, w, h = int(x), int(y), int(w), int(h)
    px = image.load()

    def paper(columns, row):
        rows = range(max(0, row - 3), min(image.height, row + 4))
        pixels = [px[c, r] for c in columns for r in rows]
        return [sum(p[i] for p in pixels) / len(pixels) for i in range(3)]

    left_columns = range(max(0, x - 3), x)
    right_columns = range(x + w, min(image.width, x + w + 3))
    for row in range(y, y + h):
        left, right = paper(left_columns, row), paper(right_columns, row)
        for i in range(w):
            t = (i + 1) / (w + 1)
            px[x + i, row] = tuple(round(a + (b - a) * t) for a, b in zip(left, right))


def lift_paper(image, low):
    """Lifts nearly colourless pixels brighter than `low` towards white: lettering that shows
    through from the back of a plate disappears, coloured parts stay as they are."""
    r, g, b = image.split()
    chroma = ImageChops.subtract(ImageChops.lighter(ImageChops.lighter(r, g), b),
                                 ImageChops.darker(ImageChops.darker(r, g), b))
    # Weight 255 for grays (chroma up to 12), falling to 0 at chroma 40; times the weight of the
    # lightness, 0 at `low`, 255 from `low` + 30 up.
    colourless = chroma.point(lambda c: round(255 * min(1.0, max(0.0, (40 - c) / 28))))
    light = image.convert("L").point(lambda v: round(255 * min(1.0, max(0.0, (v - low) / 30))))
    weight = ImageChops.multiply(colourless, light)
    # out = in + (255 - in) * weight: in the inverted picture, a multiplication by (1 - weight).
    keep = ImageChops.invert(weight)
    return Image.merge("RGB", [ImageChops.invert(ImageChops.multiply(ImageChops.invert(c), keep))
                               for c in (r, g, b)])


def apply_edits(image, steps):
    for word, numbers in steps:
        if word == "balance":
            image = Image.merge("RGB", [band.point(lambda v, k=k: min(255, round(v * k)))
                                        for band, k in zip(image.split(), numbers)])
        elif word == "erase":
            erase(image, *numbers)
        elif word == "paper":
            image = lift_paper(image, numbers[0])
    return image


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
    try:
        image = apply_edits(image, parse_edit(row["edit"], image))
    except EditError as e:
        flowers.fail(f"{where(row)}: {e}")
    files = flowers.shipped_picture_files(row)
    colour, gray = flowers.picture_files(row["name"])
    sizes = [(SIZE, QUALITY, (colour, gray))]
    for suffix, size in flowers.larger_sizes(row):
        sizes.append((size, QUALITY_LARGER,
                      (flowers.sized_file(colour, suffix), flowers.sized_file(gray, suffix))))
    for size, quality, (colour_file, gray_file) in sizes:
        picture = scaled(image, (x, y, x + w, y + h), size)
        save(picture, colour_file, quality)
        save(to_gray(picture, conversion), gray_file, quality)
    return files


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
    for row in everything:
        if row["crop"]:
            try:
                flowers.parse_crop(row["crop"])
            except ValueError as e:
                flowers.fail(f"{where(row)}: {e}")
    wanted = {f for r in everything if r["crop"] for f in flowers.shipped_picture_files(r)}
    todo = everything
    if args.only:
        todo = [r for r in everything if r["key"] in args.only or r["name"] in args.only]
    written = 0
    for row in todo:
        written += len(make_pictures(row, args.sources))
    # Pictures no flower needs any more, and larger pictures of a crop without the pixels for them.
    names = {n for r in todo for n in flowers.all_picture_files(r["name"])}
    for file in sorted(os.listdir(flowers.PICS)):
        if file.lower().endswith(".jpg") and file not in wanted and (not args.only or file in names):
            os.remove(os.path.join(flowers.PICS, file))
            print(f"make_pictures: überzähliges Bild {file} entfernt")
    print(f"make_pictures: {written} Bilder nach data/pics geschrieben")


if __name__ == "__main__":
    main()
