// Reading the facts file beside the catalogue, and the display lines made from a flower's facts.
#include "catalogue/facts.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const std::string kHeader = "name\tfamily\tfamily_source\torigin\torigin_note\torigin_source\t"
                            "poisonous\tpoison_note\tpoison_source\tprotected\tprotection_note\t"
                            "protection_source\thabitat\thabitat_source\tpicture\tpicture_note\n";

const std::string kSeidelbast =
    "Gewöhnlicher Seidelbast\tSeidelbastgewächse (Thymelaeaceae)\tvetpharm.uzh.ch\tnative\t\t"
    "naturadb.de\tyes\talle Teile, besonders die Beeren\tvetpharm.uzh.ch; uni-giessen\tyes\t\t"
    "biebelried.de\tLaubwälder auf Kalk\tberge-gipfel.de\tplate\t\n";

TFlowerFactsList ReadText(const std::string& text) {
    TFlowerFactsList facts;
    ReadFactsFromBytes(text, "Blumenfakten.tsv", facts);
    return facts;
}

// "line:column reason" of the error a text gives, or "" when it reads.
std::string ErrorOf(const std::string& text) {
    try {
        ReadText(text);
    } catch (const FactsError& e) {
        return std::to_string(e.line()) + ":" + std::to_string(e.column()) + " " + e.reason();
    }
    return {};
}

} // namespace

TEST(FactsReader, ReadsEveryColumn) {
    const TFlowerFactsList facts = ReadText(kHeader + kSeidelbast);
    ASSERT_EQ(facts.size(), 1u);
    const TFlowerFacts& f = facts[0];
    EXPECT_EQ(f.Name, "Gewöhnlicher Seidelbast");
    EXPECT_EQ(f.Family, "Seidelbastgewächse (Thymelaeaceae)");
    EXPECT_EQ(f.FamilySource, "vetpharm.uzh.ch");
    EXPECT_EQ(f.Origin, FactOrigin::Native);
    EXPECT_EQ(f.OriginNote, "");
    EXPECT_EQ(f.OriginSource, "naturadb.de");
    EXPECT_EQ(f.Poisonous, FactPoison::Yes);
    EXPECT_EQ(f.PoisonNote, "alle Teile, besonders die Beeren");
    EXPECT_EQ(f.PoisonSource, "vetpharm.uzh.ch; uni-giessen");
    EXPECT_EQ(f.Protected, FactProtection::Yes);
    EXPECT_EQ(f.ProtectionSource, "biebelried.de");
    EXPECT_EQ(f.Habitat, "Laubwälder auf Kalk");
    EXPECT_EQ(f.HabitatSource, "berge-gipfel.de");
    EXPECT_EQ(f.Picture, FactPicture::Plate);
    EXPECT_EQ(f.PictureNote, "");
}

TEST(FactsReader, EveryCodedValue) {
    struct Case {
        std::string origin, poisonous, protected_, picture;
        FactOrigin o;
        FactPoison p;
        FactProtection s;
        FactPicture k;
    };
    const std::vector<Case> cases = {
        {"native", "no", "no", "photo", FactOrigin::Native, FactPoison::No, FactProtection::No,
         FactPicture::Photo},
        {"garden", "slightly", "yes", "plate", FactOrigin::Garden, FactPoison::Slightly,
         FactProtection::Yes, FactPicture::Plate},
        {"naturalised", "yes", "", "clipart", FactOrigin::Naturalised, FactPoison::Yes,
         FactProtection::Unknown, FactPicture::ClipArt},
        {"", "", "", "", FactOrigin::Unknown, FactPoison::Unknown, FactProtection::Unknown,
         FactPicture::Unknown},
    };
    for (const Case& c : cases) {
        const TFlowerFactsList facts =
            ReadText("name\torigin\tpoisonous\tprotected\tpicture\nRose\t" + c.origin + "\t" +
                     c.poisonous + "\t" + c.protected_ + "\t" + c.picture + "\n");
        ASSERT_EQ(facts.size(), 1u);
        EXPECT_EQ(facts[0].Origin, c.o) << c.origin;
        EXPECT_EQ(facts[0].Poisonous, c.p) << c.poisonous;
        EXPECT_EQ(facts[0].Protected, c.s) << c.protected_;
        EXPECT_EQ(facts[0].Picture, c.k) << c.picture;
    }
}

