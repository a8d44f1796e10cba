#include "table.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits records one after another; `Next` returns false at the end of the text.
class RecordSplitter {
public:
    RecordSplitter(std::string_view text, char separator) : text_(text), separator_(separator) {}

    bool Next(TableRecord& record) {
        if (pos_ >= text_.size())
            return false;
        record.line = line_;
        record.fields.assign(1, std::string());
        bool atFieldStart = true;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (atFieldStart && c == '"') {
                ReadQuoted(record.fields.back());
                atFieldStart = false;
                continue;
            }
            atFieldStart = false;
            if (c == separator_) {
                record.fields.emplace_back();
                atFieldStart = true;
                ++pos_;
                continue;
            }
            if (c == '\n' || c == '\r') {
                SkipLineEnd();
                return true;
            }
            record.fields.back() += c;
            ++pos_;
        }
        return true;
    }

private:
    // Counts one line end (LF, CR LF or CR) at pos_ and steps over it.
    void SkipLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
        ++line_;
    }

    // A field in quotes, from its opening quote to its closing one; what follows the closing
    // quote up to the next separator belongs to the field as well.
    void ReadQuoted(std::string& field) {
        const int start = line_;
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size())
                throw TableSyntaxError(start, "Das Anführungszeichen am Anfang eines Felds wird "
                                              "bis zum Ende der Tabelle nicht geschlossen.");
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return;
            }
            if (c == '\n' || c == '\r') {
                // A line break in a cell: kept as one LF, counted as a line of the file.
                field += '\n';
                SkipLineEnd();
                continue;
            }
            field += c;
            ++pos_;
        }
    }

    std::string_view text_;
    char separator_;
    size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::vector<TableRecord> SplitTable(std::string_view text, char separator) {
    std::vector<TableRecord> records;
    RecordSplitter splitter(text, separator);
    TableRecord record;
    while (splitter.Next(record))
        records.push_back(std::move(record));
    return records;
}

bool IsEmptyRecord(const TableRecord& record) {
    // Separators count as blanks: under another separator an empty row ";;;" is one field.
    return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& field) {
        return field.find_first_not_of(" \t;,") == std::string::npos;
    });
}

char DetectSeparator(std::string_view text, const std::function<bool(const std::string&)>& known) {
    char best = kTableSeparators[0];
    int bestScore = -1;
    for (char separator : kTableSeparators) {
        int score = 0;
        try {
            RecordSplitter splitter(text, separator);
            TableRecord header;
            while (splitter.Next(header) && IsEmptyRecord(header)) {
            }
            score =
                static_cast<int>(std::count_if(header.fields.begin(), header.fields.end(), known));
        } catch (const TableSyntaxError&) {
            score = 0;
        }
        if (score > bestScore) {
            best = separator;
            bestScore = score;
        }
    }
    return best;
}
