#!/usr/bin/python3
"""Imports a new edition of the flower material into content/flowers.tsv.

Reads selection.tsv, facts.tsv and sources.tsv of the material (content/ of
the repository unless --flora names another folder) and writes the source
table that all other content scripts read. flowers.tsv is edited by hand
between editions and is the single place for facts, crops, gray conversions
and credits; this script refuses to overwrite it unless --force is given.

With --force, a row whose flower keeps its picture keeps everything from the
current table (crop, gray conversion, edited credit, fame, origin, the facts
with their sources) except its names, colours, blooming periods, alternative
names and list marks, which come from the material; the sources of an
alternative name that stays are kept. A flower that is new or has a new
picture gets the crop the material's notes give ("crop x,y,w,h"), plain
luminance for gray, and fame and origin from the material; its family,
habitat and the other facts and the sources of its alternative names are left
empty for the editor (tools/content/make_catalogue.py and make_facts.py refuse
the table until they are filled in).

    /usr/bin/python3 tools/content/import_flora.py [--flora DIR] [--force]
"""

import argparse
import csv
import os
import re
import sys

import flowers
from flowers import COLUMNS, TABLE_PATH, write_table

# Licence names as sources.tsv spells them, mapped to a short name and the
# address of the licence deed.
LICENCES = [
    ("CC BY 2.0", "CC BY 2.0", "https://creativecommons.org/licenses/by/2.0/"),
    ("CC BY 2.5", "CC BY 2.5", "https://creativecommons.org/licenses/by/2.5/"),
    ("CC BY 4.0", "CC BY 4.0", "https://creativecommons.org/licenses/by/4.0/"),
    ("CC BY-SA 2.0", "CC BY-SA 2.0", "https://creativecommons.org/licenses/by-sa/2.0/"),
    ("CC BY-SA 3.0", "CC BY-SA 3.0", "https://creativecommons.org/licenses/by-sa/3.0/"),
    ("CC BY-SA 4.0", "CC BY-SA 4.0", "https://creativecommons.org/licenses/by-sa/4.0/"),
    ("CC0", "CC0 1.0", "https://creativecommons.org/publicdomain/zero/1.0/"),
    ("GPL-2.0-or-later", "GPL-2.0-or-later",
     "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"),
    ("Public domain (Open Clip Art", "Public Domain (Open Clip Art)",
     "https://creativecommons.org/licenses/publicdomain/"),
    ("Public domain", "Public Domain", "https://creativecommons.org/publicdomain/mark/1.0/"),
]


# The material's column "native" and the table's column "origin".
ORIGIN_OF = {"yes": "native", "garden": "garden", "neophyte": "naturalised"}


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def licence_of(text):
    for prefix, name, url in LICENCES:
        if text.startswith(prefix):
            return name, url
    sys.exit(f"import_flora: unbekannte Lizenz {text!r}")


def source_of(row):
    """A readable source text and, where the notes give one, its web address."""
    notes = row["notes"]
    source = row["source"]
    commons = re.search(r"Wikimedia Commons file '(.+?)' \((https://commons\.wikimedia\.org/\S+?)\)(?:;|$)",
                        notes)
    if commons:
        return f"Wikimedia Commons: {commons.group(1)}", commons.group(2)
    flickr = re.search(r"https://www\.flickr\.com/\S+?/(?=\s|$|\s;)", notes + " ")
    if flickr:
        return "Flickr (TensorFlow flower_photos)", flickr.group(0)
    if source.startswith("Nordegraf/plants: "):
        path = source.split(": ", 1)[1].split(" (")[0]
        pull = re.search(r"pull request #(\d+)", source)
        if pull:
            return (f"GitHub Nordegraf/plants: {path} (Pull-Request #{pull.group(1)})",
                    f"https://github.com/Nordegraf/plants/pull/{pull.group(1)}")
        return f"GitHub Nordegraf/plants: {path}", "https://github.com/Nordegraf/plants"
    if source.startswith("deweis/wildpflanzen: "):
        path = source.split(": ", 1)[1]
        return f"GitHub deweis/wildpflanzen: {path}", "https://github.com/deweis/wildpflanzen"
    if source.startswith("Dolov/twining-plants-images: "):
        path = source.split(": ", 1)[1]
        return (f"Elizabeth Twining, Illustrations of the Natural Orders of Plants, "
                f"Restaurierung c82.net (GitHub Dolov/twining-plants-images: {path})",
                "https://www.c82.net/twining/")
    if source.startswith("Debian package openclipart-png"):
        return ("Open Clip Art Library, Debian-Paket openclipart-png: "
                + source.split(": ", 1)[1].split(" (")[0], "https://openclipart.org/")
    if source.startswith("Debian package mate-backgrounds"):
        return ("MATE Backgrounds, Debian-Paket mate-backgrounds: "
                + source.split(": ", 1)[1], "https://git.mate-desktop.org/mate-backgrounds/")
    if source.startswith("Debian package budgie-backgrounds"):
        path = re.search(r"usr/share/\S+", source).group(0)
        return (f"Budgie Backgrounds, Debian-Paket budgie-backgrounds: {path}",
                "https://github.com/BuddiesOfBudgie/budgie-backgrounds")
    if source.startswith("Debian package tuxpaint-stamps-default"):
        path = re.search(r"usr/share/\S+", source).group(0)
        return (f"Tux Paint Stamps, Debian-Paket tuxpaint-stamps-default: {path} "
                "(Ausschnitt auf einen erzeugten Hintergrund gesetzt)", "https://tuxpaint.org/")
    if source.startswith("Debian package palapeli-data"):
        path = re.search(r"usr/share/\S+", source).group(0)
        return (f"Debian-Paket palapeli-data: {path}; Wikimedia Commons: "
                "European_honey_bee_extracts_nectar.jpg",
                "https://commons.wikimedia.org/wiki/File:European_honey_bee_extracts_nectar.jpg")
    if source.startswith("tkausch/AlpenBlumen: "):
        path = source.split(": ", 1)[1].split(" (")[0]
        return f"GitHub tkausch/AlpenBlumen: {path}", "https://github.com/tkausch/AlpenBlumen"
    return source, ""


