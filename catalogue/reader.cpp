#include "catalogue/reader.h"

#include "catalogue/files.h"
#include "catalogue/utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace {

CatalogueError TooLarge(const std::string& file, long long bytes) {
    return CatalogueError(file, 0, 0,
                          "Die Datei ist mit " + Megabytes(bytes) +
                              " zu groß; ein Blumenkatalog hat höchstens " +
                              Megabytes(kMaxCatalogueBytes) + ".");
}

std::string LineTooLong(int line) {
    return "Zeile " + std::to_string(line) + " ist länger als " + std::to_string(kMaxLineChars) +
           " Zeichen.";
}

// The reader decodes UTF-8 and cuts lines itself rather than through QFile, QTextStream or QString,
// because the catalogue's rules need it: every column counts one code point (QString's UTF-16
// counts those above U+FFFF twice), every malformed byte becomes exactly one U+FFFD (a promise
// Qt's decoder does not make), the line ends are LF, CR LF, a single CR and 0x1A for the end of
// the file, and the line and size limits hold while the file is read, so that an endless line or
// a growing file is refused without being held whole.

// Splits a byte stream into physical lines. A line ends with LF, CR LF or a single CR; the byte
// 0x1A ends the whole file. The bytes come in blocks from `source`, which returns an empty block at
// the end of the input; a block stays valid until the next call. A line holds at most
// kMaxLineBytes + 1 bytes; the rest of a longer one is passed over and the line marked overlong.
class LineReader {
public:
    using Source = std::function<std::string_view()>;
    explicit LineReader(Source source) : source_(std::move(source)) {}

    // Returns false at the end of the input; lets the source's errors through.
    bool Next(std::string& line) {
        line.clear();
        overlong_ = false;
        if (ended_)
            return false;
        bool any = false;
        for (;;) {
            if (pos_ == block_.size()) {
                block_ = source_();
                pos_ = 0;
                next_.fill(kUnknown);
                if (block_.empty()) {
                    ended_ = true;
                    if (any)
                        ++lineNumber_;
                    return any;
                }
            }
            if (skipLineFeed_) {
                // The LF of a CR LF pair, perhaps at the start of the next block.
                skipLineFeed_ = false;
                if (block_[pos_] == '\n') {
                    ++pos_;
                    continue;
                }
            }
            const size_t start = pos_;
            pos_ = NextBreak();
            if (pos_ > start) {
                const size_t room = kMaxLineBytes + 1 - line.size();
                if (pos_ - start > room)
                    overlong_ = true;
                line.append(block_.substr(start, std::min(pos_ - start, room)));
                any = true;
            }
            if (pos_ == block_.size())
                continue;
            const char end = block_[pos_++];
            if (end == '\x1A') {
                ended_ = true;
                if (any)
                    ++lineNumber_;
                return any;
            }
            skipLineFeed_ = end == '\r';
            ++lineNumber_;
            return true;
        }
    }

    int LineNumber() const { return lineNumber_; }

    // True when the last line was longer than kMaxLineBytes + 1 bytes and was cut there.
    bool Overlong() const { return overlong_; }

private:
    // A code point takes at most four bytes: a line of more bytes has more than kMaxLineChars
    // characters.
    static constexpr size_t kMaxLineBytes = 4 * static_cast<size_t>(kMaxLineChars);
    static constexpr std::array<char, 3> kBreaks = {'\n', '\r', '\x1A'};
    static constexpr size_t kUnknown = std::string_view::npos;

    // Position of the next line break at or after pos_, or the end of the block. Each break byte's
    // next place is searched once and kept until the reading passes it, so a block is scanned at
    // most once per break byte however its lines run.
    size_t NextBreak() {
        size_t nearest = block_.size();
        for (size_t i = 0; i < kBreaks.size(); ++i) {
            if (next_[i] == kUnknown || next_[i] < pos_) {
                const void* found =
                    std::memchr(block_.data() + pos_, kBreaks[i], block_.size() - pos_);
                next_[i] =
                    found ? static_cast<size_t>(static_cast<const char*>(found) - block_.data())
                          : block_.size();
            }
            nearest = std::min(nearest, next_[i]);
        }
        return nearest;
    }