// The header names the columns: their order is free, an unknown column is passed over, a known
// one that is missing stays empty.
TEST(FactsReader, ColumnsAreFoundByTheirName) {
    const TFlowerFactsList facts =
        ReadText("habitat\tlater_column\tname\nWiesen\tx\tGänseblümchen\nGärten\ty\tTulpe\n");
    ASSERT_EQ(facts.size(), 2u);
    EXPECT_EQ(facts[0].Name, "Gänseblümchen");
    EXPECT_EQ(facts[0].Habitat, "Wiesen");
    EXPECT_EQ(facts[0].Family, "");
    EXPECT_EQ(facts[0].Origin, FactOrigin::Unknown);
    EXPECT_EQ(facts[1].Name, "Tulpe");
    EXPECT_EQ(facts[1].Habitat, "Gärten");
}

TEST(FactsReader, LineEndsByteOrderMarkAndEmptyLines) {
    EXPECT_EQ(ReadText("\xEF\xBB\xBFname\r\n\r\nRose\r\n\nTulpe").size(), 2u);
    EXPECT_EQ(ReadText("").size(), 0u);
    EXPECT_EQ(ReadText("name\n").size(), 0u);
}

// Blanks belong to the text: a field is taken as it stands.
TEST(FactsReader, FieldsAreNotTrimmed) {
    const TFlowerFactsList facts = ReadText("name\thabitat\nRose\t Gärten \n");
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts[0].Habitat, " Gärten ");
}

TEST(FactsReader, ErrorsNameLineAndColumn) {
    EXPECT_EQ(ErrorOf("family\nRosengewächse\n"), "1:0 Die Kopfzeile hat keine Spalte „name“.");
    EXPECT_EQ(ErrorOf("name\tfamily\tname\n"),
              "1:13 Die Kopfzeile nennt die Spalte „name“ zweimal.");
    EXPECT_EQ(ErrorOf("name\t\tfamily\n"), "1:6 Die Kopfzeile hat eine Spalte ohne Namen.");
    EXPECT_EQ(ErrorOf("name\tfamily\nRose\n"), "2:0 Die Zeile hat 1 Felder, die Kopfzeile 2.");
    EXPECT_EQ(ErrorOf("name\tfamily\nRose\tx\ty\n"),
              "2:8 Die Zeile hat 3 Felder, die Kopfzeile 2.");
    EXPECT_EQ(ErrorOf("name\tfamily\n\tRosengewächse\n"), "2:1 Der Name der Blume fehlt.");
    EXPECT_EQ(ErrorOf("name\nRose\nTulpe\nRose\n"),
              "4:1 Die Blume „Rose“ steht zweimal in der Datei.");
    EXPECT_EQ(ErrorOf("name\torigin\nRöschen\theimisch\n"),
              "2:9 „heimisch“ ist kein Wert der Spalte „origin“ (erlaubt: native, garden, "
              "naturalised oder leer).");
    EXPECT_EQ(ErrorOf("name\tpoisonous\nRose\tYes\n"),
              "2:6 „Yes“ ist kein Wert der Spalte „poisonous“ (erlaubt: no, slightly, yes oder "
              "leer).");
    EXPECT_EQ(ErrorOf("name\tprotected\nRose\tja\n"),
              "2:6 „ja“ ist kein Wert der Spalte „protected“ (erlaubt: no, yes oder leer).");
    EXPECT_EQ(ErrorOf("name\tpicture\nRose\tillustration\n"),
              "2:6 „illustration“ ist kein Wert der Spalte „picture“ (erlaubt: photo, plate, "
              "clipart oder leer).");
    // The column counts characters, not bytes: "ö" is one.
    EXPECT_EQ(ErrorOf("name\thabitat\nRöse\tW\xFFiese\n"),
              "2:7 Ungültiges UTF-8: die Faktendatei ist UTF-8-Text.");
    EXPECT_EQ(ErrorOf("name\thabitat\nRose\tWie\x01se\n"),
              "2:9 Steuerzeichen ␁ im Text; erlaubt ist nur der Tabulator zwischen den Feldern.");
    EXPECT_EQ(ErrorOf("name\nRo\rse\n"),
              "2:3 Steuerzeichen ␍ im Text; erlaubt ist nur der Tabulator zwischen den Feldern.");
    EXPECT_EQ(ErrorOf("name\nRose\xC2\x85\n"),
              "2:5 Steuerzeichen <U+0085> im Text; erlaubt ist nur der Tabulator zwischen den "
              "Feldern.");
}

