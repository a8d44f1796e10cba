#pragma once

#include "catalogue/file_error.h"

#include "catalogue/flower.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The catalogue file of the quiz, read from the working directory.
inline constexpr const char* kCatalogueFile = "Blumen.txt";

// Limits far above any real catalogue (the quiz's own has 13 KB and lines of about 150
// characters; one of every European flower would take a few MB). A larger file, or a longer line,
// is refused before it can fill the memory.
inline constexpr long long kMaxCatalogueBytes = 16LL * 1024 * 1024;
inline constexpr int kMaxLineChars = 4096;

// A catalogue that cannot be opened, read or understood. The message is German and names the
// file and, where a line is at fault, the line (1-based, physical line of the file) and column.
class CatalogueError : public DataFileError {
public:
    using DataFileError::DataFileError;
};

// Where a record came from in the file, for tools that check a catalogue.
struct RecordLine {
    int line = 0;     // physical line number, 1-based
    int length = 0;   // length of the trimmed line in code points
    std::string text; // the trimmed line, UTF-8 (malformed bytes as U+FFFD)
};

// Reads "Blumen.txt" from the working directory into `flowers` (emptied first). Only a regular
// file of at most kMaxCatalogueBytes is read; a line of more than kMaxLineChars characters is a
// faulty line.
// Throws CatalogueError; records read before the error stay, the failing record keeps the fields
// already set.
void ReadFlowers(TFlowers& flowers);

// The same reading from any path. `lines`, when given, receives one entry per record appended.
void ReadFlowersFrom(const std::string& path, TFlowers& flowers,
                     std::vector<RecordLine>* lines = nullptr);

// The same reading from the bytes of a catalogue held in memory; `name` stands for the file in
// messages. Only a faulty line can make it throw.
void ReadFlowersFromBytes(std::string_view bytes, const std::string& name, TFlowers& flowers,
                          std::vector<RecordLine>* lines = nullptr);

// A record line that could not be read: where, and why (German).
struct LineFault {
    int line = 0;   // physical line number, 1-based
    int column = 0; // column as the line stands in the file, 1-based
    std::string reason;

    bool operator==(const LineFault&) const = default;
};

// Collecting reading for tools that check a catalogue: reads to the end of the file. A record
// line with a fault goes into `faults` and is left out of `flowers` and `lines`; the reading goes
// on with the next line. Throws CatalogueError only when the file cannot be opened or read.
void CollectFlowersFrom(const std::string& path, TFlowers& flowers, std::vector<RecordLine>& lines,
                        std::vector<LineFault>& faults);
void CollectFlowersFromBytes(std::string_view bytes, TFlowers& flowers,
                             std::vector<RecordLine>& lines, std::vector<LineFault>& faults);

// True when `text` is empty or holds blanks (U+0020) only; a tab or any other character is not
// blank.
bool IsBlank(std::u32string_view text);
bool IsBlank(std::string_view utf8);

// Code points removed from both ends of a line or field by trimming.
bool IsTrimmedChar(char32_t c);
std::u32string_view Trim(std::u32string_view text);
std::string TrimUtf8(std::string_view utf8);

// Column positions of the record line (1-based, counted in code points of the trimmed line).
namespace columns {
inline constexpr int kNameFirst = 1, kNameLast = 30;
inline constexpr int kListFirst = 31;
inline constexpr int kSimpleFirst = 41, kSimpleLast = 60;
inline constexpr int kColorFirst = 61, kColorLast = 64;
inline constexpr int kPeriod1 = 66, kPeriod2 = 71;
inline constexpr int kSciFirst = 76, kSciLast = 105;
inline constexpr int kAltFirst = 106;
} // namespace columns

// Fills `flower` from one trimmed record line. Throws RecordError (column of the fault in the
// trimmed line) when a month is not a number; the fields set before the fault stay set.
class RecordError : public std::runtime_error {
public:
    RecordError(int column, const std::string& reason)
        : std::runtime_error(reason), column(column) {}
    int column;
};
void ParseRecord(std::u32string_view line, TFlower& flower);

// A blooming period of a record line as the reader takes it: where it stands, its four characters
// and its start and end month.
struct BloomPeriod {
    int column = 0; // columns::kPeriod1 or columns::kPeriod2
    std::u32string text;
    int start = 0, end = 0;
};

// The periods of a trimmed record line whose fields are not blank, by the reader's own rule (the
// same one ParseRecord applies). Throws RecordError where a month is not a number.
std::vector<BloomPeriod> ReadPeriods(std::u32string_view line);

// The seasons (spring, summer, autumn, winter) the reader derives from one period.
std::array<bool, kSeasonCount> SeasonsOfPeriod(int start, int end);
