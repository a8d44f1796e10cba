#include "flower_table.h"

#include "field_values.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "catalogue/utf8.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

namespace {

struct ColumnInfo {
    TableColumn column;
    std::string_view heading;
    bool required;
};

constexpr std::array<ColumnInfo, 9> kColumns = {{
    {TableColumn::Name, "Name", true},
    {TableColumn::SimpleName, "Einfacher Name", false},
    {TableColumn::SciName, "Wissenschaftlicher Name", false},
    {TableColumn::List, "Liste", false},
    {TableColumn::Colors, "Farben", false},
    {TableColumn::Bloom, "Blütezeit", false},
    {TableColumn::AltNames, "Weitere Namen", false},
    {TableColumn::Photo, "Foto", true},
    {TableColumn::Credit, "Bildnachweis", false},
}};

size_t Index(TableColumn column) {
    return static_cast<size_t>(column);
}

std::string Quoted(std::string_view text) {
    return "„" + ShowControls(text) + "“";
}

bool IsUtf8(std::string_view bytes) {
    return EncodeUtf8(DecodeUtf8(bytes)) == bytes;
}

int Length(std::string_view utf8) {
    return static_cast<int>(DecodeUtf8(utf8).size());
}

std::string TwoDigits(int month) {
    char text[3];
    std::snprintf(text, sizeof text, "%02d", month);
    return text;
}

// ---- Checks of single fields ----

// The row's fields by column, and its faults.
class RowReader {
public:
    RowReader(const TableRecord& record, const std::array<int, 9>& where, FlowerTable& table,
              FlowerEntry& entry)
        : record_(record), where_(where), table_(table), entry_(entry) {}

    // The field of `column`, trimmed as the catalogue reader trims; empty when the table has no
    // such column or the field is no UTF-8.
    std::string Field(TableColumn column) {
        const int at = where_[Index(column)];
        if (at < 0 || static_cast<size_t>(at) >= record_.fields.size())
            return {};
        const std::string& raw = record_.fields[static_cast<size_t>(at)];
        if (!IsUtf8(raw)) {
            faulted_[Index(column)] = true;
            Fault(column, "Das Feld enthält Bytes, die kein UTF-8 sind; bitte die Tabelle als "
                          "„CSV UTF-8“ (oder „Text CSV“ mit dem Zeichensatz Unicode (UTF-8)) "
                          "speichern.");
            return {};
        }
        return TrimUtf8(raw);
    }

    void Fault(TableColumn column, const std::string& reason) {
        table_.faults.push_back({record_.line, column, reason});
        entry_.faulty = true;
    }

    // True when the field of `column` could not be read at all (it is no UTF-8).
    bool Unreadable(TableColumn column) const { return faulted_[Index(column)]; }

    // False (and a fault) when the text holds a control character; `lineBreaks` lets LF pass.
    bool NoControls(TableColumn column, const std::string& text, bool lineBreaks = false) {
        std::string checked = text;
        if (lineBreaks)
            std::replace(checked.begin(), checked.end(), '\n', ' ');
        if (!HasControlChars(checked))
            return true;
        Fault(column, "Der Text " + Quoted(text) +
                          " enthält ein Steuerzeichen (oben sichtbar gemacht, z. B. ␉ für einen "
                          "Tabulator oder ␊ für einen Zeilenumbruch).");
        return false;
    }