// A replacement character that stands in the file is text, not a fault.
TEST(FactsReader, ReplacementCharacterInTheFileIsText) {
    const TFlowerFactsList facts = ReadText("name\nRose\xEF\xBF\xBD\n");
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts[0].Name, "Rose\xEF\xBF\xBD");
}

TEST(FactsReader, FactsBeforeTheFaultStay) {
    TFlowerFactsList facts;
    EXPECT_THROW(ReadFactsFromBytes("name\torigin\nRose\tnative\nTulpe\tbad\n", "f", facts),
                 FactsError);
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts[0].Name, "Rose");
}

TEST(FactsReader, LineLimit) {
    const std::string longest(kMaxFactsLineChars, 'x');
    EXPECT_EQ(ReadText("name\n" + longest + "\n").size(), 1u);
    EXPECT_EQ(ErrorOf("name\n" + longest + "x\n"),
              "2:0 Zeile 2 ist länger als " + std::to_string(kMaxFactsLineChars) + " Zeichen.");
    // Counted in characters: as many two-byte characters fit.
    std::string umlauts;
    for (int i = 0; i < kMaxFactsLineChars; ++i)
        umlauts += "ä";
    EXPECT_EQ(ReadText("name\n" + umlauts + "\n").size(), 1u);
    // More bytes than any line of the limit can hold.
    EXPECT_THAT(ErrorOf("name\n" + std::string(4 * kMaxFactsLineChars + 1, 'x')),
                HasSubstr("ist länger als"));
}

TEST(FactsReader, SizeLimitOfBytesInMemory) {
    const std::string huge(static_cast<size_t>(kMaxFactsBytes) + 1, '\n');
    EXPECT_EQ(ErrorOf(huge), "0:0 Die Datei ist mit 5 MB zu groß; eine Faktendatei hat höchstens "
                             "4 MB.");
}

TEST(FactsFile, MissingFileMeansNoFacts) {
    TempDir dir;
    TFlowerFactsList facts(2);
    EXPECT_NO_THROW(ReadFactsFrom((dir.path() / "Blumenfakten.tsv").string(), facts));
    EXPECT_TRUE(facts.empty());
}

TEST(FactsFile, ReadsARegularFile) {
    TempDir dir;
    const std::string path = dir.Write("Blumenfakten.tsv", kHeader + kSeidelbast);
    TFlowerFactsList facts;
    ReadFactsFrom(path, facts);
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts[0].Name, "Gewöhnlicher Seidelbast");
}

TEST(FactsFile, ErrorNamesTheFile) {
    TempDir dir;
    const std::string path = dir.Write("Blumenfakten.tsv", "name\tpicture\nRose\tFoto\n");
    TFlowerFactsList facts;
    try {
        ReadFactsFrom(path, facts);
        FAIL() << "no error";
    } catch (const FactsError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.column(), 6);
        EXPECT_THAT(e.what(), HasSubstr(path + ", Zeile 2, Spalte 6: „Foto“"));
    }
}

// Only a regular file is read; whatever else stands at the path is refused with the German
// reason, and a pipe without a writer does not make the reading wait.
TEST(FactsFile, WhatStandsAtThePathInsteadOfAFile) {
    namespace fs = std::filesystem;
    std::vector<SpecialFile> cases = NotRegularFiles();
    cases.push_back(
        SparseFileOf4GiB("Die Datei ist mit 4096 MB zu groß; eine Faktendatei hat höchstens 4 MB."));
    for (const SpecialFile& c : cases) {
        TempDir dir;
        const fs::path file = dir.path() / "Blumenfakten.tsv";
        c.make(file);
        TFlowerFactsList facts(2);
        try {
            ReadFactsFrom(file.string(), facts);
            ADD_FAILURE() << "no error for the " << c.what;
        } catch (const FactsError& e) {
            EXPECT_EQ(e.file(), file.string()) << c.what;
            EXPECT_EQ(e.line(), 0) << c.what;
            EXPECT_EQ(e.reason(), c.reason) << c.what;
        }
        EXPECT_TRUE(facts.empty()) << c.what;
    }
}