    Source source_;
    std::string_view block_;
    size_t pos_ = 0;
    std::array<size_t, 3> next_{kUnknown, kUnknown, kUnknown};
    int lineNumber_ = 0;
    bool ended_ = false;
    bool skipLineFeed_ = false;
    bool overlong_ = false;
};

// Blocks of an open file; throws CatalogueError when reading fails or the file grows beyond
// kMaxCatalogueBytes while it is read.
class FileBlocks {
public:
    FileBlocks(std::FILE* file, const std::string& path)
        : file_(file), path_(path), buffer_(kBlockSize) {}

    // The reader whose line number a read error names.
    void ReportLinesOf(const LineReader* lines) { lines_ = lines; }

    std::string_view operator()() {
        const size_t size = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        if (size == 0 && std::ferror(file_))
            throw CatalogueError(path_, (lines_ ? lines_->LineNumber() : 0) + 1, 0,
                                 ReadFailureReason(errno));
        total_ += static_cast<long long>(size);
        if (total_ > kMaxCatalogueBytes)
            throw TooLarge(path_, total_);
        return {buffer_.data(), size};
    }

private:
    static constexpr size_t kBlockSize = 65536;
    std::FILE* file_;
    const std::string& path_;
    const LineReader* lines_ = nullptr;
    std::vector<char> buffer_;
    long long total_ = 0;
};

// Code points at columns first..last of the line (1-based); shorter or empty where the line ends.
std::u32string_view Copy(std::u32string_view line, int first, int last) {
    if (static_cast<size_t>(first) > line.size())
        return {};
    const size_t start = static_cast<size_t>(first - 1);
    const size_t count = static_cast<size_t>(last - first + 1);
    return line.substr(start, count);
}

std::u32string_view CopyToEnd(std::u32string_view line, int first) {
    if (static_cast<size_t>(first) > line.size())
        return {};
    return line.substr(static_cast<size_t>(first - 1));
}

bool Contains(std::u32string_view text, std::u32string_view part) {
    return text.find(part) != std::u32string_view::npos;
}

// Decimal text to integer: leading blanks, an optional sign, then digits only.
int MonthNumber(std::u32string_view text, int column) {
    size_t i = 0;
    while (i < text.size() && text[i] == U' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == U'+' || text[i] == U'-')) {
        negative = text[i] == U'-';
        ++i;
    }
    if (i == text.size()) {
        if (text.empty())
            throw RecordError(column, "Monatsangabe fehlt, die Zeile endet vorher.");
        throw RecordError(column, "Monat „" + ShowControls(EncodeUtf8(text)) + "“ ist keine Zahl.");
    }
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < U'0' || text[i] > U'9')
            throw RecordError(column,
                              "Monat „" + ShowControls(EncodeUtf8(text)) + "“ ist keine Zahl.");
        value = value * 10 + static_cast<int>(text[i] - U'0');
    }
    return negative ? -value : value;
}

void ApplyColorLetter(char32_t letter, TFlower& flower) {
    switch (letter) {
    case U'W':
    case U'w':
        flower.Colors[White] = true;
        break;
    case U'G':
    case U'g':
        flower.Colors[Yellow] = true;
        break;
    case U'B':
        flower.Colors[Blue] = true;
        break;
    case U'V':
        flower.Colors[Violet] = true;
        break;
    case U'b':
    case U'v':
        flower.Colors[Blue] = true;
        flower.Colors[Violet] = true;
        break;
    case U'R':
    case U'r':
    case U'P':
        flower.Colors[Red] = true;
        break;
    case U'O':
        flower.Colors[Orange] = true;
        break;
    default:
        break;
    }
}

// Start and end month of the period field of columns first..first+3, which is not blank.
std::pair<int, int> PeriodMonths(std::u32string_view line, int first) {
    const int start = MonthNumber(Copy(line, first, first + 1), first);
    const int end = MonthNumber(Copy(line, first + 2, first + 3), first + 2);
    return {start, end};
}

void ApplyPeriod(std::u32string_view line, int first, TFlower& flower) {
    if (IsBlank(Copy(line, first, first + 3)))
        return;
    flower.SeasonKnown = true;
    const auto [start, end] = PeriodMonths(line, first);
    flower.Periods.push_back({start, end});
    const std::array<bool, kSeasonCount> seasons = SeasonsOfPeriod(start, end);
    for (int i = 0; i < kSeasonCount; ++i)
        flower.Seasons[i] = flower.Seasons[i] || seasons[i];
}

} // namespace

