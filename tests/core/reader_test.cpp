// Reading the catalogue file: columns, trimming, colours, seasons, alternative names, line ends
// and the errors that stop the reading.
#include "catalogue/reader.h"
#include "catalogue/utf8.h"
#include "support/record_line.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Colors = std::array<bool, 6>;
using Seasons = std::array<bool, 4>;

namespace {

TFlowers ReadText(const std::string& text, std::vector<RecordLine>* lines = nullptr) {
    TFlowers flowers;
    ReadFlowersFromBytes(text, "Blumen.txt", flowers, lines);
    return flowers;
}

// Everything a reading gives: the records, where they stand, and the error that stopped it.
struct Reading {
    TFlowers flowers;
    std::vector<int> lineNumbers;
    std::vector<std::string> lineTexts;
    std::string error;

    bool operator==(const Reading&) const = default;
};

template <typename Read> Reading Capture(Read read) {
    Reading r;
    std::vector<RecordLine> lines;
    try {
        read(r.flowers, lines);
    } catch (const CatalogueError& e) {
        r.error = std::to_string(e.line()) + ":" + std::to_string(e.column()) + " " + e.reason();
    }
    for (const RecordLine& line : lines) {
        r.lineNumbers.push_back(line.line);
        r.lineTexts.push_back(line.text);
    }
    return r;
}

TFlower ReadOne(const std::string& line) {
    TFlowers flowers = ReadText(line + "\n");
    EXPECT_EQ(flowers.size(), 1u);
    return flowers.empty() ? TFlower{} : flowers.front();
}

const std::string kKamille = ChamomileLine();
const std::string kLoewenzahn = DandelionLine();

} // namespace

TEST(ReadRecord, WorkedExampleChamomile) {
    ASSERT_EQ(DecodeUtf8Size(kKamille), 135u);
    const TFlower f = ReadOne(kKamille);
    EXPECT_EQ(f.Name, "Echte Kamille");
    EXPECT_EQ(f.SimpleName, "Kamille");
    EXPECT_EQ(f.InList, (std::array<bool, 3>{true, true, true}));
    EXPECT_TRUE(f.ColorsKnown);
    EXPECT_EQ(f.Colors, (Colors{true, true, false, false, false, false}));
    EXPECT_TRUE(f.SeasonKnown);
    EXPECT_EQ(f.Seasons, (Seasons{true, true, true, false}));
    EXPECT_TRUE(f.HasSciName);
    EXPECT_EQ(f.SciName, "Matricaria chamomilla");
    EXPECT_THAT(f.AltNames, ElementsAre("Feldkamille", "Apothekerkamille"));
}

TEST(ReadRecord, WorkedExampleDandelionWithSectionAndTwoPeriods) {
    ASSERT_EQ(DecodeUtf8Size(kLoewenzahn), 100u);
    const TFlower f = ReadOne(kLoewenzahn);
    EXPECT_EQ(f.Name, "Gewöhnlicher Löwenzahn");
    EXPECT_EQ(f.InList, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(f.SimpleName, f.Name);
    EXPECT_EQ(f.Colors, (Colors{false, true, false, false, false, false}));
    EXPECT_EQ(f.Seasons, (Seasons{true, false, true, false}));
    EXPECT_FALSE(f.HasSciName);
    EXPECT_EQ(f.SciName, "");
    EXPECT_TRUE(f.AltNames.empty());
}

TEST(ReadRecord, EveryFieldFromItsFirstToItsLastColumn) {
    // Every field fills its columns exactly, its first and last character marked "<" and ">", and
    // the columns beside a field hold characters that would change it if it reached them: the
    // simplified name ends in "R", a colour letter, as does column 65, which is not read.
    const std::string name = "<Name" + std::string(24, '.') + ">";
    const std::string simple = "<Kurz" + std::string(14, '.') + "R";
    const std::string sci = "<Sci" + std::string(25, '.') + ">";
    const std::string line = MakeLine({{1, name},
                                       {31, "123"},
                                       {34, "#######"},
                                       {41, simple},
                                       {61, "WGBO"},
                                       {65, "R"},
                                       {66, "0305"},
                                       {70, "9"},
                                       {71, "0910"},
                                       {75, "x"},
                                       {76, sci},
                                       {106, "<Alt>, Zweitname"}});
    ASSERT_EQ(DecodeUtf8Size(name), 30u);
    ASSERT_EQ(DecodeUtf8Size(simple), 20u);
    ASSERT_EQ(DecodeUtf8Size(sci), 30u);
    ASSERT_EQ(DecodeUtf8Size(line), 121u);

    const TFlower f = ReadOne(line);
    EXPECT_EQ(f.Name, name);
    EXPECT_EQ(f.InList, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(f.SimpleName, simple);
    EXPECT_TRUE(f.ColorsKnown);
    EXPECT_EQ(f.Colors,
              (Colors{true, true, true, false, false, true})); // no red from column 60 or 65
    EXPECT_TRUE(f.SeasonKnown);
    EXPECT_EQ(f.Seasons, (Seasons{true, false, true, false})); // March to May, September to October
    EXPECT_TRUE(f.HasSciName);
    EXPECT_EQ(f.SciName, sci);
    EXPECT_THAT(f.AltNames, ElementsAre("<Alt>", "Zweitname"));
}

TEST(ReadFile, BlankLinesAreNoRecordsAndKeepIndexes) {
    EXPECT_TRUE(ReadText("").empty());
    EXPECT_TRUE(ReadText("\n  \n\t\r\n\xC2\xA0\n").empty());
    std::vector<RecordLine> lines;
    const TFlowers flowers = ReadText("\n" + kKamille + "\n   \n\n" + kLoewenzahn + "\n\n", &lines);
    ASSERT_EQ(flowers.size(), 2u);
    EXPECT_EQ(flowers[0].Name, "Echte Kamille");
    EXPECT_EQ(flowers[1].Name, "Gewöhnlicher Löwenzahn");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line, 2);
    EXPECT_EQ(lines[0].length, 135);
    EXPECT_EQ(lines[1].line, 5);
    EXPECT_EQ(lines[1].length, 100);
}

TEST(ReadFile, LineEndsAndEndOfFileByte) {
    const std::string a = MakeLine({{1, "A"}}), b = MakeLine({{1, "B"}}), c = MakeLine({{1, "C"}});
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"LF", a + "\n" + b + "\n" + c + "\n", {"A", "B", "C"}},
        {"CR LF", a + "\r\n" + b + "\r\n" + c, {"A", "B", "C"}},
        {"CR alone", a + "\r" + b + "\r" + c + "\r", {"A", "B", "C"}},
        {"mixed, no end at last line", a + "\r\n" + b + "\r" + c, {"A", "B", "C"}},
        {"0x1A ends the file", a + "\n" + b + "\x1A\n" + c + "\n", {"A", "B"}},
        {"0x1A inside a line", a + "\nB\x1A" + "C\n", {"A", "B"}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> names;
        for (const TFlower& f : ReadText(test.text))
            names.push_back(f.Name);
        EXPECT_EQ(names, test.names) << test.what;
    }
}