    bool FitsWidth(TableColumn column, const std::string& text, int width) {
        const int length = Length(text);
        if (length <= width)
            return true;
        Fault(column, Quoted(text) + " ist " + std::to_string(length) +
                          " Zeichen lang; im Katalog ist Platz für " + std::to_string(width) + ".");
        return false;
    }

private:
    const TableRecord& record_;
    const std::array<int, 9>& where_;
    FlowerTable& table_;
    FlowerEntry& entry_;
    std::array<bool, 9> faulted_{};
};

void ReadName(RowReader& row, FlowerEntry& entry) {
    const std::string name = row.Field(TableColumn::Name);
    entry.flower.Name = name;
    if (name.empty()) {
        if (!row.Unreadable(TableColumn::Name))
            row.Fault(TableColumn::Name, "Der Name fehlt; jede Blume braucht einen.");
        return;
    }
    if (!row.NoControls(TableColumn::Name, name) ||
        !row.FitsWidth(TableColumn::Name, name, kNameWidth))
        return;
    for (std::string_view part : {"/", "\\", ".."})
        if (name.find(part) != std::string::npos) {
            row.Fault(TableColumn::Name,
                      Quoted(name) + " enthält " + Quoted(part) +
                          ". Der Name bildet auch den Dateinamen des Bilds im Ordner pics/; "
                          "Schrägstriche, Rückstriche und „..“ sind darin nicht erlaubt.");
            return;
        }
}

void ReadSimpleName(RowReader& row, FlowerEntry& entry) {
    const std::string simple = row.Field(TableColumn::SimpleName);
    entry.flower.SimpleName = simple.empty() ? entry.flower.Name : simple;
    if (!simple.empty() && row.NoControls(TableColumn::SimpleName, simple))
        row.FitsWidth(TableColumn::SimpleName, simple, kSimpleNameWidth);
}

void ReadSciName(RowReader& row, FlowerEntry& entry) {
    const std::string sci = row.Field(TableColumn::SciName);
    if (sci.empty()) {
        entry.sciField = std::string(kNoSciName);
        entry.flower.HasSciName = false;
        return;
    }
    entry.sciField = sci;
    if (!row.NoControls(TableColumn::SciName, sci) ||
        !row.FitsWidth(TableColumn::SciName, sci, kSciNameWidth))
        return;
    // The reader's rule: a hybrid or a section is not asked in the quiz.
    entry.flower.HasSciName =
        sci.find("\u00D7") == std::string::npos && sci.find("sect.") == std::string::npos;
    if (entry.flower.HasSciName)
        entry.flower.SciName = sci;
}

void ReadList(RowReader& row, FlowerEntry& entry) {
    const std::string value = row.Field(TableColumn::List);
    const std::optional<std::string> marks = ListMarks(value);
    if (!marks) {
        row.Fault(TableColumn::List,
                  Quoted(value) + " ist keine Blumenliste; erlaubt sind 20, 50 und alle.");
        entry.lists = "123";
    } else {
        entry.lists = *marks;
    }
    for (int j = 0; j < kListCount; ++j)
        entry.flower.InList[static_cast<size_t>(j)] =
            entry.lists[static_cast<size_t>(j)] == static_cast<char>('1' + j);
}

void ReadColors(RowReader& row, FlowerEntry& entry) {
    entry.colors = "-";
    entry.flower.ColorsKnown = false;
    try {
        const ColorField field = ReadColorField(row.Field(TableColumn::Colors));
        if (field.letters.empty())
            return;
        entry.colors = field.letters;
        entry.flower.ColorsKnown = true;
        entry.flower.Colors = field.colors;
    } catch (const ValueFault& fault) {
        row.Fault(TableColumn::Colors, fault.what());
    }
}

void ReadBloom(RowReader& row, FlowerEntry& entry) {
    const std::string value = row.Field(TableColumn::Bloom);
    try {
        entry.flower.Periods = BloomPeriods(value);
    } catch (const ValueFault& fault) {
        row.Fault(TableColumn::Bloom, fault.what());
        entry.flower.Periods.clear();
    }
    entry.flower.SeasonKnown = !entry.flower.Periods.empty();
    entry.flower.Seasons = {};
    for (const auto& [start, end] : entry.flower.Periods) {
        const std::array<bool, kSeasonCount> seasons = SeasonsOfPeriod(start, end);
        for (size_t i = 0; i < seasons.size(); ++i)
            entry.flower.Seasons[i] = entry.flower.Seasons[i] || seasons[i];
    }
}

void ReadAltNames(RowReader& row, FlowerEntry& entry) {
    const std::string value = row.Field(TableColumn::AltNames);
    if (!row.NoControls(TableColumn::AltNames, value))
        return;
    for (const std::string& name : SplitTrimmed(value, ",")) {
        if (name.front() == '-') {
            row.Fault(TableColumn::AltNames,
                      "Der weitere Name " + Quoted(name) +
                          " beginnt mit „-“; das Quiz ließe ihn weg. Bitte ohne „-“ am Anfang.");
            continue;
        }
        entry.flower.AltNames.push_back(name);
    }
}

void ReadPhotoAndCredit(RowReader& row, FlowerEntry& entry) {
    entry.photo = row.Field(TableColumn::Photo);
    if (entry.photo.empty() && !row.Unreadable(TableColumn::Photo))
        row.Fault(TableColumn::Photo, "Das Foto fehlt: hier steht der Dateiname eines Fotos im "
                                      "Fotoordner (JPEG oder PNG).");
    else if (!entry.photo.empty())
        row.NoControls(TableColumn::Photo, entry.photo);
    entry.credit = row.Field(TableColumn::Credit);
    row.NoControls(TableColumn::Credit, entry.credit, true);
}

// ---- Checks across rows ----

std::string Who(const FlowerEntry& entry) {
    return Quoted(entry.flower.Name) + " in Zeile " + std::to_string(entry.line);
}

void CheckAcrossRows(FlowerTable& table) {
    struct Form {
        NameForm form;
        TableColumn column;
        const char* option; // the menu option under which the quiz shows this form
    };
    // Every picture file a flower has, and those of the title picture: "Blume 2" in gray and
    // "Blume 22" in colour would share a file, and so would "Blumen2" and the gray title picture.
    std::map<std::string, const FlowerEntry*> pictures;
    for (const std::string& file : AllPictureFiles(std::string(kTitlePicture)))
        pictures.emplace(file, nullptr);
    std::map<std::pair<int, std::string>, const FlowerEntry*> forms;
    std::map<std::string, const FlowerEntry*> altNames;
    auto fault = [&](FlowerEntry& entry, TableColumn column, const std::string& reason) {
        table.faults.push_back({entry.line, column, reason});
        entry.faulty = true;
    };
    for (FlowerEntry& entry : table.entries) {
        const TFlower& f = entry.flower;
        if (f.Name.empty())
            continue;
        bool shared = false;
        for (const std::string& file : AllPictureFiles(f.Name)) {
            const auto [at, fresh] = pictures.emplace(file, &entry);
            if (fresh)
                continue;
            if (!at->second)
                fault(entry, TableColumn::Name,
                      Quoted(f.Name) + " ergibt die Bilddatei " + file +
                          ", die das Titelbild braucht.");
            else if (at->second->flower.Name == f.Name)
                fault(entry, TableColumn::Name,
                      "Der Name " + Quoted(f.Name) + " steht schon in Zeile " +
                          std::to_string(at->second->line) + ".");
            else
                fault(entry, TableColumn::Name,
                      Quoted(f.Name) + " ergibt die Bilddatei " + file + ", die auch " +
                          Who(*at->second) + " braucht.");
            shared = true;
            break;
        }
        if (shared)
            continue;
        // Names that only the removed adjectives tell apart.
        const Form shown[] = {{NameForm::Short, TableColumn::Name, "„Kurze Namen“"},
                              {NameForm::Simple,
                               f.SimpleName == f.Name ? TableColumn::Name : TableColumn::SimpleName,
                               "„Vereinfachte Namen“"}};
        for (const Form& form : shown) {
            const std::string name = FlowerName(f, form.form);
            const auto [at, fresh] =
                forms.emplace(std::pair{static_cast<int>(form.form), name}, &entry);
            if (fresh)
                continue;
            fault(entry, form.column,
                  "Mit " + std::string(form.option) + " hieße die Blume " + Quoted(TrimUtf8(name)) +
                      " wie " + Who(*at->second) +
                      "; im Quiz wären die beiden nicht zu unterscheiden.");
            break;
        }
        for (const std::string& alt : f.AltNames) {
            const auto [at, fresh] = altNames.emplace(alt, &entry);
            if (!fresh && at->second != &entry)
                fault(entry, TableColumn::AltNames,
                      "Der weitere Name " + Quoted(alt) + " gehört schon zu " + Who(*at->second) +
                          "; im Quiz „Systematik (Alternativnamen)“ wäre die Antwort nicht "
                          "eindeutig.");
        }
    }
}

} // namespace

