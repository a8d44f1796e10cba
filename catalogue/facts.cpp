#include "catalogue/facts.h"

#include "catalogue/files.h"
#include "catalogue/utf8.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <set>
#include <utility>

namespace {

FactsError TooLarge(const std::string& file, long long bytes) {
    return FactsError(file, 0, 0,
                      "Die Datei ist mit " + Megabytes(bytes) +
                          " zu groß; eine Faktendatei hat höchstens " + Megabytes(kMaxFactsBytes) +
                          ".");
}

// „text“ with control characters made visible, for messages.
std::string Quoted(std::string_view text) {
    return "„" + ShowControls(text) + "“";
}

// The columns the reader knows, in the order of TFlowerFacts.
enum Column {
    kName,
    kFamily,
    kFamilySource,
    kOrigin,
    kOriginNote,
    kOriginSource,
    kPoisonous,
    kPoisonNote,
    kPoisonSource,
    kProtected,
    kProtectionNote,
    kProtectionSource,
    kHabitat,
    kHabitatSource,
    kPicture,
    kPictureNote,
    kColumnCount
};

constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "name",          "family",         "family_source",   "origin",
    "origin_note",   "origin_source",  "poisonous",       "poison_note",
    "poison_source", "protected",      "protection_note", "protection_source",
    "habitat",       "habitat_source", "picture",         "picture_note"};

template <typename Value, size_t N> struct Codes {
    std::array<std::pair<std::string_view, Value>, N> values;
    std::string_view allowed; // for messages
};

constexpr Codes<FactOrigin, 3> kOrigins{{{{"native", FactOrigin::Native},
                                          {"garden", FactOrigin::Garden},
                                          {"naturalised", FactOrigin::Naturalised}}},
                                        "native, garden, naturalised"};
constexpr Codes<FactPoison, 3> kPoisons{
    {{{"no", FactPoison::No}, {"slightly", FactPoison::Slightly}, {"yes", FactPoison::Yes}}},
    "no, slightly, yes"};
constexpr Codes<FactProtection, 2> kProtections{
    {{{"no", FactProtection::No}, {"yes", FactProtection::Yes}}}, "no, yes"};
constexpr Codes<FactPicture, 3> kPictures{{{{"photo", FactPicture::Photo},
                                            {"plate", FactPicture::Plate},
                                            {"clipart", FactPicture::ClipArt}}},
                                          "photo, plate, clipart"};

// One field of a line: its text and the column (1-based, in characters) where it starts.
struct Field {
    std::string text;
    int column = 1;
};

class Parser {
public:
    Parser(const std::string& name, TFlowerFactsList& facts) : name_(name), facts_(facts) {}

    void Line(int number, std::string_view raw) {
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        const std::vector<Field> fields = Split(number, raw);
        if (raw.empty())
            return;
        if (!header_)
            Header(number, fields);
        else
            Record(number, fields);
    }

private:
    [[noreturn]] void Fail(int line, int column, const std::string& reason) const {
        throw FactsError(name_, line, column, reason);
    }