TEST(ReadFile, ByteOrderMarkIsNotPartOfTheFirstName) {
    const TFlowers flowers = ReadText("\xEF\xBB\xBF" + kKamille + "\n");
    ASSERT_EQ(flowers.size(), 1u);
    EXPECT_EQ(flowers[0].Name, "Echte Kamille");
    EXPECT_EQ(flowers[0].SciName, "Matricaria chamomilla");
}

TEST(ReadRecord, LeadingBlankShiftsEveryColumn) {
    // Written by hand with the name in column 2: after trimming, "1" lands in the name field.
    const TFlower f = ReadOne(MakeLine({{2, "Kamille"}, {31, "123"}, {61, "W"}}));
    EXPECT_EQ(f.Name, "Kamille" + std::string(22, ' ') + "1");
    EXPECT_EQ(f.InList, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(f.Colors, (Colors{}));
}

TEST(ReadRecord, TrimSetAtFieldEndsOnly) {
    const TFlower f = ReadOne(MakeLine({{1, "\u00A0Wald\u2026Rebe\u200E"},
                                        {41, "\u2007Rebe\u200F"},
                                        {76, "\uFEFFClematis\u00A0vitalba\u2026"}}));
    EXPECT_EQ(f.Name, "Wald\u2026Rebe");
    EXPECT_EQ(f.SimpleName, "Rebe");
    EXPECT_EQ(f.SciName, "Clematis\u00A0vitalba");
}

TEST(ReadRecord, ColumnsCountCodePointsTabsAndBadBytes) {
    // "Löwenzahn" takes 10 bytes but 9 columns; a tab and each bad byte count one column.
    const TFlower umlaut = ReadOne(MakeLine({{1, "Löwenzahn"}, {31, "1"}}));
    EXPECT_TRUE(umlaut.InList[0]);

    std::string bad = MakeLine({{1, "Ka#mille"}, {31, "1"}, {41, "X\tY"}});
    bad.replace(bad.find('#'), 1, "\xFF");
    const TFlower f = ReadOne(bad);
    EXPECT_EQ(f.Name, "Ka\uFFFDmille");
    EXPECT_TRUE(f.InList[0]);
    EXPECT_EQ(f.SimpleName, "X\tY");

    // A truncated two-byte sequence at the end of the name: one column, the next field in place.
    std::string cut = MakeLine({{1, "Mohn#"}, {31, "12"}});
    cut.replace(cut.find('#'), 1, "\xC3");
    const TFlower g = ReadOne(cut);
    EXPECT_EQ(g.Name, "Mohn\uFFFD");
    EXPECT_EQ(g.InList, (std::array<bool, 3>{true, true, false}));
}

TEST(DecodeUtf8, WellFormedSequencesAtTheirBounds) {
    const std::vector<std::pair<std::string, char32_t>> cases = {
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const auto& [bytes, code] : cases) {
        EXPECT_EQ(DecodeUtf8("a" + bytes + "z"), std::u32string({U'a', code, U'z'}))
            << std::hex << uint32_t(code);
        EXPECT_EQ(EncodeUtf8(std::u32string(1, code)), bytes) << std::hex << uint32_t(code);
    }
}

TEST(DecodeUtf8, EveryByteOfAMalformedSequenceIsOneReplacement) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"overlong NUL in two bytes", "\xC0\x80"},
        {"overlong U+007F in two bytes", "\xC1\xBF"},
        {"overlong NUL in three bytes", "\xE0\x80\x80"},
        {"overlong U+07FF in three bytes", "\xE0\x9F\xBF"},
        {"overlong NUL in four bytes", "\xF0\x80\x80\x80"},
        {"overlong U+FFFF in four bytes", "\xF0\x8F\xBF\xBF"},
        {"first surrogate", "\xED\xA0\x80"},
        {"last surrogate", "\xED\xBF\xBF"},
        {"U+110000", "\xF4\x90\x80\x80"},
        {"lead byte F5", "\xF5\x80\x80\x80"},
        {"lead byte F7, the largest four-byte form", "\xF7\xBF\xBF\xBF"},
        {"five-byte form", "\xF8\x88\x80\x80\x80"},
        {"byte FF", "\xFF"},
        {"stray continuation byte", "\x80"},
        {"two-byte sequence cut short", "\xC3"},
        {"three-byte sequence cut short", "\xE2\x82"},
        {"four-byte sequence cut short", "\xF0\x9F\x8C"},
    };
    for (const Case& c : cases) {
        const std::u32string replaced(c.bytes.size(), kReplacementChar);
        // Within a line the next character stays; at the end of the input nothing is lost.
        EXPECT_EQ(DecodeUtf8("a" + c.bytes + "z"), U"a" + replaced + U"z") << c.what;
        EXPECT_EQ(DecodeUtf8(c.bytes), replaced) << c.what;
    }
}

