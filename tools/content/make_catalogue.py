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
message naming the table line for each fault it finds. Besides the fields it
checks the lists against the column "fame" (list 1 holds exactly the flowers of
fame 1, list 2 no flower of fame 3) and that every alternative name has its
sources in the column "alt_sources", at least two: a name found on one web page
only is not taught. It reads the written file back with the quiz's own reader
(petalix-katalog --json, from build/ or $PETALIX_KATALOG), compares every value
with the table and then checks, on what the reader made of it, the list sizes
(20, 50, 90), that no two flowers share a name in any name form the quiz shows,
that no alternative name is a name or an alternative name of another flower or
stands in content/name_conflicts.tsv (names that belong to another plant; case,
hyphens and blanks do not count in these comparisons), and that every period
gives a season. The rules of reading (trimmed characters, name forms, seasons)
are the reader's: this script asks the tool instead of repeating them.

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
# An alternative name needs at least this many sources: one web page alone may be wrong.
MIN_ALT_SOURCES = 2

# Colour letters of columns 61-64 and the colours each sets
# (0 white, 1 yellow, 2 blue, 3 violet, 4 red, 5 orange).
COLOUR_LETTERS = {"W": {0}, "w": {0}, "G": {1}, "g": {1}, "B": {2}, "V": {3},
                  "b": {2, 3}, "v": {2, 3}, "R": {4}, "r": {4}, "P": {4}, "O": {5}}
COLOUR_WORDS = ("weiß", "gelb", "blau", "violett", "rot", "orange")
SEASON_WORDS = ("Frühling", "Sommer", "Herbst", "Winter")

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
        self.texts = []  # (row, label, value) of every text field, for the trimming check

    def error(self, row, message):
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
        bad = [c for c in value if ord(c) < 0x20 or ord(c) in (0x7F, 0x1A)]
        if bad:
            self.error(row, f"{label} {value!r} enthält Steuerzeichen")
        self.texts.append((row, label, value))

    def trimmed_ends(self):
        """Texts the reader would shorten at either end (its trimming, asked of the tool)."""
        kept = flowers.as_read(value for _, _, value in self.texts)
        for row, label, value in self.texts:
            if value in kept and kept[value] not in ("", value):
                self.error(row, f"{label} {value!r} beginnt oder endet mit einem Zeichen, das der "
                                f"Leser entfernt (gelesen wird {kept[value]!r})")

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
        self.alt_sources(row)
        if row["fame"] not in flowers.FAMES:
            self.error(row, f"Bekanntheit (fame) {row['fame']!r}: erlaubt sind "
                            + ", ".join(flowers.FAMES))

    def alt_sources(self, row):
        """Every alternative name has its entry in "alt_sources" with enough sources, and the
        column names no other name."""
        try:
            entries = flowers.alt_sources(row)
        except ValueError as err:
            self.error(row, f"Spalte alt_sources: {err}")
            return
        found = {}
        for name, sources in entries:
            if name in found:
                self.error(row, f"Spalte alt_sources nennt {name!r} zweimal")
            found[name] = sources
        alts = flowers.alt_names(row)
        for name in alts:
            if name not in found:
                self.error(row, f"Alternativname {name!r}: keine Quelle in der Spalte alt_sources")
            elif len(found[name]) < MIN_ALT_SOURCES:
                self.error(row, f"Alternativname {name!r} hat {len(found[name])} Quelle(n), verlangt "
                                f"sind {MIN_ALT_SOURCES}: ein Name von nur einer Seite wird nicht gelehrt")
        for name in found:
            if name not in alts:
                self.error(row, f"Spalte alt_sources nennt {name!r}, der kein Alternativname ist")


def record_line(row):
    alts = flowers.alt_names(row)
    line = (row["name"].ljust(30) + row["lists"] + " " * 7 + row["simple"].ljust(20)
            + row["colors"].ljust(4) + " " + (row["bloom1"] or "    ") + " "
            + (row["bloom2"] or "    ") + " " + row["sci"].ljust(30))
    if alts:
        return line + " " + ", ".join(alts)
    return line.rstrip(" ")


