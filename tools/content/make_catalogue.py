#!/usr/bin/python3
"""Writes the quiz catalogue data/Blumen.txt from tools/content/flowers.tsv.

One record line per flower, in table order, in fixed columns counted in
Unicode code points:

    1-30    full name, filled up with blanks
    31-33   list marks: "123" (20 flowers), " 23" (50), "  3" (all 90)
    34-40   blanks
    41-60   simplified name or blanks
    61-64   colour letters, or "-" in 61 when the colours are not stated
    65      blank
    66-69   first blooming period MMMM (start and end month) or blanks
    70      blank
    71-74   second blooming period or blanks
    75      blank
    76-105  scientific name, filled up with blanks
    106     blank, then from 107 the alternative names joined by ", "

A line without alternative names ends after the scientific name. The file is
UTF-8 without byte-order mark, with LF line ends.

Every value is checked before anything is written; the script stops with a
message naming the table line for each fault it finds. It also checks the
list sizes (20, 50, 90), that no two flowers share a name in any name form the
quiz shows, and reads the written file back with the quiz's own reader
(petalix-katalog --json, from build/ or $PETALIX_KATALOG).

    /usr/bin/python3 tools/content/make_catalogue.py [--seasons]

--seasons prints the seasons the quiz derives from each flower's periods.
"""

import argparse
import os
import sys

import flowers

OUT = os.path.join(flowers.DATA, "Blumen.txt")
LIST_SIZES = (20, 50, 90)
LIST_MARKS = ("123", " 23", "  3")

# Colour letters of columns 61-64 and the colours each sets
# (0 white, 1 yellow, 2 blue, 3 violet, 4 red, 5 orange).
COLOUR_LETTERS = {"W": {0}, "w": {0}, "G": {1}, "g": {1}, "B": {2}, "V": {3},
                  "b": {2, 3}, "v": {2, 3}, "R": {4}, "r": {4}, "P": {4}, "O": {5}}
COLOUR_WORDS = ("weiß", "gelb", "blau", "violett", "rot", "orange")
SEASON_WORDS = ("Frühling", "Sommer", "Herbst", "Winter")

# Code points the quiz's reader strips from both ends of a line and of fields.
TRIMMED = set(range(0x00, 0x21)) | {0x7F} | set(range(0x80, 0xA1)) | {0x2007, 0x200E, 0x200F, 0x2026, 0xFEFF}


def seasons_of(bloom1, bloom2):
    """The seasons the quiz derives from the periods, by its rules as they stand."""
    seasons = set()
    for period in (bloom1, bloom2):
        if not period:
            continue
        s, e = int(period[:2]), int(period[2:])
        if s < 3 or s == 12:
            seasons.add(3)
        if s < 6 and e >= 3:
            seasons.add(0)
        if s < 9 and e >= 6:
            seasons.add(1)
        if s < 12 and e >= 9:
            seasons.add(2)
    return seasons


def colours_of(letters):
    if letters == "-":
        return None
    colours = set()
    for letter in letters:
        colours |= COLOUR_LETTERS.get(letter, set())
    return colours


