"""Shared helpers of the content scripts: the source table content/flowers.tsv,
picture file names, and the catalogue as the quiz's own reader takes it.

flowers.tsv is tab-separated UTF-8 with one header line. Each flower row
holds its facts, its picture with the crop and the gray conversion, the
picture's credit, where every alternative name was found, its fame, and the
facts a learner asks for (family, origin, poisonous, protected, habitat), each
with its source; the row with the key TITLE describes the title picture
"Blumen" and is no flower. content/name_conflicts.tsv lists names that belong
to another plant and that no flower may carry as an alternative name.

Every path is found from the repository's top folder: the flower material in
content/, the generated files in data/.

The rules of reading live in the program alone: which characters are trimmed
from a field, how the blooming periods give seasons, which words the short and
simplified names drop and which scientific names the quiz asks. The scripts
take their results from the catalogue tool (`petalix-katalog --json`) instead
of repeating them here.
"""

import csv
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(TOP, "content")
TABLE_PATH = "content/flowers.tsv"
CONFLICTS_PATH = "content/name_conflicts.tsv"
DATA = os.path.join(TOP, "data")
PICS = os.path.join(DATA, "pics")
DEFAULT_SOURCES = os.path.join(CONTENT, "sources")
LICENSES = os.path.join(CONTENT, "licenses")
KATALOG = os.path.join(TOP, "build", "tools", "katalog", "petalix-katalog")
TITLE_KEY = "TITLE"

COLUMNS = [
    "key", "name", "simple", "lists", "colors", "bloom1", "bloom2", "sci",
    "alt1", "alt2", "alt3", "alt4",
    "picture", "crop", "gray", "edit",
    "kind", "author", "title", "licence", "licence_url", "source", "source_url", "note",
    "alt_sources", "fame",
    "family", "family_source", "origin", "origin_note", "origin_source",
    "poisonous", "poison_note", "poison_source", "protected", "protection_note",
    "protection_source", "habitat", "habitat_source", "picture_note",
]

# The values of the coded fact columns. "kind": a photo, a 19th-century botanical plate, or a
# clip-art drawing. "origin": native (also archaeophytes, long naturalised before 1500), a garden
# plant, or naturalised (a neophyte gone wild). "poisonous" and "protected" may stay empty when no
# source says.
KINDS = ("photo", "plate", "clipart")
ORIGINS = ("native", "garden", "naturalised")
POISON_LEVELS = ("no", "slightly", "yes")
PROTECTION = ("no", "yes")
FAMES = ("1", "2", "3")

# Sizes of the quiz pictures: 200 x 150, and 400 x 300 for screens with two device pixels per
# logical pixel.
SIZE = (200, 150)
SIZE_2X = (400, 300)
# The larger sizes for the big picture window (and a projector): 600 x 450 and 800 x 600.
SIZE_3X = (600, 450)
SIZE_4X = (800, 600)
# Every size beyond 200 x 150 by its file suffix ("@2x"), smallest first.
LARGER_SIZES = (("@2x", SIZE_2X), ("@3x", SIZE_3X), ("@4x", SIZE_4X))
# A picture enlarged further than this from its source crop is no sharper than the next smaller
# one scaled up by the screen; a flower ships a larger size only where its crop has the pixels
# for it, and the program shows the largest one it finds.
MAX_ENLARGEMENT = 1.5
MAX_ENLARGEMENT_2X = MAX_ENLARGEMENT

class TableError(Exception):
    """A fault in flowers.tsv; the message names the line."""


def read_table(path=None):
    """Rows of flowers.tsv as dicts, each with its line number under '_line'."""
    path = path or os.path.join(TOP, TABLE_PATH)
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        header = next(reader)
        if header != COLUMNS:
            raise TableError(f"{TABLE_PATH}:1: Kopfzeile passt nicht, erwartet: {' '.join(COLUMNS)}")
        rows = []
        for number, fields in enumerate(reader, start=2):
            if not fields:
                continue
            if len(fields) != len(COLUMNS):
                raise TableError(f"{TABLE_PATH}:{number}: {len(fields)} Spalten statt {len(COLUMNS)}")
            row = dict(zip(COLUMNS, fields))
            row["_line"] = number
            rows.append(row)
    return rows