TEST(ReadRecord, ListMarks) {
    const std::vector<std::pair<std::string, std::array<bool, 3>>> cases = {
        {"123", {true, true, true}},   {" 23", {false, true, true}}, {"  3", {false, false, true}},
        {"321", {false, true, false}}, {"1x3", {true, false, true}}, {"", {false, false, false}},
    };
    for (const auto& [marks, expected] : cases)
        EXPECT_EQ(ReadOne(MakeLine({{1, "A"}, {31, marks}, {61, "-"}})).InList, expected)
            << "marks \"" << marks << "\"";
}

TEST(ReadRecord, ScientificNameHybridAndSection) {
    // SciName only where the quiz can ask it; the name as written for every flower.
    struct Case {
        std::string sci, alt;
        bool has;
        std::string name, written;
    };
    const std::vector<Case> cases = {
        {"Rosa × hybrida", "", false, "", "Rosa × hybrida"},
        {"×Chitalpa", "", false, "", "×Chitalpa"},
        {"Taraxacum sect. Ruderalia", "", false, "", "Taraxacum sect. Ruderalia"},
        {"Taraxacum Sect. Ruderalia", "", true, "Taraxacum Sect. Ruderalia",
         "Taraxacum Sect. Ruderalia"},
        {"Taraxacum sect Ruderalia", "", true, "Taraxacum sect Ruderalia",
         "Taraxacum sect Ruderalia"},
        {"Rosa canina", "Hunds-Rose × Kreuzung, sect. Caninae", true, "Rosa canina", "Rosa canina"},
        // The sign in the field's last column, column 105, still counts; the blanks before it go.
        {"Salix alba" + std::string(19, ' ') + "×", "", false, "",
         "Salix alba" + std::string(19, ' ') + "×"},
        {"Taraxacum" + std::string(16, ' ') + "sect.", "", false, "",
         "Taraxacum" + std::string(16, ' ') + "sect."},
        {"", "", true, "", ""},
    };
    for (const Case& c : cases) {
        const TFlower f = ReadOne(MakeLine({.name = "A", .sci = c.sci, .alt = c.alt}));
        EXPECT_EQ(f.HasSciName, c.has) << c.sci;
        EXPECT_EQ(f.SciName, c.name) << c.sci;
        EXPECT_EQ(f.WrittenSciName, c.written) << c.sci;
    }
}