TEST(FactsFile, FileBesideTheCatalogue) {
    EXPECT_EQ(FactsFileBeside("Blumen.txt"), "Blumenfakten.tsv");
    EXPECT_EQ(FactsFileBeside("/usr/share/petalix/Blumen.txt"),
              "/usr/share/petalix/Blumenfakten.tsv");
    EXPECT_EQ(FactsFileBeside("data/Blumen.txt"), "data/Blumenfakten.tsv");
}

TEST(FactsFile, FindByName) {
    const TFlowerFactsList facts = ReadText("name\thabitat\nRose\tGärten\nTulpe\tBeete\n");
    ASSERT_NE(FindFacts(facts, "Tulpe"), nullptr);
    EXPECT_EQ(FindFacts(facts, "Tulpe")->Habitat, "Beete");
    EXPECT_EQ(FindFacts(facts, "tulpe"), nullptr);
    EXPECT_EQ(FindFacts(facts, "Nelke"), nullptr);
}

TEST(FactLines, EveryFactInOrderWithGermanLabels) {
    const TFlowerFacts facts = ReadText(kHeader + kSeidelbast).at(0);
    EXPECT_THAT(
        FactLines(facts),
        ElementsAre(TFactLine{"Familie", "Seidelbastgewächse (Thymelaeaceae)", FactMark::None,
                              "vetpharm.uzh.ch"},
                    TFactLine{"Herkunft", "heimisch", FactMark::None, "naturadb.de"},
                    TFactLine{"Standort", "Laubwälder auf Kalk", FactMark::None, "berge-gipfel.de"},
                    TFactLine{"Giftig", "giftig – alle Teile, besonders die Beeren",
                              FactMark::Poisonous, "vetpharm.uzh.ch; uni-giessen"},
                    TFactLine{"Geschützt", "besonders geschützt (Bundesartenschutzverordnung)",
                              FactMark::Protected, "biebelried.de"},
                    TFactLine{"Bild", "Historische botanische Tafel aus dem 19. Jahrhundert.",
                              FactMark::Picture, ""}));
}

TEST(FactLines, EachValueHasItsWordsAndMark) {
    TFlowerFacts f;
    f.Origin = FactOrigin::Garden;
    f.OriginNote = "aus Mexiko";
    f.Poisonous = FactPoison::Slightly;
    f.Protected = FactProtection::No;
    f.ProtectionNote = "die Gartenform nicht";
    f.Picture = FactPicture::ClipArt;
    EXPECT_THAT(
        FactLines(f),
        ElementsAre(TFactLine{"Herkunft", "Gartenpflanze – aus Mexiko", FactMark::None, ""},
                    TFactLine{"Giftig", "schwach giftig", FactMark::Poisonous, ""},
                    TFactLine{"Geschützt", "nicht besonders geschützt – die Gartenform nicht",
                              FactMark::None, ""},
                    TFactLine{"Bild", "Clipart-Zeichnung, kein Foto.", FactMark::Picture, ""}));
    f = {};
    f.Origin = FactOrigin::Naturalised;
    f.Poisonous = FactPoison::No;
    f.PoisonNote = "die Früchte sind essbar";
    f.Picture = FactPicture::Photo;
    EXPECT_THAT(FactLines(f),
                ElementsAre(TFactLine{"Herkunft", "eingebürgert", FactMark::None, ""},
                            TFactLine{"Giftig", "nicht giftig – die Früchte sind essbar",
                                      FactMark::None, ""}));
}

// The note on a picture replaces the plain label: it says itself that the picture is a plate.
TEST(FactLines, PictureNoteStandsForThePlate) {
    TFlowerFacts f;
    f.Picture = FactPicture::Plate;
    f.PictureNote = "Historische Tafel; die Blüten sind in Wirklichkeit tiefblau.";
    EXPECT_THAT(FactLines(f), ElementsAre(TFactLine{"Bild", f.PictureNote, FactMark::Picture, ""}));
    f.Picture = FactPicture::Photo;
    EXPECT_THAT(FactLines(f), ElementsAre(TFactLine{"Bild", f.PictureNote, FactMark::Picture, ""}));
}

TEST(FactLines, NothingKnownGivesNoLines) {
    EXPECT_TRUE(FactLines(TFlowerFacts{}).empty());
    TFlowerFacts f;
    f.Name = "Rose";
    f.FamilySource = "a source without its fact";
    EXPECT_TRUE(FactLines(f).empty());
}
