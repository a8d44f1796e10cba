#pragma once

// A table as spreadsheets save it: CSV or TSV, UTF-8. Fields are separated by a semicolon, a comma
// or a tab; a field in double quotes may hold the separator, line breaks and doubled quotes ("");
// records end with LF, CR LF or a lone CR. A byte-order mark at the start is passed over.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The separators a table may use, in the order they win a tie when the header is split.
inline constexpr char kTableSeparators[] = {'\t', ';', ','};

// One record of the table: its fields as they stand (quotes removed, nothing trimmed), and the
// physical line of the file where it begins (1-based).
struct TableRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// A table that cannot be split into records: a quoted field that never ends.
class TableSyntaxError : public std::runtime_error {
public:
    TableSyntaxError(int line, const std::string& reason)
        : std::runtime_error(reason), line(line) {}
    int line; // where the faulty field begins
};

// The text without a UTF-8 byte-order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

// Splits the whole text into records, with `separator` between the fields. Throws
// TableSyntaxError.
std::vector<TableRecord> SplitTable(std::string_view text, char separator);

// True when a record holds nothing but blanks and separators (a spreadsheet's empty row, ";;;;").
bool IsEmptyRecord(const TableRecord& record);

// The separator of the table: the one that splits its first non-empty record (the header) into
// the most cells that `known` accepts; a tie goes to the earlier in kTableSeparators.
char DetectSeparator(std::string_view text, const std::function<bool(const std::string&)>& known);