TEST(ReadRecord, WrittenScientificNameIsTheTrimmedFieldAlone) {
    // Trimmed like every field (a tab before it, a no-break space after it), taken from columns
    // 76-105 only: the alternative names from column 106 on are not part of it.
    const std::string sci = "\tNarcissus × hybridus\u00A0";
    const TFlower f =
        ReadOne(MakeLine({{1, "Garten-Narzisse"}, {61, "G"}, {76, sci}, {106, " Osterglocke"}}));
    EXPECT_EQ(f.WrittenSciName, "Narcissus × hybridus");
    EXPECT_FALSE(f.HasSciName);
    EXPECT_THAT(f.AltNames, ElementsAre("Osterglocke"));
    // The worked examples: the section as written, the plain species as SciName too.
    EXPECT_EQ(ReadOne(kLoewenzahn).WrittenSciName, "Taraxacum sect. Ruderalia");
    EXPECT_EQ(ReadOne(kKamille).WrittenSciName, "Matricaria chamomilla");
    EXPECT_EQ(ReadOne("Wiesen-Salbei").WrittenSciName, "");
}

TEST(ReadRecord, ColourLetters) {
    struct Case {
        std::string field;
        bool known;
        Colors colors;
    };
    const std::vector<Case> cases = {
        {"W", true, {true, false, false, false, false, false}},
        {"w", true, {true, false, false, false, false, false}},
        {"Gg", true, {false, true, false, false, false, false}},
        {"B", true, {false, false, true, false, false, false}},
        {"V", true, {false, false, false, true, false, false}},
        {"b", true, {false, false, true, true, false, false}},
        {"v", true, {false, false, true, true, false, false}},
        {"R", true, {false, false, false, false, true, false}},
        {"r", true, {false, false, false, false, true, false}},
        {"P", true, {false, false, false, false, true, false}},
        {"O", true, {false, false, false, false, false, true}},
        {"op1Ä", true, {}},
        {"    ", true, {}},
        {"RGWV", true, {true, true, false, true, true, false}},
        {"W-", true, {true, false, false, false, false, false}},
        {"-WGB", false, {}},
        {"-", false, {}},
    };
    for (const Case& c : cases) {
        const TFlower f = ReadOne(MakeLine({{1, "A"}, {61, c.field}, {66, "0405"}}));
        EXPECT_EQ(f.ColorsKnown, c.known) << "\"" << c.field << "\"";
        EXPECT_EQ(f.Colors, c.colors) << "\"" << c.field << "\"";
    }
}

TEST(ReadRecord, ColourFieldCutShortReadsAsBlanks) {
    const TFlower endsBefore61 = ReadOne(MakeLine({{1, "A"}, {31, "123"}}));
    EXPECT_TRUE(endsBefore61.ColorsKnown);
    EXPECT_EQ(endsBefore61.Colors, (Colors{}));
    const TFlower endsAt62 = ReadOne(MakeLine({{1, "A"}, {61, "Wb"}}));
    EXPECT_EQ(endsAt62.Colors, (Colors{true, false, true, true, false, false}));
}

TEST(ReadRecord, BloomingPeriodsMonthsAndSeasons) {
    using Periods = std::vector<std::array<int, 2>>;
    struct Case {
        std::string first, second;
        bool known;
        Seasons seasons;
        Periods periods; // kept as the file gives them, in file order
    };
    const std::vector<Case> cases = {
        {"0509", "", true, {true, true, true, false}, {{5, 9}}},
        {"0112", "", true, {true, true, true, true}, {{1, 12}}},
        {"1012", "", true, {false, false, true, false}, {{10, 12}}},
        {"1202", "", true, {false, false, false, true}, {{12, 2}}},
        {"1103", "", true, {}, {{11, 3}}},
        {"0305", "0910", true, {true, false, true, false}, {{3, 5}, {9, 10}}},
        {"", "0606", true, {false, true, false, false}, {{6, 6}}},
        {"1212", "0103", true, {true, false, false, true}, {{12, 12}, {1, 3}}},
        {" 5 9", "", true, {true, true, true, false}, {{5, 9}}},
        {"0015", "", true, {true, true, true, true}, {{0, 15}}},
        {"", "", false, {}, {}},
    };
    for (const Case& c : cases) {
        const TFlower f =
            ReadOne(MakeLine({.name = "A", .period1 = c.first, .period2 = c.second, .sci = "S"}));
        EXPECT_EQ(f.SeasonKnown, c.known) << c.first << "/" << c.second;
        EXPECT_EQ(f.Seasons, c.seasons) << c.first << "/" << c.second;
        EXPECT_EQ(f.Periods, c.periods) << c.first << "/" << c.second;
    }
    // A record read again into the same object starts its periods afresh.
    TFlower reused;
    ParseRecord(DecodeUtf8(MakeLine({.name = "A", .period1 = "0305", .period2 = "0910"})), reused);
    ParseRecord(DecodeUtf8(MakeLine({.name = "B", .period1 = "0607"})), reused);
    EXPECT_EQ(reused.Periods, (Periods{{6, 7}}));
}