    // Checks the line's characters and splits it at the tabs.
    std::vector<Field> Split(int number, std::string_view raw) const {
        // A code point takes at most four bytes: a line of more bytes has too many characters.
        if (raw.size() > 4 * static_cast<size_t>(kMaxFactsLineChars))
            Fail(number, 0, LineTooLong(number));
        const std::u32string text = DecodeUtf8(raw);
        if (text.size() > static_cast<size_t>(kMaxFactsLineChars))
            Fail(number, 0, LineTooLong(number));
        std::vector<Field> fields(1);
        size_t offset = 0; // byte offset of the current character in `raw`
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            const std::string encoded = EncodeUtf8(std::u32string_view(&text[i], 1));
            const int column = static_cast<int>(i) + 1;
            if (raw.substr(offset, encoded.size()) != encoded)
                Fail(number, column, "Ungültiges UTF-8: die Faktendatei ist UTF-8-Text.");
            offset += encoded.size();
            if (c == U'\t') {
                fields.push_back({{}, column + 1});
                continue;
            }
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
                Fail(number, column,
                     "Steuerzeichen " + ShowControls(encoded) +
                         " im Text; erlaubt ist nur der "
                         "Tabulator zwischen den Feldern.");
            fields.back().text += encoded;
        }
        return fields;
    }

    static std::string LineTooLong(int line) {
        return "Zeile " + std::to_string(line) + " ist länger als " +
               std::to_string(kMaxFactsLineChars) + " Zeichen.";
    }

    void Header(int number, const std::vector<Field>& fields) {
        header_ = true;
        fieldCount_ = fields.size();
        index_.fill(std::nullopt);
        std::set<std::string> seen;
        for (size_t f = 0; f < fields.size(); ++f) {
            const Field& field = fields[f];
            if (field.text.empty())
                Fail(number, field.column, "Die Kopfzeile hat eine Spalte ohne Namen.");
            if (!seen.insert(field.text).second)
                Fail(number, field.column,
                     "Die Kopfzeile nennt die Spalte " + Quoted(field.text) + " zweimal.");
            for (int c = 0; c < kColumnCount; ++c)
                if (field.text == kColumnNames[c])
                    index_[c] = f;
        }
        if (!index_[kName])
            Fail(number, 0, "Die Kopfzeile hat keine Spalte „name“.");
    }

    void Record(int number, const std::vector<Field>& fields) {
        if (fields.size() != fieldCount_) {
            const int column = fields.size() > fieldCount_ ? fields[fieldCount_].column : 0;
            Fail(number, column,
                 "Die Zeile hat " + std::to_string(fields.size()) + " Felder, die Kopfzeile " +
                     std::to_string(fieldCount_) + ".");
        }
        TFlowerFacts facts;
        auto text = [&](Column c) -> std::string {
            return index_[c] ? fields[*index_[c]].text : std::string();
        };
        const Field& name = fields[*index_[kName]];
        if (name.text.empty())
            Fail(number, name.column, "Der Name der Blume fehlt.");
        if (!names_.insert(name.text).second)
            Fail(number, name.column,
                 "Die Blume " + Quoted(name.text) + " steht zweimal in der Datei.");
        facts.Name = name.text;
        facts.Family = text(kFamily);
        facts.FamilySource = text(kFamilySource);
        facts.Origin = Code(number, fields, kOrigin, kOrigins, FactOrigin::Unknown);
        facts.OriginNote = text(kOriginNote);
        facts.OriginSource = text(kOriginSource);
        facts.Poisonous = Code(number, fields, kPoisonous, kPoisons, FactPoison::Unknown);
        facts.PoisonNote = text(kPoisonNote);
        facts.PoisonSource = text(kPoisonSource);
        facts.Protected = Code(number, fields, kProtected, kProtections, FactProtection::Unknown);
        facts.ProtectionNote = text(kProtectionNote);
        facts.ProtectionSource = text(kProtectionSource);
        facts.Habitat = text(kHabitat);
        facts.HabitatSource = text(kHabitatSource);
        facts.Picture = Code(number, fields, kPicture, kPictures, FactPicture::Unknown);
        facts.PictureNote = text(kPictureNote);
        facts_.push_back(std::move(facts));
    }

    template <typename Value, size_t N>
    Value Code(int number, const std::vector<Field>& fields, Column column,
               const Codes<Value, N>& codes, Value unknown) const {
        if (!index_[column])
            return unknown;
        const Field& field = fields[*index_[column]];
        if (field.text.empty())
            return unknown;
        for (const auto& [word, value] : codes.values)
            if (field.text == word)
                return value;
        Fail(number, field.column,
             Quoted(field.text) + " ist kein Wert der Spalte „" +
                 std::string(kColumnNames[column]) + "“ (erlaubt: " + std::string(codes.allowed) +
                 " oder leer).");
    }

    const std::string& name_;
    TFlowerFactsList& facts_;
    bool header_ = false;
    size_t fieldCount_ = 0;
    std::array<std::optional<size_t>, kColumnCount> index_{};
    std::set<std::string> names_;
};

void Parse(std::string_view bytes, const std::string& name, TFlowerFactsList& facts) {
    if (bytes.size() > static_cast<size_t>(kMaxFactsBytes))
        throw TooLarge(name, static_cast<long long>(bytes.size()));
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    Parser parser(name, facts);
    int number = 0;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        ++number;
        parser.Line(number, bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
}

std::string WithNote(std::string text, const std::string& note) {
    if (!note.empty())
        text += " – " + note;
    return text;
}

} // namespace

void ReadFactsFromBytes(std::string_view bytes, const std::string& name, TFlowerFactsList& facts) {
    facts.clear();
    Parse(bytes, name, facts);
}