def kind_of(row, licence):
    """The table's kind of a picture: sources.tsv files the 19th-century plates and the one
    clip-art drawing both as "illustration"; the licence tells the clip art."""
    if row["kind"] != "illustration":
        return row["kind"]
    return "clipart" if "Open Clip Art" in licence else "plate"


def crop_of(row):
    """The crop the material's notes give for a picture, or ''."""
    found = re.search(r"[Cc]rop (\d+,\d+,\d+,\d+)", row["notes"])
    return found.group(1) if found else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--flora", default=flowers.CONTENT, help="Ordner des Blumenmaterials")
    parser.add_argument("--force", action="store_true")
    args = parser.parse_args()
    out = os.path.join(flowers.TOP, TABLE_PATH)
    if os.path.exists(out) and not args.force:
        sys.exit(f"import_flora: {TABLE_PATH} gibt es schon; es wird von Hand gepflegt "
                 "(mit --force überschreiben)")
    current = {}
    if os.path.exists(out):
        # A picture counts as kept when key, file and author are unchanged: an
        # edition may put a new picture under the old file name.
        current = {(r["key"], r["picture"], r["author"]): r for r in flowers.read_table(out)}

    selection = read_tsv(os.path.join(args.flora, "selection.tsv"))
    facts = {r["scientific_name_in_source"]: r for r in read_tsv(os.path.join(args.flora, "facts.tsv"))}
    sources = {r["file"]: r for r in read_tsv(os.path.join(args.flora, "sources.tsv"))}

    rows = []
    for sel in selection:
        key = sel["scientific_name_in_source"]
        fact = facts[key]
        src = sources[sel["file"]]
        if src["scientific_name_in_source"] != key:
            sys.exit(f"import_flora: {sel['file']} gehört laut sources.tsv zu "
                     f"{src['scientific_name_in_source']!r}, nicht zu {key!r}")
        alts = [a for a in fact["alt_names"].split(", ") if a] if fact["alt_names"] else []
        if len(alts) > 4:
            sys.exit(f"import_flora: {key}: mehr als vier Alternativnamen")
        alts += [""] * (4 - len(alts))
        licence, licence_url = licence_of(src["license"])
        source, source_url = source_of(src)
        kept = current.get((key, sel["file"], src["author"]))
        if kept:
            row = {c: kept[c] for c in COLUMNS}
            row.update({
                "name": fact["name"], "simple": fact["simple_name"], "lists": sel["lists"],
                "colors": fact["colors"], "bloom1": fact["bloom1"], "bloom2": fact["bloom2"],
                "sci": fact["sci_name"],
                "alt1": alts[0], "alt2": alts[1], "alt3": alts[2], "alt4": alts[3],
                "alt_sources": " | ".join(
                    f"{name}: {'; '.join(found)}" for name, found in flowers.alt_sources(kept)
                    if name in alts),
            })
            rows.append(row)
            continue
        rows.append({c: "" for c in COLUMNS} | {
            "key": key,
            "name": fact["name"],
            "simple": fact["simple_name"],
            "lists": sel["lists"],
            "colors": fact["colors"],
            "bloom1": fact["bloom1"],
            "bloom2": fact["bloom2"],
            "sci": fact["sci_name"],
            "alt1": alts[0], "alt2": alts[1], "alt3": alts[2], "alt4": alts[3],
            "picture": sel["file"],
            "crop": crop_of(src),
            "gray": "",
            "edit": "",
            "kind": kind_of(src, licence),
            "author": src["author"],
            "licence": licence,
            "licence_url": licence_url,
            "source": source,
            "source_url": source_url,
            "fame": fact["fame"],
            "origin": ORIGIN_OF.get(fact["native"], fact["native"]),
        })
    title = sources["title.jpg"]
    licence, licence_url = licence_of(title["license"])
    source, source_url = source_of(title)
    # The title picture may have been chosen from another source picture since; it stays.
    kept = next((r for r in current.values() if r["key"] == "TITLE"), None)
    if kept:
        rows.append({c: kept[c] for c in COLUMNS})
    else:
        rows.append({c: "" for c in COLUMNS} | {
            "key": "TITLE", "name": "Blumen", "picture": "title.jpg",
            "kind": kind_of(title, licence),
            "author": title["author"], "licence": licence, "licence_url": licence_url,
            "source": source, "source_url": source_url})
    write_table(out, rows)
    print(f"import_flora: {len(rows)} Zeilen nach {TABLE_PATH} geschrieben")


if __name__ == "__main__":
    main()