def check_lists(check, rows):
    for j, size in enumerate(LIST_SIZES):
        members = [r for r in rows if r["lists"][j:j + 1] == str(j + 1)]
        if len(members) != size:
            check.error(None, f"Liste {j + 1} hat {len(members)} Blumen, erwartet sind {size}")
    # The lists follow the fame: the twenty best known in list 1, nothing little known in list 2.
    for row in rows:
        in_first = row["lists"] == LIST_MARKS[0]
        if row["fame"] == "1" and not in_first:
            check.error(row, "Bekanntheit 1, aber nicht in Liste 1: Liste 1 hält genau die Blumen "
                             "der Bekanntheit 1")
        if in_first and row["fame"] != "1":
            check.error(row, f"in Liste 1, aber Bekanntheit {row['fame']!r}: Liste 1 hält genau die "
                             "Blumen der Bekanntheit 1")
        if row["lists"][1:2] == "2" and row["fame"] == "3":
            check.error(row, "Bekanntheit 3, aber in Liste 2: Liste 2 hält nur Blumen der "
                             "Bekanntheit 1 und 2")
    pictures = {}
    for row in rows:
        file = flowers.picture_files(row["name"])[0]
        if file in pictures:
            check.error(row, f"Bilddatei {file} gehört auch zu {pictures[file]['name']!r}")
        pictures[file] = row


def name_forms(record):
    """The flower's name in the forms the quiz shows, as the reader makes them (None when the
    quiz does not ask its scientific name)."""
    forms = record["forms"]
    return {"long": forms["long"], "short": forms["short"], "simple": forms["simple"],
            "sci": forms["sci"] if record["hasSciName"] else None}


def check_as_read(check, rows, records, conflicts):
    """The checks on what the reader made of the table: list contents, name forms, alternative
    names, seasons. `conflicts` maps flowers.name_key of each name of name_conflicts.tsv to its
    row."""
    pairs = list(zip(rows, records))
    for j in range(len(LIST_SIZES)):
        members = [(r, rec) for r, rec in pairs if rec["inList"][j]]
        with_sci = [p for p in members if p[1]["hasSciName"]]
        with_colours = [p for p in members if p[1]["colorsKnown"]]
        with_season = [p for p in members if p[1]["seasonKnown"]]
        with_alts = [p for p in members if p[1]["altNames"]]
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
        for row, record in pairs:
            name = name_forms(record)[form]
            if name is None:
                continue
            if name in seen:
                check.error(row, f"Name {name!r} in der Namensform \"{form}\" hat auch "
                                 f"{seen[name]['name']!r} (Zeile {seen[name]['_line']})")
            else:
                seen[name] = row
    # An alternative name must lead to exactly one flower and must not give the
    # answer away.
    names = {}
    for row, record in pairs:
        for name in name_forms(record).values():
            if name:
                names.setdefault(name.strip(), []).append(row)
    # Compared as flowers.name_key makes them: "Apfel-Rose" is the name "Apfelrose".
    keyed_names = {}
    for name, owners in names.items():
        keyed = keyed_names.setdefault(flowers.name_key(name), [])
        keyed.extend(o for o in owners if not any(o is k for k in keyed))
    alt_owner = {}
    for row, record in pairs:
        for alt in record["altNames"]:
            key = flowers.name_key(alt)
            if key in alt_owner and alt_owner[key][0] is not row:
                check.error(row, f"Alternativname {alt!r} hat auch {alt_owner[key][0]['name']!r}"
                                 + (f" (als {alt_owner[key][1]!r})" if alt_owner[key][1] != alt else ""))
            alt_owner.setdefault(key, (row, alt))
            for other in keyed_names.get(key, []):
                if other is row:
                    check.error(row, f"Alternativname {alt!r} ist ein Name der Blume selbst")
                else:
                    check.error(row, f"Alternativname {alt!r} ist ein Name von {other['name']!r}")
    for row, record in pairs:
        for alt in record["altNames"]:
            conflict = conflicts.get(flowers.name_key(alt))
            if conflict:
                check.error(row, f"Alternativname {alt!r} gehört zu {conflict['belongs_to']} "
                                 f"({flowers.CONFLICTS_PATH}:{conflict['_line']}); ein Name einer "
                                 "anderen Pflanze wird nicht gelehrt")
    for row, record in pairs:
        if record["seasonKnown"] and not any(record["seasons"]):
            check.error(row, "die Blütezeiten ergeben keine Jahreszeit")