TEST(ReadRecord, PeriodsForToolsFollowTheSameRule) {
    // The periods and seasons the checking tools are given are those the reading applies.
    const std::string line =
        MakeLine({.name = "A", .period1 = " 5 9", .period2 = "1103", .sci = "S"});
    const std::u32string decoded = DecodeUtf8(line);
    const std::vector<BloomPeriod> periods = ReadPeriods(decoded);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].column, columns::kPeriod1);
    EXPECT_EQ(periods[0].text, U" 5 9");
    EXPECT_EQ(std::pair(periods[0].start, periods[0].end), std::pair(5, 9));
    EXPECT_EQ(periods[1].column, columns::kPeriod2);
    EXPECT_EQ(std::pair(periods[1].start, periods[1].end), std::pair(11, 3));
    EXPECT_EQ(SeasonsOfPeriod(5, 9), (Seasons{true, true, true, false}));
    EXPECT_EQ(SeasonsOfPeriod(11, 3), Seasons{});
    EXPECT_EQ(SeasonsOfPeriod(12, 2), (Seasons{false, false, false, true}));
    EXPECT_EQ(ReadOne(line).Seasons, (Seasons{true, true, true, false}));
    EXPECT_EQ(ReadOne(line).Periods, (std::vector<std::array<int, 2>>{{5, 9}, {11, 3}}));

    EXPECT_TRUE(ReadPeriods(DecodeUtf8(MakeLine({.name = "A", .sci = "S"}))).empty());
    try {
        ReadPeriods(DecodeUtf8(MakeLine({.name = "A", .period1 = "0405", .period2 = "--09"})));
        FAIL() << "no error";
    } catch (const RecordError& e) {
        EXPECT_EQ(e.column, 71);
        EXPECT_STREQ(e.what(), "Monat „--“ ist keine Zahl.");
    }
}

TEST(ReadRecord, AlternativeNames) {
    struct Case {
        std::string field;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"-", {}},
        {"A, -, B", {"A", "B"}},
        {"-A, B", {"B"}},
        {"A,B", {"A,B"}},
        {"A,  B", {"A", " B"}},
        {"A, , B", {"A", "", "B"}},
        {"A, B, ", {"A", "B,"}},
        {"Maßliebchen, Tausendschön", {"Maßliebchen", "Tausendschön"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadOne(MakeLine({.name = "A", .sci = "S", .alt = c.field})).AltNames, c.names)
            << "\"" << c.field << "\"";
}

TEST(ReadRecord, LineOfExactly106CodePointsHasNoAlternativeNames) {
    const std::string line = MakeLine({{1, "A"}, {76, "S"}, {106, "X"}});
    ASSERT_EQ(DecodeUtf8Size(line), 106u);
    EXPECT_TRUE(ReadOne(line).AltNames.empty());
    EXPECT_THAT(ReadOne(line + "Y").AltNames, ElementsAre("XY"));
}

TEST(ReadRecord, LineEndingEarlyGivesEmptyFields) {
    const TFlower f = ReadOne("Wiesen-Salbei");
    EXPECT_EQ(f.Name, "Wiesen-Salbei");
    EXPECT_EQ(f.SimpleName, "Wiesen-Salbei");
    EXPECT_EQ(f.InList, (std::array<bool, 3>{}));
    EXPECT_FALSE(f.SeasonKnown);
    EXPECT_TRUE(f.HasSciName);
    EXPECT_EQ(f.SciName, "");
    EXPECT_TRUE(f.AltNames.empty());
}

TEST(ReadErrors, MissingFileNamesTheFile) {
    TempDir dir;
    TFlowers flowers(3);
    const std::string path = (dir.path() / "Blumen.txt").string();
    try {
        ReadFlowersFrom(path, flowers);
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_EQ(e.line(), 0);
        EXPECT_THAT(e.what(), HasSubstr(path));
        EXPECT_THAT(e.what(), HasSubstr("nicht gefunden"));
    }
    EXPECT_TRUE(flowers.empty());
}

TEST(ReadErrors, DirectoryInsteadOfFile) {
    TempDir dir;
    TFlowers flowers;
    EXPECT_THROW(ReadFlowersFrom(dir.path().string(), flowers), CatalogueError);
    EXPECT_TRUE(flowers.empty());
}

// Only a regular file is read. Whatever else stands at the path is refused at once with the
// German reason; a pipe without a writer does not make the reading wait.
TEST(ReadErrors, WhatStandsAtThePathInsteadOfAFile) {
    namespace fs = std::filesystem;
    std::vector<SpecialFile> cases = NotRegularFiles();
    cases.push_back({"link loop",
                     [](const fs::path& f) {
                         fs::create_symlink(f.parent_path() / "b", f);
                         fs::create_symlink(f, f.parent_path() / "b");
                     },
                     "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife."});
    cases.push_back(SparseFileOf4GiB(
        "Die Datei ist mit 4096 MB zu groß; ein Blumenkatalog hat höchstens 16 MB."));
    for (const SpecialFile& c : cases) {
        TempDir dir;
        const fs::path file = dir.path() / "Blumen.txt";
        c.make(file);
        TFlowers flowers(2);
        try {
            ReadFlowersFrom(file.string(), flowers);
            ADD_FAILURE() << "no error for the " << c.what;
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.file(), file.string()) << c.what;
            EXPECT_EQ(e.line(), 0) << c.what;
            EXPECT_EQ(e.reason(), c.reason) << c.what;
        }
        EXPECT_TRUE(flowers.empty()) << c.what;
    }

    // A file where the path expects a folder.
    TempDir dir;
    const std::string notAFolder = dir.Write("pics", "");
    TFlowers flowers;
    try {
        ReadFlowersFrom(notAFolder + "/Blumen.txt", flowers);
        ADD_FAILURE() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.reason(), "Ein Teil des Pfades ist kein Verzeichnis.");
    }
}