std::string_view ColumnHeading(TableColumn column) {
    return kColumns[Index(column)].heading;
}

bool IsRequired(TableColumn column) {
    return kColumns[Index(column)].required;
}

std::optional<TableColumn> ColumnOfHeading(std::string_view cell) {
    if (!IsUtf8(cell))
        return std::nullopt;
    const QString folded = FoldedWord(TrimUtf8(cell));
    if (folded == QLatin1String("bluetezeit"))
        return TableColumn::Bloom;
    for (const ColumnInfo& info : kColumns)
        if (folded == FoldedWord(info.heading))
            return info.column;
    return std::nullopt;
}

std::string DoubleSizeFile(const std::string& path) {
    const std::filesystem::path file(path);
    return (file.parent_path() / (file.stem().string() + "@2x" + file.extension().string()))
        .string();
}

std::array<std::string, 4> AllPictureFiles(const std::string& name) {
    const std::string color = PictureFile(name, PicType::Color);
    const std::string gray = PictureFile(name, PicType::Gray);
    return {color, gray, DoubleSizeFile(color), DoubleSizeFile(gray)};
}

std::string TableFault::Text(const std::string& table) const {
    std::string text = table;
    if (line > 0)
        text += ", Zeile " + std::to_string(line);
    if (column)
        text += ", Spalte „" + std::string(ColumnHeading(*column)) + "“";
    return text + ": " + reason;
}