bool IsBlank(std::u32string_view text) {
    for (char32_t c : text)
        if (c != U' ')
            return false;
    return true;
}

bool IsBlank(std::string_view utf8) {
    for (char c : utf8)
        if (c != ' ')
            return false;
    return true;
}

bool IsTrimmedChar(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x2007 || c == 0x200E || c == 0x200F ||
           c == 0x2026 || c == 0xFEFF;
}

std::u32string_view Trim(std::u32string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsTrimmedChar(text[first]))
        ++first;
    while (last > first && IsTrimmedChar(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string TrimUtf8(std::string_view utf8) {
    return EncodeUtf8(Trim(DecodeUtf8(utf8)));
}

void ParseRecord(std::u32string_view line, TFlower& flower) {
    using namespace columns;

    flower.Name = EncodeUtf8(Trim(Copy(line, kNameFirst, kNameLast)));

    flower.SimpleName = EncodeUtf8(Trim(Copy(line, kSimpleFirst, kSimpleLast)));
    if (IsBlank(flower.SimpleName))
        flower.SimpleName = flower.Name;

    const std::u32string_view sci = Copy(line, kSciFirst, kSciLast);
    flower.WrittenSciName = EncodeUtf8(Trim(sci));
    if (Contains(sci, U"\u00D7") || Contains(sci, U"sect.")) {
        flower.HasSciName = false;
    } else {
        flower.HasSciName = true;
        flower.SciName = flower.WrittenSciName;
    }

    for (int j = 0; j < kListCount; ++j) {
        const char32_t digit[2] = {static_cast<char32_t>(U'1' + j), 0};
        flower.InList[j] = Copy(line, kListFirst + j, kListFirst + j) == digit;
    }

    if (Copy(line, kColorFirst, kColorFirst) == U"-") {
        flower.ColorsKnown = false;
    } else {
        // A colour field cut short by the end of the line reads as blanks.
        flower.ColorsKnown = true;
        flower.Colors = {};
        for (char32_t letter : Copy(line, kColorFirst, kColorLast))
            ApplyColorLetter(letter, flower);
    }

    flower.SeasonKnown = false;
    flower.Seasons = {};
    flower.Periods.clear();
    ApplyPeriod(line, kPeriod1, flower);
    ApplyPeriod(line, kPeriod2, flower);

    flower.AltNames.clear();
    if (line.size() > static_cast<size_t>(kAltFirst)) {
        std::u32string_view rest = Trim(CopyToEnd(line, kAltFirst));
        while (!rest.empty()) {
            std::u32string_view entry;
            const size_t p = rest.find(U", ");
            if (p != std::u32string_view::npos) {
                entry = rest.substr(0, p);
                rest.remove_prefix(p + 2);
            } else {
                entry = rest;
                rest = {};
            }
            if (!entry.empty() && entry.front() == U'-')
                continue;
            flower.AltNames.push_back(EncodeUtf8(entry));
        }
    }
}

std::vector<BloomPeriod> ReadPeriods(std::u32string_view line) {
    std::vector<BloomPeriod> periods;
    for (int first : {columns::kPeriod1, columns::kPeriod2}) {
        const std::u32string_view field = Copy(line, first, first + 3);
        if (IsBlank(field))
            continue;
        const auto [start, end] = PeriodMonths(line, first);
        periods.push_back({first, std::u32string(field), start, end});
    }
    return periods;
}

std::array<bool, kSeasonCount> SeasonsOfPeriod(int s, int e) {
    // The comparisons are meant exactly so: winter looks at the start month alone, and a period
    // over the turn of the year is not treated specially.
    std::array<bool, kSeasonCount> seasons{};
    seasons[Winter] = s < 3 || s == 12;
    seasons[Spring] = s < 6 && e >= 3;
    seasons[Summer] = s < 9 && e >= 6;
    seasons[Autumn] = s < 12 && e >= 9;
    return seasons;
}

namespace {

// The one parser behind every way of reading: turns the lines of `reader` into records. Without
// `faults` the first faulty line throws CatalogueError (the failing record stays, as far as it
// was filled); with `faults` a faulty line is noted, its record dropped, and the reading goes on.
void ReadRecords(LineReader& reader, const std::string& name, TFlowers& flowers,
                 std::vector<RecordLine>* lines, std::vector<LineFault>* faults) {
    std::string raw;
    std::u32string decoded;
    while (reader.Next(raw)) {
        DecodeUtf8(raw, decoded);
        if (reader.Overlong() || decoded.size() > static_cast<size_t>(kMaxLineChars)) {
            if (!faults)
                throw CatalogueError(name, reader.LineNumber(), 0, LineTooLong(reader.LineNumber()));
            faults->push_back({reader.LineNumber(), 0, LineTooLong(reader.LineNumber())});
            continue;
        }
        const std::u32string_view trimmed = Trim(decoded);
        if (trimmed.empty())
            continue;
        flowers.emplace_back();
        if (lines)
            lines->push_back(
                {reader.LineNumber(), static_cast<int>(trimmed.size()), EncodeUtf8(trimmed)});
        try {
            ParseRecord(trimmed, flowers.back());
        } catch (const RecordError& error) {
            // Report the column as an editor shows it: counted in the line as it stands.
            const int lead = static_cast<int>(trimmed.data() - decoded.data());
            if (!faults)
                throw CatalogueError(name, reader.LineNumber(), lead + error.column, error.what());
            faults->push_back({reader.LineNumber(), lead + error.column, error.what()});
            flowers.pop_back();
            if (lines)
                lines->pop_back();
        }
    }
}

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FilePtr OpenCatalogue(const std::string& path) {
    OpenedFile opened = [&] {
        try {
            return OpenRegularFile(path);
        } catch (const FileRefused& refused) {
            throw CatalogueError(path, 0, 0, refused.what());
        }
    }();
    if (opened.Size() > kMaxCatalogueBytes)
        throw TooLarge(path, opened.Size());
    FilePtr file(::fdopen(opened.Get(), "rb"), &std::fclose);
    if (!file)
        throw CatalogueError(path, 0, 0, OpenFailureReason(errno));
    opened.Release(); // closed with the stream
    return file;
}

void ReadFile(const std::string& path, TFlowers& flowers, std::vector<RecordLine>* lines,
              std::vector<LineFault>* faults) {
    flowers.clear();
    if (lines)
        lines->clear();
    if (faults)
        faults->clear();
    // A path with a NUL would open the file named by its part before the NUL.
    if (path.find('\0') != std::string::npos)
        throw CatalogueError(ShowControls(path), 0, 0, OpenFailureReason(ENOENT));
    FilePtr file = OpenCatalogue(path);
    FileBlocks blocks(file.get(), path);
    LineReader reader(std::ref(blocks));
    blocks.ReportLinesOf(&reader);
    ReadRecords(reader, path, flowers, lines, faults);
}

void ReadBytes(std::string_view bytes, const std::string& name, TFlowers& flowers,
               std::vector<RecordLine>* lines, std::vector<LineFault>* faults) {
    flowers.clear();
    if (lines)
        lines->clear();
    if (faults)
        faults->clear();
    if (bytes.size() > static_cast<size_t>(kMaxCatalogueBytes))
        throw TooLarge(name, static_cast<long long>(bytes.size()));
    bool given = false;
    LineReader reader([&]() -> std::string_view {
        if (given)
            return {};
        given = true;
        return bytes;
    });
    ReadRecords(reader, name, flowers, lines, faults);
}

} // namespace

void ReadFlowersFrom(const std::string& path, TFlowers& flowers, std::vector<RecordLine>* lines) {
    ReadFile(path, flowers, lines, nullptr);
}

void ReadFlowersFromBytes(std::string_view bytes, const std::string& name, TFlowers& flowers,
                          std::vector<RecordLine>* lines) {
    ReadBytes(bytes, name, flowers, lines, nullptr);
}

void CollectFlowersFrom(const std::string& path, TFlowers& flowers, std::vector<RecordLine>& lines,
                        std::vector<LineFault>& faults) {
    ReadFile(path, flowers, &lines, &faults);
}

void CollectFlowersFromBytes(std::string_view bytes, TFlowers& flowers,
                             std::vector<RecordLine>& lines, std::vector<LineFault>& faults) {
    ReadBytes(bytes, {}, flowers, &lines, &faults);
}

void ReadFlowers(TFlowers& flowers) {
    ReadFlowersFrom(kCatalogueFile, flowers);
}