// A line of more than kMaxLineChars characters is a faulty line, counted in characters however
// many bytes they take; an endless line is refused without being held whole.
TEST(ReadErrors, LineLongerThanTheLimit) {
    const std::string tooLong = "Zeile 2 ist länger als 4096 Zeichen.";
    const auto padded = [](const std::string& fill, int count) {
        std::string line = kKamille;
        for (int i = 0; i < count; ++i)
            line += fill;
        return line;
    };
    const int room = kMaxLineChars - static_cast<int>(DecodeUtf8(kKamille).size());
    struct Case {
        std::string line;
        bool refused;
    };
    const std::vector<Case> cases = {
        {padded("a", room), false},
        {padded("a", room + 1), true},
        {padded("ä", room), false}, // 2 bytes each
        {padded("ä", room + 1), true},
        {padded("\xF0\x9F\x8C\xBC", room), false}, // 4 bytes each
        {padded("\xF0\x9F\x8C\xBC", room + 1), true},
        {padded("\xFF", room + 1), true}, // each bad byte one replacement character
        {padded("a", 4'000'000), true},
    };
    for (const Case& c : cases) {
        const std::string text = kLoewenzahn + "\n" + c.line + "\n" + kLoewenzahn + "\n";
        const Reading stopped = Capture([&](TFlowers& f, std::vector<RecordLine>& l) {
            ReadFlowersFromBytes(text, "Blumen.txt", f, &l);
        });
        EXPECT_EQ(stopped.error, c.refused ? "2:0 " + tooLong : "") << c.line.size();
        EXPECT_EQ(stopped.flowers.size(), c.refused ? 1u : 3u) << c.line.size();

        // The collecting reading notes the line and goes on with the next.
        TFlowers flowers;
        std::vector<RecordLine> lines;
        std::vector<LineFault> faults;
        CollectFlowersFromBytes(text, flowers, lines, faults);
        const std::vector<LineFault> expected =
            c.refused ? std::vector<LineFault>{{2, 0, tooLong}} : std::vector<LineFault>{};
        EXPECT_EQ(faults, expected) << c.line.size();
        EXPECT_EQ(flowers.size(), c.refused ? 2u : 3u) << c.line.size();
    }
}

// A catalogue may have kMaxCatalogueBytes bytes, not one more, read from memory or from a file.
TEST(ReadErrors, CatalogueLargerThanTheLimit) {
    const std::string line = kKamille + "\n";
    std::string full;
    while (full.size() + line.size() <= static_cast<size_t>(kMaxCatalogueBytes))
        full += line;
    const size_t records = full.size() / line.size();
    // Blanks up to the limit: a last line that makes no record.
    full.append(kMaxCatalogueBytes - full.size(), ' ');
    struct Case {
        const char* name;
        long long size;
        bool refused;
    };
    const Case cases[] = {
        {"one byte below the limit", kMaxCatalogueBytes - 1, false},
        {"exactly the limit", kMaxCatalogueBytes, false},
        {"one byte above the limit", kMaxCatalogueBytes + 1, true},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string text = full;
        text.resize(static_cast<size_t>(c.size), ' ');
        ASSERT_EQ(text.size(), static_cast<size_t>(c.size));
        for (bool fromFile : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromFile ? ", from a file" : ", from memory"));
            TFlowers flowers;
            try {
                if (fromFile)
                    ReadFlowersFrom(dir.Write("Blumen.txt", text), flowers);
                else
                    ReadFlowersFromBytes(text, "Blumen.txt", flowers);
                EXPECT_FALSE(c.refused) << "no error";
                EXPECT_EQ(flowers.size(), records);
            } catch (const CatalogueError& e) {
                EXPECT_TRUE(c.refused) << e.what();
                EXPECT_EQ(e.line(), 0);
                EXPECT_EQ(e.reason(), "Die Datei ist mit 17 MB zu groß; ein Blumenkatalog hat "
                                      "höchstens 16 MB.");
                EXPECT_TRUE(flowers.empty());
            }
        }
    }
}

