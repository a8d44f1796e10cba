#pragma once

// The flower table from which `petalix-katalog erstellen` builds a data folder: its columns, the
// check of every row, and the catalogue line each flower becomes.

#include "field_values.h"
#include "table.h"

#include "catalogue/flower.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The columns a flower table may have, in any order; only Name and Photo are required.
enum class TableColumn { Name, SimpleName, SciName, List, Colors, Bloom, AltNames, Photo, Credit };

// The heading that names the column in the header row ("Name", "Einfacher Name", …).
std::string_view ColumnHeading(TableColumn column);
bool IsRequired(TableColumn column);
// The column a header cell names, compared without regard to case or blanks at the ends; the
// heading "Blütezeit" may also be written "Bluetezeit".
std::optional<TableColumn> ColumnOfHeading(std::string_view cell);

// The picture beside a 200 × 150 one that holds it at 400 × 300: "./pics/Name2.jpg" gives
// "./pics/Name2@2x.jpg", as the program looks it up.
std::string DoubleSizeFile(const std::string& path);
// The picture files of a flower (or of the title picture "Blumen"): colour, gray, and the @2x
// files of both.
std::array<std::string, 4> AllPictureFiles(const std::string& name);

// Room in the catalogue's fixed columns, in characters (code points).
inline constexpr int kNameWidth = 30;
inline constexpr int kSimpleNameWidth = 20;
inline constexpr int kSciNameWidth = 30;

// What the scientific-name columns hold for a flower the table gives none: the hybrid sign, which
// the reader takes as "not asked in the quiz".
inline constexpr std::string_view kNoSciName = "\u00D7";

// A fault of the table, German, with the line (1-based, physical line of the file) and the column.
struct TableFault {
    int line = 0;
    std::optional<TableColumn> column;
    std::string reason;

    // "TABLE, Zeile 4, Spalte „Farben“: reason"
    std::string Text(const std::string& table) const;
};

// One row of the table as the catalogue will hold it.
struct FlowerEntry {
    int line = 0;         // where the row begins in the table
    bool faulty = false;  // one of its fields is at fault (see FlowerTable::faults)
    TFlower flower;       // what the program must read back from the catalogue line
    std::string lists;    // columns 31–33: "123", " 23" or "  3"
    std::string colors;   // columns 61–64: one to four colour letters, or "-" when none are given
    std::string sciField; // columns 76–105: the scientific name, or kNoSciName
    std::string photo;    // the photo as the table names it, relative to the photo folder
    std::string credit;   // the picture credit, lines separated by LF
};

struct FlowerTable {
    char separator = ';';
    std::vector<FlowerEntry> entries; // every row that is not empty, in table order
    std::vector<TableFault> faults;   // in table order
    std::vector<std::string> notes;   // hints that do not stop the build
};

// Reads the records of a table, its header row first. Every row is checked on its own and against
// the others (equal names, equal picture files, names that fall together in a name form, an
// alternative name of two flowers).
FlowerTable ReadFlowerTable(const std::vector<TableRecord>& records, char separator);

// Splits and reads the bytes of a table file. A quoted field that never ends is a fault.
FlowerTable ReadFlowerTableText(std::string_view bytes);

// The record line of the catalogue for an entry, in the catalogue's fixed columns, without a line
// end and without blanks at its end.
std::string CatalogueLine(const FlowerEntry& entry);

// German descriptions of every way in which the catalogue as the program read it back differs
// from the entries it was written from; empty when they agree.
std::vector<std::string> ReadBackDifferences(const std::vector<FlowerEntry>& entries,
                                             const TFlowers& read);