class Checker:
    def __init__(self):
        self.errors = []
        self.warnings = []
        self.faulty = set()

    def error(self, row, message):
        if row:
            self.faulty.add(row["_line"])
        where = f"{flowers.TABLE_PATH}:{row['_line']}" if row else flowers.TABLE_PATH
        name = f" ({row['name']})" if row and row.get("name") else ""
        self.errors.append(f"{where}{name}: {message}")

    def warn(self, message):
        self.warnings.append(message)

    def text(self, row, column, label, width, required):
        value = row[column]
        if not value:
            if required:
                self.error(row, f"{label} fehlt")
            return
        if len(value) > width:
            self.error(row, f"{label} {value!r} hat {len(value)} Zeichen, erlaubt sind {width}")
        if ord(value[0]) in TRIMMED or ord(value[-1]) in TRIMMED:
            self.error(row, f"{label} {value!r} beginnt oder endet mit einem Leer- oder Steuerzeichen")
        bad = [c for c in value if ord(c) < 0x20 or ord(c) in (0x7F, 0x1A)]
        if bad:
            self.error(row, f"{label} {value!r} enthält Steuerzeichen")

    def period(self, row, column, label):
        value = row[column]
        if not value:
            return
        if len(value) != 4 or not value.isascii() or not value.isdigit():
            self.error(row, f"{label} {value!r} ist nicht MMMM (Anfangs- und Endmonat, je zwei Ziffern)")
            return
        start, end = int(value[:2]), int(value[2:])
        for month in (start, end):
            if not 1 <= month <= 12:
                self.error(row, f"{label} {value!r}: Monat {month:02d} liegt nicht in 01 bis 12")
                return
        if end < start:
            self.error(row, f"{label} {value!r} läuft über den Jahreswechsel; am Jahresende in zwei "
                            "Zeiträume teilen (z. B. 1212 und 0103)")

    def row(self, row):
        self.text(row, "name", "Name", 30, True)
        self.text(row, "simple", "Vereinfachter Name", 20, False)
        self.text(row, "sci", "Wissenschaftlicher Name", 30, True)
        if row["lists"] not in LIST_MARKS:
            self.error(row, f"Listenmarken {row['lists']!r}: erlaubt sind "
                            + ", ".join(repr(m) for m in LIST_MARKS))
        colours = row["colors"]
        if colours != "-":
            if not 1 <= len(colours) <= 4:
                self.error(row, f"Farben {colours!r}: ein bis vier Farbbuchstaben oder \"-\" erwartet")
            for letter in colours:
                if letter not in COLOUR_LETTERS:
                    self.error(row, f"Farben {colours!r}: unbekannter Farbbuchstabe {letter!r} "
                                    f"(erlaubt: {''.join(COLOUR_LETTERS)} oder \"-\" allein)")
            if len(set(colours)) != len(colours):
                self.error(row, f"Farben {colours!r}: ein Buchstabe steht doppelt")
        self.period(row, "bloom1", "Blütezeit 1")
        self.period(row, "bloom2", "Blütezeit 2")
        if row["bloom2"] and not row["bloom1"]:
            self.error(row, "Blütezeit 2 ohne Blütezeit 1")
        for column in ("alt1", "alt2", "alt3", "alt4"):
            alt = row[column]
            if not alt:
                continue
            self.text(row, column, f"Alternativname {column[-1]}", 200, True)
            if ", " in alt:
                self.error(row, f"Alternativname {alt!r} enthält \", \" (trennt die Namen)")
            if alt.startswith("-"):
                self.error(row, f"Alternativname {alt!r} beginnt mit \"-\" (wird beim Lesen verworfen)")
        alts = [row[c] for c in ("alt1", "alt2", "alt3", "alt4")]
        if any(not a and b for a, b in zip(alts, alts[1:])):
            self.error(row, "Alternativnamen mit Lücke: die Spalten alt1 bis alt4 der Reihe nach füllen")


def record_line(row):
    alts = flowers.alt_names(row)
    line = (row["name"].ljust(30) + row["lists"] + " " * 7 + row["simple"].ljust(20)
            + row["colors"].ljust(4) + " " + (row["bloom1"] or "    ") + " "
            + (row["bloom2"] or "    ") + " " + row["sci"].ljust(30))
    if alts:
        return line + " " + ", ".join(alts)
    return line.rstrip(" ")


def check_catalogue(check, rows):
    for j, size in enumerate(LIST_SIZES):
        members = [r for r in rows if r["lists"][j:j + 1] == str(j + 1)]
        if len(members) != size:
            check.error(None, f"Liste {j + 1} hat {len(members)} Blumen, erwartet sind {size}")
        with_sci = [r for r in members if flowers.has_sci_name(r["sci"])]
        with_colours = [r for r in members if r["colors"] != "-"]
        with_season = [r for r in members if r["bloom1"]]
        with_alts = [r for r in members if flowers.alt_names(r)]
        for what, count, need in (("Blumen", len(members), 10),
                                  ("Blumen mit wissenschaftlichem Namen", len(with_sci), 10),
                                  ("Blumen mit Farben", len(with_colours), 6),
                                  ("Blumen mit Blütezeit", len(with_season), 6),
                                  ("Blumen mit Alternativnamen", len(with_alts), 1)):
            if count < need:
                check.warn(f"Liste {j + 1}: nur {count} {what}; die Auswahl braucht {need}")
    # The quiz lists, shows and compares names in these forms: two flowers with
    # the same name in one form could not be told apart.
    for form in ("long", "short", "simple", "sci"):
        seen = {}
        for row in rows:
            name = flowers.name_forms(row)[form]
            if name is None:
                continue
            if name in seen:
                check.error(row, f"Name {name!r} in der Namensform \"{form}\" hat auch "
                                 f"{seen[name]['name']!r} (Zeile {seen[name]['_line']})")
            else:
                seen[name] = row
    pictures = {}
    for row in rows:
        file = flowers.picture_files(row["name"])[0]
        if file in pictures:
            check.error(row, f"Bilddatei {file} gehört auch zu {pictures[file]['name']!r}")
        pictures[file] = row
    # An alternative name must lead to exactly one flower and must not give the
    # answer away.
    names = {}
    for row in rows:
        for form, name in flowers.name_forms(row).items():
            if name:
                names.setdefault(name.strip(), []).append(row)
    alt_owner = {}
    for row in rows:
        for alt in flowers.alt_names(row):
            if alt in alt_owner and alt_owner[alt] is not row:
                check.error(row, f"Alternativname {alt!r} hat auch {alt_owner[alt]['name']!r}")
            alt_owner[alt] = row
            for other in names.get(alt, []):
                if other is row:
                    check.error(row, f"Alternativname {alt!r} ist ein Name der Blume selbst")
                else:
                    check.error(row, f"Alternativname {alt!r} ist ein Name von {other['name']!r}")
    for row in rows:
        if row["_line"] in check.faulty:
            continue
        if row["bloom1"] and not seasons_of(row["bloom1"], row["bloom2"]):
            check.error(row, "die Blütezeiten ergeben keine Jahreszeit")