TEST(ReadErrors, MonthNotANumberStopsAtOnce) {
    const std::string bad = MakeLine({.name = "Kaputt",
                                      .lists = "1",
                                      .simple = "K",
                                      .colors = "R",
                                      .period1 = "0406",
                                      .period2 = "--09",
                                      .sci = "Bad sci"});
    TempDir dir;
    const std::string path =
        dir.Write("Blumen.txt", kKamille + "\r\n\r\n" + bad + "\r\n" + kLoewenzahn);
    TFlowers flowers;
    try {
        ReadFlowersFrom(path, flowers);
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_EQ(e.column(), 71);
        EXPECT_EQ(std::string(e.what()), path + ", Zeile 3, Spalte 71: Monat „--“ ist keine Zahl.");
    }
    // The record before stays; the failing one keeps what the steps before the fault set,
    // including the seasons of its first period; nothing after it is read.
    ASSERT_EQ(flowers.size(), 2u);
    EXPECT_EQ(flowers[0], ReadOne(kKamille));
    const TFlower& f = flowers[1];
    EXPECT_EQ(f.Name, "Kaputt");
    EXPECT_EQ(f.SimpleName, "K");
    EXPECT_EQ(f.SciName, "Bad sci");
    EXPECT_TRUE(f.InList[0]);
    EXPECT_TRUE(f.Colors[Red]);
    EXPECT_TRUE(f.SeasonKnown);
    EXPECT_EQ(f.Seasons, (Seasons{true, true, false, false}));
    EXPECT_EQ(f.Periods, (std::vector<std::array<int, 2>>{{4, 6}}));
    EXPECT_TRUE(f.AltNames.empty());
}

TEST(ReadErrors, PeriodCutShortByTheEndOfTheLine) {
    struct Case {
        std::string line;
        int column;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {MakeLine({{1, "A"}, {66, "05"}}), 68, "Monatsangabe fehlt, die Zeile endet vorher."},
        {MakeLine({{1, "A"}, {66, "0"}}), 68, "Monatsangabe fehlt, die Zeile endet vorher."},
        {MakeLine({{1, "A"}, {66, "0x09"}}), 66, "Monat „0x“ ist keine Zahl."},
        // Control characters are shown visibly: a NUL would end the message.
        {MakeLine({{1, "A"}, {66, "05\t9"}}), 68, "Monat „␉9“ ist keine Zahl."},
        {MakeLine({{1, "A"}, {66, "5 09"}}), 66, "Monat „5 “ ist keine Zahl."},
        // A line written with a leading blank: the column is counted as the file shows it.
        {" " + MakeLine({{1, "A"}, {66, "ab12"}}), 67, "Monat „ab“ ist keine Zahl."},
    };
    for (const Case& c : cases) {
        TempDir dir;
        TFlowers flowers;
        try {
            ReadFlowersFrom(dir.Write("Blumen.txt", c.line), flowers);
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.line(), 1) << c.line;
            EXPECT_EQ(e.column(), c.column) << c.line;
            EXPECT_EQ(e.reason(), c.reason) << c.line;
        }
        EXPECT_EQ(flowers.size(), 1u);
    }
}

TEST(ReadFlowers, ReadsBlumenTxtFromTheWorkingDirectory) {
    TempDir dir;
    dir.Write("Blumen.txt", kKamille + "\n" + kLoewenzahn + "\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    TFlowers flowers;
    ReadFlowers(flowers);
    EXPECT_EQ(flowers.size(), 2u);
    std::filesystem::remove(dir.path() / "Blumen.txt");
    try {
        ReadFlowers(flowers);
        ADD_FAILURE() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.file(), "Blumen.txt");
        EXPECT_THAT(e.what(), HasSubstr("Blumen.txt: Die Datei wurde nicht gefunden."));
    }
    EXPECT_TRUE(flowers.empty());
    std::filesystem::current_path(previous);
}

TEST(IsBlank, OnlyBlanksCount) {
    EXPECT_TRUE(IsBlank(std::string_view("")));
    EXPECT_TRUE(IsBlank(std::string_view("    ")));
    EXPECT_FALSE(IsBlank(std::string_view(" \t ")));
    EXPECT_FALSE(IsBlank(std::string_view("\xC2\xA0")));
    EXPECT_FALSE(IsBlank(std::string_view("  x")));
    EXPECT_TRUE(IsBlank(std::u32string_view(U"  ")));
    EXPECT_FALSE(IsBlank(std::u32string_view(U" \u00A0")));
}