def write_table(path, rows):
    with open(path, "w", encoding="utf-8", newline="") as f:
        writer = csv.writer(f, delimiter="\t", quoting=csv.QUOTE_NONE,
                            lineterminator="\n", escapechar=None)
        writer.writerow(COLUMNS)
        for row in rows:
            writer.writerow([row[c] for c in COLUMNS])


def flowers_and_title(rows):
    flowers = [r for r in rows if r["key"] != TITLE_KEY]
    titles = [r for r in rows if r["key"] == TITLE_KEY]
    if len(titles) != 1:
        raise TableError(f"{TABLE_PATH}: genau eine Zeile mit dem Schlüssel {TITLE_KEY} erwartet")
    return flowers, titles[0]


def alt_names(row):
    return [row[c] for c in ("alt1", "alt2", "alt3", "alt4") if row[c]]


def alt_sources(row):
    """The column "alt_sources" as (name, [source, ...]) pairs, in the order written:
    "Name: source; source | Name: source; source". Raises ValueError when an entry has no name."""
    pairs = []
    for entry in filter(None, (e.strip() for e in row["alt_sources"].split(" | "))):
        name, colon, sources = entry.partition(": ")
        if not colon or not name.strip():
            raise ValueError(f"Eintrag {entry!r} ist nicht \"Name: Quelle; Quelle\"")
        pairs.append((name.strip(), [s.strip() for s in sources.split("; ") if s.strip()]))
    return pairs


def sources_of(text):
    """The sources of a *_source cell, separated by "; "."""
    return [s.strip() for s in text.split("; ") if s.strip()]


def name_key(name):
    """A name as the conflict check compares it: case, hyphens and blanks do not count, so that
    "Apfel-Rose", "Apfelrose" and "apfel rose" are one name."""
    return "".join(c for c in name.casefold() if c not in "- \u00a0")


def read_conflicts(path=None):
    """Rows of content/name_conflicts.tsv (name, belongs_to, source) as dicts with '_line'."""
    path = path or os.path.join(TOP, CONFLICTS_PATH)
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        header = next(reader)
        wanted = ["name", "belongs_to", "source"]
        if header != wanted:
            raise TableError(f"{CONFLICTS_PATH}:1: Kopfzeile passt nicht, erwartet: {' '.join(wanted)}")
        rows = []
        for number, fields in enumerate(reader, start=2):
            if not fields:
                continue
            if len(fields) != len(wanted):
                raise TableError(f"{CONFLICTS_PATH}:{number}: {len(fields)} Spalten statt {len(wanted)}")
            row = dict(zip(wanted, fields))
            row["_line"] = number
            rows.append(row)
    return rows


def picture_base(name):
    """File name of a picture without '2' and extension, as the quiz forms it."""
    for old, new in (("ä", "ae"), ("ö", "oe"), ("ü", "ue"), ("ß", "ss"), (" ", "_")):
        name = name.replace(old, new)
    return name


def picture_files(name):
    """Colour and gray picture file names of a flower (or of "Blumen")."""
    base = picture_base(name)
    return base + ".jpg", base + "2.jpg"


def sized_file(file, suffix):
    """The same picture in a larger size: "Name2.jpg", "@3x" -> "Name2@3x.jpg"."""
    stem, ext = os.path.splitext(file)
    return stem + suffix + ext


def double_size_file(file):
    """The 400 x 300 picture beside a 200 x 150 one: "Name2.jpg" -> "Name2@2x.jpg"."""
    return sized_file(file, "@2x")


def size_of_file(file):
    """The pixel size a shipped picture file has by its name."""
    for suffix, size in LARGER_SIZES:
        if file.endswith(suffix + ".jpg"):
            return size
    return SIZE


def base_file(file):
    """The 200 x 150 picture of a larger one: "Name2@3x.jpg" -> "Name2.jpg"."""
    for suffix, _ in LARGER_SIZES:
        if file.endswith(suffix + ".jpg"):
            return file[:-len(suffix + ".jpg")] + ".jpg"
    return file


