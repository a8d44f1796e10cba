// `petalix-katalog erstellen`: a data folder from a table of flowers and a folder of photos. The
// table's forms and faults, the pictures (crop, sizes, names, EXIF orientation), the catalogue as
// the program reads it back, and the all-or-nothing write.
#include "create.h"
#include "field_values.h"
#include "flower_table.h"
#include "folder.h"
#include "photos.h"
#include "table.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "support/jpeg_exif.h"
#include "support/record_line.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>

#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

struct ToolRun {
    int code = -1;
    std::string out, err;
};

ToolRun Katalog(const QStringList& args, const fs::path& workdir) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(workdir.string()));
    process.start(KATALOG_TOOL, args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

QImage Solid(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, format == std::string("jpeg") ? 95 : -1);
    return bytes;
}

// The JPEG with an EXIF segment that gives `orientation` (support/jpeg_exif.h).
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation) {
    return QByteArray::fromStdString(::WithExifOrientation(jpeg.toStdString(), orientation));
}

QColor ColorAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

bool Near(const QColor& a, const QColor& b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string Describe(const QColor& c) {
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
           std::to_string(c.blue());
}

const std::string kHeader =
    "Name;Einfacher Name;Wissenschaftlicher Name;Liste;Farben;Blütezeit;Weitere Namen;Foto;"
    "Bildnachweis";

// One row of a table with kHeader's columns.
struct Row {
    std::string name = "Blume";
    std::string simple, sci, list, colors, bloom, alt;
    std::string photo = "a.jpg";
    std::string credit;
    std::string Text() const {
        return name + ";" + simple + ";" + sci + ";" + list + ";" + colors + ";" + bloom + ";" +
               alt + ";" + photo + ";" + credit;
    }
};

// A temporary folder with a photo folder, a table and room for the target.
class Workspace {
public:
    Workspace() { fs::create_directory(Photos()); }

    fs::path Photos() const { return dir_.path() / "Fotos"; }
    fs::path Target() const { return dir_.path() / "Ziel"; }
    fs::path Table() const { return dir_.path() / "blumen.csv"; }
    const fs::path& Path() const { return dir_.path(); }

    void Photo(const std::string& name, const QByteArray& bytes) const {
        dir_.Write("Fotos/" + name, bytes.toStdString());
    }
    void Photo(const std::string& name, const QImage& image) const {
        const std::string format = name.ends_with(".png") ? "png" : "jpeg";
        Photo(name, Encoded(image, format.c_str()));
    }
    void WriteTable(const std::string& text) const { dir_.Write("blumen.csv", text); }
    void WriteTable(const std::vector<Row>& rows) const {
        std::string text = kHeader + "\n";
        for (const Row& row : rows)
            text += row.Text() + "\n";
        WriteTable(text);
    }

    ToolRun Create(const QStringList& extra = {}) const {
        return Katalog(QStringList{"erstellen", "--daten", PETALIX_DATA_DIR} + extra +
                           QStringList{"blumen.csv", "Fotos", "Ziel"},
                       dir_.path());
    }

    // Everything in the workspace that the test did not put there: the target and any hidden
    // folder beside it.
    std::vector<std::string> Made() const {
        std::vector<std::string> made;
        for (const auto& item : fs::directory_iterator(dir_.path())) {
            const std::string name = item.path().filename().string();
            if (name != "Fotos" && name != "blumen.csv")
                made.push_back(name);
        }
        std::sort(made.begin(), made.end());
        return made;
    }

private:
    TempDir dir_;
};

// Name, size and SHA-256 of every file below `folder`, to see that nothing changed.
std::map<std::string, std::string> Fingerprint(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file())
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        files[fs::relative(item.path(), folder).string()] =
            QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
                .toHex()
                .toStdString();
    }
    return files;
}

TFlowers ReadBuilt(const fs::path& folder) {
    TFlowers flowers;
    ReadFlowersFrom((folder / "Blumen.txt").string(), flowers);
    return flowers;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

QImage Picture(const fs::path& folder, const std::string& name, PicType type,
               bool doubled = false) {
    std::string file = PictureFile(name, type);
    if (doubled)
        file = DoubleSizeFile(file);
    return QImage(Q(folder / file));
}

} // namespace

// ---- The table as spreadsheets save it ----

TEST(ErstellenTable, RecordsQuotesAndLineEnds) {
    // A quoted field holds the separator, doubled quotes and a line break; the line ends are
    // CR LF, LF and a lone CR; the records know the line they begin on.
    const std::string text = "a;\"b;c\";\"sagt \"\"Hallo\"\"\"\r\n"
                             "\"zwei\r\nZeilen\";x\n"
                             "y;;\r"
                             "\"\"";
    const std::vector<TableRecord> records = SplitTable(text, ';');
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_THAT(records[0].fields, ElementsAre("a", "b;c", "sagt \"Hallo\""));
    EXPECT_EQ(records[1].line, 2);
    EXPECT_THAT(records[1].fields, ElementsAre("zwei\nZeilen", "x"));
    EXPECT_EQ(records[2].line, 4);
    EXPECT_THAT(records[2].fields, ElementsAre("y", "", ""));
    EXPECT_EQ(records[3].line, 5);
    EXPECT_THAT(records[3].fields, ElementsAre(""));
    EXPECT_TRUE(IsEmptyRecord(records[3]));

    try {
        SplitTable("Name;Foto\nA;\"offen\n\nweiter", ';');
        ADD_FAILURE() << "an open quote must be a fault";
    } catch (const TableSyntaxError& error) {
        EXPECT_EQ(error.line, 2);
    }
}

TEST(ErstellenTable, SeparatorFromTheHeader) {
    auto known = [](const std::string& cell) { return ColumnOfHeading(cell).has_value(); };
    struct Case {
        std::string text;
        char separator;
    };
    const std::vector<Case> cases = {
        {"Name;Foto;Farben\nA, B;a.jpg;weiß, gelb\n", ';'},
        {"Name,Foto,Farben\n\"A; B\",a.jpg,\"weiß, gelb\"\n", ','},
        {"Name\tFoto\tFarben\nA, B\ta.jpg\tweiß; gelb\n", '\t'},
        // Blank lines before the header, a heading in quotes, other case and blanks.
        {"\n;;\n\"name\" , FOTO ,Bluetezeit\n", ','},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectSeparator(c.text, known), c.separator) << c.text;
}

