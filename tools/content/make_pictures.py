#!/usr/bin/python3
"""Makes the quiz pictures in data/pics from the source pictures.

For every flower of flowers.tsv and for the title picture "Blumen" it cuts the
crop box of the table (x,y,w,h in source pixels, 4:3) out of the source
picture, scales it to 200 x 150 and writes two baseline JPEGs: the colour
picture and, from the same crop, the black-and-white one (8-bit gray by
luminance), named as the quiz looks them up: the full name with ä, ö, ü, ß
and blanks transliterated, "2" appended for gray, extension ".jpg".

    /usr/bin/python3 tools/content/make_pictures.py [--sources DIR] [--only KEY ...]

Pictures in data/pics that no flower needs are removed.
"""

import argparse
import io
import os

from PIL import Image, ImageCms, ImageFilter

import flowers

SIZE = (200, 150)
QUALITY = 85


def check_crop(row, image):
    where = f"{flowers.TABLE_PATH}:{row['_line']} ({row['name']})"
    if not row["crop"]:
        flowers.fail(f"{where}: kein Zuschnitt angegeben")
    try:
        x, y, w, h = flowers.parse_crop(row["crop"])
    except ValueError as e:
        flowers.fail(f"{where}: {e}")
    if w <= 0 or h <= 0:
        flowers.fail(f"{where}: Zuschnitt {row['crop']} ist leer")
    if abs(w * 3 - h * 4) > 4:
        flowers.fail(f"{where}: Zuschnitt {row['crop']} ist nicht 4:3 (Höhe sollte {round(w * 3 / 4)} sein)")
    if x < 0 or y < 0 or x + w > image.width or y + h > image.height:
        flowers.fail(f"{where}: Zuschnitt {row['crop']} reicht über das Quellbild "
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


def make_pair(row, sources):
    path = os.path.join(sources, row["picture"])
    with Image.open(path) as source:
        image = to_srgb(source)
    x, y, w, h = check_crop(row, image)
    picture = image.resize(SIZE, Image.LANCZOS, box=(x, y, x + w, y + h))
    if w / SIZE[0] >= 1.2:
        # Scaling down softens fine detail; a light unsharp mask brings it back.
        picture = picture.filter(ImageFilter.UnsharpMask(radius=1.0, percent=40, threshold=3))
    gray = picture.convert("L")
    colour_file, gray_file = flowers.picture_files(row["name"])
    for file, im in ((colour_file, picture), (gray_file, gray)):
        im.save(os.path.join(flowers.PICS, file), "JPEG", quality=QUALITY,
                optimize=True, progressive=False)
    return colour_file, gray_file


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
    wanted = {f for r in everything for f in flowers.picture_files(r["name"])}
    todo = everything
    if args.only:
        todo = [r for r in everything if r["key"] in args.only or r["name"] in args.only]
    for row in todo:
        make_pair(row, args.sources)
    if not args.only:
        for file in sorted(os.listdir(flowers.PICS)):
            if file.lower().endswith(".jpg") and file not in wanted:
                os.remove(os.path.join(flowers.PICS, file))
                print(f"make_pictures: überzähliges Bild {file} entfernt")
    print(f"make_pictures: {2 * len(todo)} Bilder nach data/pics geschrieben")


if __name__ == "__main__":
    main()