def read_conflicts(rows):
    """name_conflicts.tsv by flowers.name_key of its names."""
    return {flowers.name_key(row["name"]): row for row in rows}


def flag_set(flags):
    return {i for i, flag in enumerate(flags) if flag}


def read_back(path, rows):
    """Reads the written file with the quiz's own reader (petalix-katalog --json) and compares
    every value with the table. Returns the records and the problems found."""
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
            "periods": record["periods"],
            "sci": record["sciName"],
            "alts": record["altNames"],
        }
        want = {
            "name": row["name"],
            "simple": row["simple"] or row["name"],
            "lists": [row["lists"][j] == str(j + 1) for j in range(3)],
            "colours": colours_of(row["colors"]),
            "periods": [[int(p[:2]), int(p[2:])] for p in (row["bloom1"], row["bloom2"]) if p],
            # A hybrid or section is not asked; the reader then keeps no scientific name.
            "sci": row["sci"] if record["hasSciName"] else "",
            "alts": flowers.alt_names(row),
        }
        for key in want:
            if got[key] != want[key]:
                problems.append(f"Blumen.txt:{number}: {key} gelesen {got[key]!r}, erwartet {want[key]!r}")
    return records, problems


def report(check):
    """Prints the warnings; ends the script when there are errors."""
    for warning in check.warnings:
        print(f"make_catalogue: Warnung: {warning}", file=sys.stderr)
    check.warnings.clear()
    if check.errors:
        for error in check.errors:
            print(f"make_catalogue: {error}", file=sys.stderr)
        flowers.fail(f"make_catalogue: {len(check.errors)} Fehler, data/Blumen.txt nicht geschrieben")


def main():
    parser = argparse.ArgumentParser(description="data/Blumen.txt aus flowers.tsv schreiben")
    parser.add_argument("--seasons", action="store_true", help="Jahreszeiten je Blume ausgeben")
    args = parser.parse_args()
    try:
        rows, _ = flowers.flowers_and_title(flowers.read_table())
    except flowers.TableError as e:
        flowers.fail(f"make_catalogue: {e}")
    try:
        conflict_rows = flowers.read_conflicts()
    except flowers.TableError as e:
        flowers.fail(f"make_catalogue: {e}")
    conflicts = read_conflicts(conflict_rows)
    check = Checker()
    for row in conflict_rows:
        if not row["name"] or not row["belongs_to"] or not row["source"]:
            check.errors.append(f"{flowers.CONFLICTS_PATH}:{row['_line']}: Name, Pflanze "
                                "(belongs_to) und Quelle müssen angegeben sein")
    for row in rows:
        check.row(row)
    check.trimmed_ends()
    check_lists(check, rows)
    report(check)

    lines = [record_line(row) for row in rows]
    os.makedirs(flowers.DATA, exist_ok=True)
    temp = OUT + ".neu"
    with open(temp, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    records, problems = read_back(temp, rows)
    if problems:
        os.remove(temp)
        for problem in problems:
            print(f"make_catalogue: {problem}", file=sys.stderr)
        flowers.fail("make_catalogue: die geschriebene Datei liest sich anders als die Tabelle")
    check_as_read(check, rows, records, conflicts)
    if check.errors:
        os.remove(temp)
    report(check)
    os.replace(temp, OUT)

    if args.seasons:
        for row, record in zip(rows, records):
            periods = " ".join(p for p in (row["bloom1"], row["bloom2"]) if p) or "-"
            seasons = ", ".join(SEASON_WORDS[s] for s in sorted(flag_set(record["seasons"])))
            colours = flag_set(record["colors"]) if record["colorsKnown"] else None
            colour_text = "unbekannt" if colours is None else ", ".join(COLOUR_WORDS[c] for c in sorted(colours))
            print(f"{row['name']:<30} {periods:<10} {seasons:<34} {colour_text}")
    print(f"make_catalogue: {len(rows)} Blumen nach data/Blumen.txt geschrieben")


if __name__ == "__main__":
    main()