TEST(ErstellenValues, ColoursAsLettersOrWords) {
    using Colors = std::array<bool, kColorCount>;
    struct Case {
        std::string value;
        std::string letters;
        Colors colors;
    };
    const std::vector<Case> cases = {
        {"", "", {}},
        {"-", "", {}},
        {"W", "W", {true, false, false, false, false, false}},
        {"Wg", "Wg", {true, true, false, false, false, false}},
        {"b", "b", {false, false, true, true, false, false}},
        {"WEISS, Gelb", "WG", {true, true, false, false, false, false}},
        {"weiß/lila", "WV", {true, false, false, true, false, false}},
        {"Rosa und Pink", "P", {false, false, false, false, true, false}},
        {"rot; orange", "RO", {false, false, false, false, true, true}},
        {"blau violett", "BV", {false, false, true, true, false, false}},
        {"W, B, V, R, O", "WbRO", {true, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        const ColorField field = ReadColorField(c.value);
        EXPECT_EQ(field.letters, c.letters) << c.value;
        EXPECT_EQ(field.colors, c.colors) << c.value;
    }
    for (const char* bad : {"grün", "Wo", "p", "W, G, B, R, O"})
        EXPECT_THROW(ReadColorField(bad), ValueFault) << bad;
}

TEST(ErstellenValues, BloomingPeriods) {
    using Periods = std::vector<std::array<int, 2>>;
    struct Case {
        std::string value;
        Periods periods;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"-", {}},
        {"5", {{5, 5}}},
        {"03-05", {{3, 5}}},
        {"3 – 5", {{3, 5}}},
        {"März—Mai", {{3, 5}}},
        {"Jan.-Mär.", {{1, 3}}},
        {"Sept bis Okt", {{9, 10}}},
        {"JUNI BIS AUGUST", {{6, 8}}},
        {"Mai und Juli-August", {{5, 5}, {7, 8}}},
        {"3-5; 9-10", {{3, 5}, {9, 10}}},
        {"12-2", {{12, 12}, {1, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BloomPeriods(c.value), c.periods) << c.value;
    for (const char* bad :
         {"13", "0-4", "-3", "4-", "Frühling", "1-2, 3-4, 5-6", "11-2, 5-6", "+3"})
        EXPECT_THROW(BloomPeriods(bad), ValueFault) << bad;
}

TEST(ErstellenValues, Lists) {
    EXPECT_EQ(ListMarks(""), "123");
    EXPECT_EQ(ListMarks("20"), "123");
    EXPECT_EQ(ListMarks("50"), " 23");
    EXPECT_EQ(ListMarks("Alle"), "  3");
    EXPECT_EQ(ListMarks("90"), std::nullopt);
    EXPECT_EQ(ListMarks("20, 50"), std::nullopt);
}

// ---- Every column form, end to end ----

TEST(Erstellen, EveryColumnFormReadBackByTheProgramsReader) {
    Workspace w;
    for (const char* photo : {"a.jpg", "b.png", "c.JPG", "d.jpeg", "e.jpg", "f.jpg", "g.jpg"})
        w.Photo(photo, Solid({400, 300}, Qt::darkGreen));
    w.Photo("Unterordner/h.jpg", Solid({400, 300}, Qt::darkGreen));
    // Comma-separated, as a spreadsheet saves it: a byte-order mark, CR LF, the columns in another
    // order, fields in quotes where they hold commas or quotes, a credit over two lines, a column
    // the tool does not know.
    const std::string table =
        "\xEF\xBB\xBF"
        "Foto,Name,Farben,Blütezeit,Liste,Einfacher Name,Wissenschaftlicher Name,Weitere Namen,"
        "Bildnachweis,Notizen\r\n"
        "a.jpg,Echte Kamille,Wg,5-9,20,Kamille,Matricaria chamomilla,"
        "\"Feldkamille, Apothekerkamille\",\"Foto: \"\"Anna\"\"\nSchulgarten\",ok\r\n"
        "b.png,Gewöhnlicher Löwenzahn,gelb,\"3-5, 9-10\",50,,Taraxacum sect. Ruderalia,,,\r\n"
        "\r\n"
        "c.JPG,Große Brennnessel,-,Juni bis Oktober,alle,Brennnessel,Urtica dioica,"
        "\"Nessel, , Brennessel\",,\r\n"
        "d.jpeg,Wiesen-Salbei,\"blau, violett\",Mai,,,Salvia pratensis,,,\r\n"
        "e.jpg,Christrose,\"Weiß und Rosa\",11-2,ALLE,,Helleborus niger,Schneerose,,\r\n"
        "f.jpg,Garten-Rose,\"rot; rosa, W\",\"Juni–Juli; September – Oktober\",,,Rosa × "
        "hybrida,,,\r\n"
        "g.jpg,Kornblume,b,,,,,,,\r\n"
        "Unterordner/h.jpg,Sumpfdotterblume,\"weiß, gelb, blau, violett, rot\",märz-mai,,,"
        "Caltha palustris,,,\r\n";
    w.WriteTable(table);
    const ToolRun run = w.Create();
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, HasSubstr("Hinweis: Zeile 1: Die Spalte „Notizen“ ist unbekannt und wird "
                                   "nicht gelesen."));
    EXPECT_THAT(run.out, HasSubstr("erstellt: 8 Blumen"));
    EXPECT_THAT(w.Made(), ElementsAre("Ziel"));

    // The first two rows give the worked example's record lines, column for column.
    const std::string catalogue = ReadText(w.Target() / "Blumen.txt");
    EXPECT_THAT(catalogue, StartsWith(ChamomileLine() + "\n" + DandelionLine() + "\n"));

    const TFlowers flowers = ReadBuilt(w.Target());
    ASSERT_EQ(flowers.size(), 8u);
    auto flower = [&](size_t i) -> const TFlower& { return flowers.at(i); };
    using Colors = std::array<bool, kColorCount>;
    using Seasons = std::array<bool, kSeasonCount>;
    using Periods = std::vector<std::array<int, 2>>;

    EXPECT_EQ(flower(0).Name, "Echte Kamille");
    EXPECT_EQ(flower(0).SimpleName, "Kamille");
    EXPECT_EQ(flower(0).InList, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(flower(0).Colors, (Colors{true, true, false, false, false, false}));
    EXPECT_EQ(flower(0).AltNames, (std::vector<std::string>{"Feldkamille", "Apothekerkamille"}));

    EXPECT_EQ(flower(1).SimpleName, "Gewöhnlicher Löwenzahn");
    EXPECT_EQ(flower(1).InList, (std::array<bool, 3>{false, true, true}));
    EXPECT_FALSE(flower(1).HasSciName);
    EXPECT_EQ(flower(1).Periods, (Periods{{3, 5}, {9, 10}}));

    // "-": colours not stated; empty entries of the further names left out.
    EXPECT_EQ(flower(2).Name, "Große Brennnessel");
    EXPECT_EQ(flower(2).InList, (std::array<bool, 3>{false, false, true}));
    EXPECT_FALSE(flower(2).ColorsKnown);
    EXPECT_EQ(flower(2).Periods, (Periods{{6, 10}}));
    EXPECT_EQ(flower(2).Seasons, (Seasons{false, true, true, false}));
    EXPECT_EQ(flower(2).AltNames, (std::vector<std::string>{"Nessel", "Brennessel"}));

    // No list given: in every list. One month: a period of one month.
    EXPECT_EQ(flower(3).InList, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(flower(3).Colors, (Colors{false, false, true, true, false, false}));
    EXPECT_EQ(flower(3).Periods, (Periods{{5, 5}}));
    EXPECT_TRUE(flower(3).HasSciName);
    EXPECT_EQ(flower(3).SciName, "Salvia pratensis");

    // Over the turn of the year: split at its end, so that the seasons come out right.
    EXPECT_EQ(flower(4).Colors, (Colors{true, false, false, false, true, false}));
    EXPECT_EQ(flower(4).Periods, (Periods{{11, 12}, {1, 2}}));
    EXPECT_EQ(flower(4).Seasons, (Seasons{false, false, true, true}));

    EXPECT_EQ(flower(5).Colors, (Colors{true, false, false, false, true, false}));
    EXPECT_EQ(flower(5).Periods, (Periods{{6, 7}, {9, 10}}));
    EXPECT_FALSE(flower(5).HasSciName) << "a hybrid is not asked";

    // No blooming time and no scientific name: neither is asked in the quiz.
    EXPECT_EQ(flower(6).Colors, (Colors{false, false, true, true, false, false}));
    EXPECT_FALSE(flower(6).SeasonKnown);
    EXPECT_FALSE(flower(6).HasSciName);
    EXPECT_EQ(flower(6).SciName, "");

    // Five colour words take four letters, with blue and violet as one.
    EXPECT_EQ(flower(7).Colors, (Colors{true, true, true, true, true, false}));
    EXPECT_THAT(catalogue, HasSubstr("WGbR"));
    EXPECT_EQ(flower(7).Periods, (Periods{{3, 5}}));

    // The built folder passes the catalogue check apart from the list sizes and kinds that a
    // catalogue of eight flowers cannot fill.
    const ToolRun check = Katalog({"Blumen.txt"}, w.Target());
    EXPECT_THAT(check.out,
                HasSubstr("Fehlende Bilder (im Ordner pics neben dem Katalog):\n  keine"));
    EXPECT_THAT(check.out, HasSubstr("Unvollständige Einträge:\n  keine"));
    EXPECT_THAT(check.out, HasSubstr("Gleiche Namen in einer Namensform:\n  keine"));

    // The credits: each flower's files, its photo and its credit as the table gives it.
    const std::string credits = ReadText(w.Target() / "pics" / "CREDITS");
    EXPECT_THAT(credits, HasSubstr("Echte_Kamille.jpg, Echte_Kamille2.jpg, Echte_Kamille@2x.jpg, "
                                   "Echte_Kamille2@2x.jpg\n"
                                   "  Blume:    Echte Kamille\n"
                                   "  Foto:     a.jpg\n"
                                   "  Nachweis: Foto: \"Anna\"\n"
                                   "            Schulgarten\n"));
    EXPECT_THAT(credits, HasSubstr("  Blume:    Kornblume\n  Foto:     g.jpg\n"
                                   "  Nachweis: (in der Tabelle nicht angegeben)\n"));
    // The title picture's entry comes from the data folder's credits, with the larger pictures
    // taken along.
    EXPECT_THAT(credits, HasSubstr("Blumen.jpg, Blumen2.jpg, Blumen@2x.jpg, Blumen2@2x.jpg, "
                                   "Blumen@3x.jpg, Blumen2@3x.jpg\n"
                                   "  Blume:   Titelbild „Blumen“\n"));
}

TEST(Erstellen, TabSeparatedWithoutOptionalColumns) {
    Workspace w;
    w.Photo("x.png", Solid({300, 300}, Qt::yellow));
    w.WriteTable("Foto\tName\nx.png\tSonnenblume\n");
    const ToolRun run = w.Create();
    ASSERT_EQ(run.code, 0) << run.err;
    const TFlowers flowers = ReadBuilt(w.Target());
    ASSERT_EQ(flowers.size(), 1u);
    EXPECT_EQ(flowers[0].Name, "Sonnenblume");
    EXPECT_EQ(flowers[0].SimpleName, "Sonnenblume");
    EXPECT_FALSE(flowers[0].ColorsKnown);
    EXPECT_FALSE(flowers[0].SeasonKnown);
    EXPECT_FALSE(flowers[0].HasSciName);
    EXPECT_TRUE(flowers[0].AltNames.empty());
    EXPECT_EQ(flowers[0].InList, (std::array<bool, 3>{true, true, true}));
    // Kinds the one flower cannot carry are named, by the quiz's own rule.
    EXPECT_THAT(run.out, HasSubstr("Hinweis: Das Quiz „Blütenfarben (Farbe)“ ist nicht spielbar in "
                                   "„20 Blumen“ (keine geeignete Blume), „50 Blumen“ (keine "
                                   "geeignete Blume) und „Alle Blumen (90)“ (keine geeignete "
                                   "Blume)."));
    EXPECT_THAT(run.out, HasSubstr("Hinweis: Das Quiz „Blumen-Bilder (Auswahl)“ ist nicht spielbar "
                                   "in „20 Blumen“ (1 von 6 nötigen Blumen)"));
    EXPECT_THAT(run.out, Not(HasSubstr("„Blumen-Bilder (Name)“")));
}

// ---- Faulty rows ----

TEST(Erstellen, EachFaultNamedWithLineAndColumnAndNothingWritten) {
    struct Case {
        const char* what;
        std::vector<Row> rows; // line 2 onwards
        std::string expected;  // after "TABLE, "
    };
    const std::string bad = "Zeile 3, Spalte ";
    const std::string colorHelp = "erlaubt sind die Wörter weiß, gelb, blau, violett, rot, rosa "
                                  "und orange oder die Farbbuchstaben des Katalogs W, G, B, V, b, "
                                  "R, P, O.";
    const std::string monthHelp = "erlaubt sind 1 bis 12 und die Monatsnamen Januar bis Dezember.";
    const Row good{.name = "Gute Blume", .colors = "gelb", .bloom = "4-6"};
    const std::vector<Case> cases = {
        {"unknown colour word",
         {good, {.colors = "weiß, grün"}},
         bad + "„Farben“: Die Farbe „grün“ ist unbekannt; " + colorHelp},
        {"lower-case o is no colour letter",
         {good, {.colors = "Wo"}},
         bad + "„Farben“: Die Farbe „Wo“ ist unbekannt; " + colorHelp},
        {"five colour letters",
         {good, {.colors = "weiß, gelb, blau, rot, orange"}},
         bad + "„Farben“: Im Katalog ist Platz für höchstens vier Farbbuchstaben; „weiß, gelb, "
               "blau, rot, orange“ braucht 5 (blau und violett zusammen zählen als einer)."},
        {"month out of range",
         {good, {.bloom = "3-13"}},
         bad + "„Blütezeit“: Einen Monat „13“ gibt es nicht; " + monthHelp},
        {"month zero",
         {good, {.bloom = "0-5"}},
         bad + "„Blütezeit“: Einen Monat „0“ gibt es nicht; " + monthHelp},
        {"no month",
         {good, {.bloom = "Sommer"}},
         bad + "„Blütezeit“: „Sommer“ ist kein Monat; " + monthHelp},
        {"period cut short",
         {good, {.bloom = "3-"}},
         bad + "„Blütezeit“: Im Zeitraum „3-“ fehlt ein Monat; ein Zeitraum ist „3-5“ oder "
               "„März-Mai“."},
        {"three periods",
         {good, {.bloom = "3-4, 6-7, 9-10"}},
         bad + "„Blütezeit“: Im Katalog ist Platz für höchstens zwei Zeiträume (ein Zeitraum über "
               "den Jahreswechsel wie „11-2“ zählt als zwei: 11-12 und 1-2)."},
        {"name too long",
         {good, {.name = "Gewöhnliche Langnamige Blümchen"}},
         bad + "„Name“: „Gewöhnliche Langnamige Blümchen“ ist 31 Zeichen lang; im Katalog ist "
               "Platz für 30."},
        {"simple name too long",
         {good, {.simple = "Sehr langer Kurzname!"}},
         bad + "„Einfacher Name“: „Sehr langer Kurzname!“ ist 21 Zeichen lang; im Katalog ist "
               "Platz für 20."},
        {"scientific name too long",
         {good,
          {.sci = "Florissima longissima nomenata"
                  "x"}},
         bad + "„Wissenschaftlicher Name“: „Florissima longissima nomenatax“ ist 31 Zeichen "
               "lang; im Katalog ist Platz für 30."},
        {"unknown list",
         {good, {.list = "30"}},
         bad + "„Liste“: „30“ ist keine Blumenliste; erlaubt sind 20, 50 und alle."},
        {"missing name",
         {good, {.name = ""}},
         bad + "„Name“: Der Name fehlt; jede Blume braucht einen."},
        {"missing photo name",
         {good, {.photo = ""}},
         bad + "„Foto“: Das Foto fehlt: hier steht der Dateiname eines Fotos im Fotoordner (JPEG "
               "oder PNG)."},
        {"photo not in the folder",
         {good, {.photo = "fehlt.jpg"}},
         bad + "„Foto“: Das Foto „fehlt.jpg“ gibt es im Fotoordner „Fotos“ nicht."},
        {"photo that is no picture",
         {good, {.photo = "text.jpg"}},
         bad + "„Foto“: Das Foto „text.jpg“ lässt sich nicht lesen: Das ist kein JPEG- oder "
               "PNG-Bild."},
        {"broken JPEG",
         {good, {.photo = "kaputt.jpg"}},
         bad + "„Foto“: Das Foto „kaputt.jpg“ lässt sich nicht lesen: "},
        {"picture in another format",
         {good, {.photo = "bild.bmp"}},
         bad + "„Foto“: Das Foto „bild.bmp“ lässt sich nicht lesen: Das ist ein Bild im Format "
               "BMP, kein JPEG- oder PNG-Bild."},
        {"photo is a folder",
         {good, {.photo = "Ordner.jpg"}},
         bad + "„Foto“: Das Foto „Ordner.jpg“ lässt sich nicht lesen: Das ist ein Verzeichnis, "
               "keine Datei."},
        {"duplicate name",
         {good, {.name = "Gute Blume"}},
         bad + "„Name“: Der Name „Gute Blume“ steht schon in Zeile 2."},
        {"same picture file",
         {{.name = "Grosse Blume"}, {.name = "Große Blume"}},
         bad + "„Name“: „Große Blume“ ergibt die Bilddatei ./pics/Grosse_Blume.jpg, die auch "
               "„Grosse Blume“ in Zeile 2 braucht."},
        {"gray picture of another",
         {{.name = "Blume 2"}, {.name = "Blume 22"}},
         bad + "„Name“: „Blume 22“ ergibt die Bilddatei ./pics/Blume_22.jpg, die auch „Blume 2“ "
               "in Zeile 2 braucht."},
        {"title picture's name",
         {good, {.name = "Blumen"}},
         bad + "„Name“: „Blumen“ ergibt die Bilddatei ./pics/Blumen.jpg, die das Titelbild "
               "braucht."},
        {"slash in a name",
         {good, {.name = "Rot/Weiß"}},
         bad + "„Name“: „Rot/Weiß“ enthält „/“. Der Name bildet auch den Dateinamen des Bilds im "
               "Ordner pics/; Schrägstriche, Rückstriche und „..“ sind darin nicht erlaubt."},
        {"backslash in a name", {good, {.name = "a\\b"}}, bad + "„Name“: „a\\b“ enthält „\\“."},
        {"two points in a name",
         {good, {.name = "..Blume"}},
         bad + "„Name“: „..Blume“ enthält „..“."},
        {"tab in a name",
         {good, {.name = "\"Tab\tBlume\""}},
         bad + "„Name“: Der Text „Tab␉Blume“ enthält ein Steuerzeichen"},
        {"no UTF-8",
         {good,
          {.name = "Gr\xF6\xDF"
                   "e Blume"}},
         bad + "„Name“: Das Feld enthält Bytes, die kein UTF-8 sind; bitte die Tabelle als „CSV "
               "UTF-8“"},
        {"same short name",
         {{.name = "Echte Kamille"}, {.name = "Gemeine Kamille"}},
         bad + "„Name“: Mit „Kurze Namen“ hieße die Blume „Kamille“ wie „Echte Kamille“ in Zeile "
               "2; im Quiz wären die beiden nicht zu unterscheiden."},
        {"same simplified name",
         {{.name = "Wiesen-Glockenblume", .simple = "Glockenblume"},
          {.name = "Rundblättrige Glockenblume", .simple = "Glockenblume"}},
         bad + "„Einfacher Name“: Mit „Vereinfachte Namen“ hieße die Blume „Glockenblume“ wie "
               "„Wiesen-Glockenblume“ in Zeile 2"},
        {"further name of two flowers",
         {{.name = "Wiesen-Margerite", .alt = "Margerite"},
          {.name = "Garten-Margerite", .alt = "Strauchmargerite, Margerite"}},
         bad + "„Weitere Namen“: Der weitere Name „Margerite“ gehört schon zu „Wiesen-Margerite“ "
               "in Zeile 2"},
        {"further name with a dash",
         {good, {.alt = "Eins, -Zwei"}},
         bad + "„Weitere Namen“: Der weitere Name „-Zwei“ beginnt mit „-“; das Quiz ließe ihn "
               "weg. Bitte ohne „-“ am Anfang."},
        {"field beyond the header",
         {good, {.credit = "Foto: A;B"}},
         "Zeile 3: Feld 10 „B“ steht unter keiner Spalte der Kopfzeile. Steht ein Trennzeichen "
         "(„;“) in einem Feld, muss das Feld in Anführungszeichen stehen."},
        {"quote never closed",
         {good, {.credit = "\"Foto: A"}},
         "Zeile 3: Das Anführungszeichen am Anfang eines Felds wird bis zum Ende der Tabelle "
         "nicht geschlossen."},
    };
    for (const Case& c : cases) {
        Workspace w;
        for (const char* photo : {"a.jpg"})
            w.Photo(photo, Solid({400, 300}, Qt::red));
        w.Photo("text.jpg", QByteArray("kein Bild"));
        w.Photo("kaputt.jpg", Encoded(Solid({400, 300}, Qt::red), "jpeg").left(200));
        w.Photo("bild.bmp", Encoded(Solid({40, 30}, Qt::red), "bmp"));
        fs::create_directory(w.Photos() / "Ordner.jpg");
        w.WriteTable(c.rows);
        const ToolRun run = w.Create();
        EXPECT_EQ(run.code, 1) << c.what << "\n" << run.err;
        EXPECT_THAT(run.err, HasSubstr("petalix-katalog: blumen.csv, " + c.expected)) << c.what;
        EXPECT_THAT(run.err, HasSubstr("petalix-katalog: 1 Fehler in der Tabelle „blumen.csv“; "
                                       "nichts geschrieben.\n"))
            << c.what << "\n"
            << run.err;
        EXPECT_THAT(run.out, Not(HasSubstr("erstellt"))) << c.what;
        EXPECT_THAT(w.Made(), ElementsAre()) << c.what;
    }
}

TEST(Erstellen, HeaderFaults) {
    struct Case {
        const char* what;
        std::string table;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"no photo column", "Name;Farben\nA;gelb\n",
         "blumen.csv, Zeile 1, Spalte „Foto“: Die Kopfzeile nennt diese Spalte nicht; sie ist "
         "nötig. (Gelesen mit dem Trennzeichen „;“.)"},
        {"neither required column", "Farbe,Liste\ngelb,20\n",
         "blumen.csv, Zeile 1, Spalte „Name“: Die Kopfzeile nennt diese Spalte nicht"},
        {"a column twice", "Name;Foto;name\nA;a.jpg;B\n",
         "blumen.csv, Zeile 1, Spalte „Name“: Die Kopfzeile nennt diese Spalte zweimal."},
        {"empty", "\xEF\xBB\xBF\r\n;;\r\n",
         "blumen.csv: Die Tabelle ist leer; ihre erste Zeile nennt die Spalten, jede weitere "
         "beschreibt eine Blume."},
        {"header only", "\n\nName;Foto\n\n",
         "blumen.csv, Zeile 3: Die Tabelle enthält keine Blume, nur die Kopfzeile."},
    };
    for (const Case& c : cases) {
        Workspace w;
        w.WriteTable(c.table);
        const ToolRun run = w.Create();
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_THAT(run.err, HasSubstr("petalix-katalog: " + c.expected)) << c.what << "\n"
                                                                          << run.err;
        EXPECT_THAT(w.Made(), ElementsAre()) << c.what;
    }
}

TEST(Erstellen, EveryFaultyRowReportedInLineOrder) {
    Workspace w;
    w.Photo("a.jpg", Solid({400, 300}, Qt::red));
    w.WriteTable({{.name = "Eins"},
                  {.name = "Zwei", .colors = "grün", .bloom = "Mai-Juno"},
                  {.name = "Drei"},
                  {.name = "Vier", .photo = "weg.jpg"},
                  {.name = "Eins"}});
    const ToolRun run = w.Create();
    EXPECT_EQ(run.code, 1);
    std::vector<std::string> lines;
    std::istringstream err(run.err);
    for (std::string line; std::getline(err, line);)
        lines.push_back(line.substr(0, line.find(':', line.find(':') + 1)));
    EXPECT_THAT(lines, ElementsAre("petalix-katalog: blumen.csv, Zeile 3, Spalte „Farben“",
                                   "petalix-katalog: blumen.csv, Zeile 3, Spalte „Blütezeit“",
                                   "petalix-katalog: blumen.csv, Zeile 5, Spalte „Foto“",
                                   "petalix-katalog: blumen.csv, Zeile 6, Spalte „Name“",
                                   "petalix-katalog: 4 Fehler in der Tabelle „blumen.csv“; nichts "
                                   "geschrieben."));
    EXPECT_THAT(w.Made(), ElementsAre());
}

// ---- All or nothing ----

TEST(Erstellen, ExistingTargetUntouched) {
    Workspace w;
    w.Photo("a.jpg", Solid({400, 300}, Qt::red));
    w.WriteTable({{.name = "Erste"}});
    ASSERT_EQ(w.Create().code, 0);
    const auto before = Fingerprint(w.Target());
    ASSERT_FALSE(before.empty());

    // Without --ersetzen an existing target is refused before anything is read.
    w.WriteTable({{.name = "Zweite"}});
    ToolRun run = w.Create();
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.err, HasSubstr("petalix-katalog: Den Zielordner „Ziel“ gibt es schon. "
                                   "petalix-katalog überschreibt nichts"));
    EXPECT_EQ(Fingerprint(w.Target()), before);

    // With --ersetzen but a faulty table: the old folder stays as it was.
    w.WriteTable({{.name = "Zweite", .colors = "grün"}});
    run = w.Create({"--ersetzen"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(Fingerprint(w.Target()), before);
    EXPECT_THAT(w.Made(), ElementsAre("Ziel"));

    // A folder that is no data folder is never replaced, nor a file.
    Workspace other;
    other.Photo("a.jpg", Solid({400, 300}, Qt::red));
    other.WriteTable({{.name = "Zweite"}});
    fs::create_directory(other.Target());
    std::ofstream(other.Target() / "Wichtig.txt") << "bleibt";
    run = other.Create({"--ersetzen"});
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.err, HasSubstr("er ist kein Datenordner (ein Ordner mit Blumen.txt); "
                                   "--ersetzen ersetzt nur einen Datenordner."));
    EXPECT_EQ(ReadText(other.Target() / "Wichtig.txt"), "bleibt");
    EXPECT_THAT(other.Made(), ElementsAre("Ziel"));
}

TEST(Erstellen, ReplacingSwapsTheWholeFolder) {
    Workspace w;
    w.Photo("a.jpg", Solid({400, 300}, Qt::red));
    w.WriteTable({{.name = "Erste"}});
    ASSERT_EQ(w.Create().code, 0);
    std::ofstream(w.Target() / "eigene Notiz.txt") << "alt";
    w.WriteTable({{.name = "Zweite"}});
    const ToolRun run = w.Create({"--ersetzen"});
    ASSERT_EQ(run.code, 0) << run.err;
    const TFlowers flowers = ReadBuilt(w.Target());
    ASSERT_EQ(flowers.size(), 1u);
    EXPECT_EQ(flowers[0].Name, "Zweite");
    EXPECT_FALSE(fs::exists(w.Target() / "eigene Notiz.txt"));
    EXPECT_FALSE(fs::exists(w.Target() / "pics" / "Erste.jpg"));
    EXPECT_TRUE(fs::exists(w.Target() / "pics" / "Zweite.jpg"));
    EXPECT_THAT(w.Made(), ElementsAre("Ziel")) << "neither the old folder nor a temporary one";
}

TEST(Erstellen, FolderPutInPlaceOnlyAfterItsCheck) {
    TempDir dir;
    const fs::path target = dir.path() / "Ziel";
    FolderContents contents;
    contents.files = {{"Blumen.txt", "neu\n"}, {"pics/a.jpg", "bild"}};
    auto contentsOfDir = [&] {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(dir.path()))
            names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // A check that refuses: no target, no temporary folder.
    std::string checked;
    EXPECT_THROW(PutFolderInPlace(contents, target.string(), false,
                                  [&](const std::string& folder) {
                                      checked = folder;
                                      EXPECT_EQ(ReadText(fs::path(folder) / "pics" / "a.jpg"),
                                                "bild");
                                      throw CreateError("geprüft und abgelehnt");
                                  }),
                 CreateError);
    EXPECT_THAT(checked, HasSubstr("/.Ziel.neu-"));
    EXPECT_THAT(contentsOfDir(), ElementsAre());

    // A source to copy that cannot be read fails before the check runs.
    contents.copies = {{"help.html", (dir.path() / "fehlt.html").string()}};
    EXPECT_THROW(PutFolderInPlace(contents, target.string(), false,
                                  [](const std::string&) { ADD_FAILURE() << "checked"; }),
                 CreateError);
    EXPECT_THAT(contentsOfDir(), ElementsAre());
    contents.copies.clear();

    // Accepted: in place, the rights of an ordinary folder.
    PutFolderInPlace(contents, target.string() + "/", false, [](const std::string&) {});
    EXPECT_EQ(ReadText(target / "Blumen.txt"), "neu\n");
    EXPECT_THAT(contentsOfDir(), ElementsAre("Ziel"));
    EXPECT_NE(fs::status(target).permissions() & fs::perms::others_read, fs::perms::none);

    // An existing target is never replaced without `replace`, and a refused replacement keeps
    // it.
    contents.files = {{"Blumen.txt", "neuer\n"}};
    EXPECT_THROW(PutFolderInPlace(contents, target.string(), false, [](const std::string&) {}),
                 CreateError);
    EXPECT_THROW(PutFolderInPlace(contents, target.string(), true,
                                  [](const std::string&) { throw CreateError("nein"); }),
                 CreateError);
    EXPECT_EQ(ReadText(target / "Blumen.txt"), "neu\n");
    EXPECT_THAT(contentsOfDir(), ElementsAre("Ziel"));
    PutFolderInPlace(contents, target.string(), true, [](const std::string&) {});
    EXPECT_EQ(ReadText(target / "Blumen.txt"), "neuer\n");
    EXPECT_FALSE(fs::exists(target / "pics"));
    EXPECT_THAT(contentsOfDir(), ElementsAre("Ziel"));
}

// ---- Read back ----

TEST(Erstellen, ReadBackFindsWhatTheLineCannotCarry) {
    // Entries written by CatalogueLine and read by the program's reader agree; entries that the
    // fixed columns cannot carry are caught by the comparison, column by column.
    FlowerTable table =
        ReadFlowerTableText("Name;Foto;Farben;Blütezeit;Weitere Namen;Wissenschaftlicher Name\n"
                            "Echte Kamille;a.jpg;weiß, gelb;5-9;Feldkamille;Matricaria chamomilla\n"
                            "Klatschmohn;b.jpg;rot;5-7;Mohn;Papaver rhoeas\n");
    ASSERT_TRUE(table.faults.empty()) << table.faults[0].Text("t");
    auto readBack = [](const std::vector<FlowerEntry>& entries) {
        std::string text;
        for (const FlowerEntry& e : entries)
            text += CatalogueLine(e) + "\n";
        TFlowers read;
        ReadFlowersFromBytes(text, "Blumen.txt", read);
        return read;
    };
    EXPECT_THAT(ReadBackDifferences(table.entries, readBack(table.entries)), ElementsAre());

    std::vector<FlowerEntry> wrong = table.entries;
    wrong[0].flower.AltNames = {"Feld, Kamille"}; // splits into two names
    wrong[1].colors = "o";                        // a letter that sets no colour
    wrong[1].flower.Periods = {{5, 7}, {8, 8}, {9, 9}};
    EXPECT_THAT(ReadBackDifferences(wrong, readBack(wrong)),
                ElementsAre("Zeile 2 der Tabelle („Echte Kamille“): „Weitere Namen“ liest sich "
                            "aus Blumen.txt anders zurück, als es geschrieben wurde.",
                            "Zeile 3 der Tabelle („Klatschmohn“): „Farben“, „Blütezeit“ liest sich "
                            "aus Blumen.txt anders zurück, als es geschrieben wurde."));
    TFlowers fewer = readBack(table.entries);
    fewer.pop_back();
    EXPECT_THAT(ReadBackDifferences(table.entries, fewer),
                ElementsAre("Der Katalog liest sich mit 1 statt 2 Blumen zurück."));
}

// ---- Pictures ----

TEST(ErstellenPictures, PortraitPhotoTurnedByItsExifOrientation) {
    // Stored 80 × 60, red above blue; orientation 6 turns it a quarter to the right for showing:
    // 60 × 80, blue on the left, red on the right.
    QImage stored(80, 60, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    QPainter(&stored).fillRect(0, 0, 80, 30, Qt::red);
    const QByteArray photo = WithExifOrientation(Encoded(stored, "jpeg"), 6);
    {
        // The fixture itself: read upright it is a portrait picture.
        QBuffer buffer;
        buffer.setData(photo);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        ASSERT_EQ(reader.read().size(), QSize(60, 80));
    }
    Workspace w;
    w.Photo("hoch.jpg", photo);
    w.WriteTable({{.name = "Hochkant", .photo = "hoch.jpg"}});
    const ToolRun run = w.Create();
    ASSERT_EQ(run.code, 0) << run.err;
    const QImage color = Picture(w.Target(), "Hochkant", PicType::Color);
    ASSERT_EQ(color.size(), QSize(200, 150));
    EXPECT_TRUE(Near(ColorAt(color, 20, 75), Qt::blue)) << Describe(ColorAt(color, 20, 75));
    EXPECT_TRUE(Near(ColorAt(color, 180, 75), Qt::red)) << Describe(ColorAt(color, 180, 75));
    EXPECT_TRUE(Near(ColorAt(color, 20, 5), Qt::blue)) << "the crop is the photo's middle";
    const QImage gray = Picture(w.Target(), "Hochkant", PicType::Gray);
    EXPECT_EQ(gray.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(qGray(gray.pixel(20, 75)), 29, 8);  // blue: 0.114 × 255
    EXPECT_NEAR(qGray(gray.pixel(180, 75)), 76, 8); // red: 0.299 × 255
    // 60 × 45 pixels of crop: no @2x picture, and a note that the picture is enlarged.
    EXPECT_FALSE(fs::exists(w.Target() / DoubleSizeFile(PictureFile("Hochkant", PicType::Color))));
    EXPECT_THAT(run.out, HasSubstr("Hinweis: Zeile 2: Das Foto „hoch.jpg“ hat nur 60 × 80 Pixel; "
                                   "das Bild mit 200 × 150 Pixeln ist daraus vergrößert"));
}

TEST(ErstellenPictures, LargePhotoDecodedSmallerStaysUpright) {
    // A camera-sized photo, stored 3200 × 1800 and turned by orientation 6 to 1800 × 3200: it is
    // decoded at a smaller size, which must be taken for the stored picture. Shown upright, the
    // middle 1350 rows (the 4:3 crop) are red on the left and blue on the right, the rows above
    // and below green.
    QImage stored(3200, 1800, QImage::Format_RGB32);
    stored.fill(Qt::green);
    {
        QPainter painter(&stored);
        // Shown row r is stored column r; shown column c is stored row 1799 - c.
        painter.fillRect(925, 0, 1350, 900, Qt::blue);
        painter.fillRect(925, 900, 1350, 900, Qt::red);
    }
    Workspace w;
    w.Photo("kamera.jpg", WithExifOrientation(Encoded(stored, "jpeg"), 6));
    w.WriteTable({{.name = "Kamerabild", .photo = "kamera.jpg"}});
    const ToolRun run = w.Create();
    ASSERT_EQ(run.code, 0) << run.err;
    for (bool doubled : {false, true}) {
        const QImage color = Picture(w.Target(), "Kamerabild", PicType::Color, doubled);
        const int scale = doubled ? 2 : 1;
        ASSERT_EQ(color.size(), QSize(200, 150) * scale);
        for (int y : {4, 75, 145}) {
            EXPECT_TRUE(Near(ColorAt(color, 40 * scale, y * scale), Qt::red))
                << doubled << " " << y << " " << Describe(ColorAt(color, 40 * scale, y * scale));
            EXPECT_TRUE(Near(ColorAt(color, 160 * scale, y * scale), Qt::blue))
                << doubled << " " << y << " " << Describe(ColorAt(color, 160 * scale, y * scale));
        }
    }
    EXPECT_THAT(run.out, Not(HasSubstr("vergrößert")));
}

TEST(ErstellenPictures, SizesFormatsAndTheDoubleSizeRule) {
    // @2x only where the crop has the pixels: the 400 × 300 picture enlarged at most 1.5 times.
    struct Case {
        const char* name;
        QSize photo;
        bool has2x;
    };
    const std::vector<Case> cases = {
        {"Breit", {2000, 500}, true},          // crop 667 × 500
        {"Gerade genug", {267, 200}, true},    // 400 / 267 < 1.5, 300 / 200 = 1.5
        {"Knapp zu klein", {266, 200}, false}, // 400 / 266 > 1.5
        {"Quadrat", {300, 300}, true},         // crop 300 × 225: 1.33
        {"Klein", {100, 75}, false},
    };
    Workspace w;
    std::vector<Row> rows;
    for (const Case& c : cases) {
        const std::string photo = std::string(c.name) + ".png";
        w.Photo(photo, Solid(c.photo, QColor(200, 100, 50)));
        rows.push_back({.name = c.name, .photo = photo});
    }
    // A photo with transparency stands on white.
    QImage clear(400, 300, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    w.Photo("klar.png", clear);
    rows.push_back({.name = "Durchsichtig", .photo = "klar.png"});
    w.WriteTable(rows);
    const ToolRun run = w.Create();
    ASSERT_EQ(run.code, 0) << run.err;
    for (const Case& c : cases) {
        for (PicType type : {PicType::Color, PicType::Gray}) {
            const std::string file = PictureFile(c.name, type);
            QImageReader reader(Q(w.Target() / file));
            EXPECT_EQ(reader.format(), "jpeg") << file;
            EXPECT_EQ(reader.size(), QSize(200, 150)) << file;
            const QImage image = reader.read();
            EXPECT_EQ(image.format(),
                      type == PicType::Gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32)
                << file;
            // Baseline JPEG (SOF0), as the shipped pictures.
            EXPECT_TRUE(QByteArray::fromStdString(ReadText(w.Target() / file)).contains("\xFF\xC0"))
                << file;
            const QImage doubled(Q(w.Target() / DoubleSizeFile(file)));
            EXPECT_EQ(!doubled.isNull(), c.has2x) << file;
            if (c.has2x) {
                EXPECT_EQ(doubled.size(), QSize(400, 300)) << file;
            }
        }
        EXPECT_TRUE(Near(ColorAt(Picture(w.Target(), c.name, PicType::Color), 100, 75),
                         QColor(200, 100, 50)))
            << c.name;
    }
    EXPECT_TRUE(
        Near(ColorAt(Picture(w.Target(), "Durchsichtig", PicType::Color), 100, 75), Qt::white));
    EXPECT_THAT(run.out,
                HasSubstr("Hinweis: Zeile 6: Das Foto „Klein.png“ hat nur 100 × 75 Pixel"));
    EXPECT_THAT(run.out, HasSubstr("Bilder: jede Blume in Farbe und in Schwarzweiß mit 200 × 150 "
                                   "Pixeln, 4 davon auch mit 400 × 300 Pixeln."));
    // Blanks transliterated as the program looks the files up.
    EXPECT_TRUE(fs::exists(w.Target() / "pics" / "Gerade_genug2@2x.jpg"));
}

TEST(ErstellenPictures, CentreCropIsFourToThree) {
    EXPECT_EQ(CentreCrop({400, 300}), QRect(0, 0, 400, 300));
    EXPECT_EQ(CentreCrop({1000, 300}), QRect(300, 0, 400, 300));
    EXPECT_EQ(CentreCrop({300, 1000}), QRect(0, 387, 300, 225));
    EXPECT_EQ(CentreCrop({1, 1}), QRect(0, 0, 1, 1));
}

// ---- The data folder and the template ----

TEST(Erstellen, TitleIconsAndHelpFromTheDataFolder) {
    Workspace w;
    w.Photo("a.jpg", Solid({400, 300}, Qt::red));
    w.WriteTable({{.name = "Erste"}});
    ASSERT_EQ(w.Create().code, 0);
    for (const char* file :
         {"pics/Blumen.jpg", "pics/Blumen2.jpg", "pics/Blumen@2x.jpg", "pics/Blumen2@2x.jpg",
          "pics/Blumen@3x.jpg", "pics/Blumen2@3x.jpg", "correct.png", "false.png", "correct@2x.png", "false@2x.png", "help.html"})
        EXPECT_EQ(ReadText(w.Target() / file), ReadText(fs::path(PETALIX_DATA_DIR) / file)) << file;

    // Without --daten the tool looks where the installed quiz keeps its data, beside its own
    // bin/ folder; in the build tree there is none, and it says so.
    Workspace bare;
    bare.Photo("a.jpg", Solid({400, 300}, Qt::red));
    bare.WriteTable({{.name = "Erste"}});
    const ToolRun run = Katalog({"erstellen", "blumen.csv", "Fotos", "Ziel"}, bare.Path());
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.err, HasSubstr("fehlt pics/Blumen.jpg, pics/Blumen2.jpg, correct.png, "
                                   "false.png, help.html. Von dort kommen Titelbild, Symbole und "
                                   "Hilfeseite; ein anderer Datenordner lässt sich mit --daten "
                                   "ORDNER nennen."));
    EXPECT_THAT(bare.Made(), ElementsAre());
    EXPECT_EQ(InstalledDataFolder("/opt/x/bin"), "/opt/x/share/petalix");
}

TEST(Erstellen, WrongCalls) {
    Workspace w;
    w.Photo("a.jpg", Solid({400, 300}, Qt::red));
    w.WriteTable({{.name = "Erste"}});
    struct Case {
        QStringList args;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"erstellen", "blumen.csv", "Fotos"},
         "erstellen braucht TABELLE, FOTOORDNER und ZIELORDNER"},
        {{"erstellen", "a", "b", "c", "d"}, "unbekannte Angabe „d“"},
        {{"erstellen", "--unsinn", "blumen.csv", "Fotos", "Ziel"}, "unbekannte Angabe „--unsinn“"},
        {{"erstellen", "blumen.csv", "Fotos", "Ziel", "--daten"}, "nach --daten fehlt der Ordner"},
        {{"erstellen", "--daten", PETALIX_DATA_DIR, "fehlt.csv", "Fotos", "Ziel"},
         "Die Tabelle „fehlt.csv“ kann nicht gelesen werden: Die Datei wurde nicht gefunden."},
        {{"erstellen", "--daten", PETALIX_DATA_DIR, "blumen.csv", "keine", "Ziel"},
         "Den Fotoordner „keine“ gibt es nicht."},
        {{"erstellen", "--daten", PETALIX_DATA_DIR, "blumen.csv", "Fotos", "fehlt/Ziel"},
         ", in dem der Zielordner entstehen soll, gibt es nicht."},
        {{"erstellen", "--daten", PETALIX_DATA_DIR, "blumen.csv", "Fotos", "."},
         "Den Zielordner „.“ gibt es schon."},
    };
    for (const Case& c : cases) {
        const ToolRun run = Katalog(c.args, w.Path());
        EXPECT_EQ(run.code, 2) << c.args.join(' ').toStdString();
        EXPECT_THAT(run.err, HasSubstr(c.expected)) << c.args.join(' ').toStdString();
        EXPECT_THAT(w.Made(), ElementsAre());
    }
    const ToolRun help = Katalog({"erstellen", "--help"}, w.Path());
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("--ersetzen"));
}

TEST(Erstellen, TemplateTableBuilds) {
    // The template shipped with the documentation, with a photo for each of its rows.
    Workspace w;
    const FlowerTable table = ReadFlowerTableText(ReadText(PETALIX_TEMPLATE_TABLE));
    ASSERT_EQ(table.entries.size(), 3u);
    for (const FlowerEntry& entry : table.entries)
        w.Photo(entry.photo, Solid({640, 480}, Qt::magenta));
    const ToolRun run =
        Katalog({"erstellen", "--daten", PETALIX_DATA_DIR, PETALIX_TEMPLATE_TABLE, "Fotos", "Ziel"},
                w.Path());
    ASSERT_EQ(run.code, 0) << run.err;
    const TFlowers flowers = ReadBuilt(w.Target());
    ASSERT_EQ(flowers.size(), 3u);
    EXPECT_EQ(flowers[0].Name, "Echte Kamille");
    EXPECT_EQ(flowers[1].InList, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(flowers[2].InList, (std::array<bool, 3>{false, false, true}));
}

int main(int argc, char** argv) {
    // The image plugins (JPEG) are found through the application object.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