FlowerTable ReadFlowerTable(const std::vector<TableRecord>& records, char separator) {
    FlowerTable table;
    table.separator = separator;
    auto first = std::find_if(records.begin(), records.end(),
                              [](const TableRecord& r) { return !IsEmptyRecord(r); });
    if (first == records.end()) {
        table.faults.push_back({0, std::nullopt,
                                "Die Tabelle ist leer; ihre erste Zeile nennt die Spalten, jede "
                                "weitere beschreibt eine Blume."});
        return table;
    }
    const TableRecord& header = *first;

    std::array<int, 9> where;
    where.fill(-1);
    for (size_t i = 0; i < header.fields.size(); ++i) {
        const std::string cell =
            IsUtf8(header.fields[i]) ? TrimUtf8(header.fields[i]) : ShowControls(header.fields[i]);
        if (cell.empty())
            continue;
        const std::optional<TableColumn> column = ColumnOfHeading(header.fields[i]);
        if (!column) {
            table.notes.push_back("Zeile " + std::to_string(header.line) + ": Die Spalte " +
                                  Quoted(cell) + " ist unbekannt und wird nicht gelesen.");
            continue;
        }
        if (where[Index(*column)] >= 0) {
            table.faults.push_back(
                {header.line, column, "Die Kopfzeile nennt diese Spalte zweimal."});
            continue;
        }
        where[Index(*column)] = static_cast<int>(i);
    }
    const std::string separatorName =
        separator == '\t' ? "Tabulator" : Quoted(std::string(1, separator));
    for (const ColumnInfo& info : kColumns)
        if (info.required && where[Index(info.column)] < 0)
            table.faults.push_back(
                {header.line, info.column,
                 "Die Kopfzeile nennt diese Spalte nicht; sie ist nötig. (Gelesen mit dem "
                 "Trennzeichen " +
                     separatorName + ".)"});
    if (!table.faults.empty())
        return table;

    for (auto record = std::next(first); record != records.end(); ++record) {
        if (IsEmptyRecord(*record))
            continue;
        FlowerEntry& entry = table.entries.emplace_back();
        entry.line = record->line;
        RowReader row(*record, where, table, entry);
        ReadName(row, entry);
        ReadSimpleName(row, entry);
        ReadSciName(row, entry);
        ReadList(row, entry);
        ReadColors(row, entry);
        ReadBloom(row, entry);
        ReadAltNames(row, entry);
        ReadPhotoAndCredit(row, entry);
        // A field beyond the header's columns: a separator too many, or a field with the
        // separator in it that is not in quotes.
        for (size_t i = header.fields.size(); i < record->fields.size(); ++i)
            if (!TrimUtf8(record->fields[i]).empty()) {
                table.faults.push_back(
                    {record->line, std::nullopt,
                     "Feld " + std::to_string(i + 1) + " " + Quoted(TrimUtf8(record->fields[i])) +
                         " steht unter keiner Spalte der Kopfzeile. Steht ein Trennzeichen (" +
                         separatorName +
                         ") in einem Feld, muss das Feld in Anführungszeichen stehen."});
                entry.faulty = true;
                break;
            }
        if (!entry.faulty && Length(CatalogueLine(entry)) > kMaxLineChars)
            row.Fault(TableColumn::AltNames, "Die weiteren Namen sind zusammen zu lang: die Zeile "
                                             "des Katalogs hätte mehr als " +
                                                 std::to_string(kMaxLineChars) + " Zeichen.");
    }
    if (table.entries.empty()) {
        table.faults.push_back(
            {header.line, std::nullopt, "Die Tabelle enthält keine Blume, nur die Kopfzeile."});
        return table;
    }
    CheckAcrossRows(table);
    std::stable_sort(table.faults.begin(), table.faults.end(),
                     [](const TableFault& a, const TableFault& b) { return a.line < b.line; });
    return table;
}