def flag_set(flags):
    return {i for i, flag in enumerate(flags) if flag}


def read_back(path, rows):
    """Reads the written file with the quiz's own reader (petalix-katalog --json) and compares
    every value with the table."""
    problems = []
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf") or b"\r" in data or b"\x1a" in data:
        problems.append("Byte-Order-Mark, CR oder 0x1A in der Datei")
    records = flowers.read_catalogue(path)
    if len(records) != len(rows):
        problems.append(f"{len(records)} Datensätze gelesen, {len(rows)} erwartet")
    for number, (record, row) in enumerate(zip(records, rows), start=1):
        got = {
            "name": record["name"],
            "simple": record["simpleName"],
            "lists": record["inList"],
            "colours": flag_set(record["colors"]) if record["colorsKnown"] else None,
            "seasons": flag_set(record["seasons"]),
            "sci": record["sciName"] if record["hasSciName"] else "",
            "alts": record["altNames"],
        }
        want = {
            "name": row["name"],
            "simple": row["simple"] or row["name"],
            "lists": [row["lists"][j] == str(j + 1) for j in range(3)],
            "colours": colours_of(row["colors"]),
            "seasons": seasons_of(row["bloom1"], row["bloom2"]),
            "sci": row["sci"] if flowers.has_sci_name(row["sci"]) else "",
            "alts": flowers.alt_names(row),
        }
        for key in want:
            if got[key] != want[key]:
                problems.append(f"Blumen.txt:{number}: {key} gelesen {got[key]!r}, erwartet {want[key]!r}")
    return problems


def main():
    parser = argparse.ArgumentParser(description="data/Blumen.txt aus flowers.tsv schreiben")
    parser.add_argument("--seasons", action="store_true", help="Jahreszeiten je Blume ausgeben")
    args = parser.parse_args()
    try:
        rows, _ = flowers.flowers_and_title(flowers.read_table())
    except flowers.TableError as e:
        flowers.fail(f"make_catalogue: {e}")
    check = Checker()
    for row in rows:
        check.row(row)
    check_catalogue(check, rows)
    for warning in check.warnings:
        print(f"make_catalogue: Warnung: {warning}", file=sys.stderr)
    if check.errors:
        for error in check.errors:
            print(f"make_catalogue: {error}", file=sys.stderr)
        flowers.fail(f"make_catalogue: {len(check.errors)} Fehler, data/Blumen.txt nicht geschrieben")

    lines = [record_line(row) for row in rows]
    os.makedirs(flowers.DATA, exist_ok=True)
    temp = OUT + ".neu"
    with open(temp, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    problems = read_back(temp, rows)
    if problems:
        os.remove(temp)
        for problem in problems:
            print(f"make_catalogue: {problem}", file=sys.stderr)
        flowers.fail("make_catalogue: die geschriebene Datei liest sich anders als die Tabelle")
    os.replace(temp, OUT)

    if args.seasons:
        for row in rows:
            seasons = seasons_of(row["bloom1"], row["bloom2"])
            periods = " ".join(p for p in (row["bloom1"], row["bloom2"]) if p) or "-"
            colours = colours_of(row["colors"])
            colour_text = "unbekannt" if colours is None else ", ".join(COLOUR_WORDS[c] for c in sorted(colours))
            print(f"{row['name']:<30} {periods:<10} {', '.join(SEASON_WORDS[s] for s in sorted(seasons)):<34}"
                  f" {colour_text}")
    print(f"make_catalogue: {len(rows)} Blumen nach data/Blumen.txt geschrieben")


if __name__ == "__main__":
    main()