def all_picture_files(name):
    """Colour, gray and their pictures in every larger size, of a flower (or of "Blumen"): colour
    and gray of 200 x 150 first, then the @2x pair, the @3x pair and the @4x pair."""
    colour, gray = picture_files(name)
    files = [colour, gray]
    for suffix, _ in LARGER_SIZES:
        files += [sized_file(colour, suffix), sized_file(gray, suffix)]
    return tuple(files)


def enlargement(row, size):
    """How far a picture of `size` would be enlarged from the row's crop."""
    _, _, w, h = parse_crop(row["crop"])
    return max(size[0] / w, size[1] / h)


def enlargement_2x(row):
    """How far the 400 x 300 picture would be enlarged from the row's crop."""
    return enlargement(row, SIZE_2X)


def has_double_size(row):
    """Whether the row's crop has the pixels for an honest 400 x 300 picture."""
    return enlargement_2x(row) <= MAX_ENLARGEMENT


def larger_sizes(row):
    """The larger sizes (suffix, size) the row's crop has the pixels for, smallest first."""
    return [(suffix, size) for suffix, size in LARGER_SIZES
            if enlargement(row, size) <= MAX_ENLARGEMENT]


def shipped_picture_files(row):
    """The picture files made for a row: colour and gray, and the pair of every larger size the
    crop has the pixels for (@2x, @3x, @4x)."""
    colour, gray = picture_files(row["name"])
    files = [colour, gray]
    for suffix, _ in larger_sizes(row):
        files += [sized_file(colour, suffix), sized_file(gray, suffix)]
    return tuple(files)


def parse_crop(text):
    """'x,y,w,h' in source pixels -> tuple of four ints."""
    parts = text.split(",")
    if len(parts) != 4:
        raise ValueError(f"Zuschnitt {text!r} ist nicht x,y,w,h")
    return tuple(int(p) for p in parts)


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


# Licence names of the table as the help page and CREDITS show them.
LICENCE_TEXT = {
    "Public Domain": "gemeinfrei (Public Domain)",
    "Public Domain (Open Clip Art)": "gemeinfrei (Public-Domain-Widmung der Open Clip Art Library)",
    "CC0 1.0": "CC0 1.0 (gemeinfrei)",
}

KIND_TEXT = {
    "photo": "Foto",
    "plate": "historische botanische Tafel",
    "clipart": "Clipart",
}

# English words in the column "author", as the source record (content/sources.tsv) gives them and
# the table keeps them (import_flora.py knows a kept picture by its author), and how the credits
# say them.
AUTHOR_WORDS = [
    ("(Flickr user ", "(Flickr-Nutzer "),
    ("; digital restoration published by ", "; digital restauriert und veröffentlicht von "),
    ("; background-cleaned copy", "; Fassung mit bereinigtem Hintergrund"),
    ("), plate ", "), Tafel "),
    (", vol. ", ", Band "),
    ("(19th century; Kops et al.)", "(19. Jahrhundert; Kops u. a.)"),
    (", listed in CONTRIBUTORS.md)", ", genannt in CONTRIBUTORS.md)"),
    ("Tux Paint stamps project (copyright holder ", "Projekt Tux Paint Stamps (Rechteinhaber "),
]


def author_text(author):
    for english, german in AUTHOR_WORDS:
        author = author.replace(english, german)
    return author


# What the steps of the column "edit" did to a picture, as the credits say it.
EDIT_TEXT = {
    "balance": "Farbstich von vergilbtem Papier und Firnis ausgeglichen (Farbabgleich)",
    "erase": "Zergliederungsskizzen und Ziffern der Tafel entfernt",
    "paper": "durchscheinende Schrift der Rückseite aufgehellt",
}


def edit_steps(text):
    """The steps of an "edit" cell: a list of (word, numbers)."""
    steps = []
    for step in filter(None, (s.strip() for s in text.split(";"))):
        word, _, args = step.partition(" ")
        try:
            numbers = [float(a) for a in args.split(",")]
        except ValueError:
            raise ValueError(f"Bearbeitungsschritt {step!r}: Zahlen erwartet") from None
        steps.append((word, numbers))
    return steps


def edits_done(row):
    """What was done to a picture besides cropping, scaling and the gray conversion."""
    done = []
    for word, _ in edit_steps(row["edit"]):
        text = EDIT_TEXT.get(word, word)
        if text not in done:
            done.append(text)
    return done