TEST(ReadBytes, SameAsReadingTheFile) {
    // Files are read in blocks of 64 KiB: lines and CR LF pairs that straddle a block end, and a
    // line longer than a block, read as in one piece.
    const size_t block = 65536;
    const std::string a = MakeLine({{1, "A"}, {31, "1"}, {61, "W"}, {66, "0405"}});
    auto padTo = [](std::string text, size_t size) {
        text.resize(size, ' ');
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"worked examples", kKamille + "\r\n\r\n" + kLoewenzahn},
        {"CR LF split by the block end", padTo(a, block - 1) + "\r\n" + a + "\n"},
        {"CR alone at the block end", padTo(a, block - 1) + "\r" + a},
        {"0x1A at the block start", padTo(a, block) + "\x1A" + a},
        {"line longer than two blocks", a + std::string(2 * block + 17, 'x') + ", Y\n" + a},
        {"bad month after a block", padTo(a, block + 5) + "\n" + MakeLine({{1, "B"}, {66, "ab"}})},
        {"empty", ""},
        {"only line ends", "\r\n\n\r\r"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.Write("Blumen.txt", c.text);
        const Reading fromFile =
            Capture([&](TFlowers& f, std::vector<RecordLine>& l) { ReadFlowersFrom(path, f, &l); });
        const Reading fromBytes = Capture([&](TFlowers& f, std::vector<RecordLine>& l) {
            ReadFlowersFromBytes(c.text, path, f, &l);
        });
        EXPECT_EQ(fromBytes, fromFile) << c.what;
        EXPECT_EQ(fromFile.flowers.size(), fromFile.lineNumbers.size()) << c.what;
    }
}

TEST(ReadBytes, ErrorsNameTheGivenNameAndKeepNulBytes) {
    // The bytes may hold NUL anywhere; a NUL is an ordinary character of a line.
    const std::string withNul = MakeLine({{1, std::string("Klatsch\0mohn", 12)}, {31, "1"}}) +
                                "\n" + MakeLine({{1, "B"}, {66, std::string("0\0", 2) + "05"}});
    TFlowers flowers;
    try {
        ReadFlowersFromBytes(withNul, "Speicher", flowers);
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.file(), "Speicher");
        EXPECT_EQ(std::string(e.what()),
                  "Speicher, Zeile 2, Spalte 66: Monat „0␀“ ist keine Zahl.");
    }
    ASSERT_EQ(flowers.size(), 2u);
    EXPECT_EQ(flowers[0].Name, std::string("Klatsch\0mohn", 12));
    EXPECT_TRUE(flowers[0].InList[0]);
}

TEST(CollectFaults, EveryFaultyLineNotedTheOthersRead) {
    const std::string bad1 = MakeLine({{1, "Kaputt 1"}, {31, "1"}, {66, "--09"}});
    const std::string bad2 = "  " + MakeLine({{1, "Kaputt 2"}, {66, "0405"}, {71, "05x"}});
    const std::string bad3 = MakeLine({{1, "Kaputt 3"}, {66, "05"}});
    const std::string text =
        kKamille + "\n" + bad1 + "\r\n\n" + bad2 + "\r" + kLoewenzahn + "\n" + bad3;
    TFlowers flowers;
    std::vector<RecordLine> lines;
    std::vector<LineFault> faults;
    CollectFlowersFromBytes(text, flowers, lines, faults);
    EXPECT_EQ(faults, (std::vector<LineFault>{
                          {2, 66, "Monat „--“ ist keine Zahl."},
                          {4, 75, "Monat „x“ ist keine Zahl."},
                          {6, 68, "Monatsangabe fehlt, die Zeile endet vorher."},
                      }));
    ASSERT_EQ(flowers.size(), 2u);
    EXPECT_EQ(flowers[0], ReadOne(kKamille));
    EXPECT_EQ(flowers[1], ReadOne(kLoewenzahn));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line, 1);
    EXPECT_EQ(lines[1].line, 5);
    EXPECT_EQ(lines[1].text, kLoewenzahn);

    // The reading of the program still stops at the first of them.
    TFlowers stopped;
    EXPECT_THROW(ReadFlowersFromBytes(text, "Blumen.txt", stopped), CatalogueError);
    EXPECT_EQ(stopped.size(), 2u);

    // From the file, the same; a file that cannot be opened is still an error.
    TempDir dir;
    TFlowers fromFile;
    std::vector<RecordLine> fileLines;
    std::vector<LineFault> fileFaults;
    CollectFlowersFrom(dir.Write("Blumen.txt", text), fromFile, fileLines, fileFaults);
    EXPECT_EQ(fromFile, flowers);
    EXPECT_EQ(fileFaults, faults);
    EXPECT_THROW(
        CollectFlowersFrom((dir.path() / "fehlt.txt").string(), fromFile, fileLines, fileFaults),
        CatalogueError);
}

TEST(ReadErrors, PathWithNulOpensNothing) {
    // "Blumen.txt\0x" must not open "Blumen.txt".
    TempDir dir;
    const std::string path = dir.Write("Blumen.txt", kKamille);
    TFlowers flowers;
    try {
        ReadFlowersFrom(path + std::string("\0x", 2), flowers);
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.file(), path + "␀x");
        EXPECT_EQ(e.reason(), "Die Datei wurde nicht gefunden.");
    }
    EXPECT_TRUE(flowers.empty());
}