FlowerTable ReadFlowerTableText(std::string_view bytes) {
    const std::string_view text = WithoutByteOrderMark(bytes);
    const char separator = DetectSeparator(
        text, [](const std::string& cell) { return ColumnOfHeading(cell).has_value(); });
    try {
        return ReadFlowerTable(SplitTable(text, separator), separator);
    } catch (const TableSyntaxError& error) {
        FlowerTable table;
        table.separator = separator;
        table.faults.push_back({error.line, std::nullopt, error.what()});
        return table;
    }
}

std::string CatalogueLine(const FlowerEntry& entry) {
    std::u32string line;
    auto put = [&line](int column, std::string_view text) {
        if (line.size() < static_cast<size_t>(column - 1))
            line.resize(static_cast<size_t>(column - 1), U' ');
        line += DecodeUtf8(text);
    };
    const TFlower& f = entry.flower;
    put(columns::kNameFirst, f.Name);
    put(columns::kListFirst, entry.lists);
    if (f.SimpleName != f.Name)
        put(columns::kSimpleFirst, f.SimpleName);
    put(columns::kColorFirst, entry.colors);
    for (size_t i = 0; i < f.Periods.size() && i < 2; ++i)
        put(i == 0 ? columns::kPeriod1 : columns::kPeriod2,
            TwoDigits(f.Periods[i][0]) + TwoDigits(f.Periods[i][1]));
    put(columns::kSciFirst, entry.sciField);
    if (!f.AltNames.empty()) {
        std::string alt;
        for (const std::string& name : f.AltNames)
            alt += (alt.empty() ? "" : ", ") + name;
        // Column 106 stays blank; the names begin in column 107.
        put(columns::kAltFirst + 1, alt);
    }
    while (!line.empty() && line.back() == U' ')
        line.pop_back();
    return EncodeUtf8(line);
}

std::vector<std::string> ReadBackDifferences(const std::vector<FlowerEntry>& entries,
                                             const TFlowers& read) {
    std::vector<std::string> differences;
    if (read.size() != entries.size()) {
        differences.push_back("Der Katalog liest sich mit " + std::to_string(read.size()) +
                              " statt " + std::to_string(entries.size()) + " Blumen zurück.");
        return differences;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const TFlower& want = entries[i].flower;
        const TFlower& got = read[i];
        std::vector<std::string_view> columns;
        auto differs = [&](bool different, TableColumn column) {
            if (different)
                columns.push_back(ColumnHeading(column));
        };
        differs(got.Name != want.Name, TableColumn::Name);
        differs(got.SimpleName != want.SimpleName, TableColumn::SimpleName);
        differs(got.SciName != want.SciName || got.HasSciName != want.HasSciName,
                TableColumn::SciName);
        differs(got.InList != want.InList, TableColumn::List);
        differs(got.ColorsKnown != want.ColorsKnown || got.Colors != want.Colors,
                TableColumn::Colors);
        differs(got.SeasonKnown != want.SeasonKnown || got.Seasons != want.Seasons ||
                    got.Periods != want.Periods,
                TableColumn::Bloom);
        differs(got.AltNames != want.AltNames, TableColumn::AltNames);
        if (columns.empty())
            continue;
        std::string list;
        for (std::string_view column : columns)
            list += (list.empty() ? "„" : ", „") + std::string(column) + "“";
        differences.push_back(
            "Zeile " + std::to_string(entries[i].line) + " der Tabelle (" + Quoted(want.Name) +
            "): " + list + " liest sich aus Blumen.txt anders zurück, als es geschrieben wurde.");
    }
    return differences;
}