def credits(rows, title):
    """One credit per picture pair: the flowers in table order, then the title picture."""
    result = []
    for row in rows + [title]:
        kind = KIND_TEXT.get(row["kind"], row["kind"])
        result.append({
            "flower": row["name"] if row is not title else "Titelbild „Blumen“",
            "files": shipped_picture_files(row),
            "kind": kind,
            "author": author_text(row["author"]),
            "title": row["title"],
            "note": row["note"],
            "edits": edits_done(row),
            "licence": LICENCE_TEXT.get(row["licence"], row["licence"]),
            "licence_url": row["licence_url"],
            "source": row["source"],
            "source_url": row["source_url"],
        })
    return result


CREDIT_COLUMNS = ("author", "licence", "licence_url", "source")


def credited_flowers_and_title(script):
    """The table's flowers and title row; ends the script when a row lacks a credit column."""
    try:
        rows, title = flowers_and_title(read_table())
    except TableError as err:
        fail(f"{script}: {err}")
    for row in rows + [title]:
        for column in CREDIT_COLUMNS:
            if not row[column]:
                fail(f"{script}: {TABLE_PATH}:{row['_line']} ({row['name']}): "
                     f"Spalte {column} ist leer")
    return rows, title


def sharpness(image):
    """Variance of the 4-neighbour Laplacian over the picture's luminance.

    A soft or out-of-focus picture has little fine detail and a low value. The
    border pixels are left out; colour pictures are measured through Rec. 601
    luminance, which is what the gray pictures are made from.
    """
    gray = image.convert("L")
    w, h = gray.size
    p = list(gray.getdata())
    total = 0
    total_sq = 0
    n = 0
    for y in range(1, h - 1):
        row = y * w
        for i in range(row + 1, row + w - 1):
            v = p[i - 1] + p[i + 1] + p[i - w] + p[i + w] - 4 * p[i]
            total += v
            total_sq += v * v
        n += w - 2
    mean = total / n
    return total_sq / n - mean * mean


def katalog_tool():
    """The catalogue tool petalix-katalog: $PETALIX_KATALOG or the one in build/."""
    tool = os.environ.get("PETALIX_KATALOG") or KATALOG
    if not os.access(tool, os.X_OK):
        fail(f"petalix-katalog fehlt: {tool} (zuerst bauen: cmake -S . -B build -G Ninja && "
             "cmake --build build --target petalix-katalog, oder PETALIX_KATALOG setzen)")
    return tool


def read_catalogue(path):
    """The catalogue as the quiz reads it: one dict per flower from `petalix-katalog --json`.

    Besides the fields, each record gives its name forms ("forms"), its line
    ("line") and its blooming periods as [start, end] months ("periods").
    Ends the script with the tool's message when a line is faulty or the file
    cannot be read.
    """
    result = subprocess.run([katalog_tool(), "--json", path], capture_output=True)
    if result.returncode != 0:
        fail(result.stderr.decode("utf-8", "replace").strip()
             or f"petalix-katalog --json {path}: Status {result.returncode}")
    return [json.loads(line) for line in result.stdout.decode("utf-8").splitlines() if line]


def as_read(values):
    """Each text as the reader keeps it when it ends a record line: the reader's trimming, and
    nothing else, applied. Texts with a line break or ", " cannot stand there and are left out.

    Every text becomes the only alternative name of a probe record; `petalix-katalog --json`
    reads them back.
    """
    probes = [v for v in dict.fromkeys(values)
              if v and ", " not in v and not any(c in v for c in "\n\r\x1a")]
    if not probes:
        return {}
    probe_line = "Probe".ljust(75) + "Probe".ljust(31)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "probe.txt")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("".join(probe_line + v + "\n" for v in probes))
        records = read_catalogue(path)
    if len(records) != len(probes):
        fail(f"petalix-katalog --json: {len(records)} Probezeilen gelesen, {len(probes)} erwartet")
    return {v: (r["altNames"][0] if r["altNames"] else "") for v, r in zip(probes, records)}


def check_catalogue_file(path):
    """The catalogue tool's report on path and whether it found no problem."""
    result = subprocess.run([katalog_tool(), path], capture_output=True)
    report = (result.stdout + result.stderr).decode("utf-8", "replace")
    return result.returncode == 0, report