void ReadFactsFrom(const std::string& path, TFlowerFactsList& facts) {
    facts.clear();
    // A path with a NUL would open the file named by its part before the NUL.
    if (path.find('\0') != std::string::npos)
        throw FactsError(ShowControls(path), 0, 0, OpenFailureReason(ENOENT));
    std::optional<OpenedFile> opened;
    try {
        opened.emplace(OpenRegularFile(path));
    } catch (const FileRefused& refused) {
        if (refused.missing())
            return;
        throw FactsError(path, 0, 0, refused.what());
    }
    if (opened->Size() > kMaxFactsBytes)
        throw TooLarge(path, opened->Size());
    std::string bytes;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t got = ::read(opened->Get(), block.data(), block.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FactsError(path, 0, 0, ReadFailureReason(errno));
        }
        if (got == 0)
            break;
        bytes.append(block.data(), static_cast<size_t>(got));
        // The file may grow while it is read.
        if (bytes.size() > static_cast<size_t>(kMaxFactsBytes))
            throw TooLarge(path, static_cast<long long>(bytes.size()));
    }
    Parse(bytes, path, facts);
}

std::string FactsFileBeside(const std::string& cataloguePath) {
    const size_t slash = cataloguePath.rfind('/');
    if (slash == std::string::npos)
        return kFactsFile;
    return cataloguePath.substr(0, slash + 1) + kFactsFile;
}

const TFlowerFacts* FindFacts(const TFlowerFactsList& facts, std::string_view name) {
    for (const TFlowerFacts& entry : facts)
        if (entry.Name == name)
            return &entry;
    return nullptr;
}

std::vector<TFactLine> FactLines(const TFlowerFacts& facts) {
    std::vector<TFactLine> lines;
    if (!facts.Family.empty())
        lines.push_back({"Familie", facts.Family, FactMark::None, facts.FamilySource});

    std::string origin;
    switch (facts.Origin) {
    case FactOrigin::Native:
        origin = "heimisch";
        break;
    case FactOrigin::Garden:
        origin = "Gartenpflanze";
        break;
    case FactOrigin::Naturalised:
        origin = "eingebürgert";
        break;
    case FactOrigin::Unknown:
        break;
    }
    if (!origin.empty())
        lines.push_back(
            {"Herkunft", WithNote(origin, facts.OriginNote), FactMark::None, facts.OriginSource});

    if (!facts.Habitat.empty())
        lines.push_back({"Standort", facts.Habitat, FactMark::None, facts.HabitatSource});

    switch (facts.Poisonous) {
    case FactPoison::No:
        lines.push_back({"Giftig", WithNote("nicht giftig", facts.PoisonNote), FactMark::None,
                         facts.PoisonSource});
        break;
    case FactPoison::Slightly:
        lines.push_back({"Giftig", WithNote("schwach giftig", facts.PoisonNote),
                         FactMark::Poisonous, facts.PoisonSource});
        break;
    case FactPoison::Yes:
        lines.push_back({"Giftig", WithNote("giftig", facts.PoisonNote), FactMark::Poisonous,
                         facts.PoisonSource});
        break;
    case FactPoison::Unknown:
        break;
    }

    switch (facts.Protected) {
    case FactProtection::Yes:
        lines.push_back(
            {"Geschützt",
             WithNote("besonders geschützt (Bundesartenschutzverordnung)", facts.ProtectionNote),
             FactMark::Protected, facts.ProtectionSource});
        break;
    case FactProtection::No:
        lines.push_back({"Geschützt", WithNote("nicht besonders geschützt", facts.ProtectionNote),
                         FactMark::None, facts.ProtectionSource});
        break;
    case FactProtection::Unknown:
        break;
    }

    std::string picture;
    switch (facts.Picture) {
    case FactPicture::Plate:
        picture = "Historische botanische Tafel aus dem 19. Jahrhundert.";
        break;
    case FactPicture::ClipArt:
        picture = "Clipart-Zeichnung, kein Foto.";
        break;
    case FactPicture::Photo:
    case FactPicture::Unknown:
        break;
    }
    // The note says what the picture is and where its colours mislead, in one sentence.
    if (!facts.PictureNote.empty())
        picture = facts.PictureNote;
    if (!picture.empty())
        lines.push_back({"Bild", picture, FactMark::Picture, {}});
    return lines;
}
