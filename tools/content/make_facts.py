#!/usr/bin/python3
"""Writes data/Blumenfakten.tsv, the facts beside the catalogue, from content/flowers.tsv.

The catalogue data/Blumen.txt holds only what the quiz asks. The facts a
learner asks for besides go into a file of their own beside it, which the
program reads with catalogue/facts.h (a missing file means no extra facts):

    UTF-8 without byte-order mark, LF line ends, tab-separated, no quoting:
    a field holds no tab and no line break. The first line names the columns;
    then one line per flower, in catalogue order:

    name               the flower's full name as in Blumen.txt (columns 1-30)
    family             the family, German and scientific: "Korbblütler (Asteraceae)"
    family_source      where the family was checked
    origin             native | garden | naturalised
    origin_note        a German phrase on where it comes from, or empty
    origin_source
    poisonous          no | slightly | yes, or empty when no source says
    poison_note        which parts, for whom (German), or empty
    poison_source
    protected          no | yes (specially protected in Germany under the
                       Bundesartenschutzverordnung), or empty when not known
    protection_note    German, or empty
    protection_source
    habitat            where it grows (German)
    habitat_source
    picture            photo | plate (a 19th-century botanical plate) | clipart
    picture_note       one German sentence where the picture's colours mislead, or empty

Sources are separated by "; ". The script checks every value first and writes
nothing when a row is faulty: family, origin and habitat are required, every
fact that is given needs its source, a note needs its fact, and the coded
columns take only the values above.

    /usr/bin/python3 tools/content/make_facts.py
"""

import os
import sys

import flowers

OUT = os.path.join(flowers.DATA, "Blumenfakten.tsv")
OUT_PATH = "data/Blumenfakten.tsv"

# The columns of the shipped file and the table column each comes from.
SHIPPED = [
    ("name", "name"),
    ("family", "family"), ("family_source", "family_source"),
    ("origin", "origin"), ("origin_note", "origin_note"), ("origin_source", "origin_source"),
    ("poisonous", "poisonous"), ("poison_note", "poison_note"), ("poison_source", "poison_source"),
    ("protected", "protected"), ("protection_note", "protection_note"),
    ("protection_source", "protection_source"),
    ("habitat", "habitat"), ("habitat_source", "habitat_source"),
    ("picture", "kind"), ("picture_note", "picture_note"),
]

# (value column, allowed values or None for free text, required, note column, source column)
FACTS = [
    ("family", None, True, None, "family_source"),
    ("origin", flowers.ORIGINS, True, "origin_note", "origin_source"),
    ("poisonous", flowers.POISON_LEVELS, False, "poison_note", "poison_source"),
    ("protected", flowers.PROTECTION, False, "protection_note", "protection_source"),
    ("habitat", None, True, None, "habitat_source"),
]


def problems_of(row):
    """The faults of one table row, as German messages."""
    problems = []
    for column, allowed, required, note, source in FACTS:
        value = row[column]
        if not value:
            if required:
                problems.append(f"Spalte {column} fehlt")
            for other in (note, source):
                if other and row[other]:
                    problems.append(f"Spalte {other} ohne {column}")
            continue
        if allowed and value not in allowed:
            problems.append(f"Spalte {column} {value!r}: erlaubt sind {', '.join(allowed)}")
        if not flowers.sources_of(row[source]):
            problems.append(f"Spalte {column} ohne Quelle in {source}")
    if row["kind"] not in flowers.KINDS:
        problems.append(f"Spalte kind {row['kind']!r}: erlaubt sind {', '.join(flowers.KINDS)}")
    for shipped, column in SHIPPED:
        value = row[column]
        if any(ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F for c in value):
            problems.append(f"Spalte {column} enthält ein Steuerzeichen")
        if value != value.strip():
            problems.append(f"Spalte {column} beginnt oder endet mit Leerraum")
    return problems


def main():
    try:
        rows, _ = flowers.flowers_and_title(flowers.read_table())
    except flowers.TableError as e:
        flowers.fail(f"make_facts: {e}")
    errors = []
    for row in rows:
        for problem in problems_of(row):
            errors.append(f"make_facts: {flowers.TABLE_PATH}:{row['_line']} ({row['name']}): {problem}")
    if errors:
        for error in errors:
            print(error, file=sys.stderr)
        flowers.fail(f"make_facts: {len(errors)} Fehler, {OUT_PATH} nicht geschrieben")
    lines = ["\t".join(shipped for shipped, _ in SHIPPED)]
    lines += ["\t".join(row[column] for _, column in SHIPPED) for row in rows]
    os.makedirs(flowers.DATA, exist_ok=True)
    temp = OUT + ".neu"
    with open(temp, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(temp, OUT)
    print(f"make_facts: {len(rows)} Blumen nach {OUT_PATH} geschrieben")


if __name__ == "__main__":
    main()
