// The catalogue tool petalix-katalog as its users run it: JSON output, the check report and the
// exit codes.
#include "catalogue/names.h"
#include "support/record_line.h"
#include "support/sample_catalogue.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>


#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <fstream>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct ToolRun {
    int code = -1;
    std::string out, err;
};

ToolRun Katalog(const QStringList& args, const std::filesystem::path& workdir) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(workdir.string()));
    process.start(KATALOG_TOOL, args);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::vector<QJsonObject> JsonLines(const std::string& out) {
    std::vector<QJsonObject> records;
    for (const QByteArray& line : QByteArray::fromStdString(out).split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        records.push_back(doc.object());
    }
    return records;
}

QJsonArray Bools(std::initializer_list<bool> values) {
    QJsonArray array;
    for (bool v : values)
        array.append(v);
    return array;
}

const std::string kKamille = ChamomileLine();
const std::string kLoewenzahn = DandelionLine();

// A directory with a complete sample catalogue and every picture it needs.
struct SampleDir {
    TempDir dir;
    std::string catalogue;
    explicit SampleDir(const std::string& text = SampleCatalogue()) {
        catalogue = dir.Write("Blumen.txt", text);
        for (std::string name : SampleNames()) {
            dir.Write(PictureFile(name, kPicColor), "jpg");
            dir.Write(PictureFile(name, kPicGray), "jpg");
        }
        dir.Write(PictureFile(kTitlePicture, kPicColor), "jpg");
        dir.Write(PictureFile(kTitlePicture, kPicGray), "jpg");
    }
};

} // namespace

TEST(KatalogJson, WorkedExampleFieldByField) {
    TempDir dir;
    dir.Write("Blumen.txt", kKamille + "\r\n\r\n" + kLoewenzahn + "\r\n");
    const ToolRun run = Katalog({"--json"}, dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto records = JsonLines(run.out);
    ASSERT_EQ(records.size(), 2u);

    const QJsonObject& k = records[0];
    EXPECT_EQ(k.keys(), (QStringList{"altNames", "colors", "colorsKnown", "forms", "hasSciName",
                                     "inList", "line", "name", "periods", "pictures", "sciName",
                                     "seasonKnown", "seasons", "simpleName", "writtenSciName"}));
    // Where the record stands (the blank line between the two counts) and its periods as read.
    EXPECT_EQ(k["line"].toInt(), 1);
    EXPECT_EQ(k["periods"].toArray(), (QJsonArray{QJsonArray{5, 9}}));
    EXPECT_EQ(k["name"].toString(), "Echte Kamille");
    EXPECT_EQ(k["simpleName"].toString(), "Kamille");
    EXPECT_EQ(k["sciName"].toString(), "Matricaria chamomilla");
    EXPECT_EQ(k["writtenSciName"].toString(), "Matricaria chamomilla");
    EXPECT_TRUE(k["hasSciName"].toBool());
    EXPECT_TRUE(k["colorsKnown"].toBool());
    EXPECT_TRUE(k["seasonKnown"].toBool());
    EXPECT_EQ(k["inList"].toArray(), Bools({true, true, true}));
    EXPECT_EQ(k["colors"].toArray(), Bools({true, true, false, false, false, false}));
    EXPECT_EQ(k["seasons"].toArray(), Bools({true, true, true, false}));
    EXPECT_EQ(k["altNames"].toArray(), (QJsonArray{"Feldkamille", "Apothekerkamille"}));
    EXPECT_EQ(k["forms"].toObject(), (QJsonObject{{"long", "Echte Kamille"},
                                                  {"short", " Kamille"},
                                                  {"simple", "Kamille"},
                                                  {"sci", "Matricaria chamomilla"}}));
    EXPECT_EQ(k["pictures"].toObject(), (QJsonObject{{"color", "./pics/Echte_Kamille.jpg"},
                                                     {"gray", "./pics/Echte_Kamille2.jpg"}}));

    const QJsonObject& l = records[1];
    EXPECT_EQ(l["name"].toString(), "Gewöhnlicher Löwenzahn");
    EXPECT_EQ(l["simpleName"].toString(), "Gewöhnlicher Löwenzahn");
    EXPECT_EQ(l["inList"].toArray(), Bools({false, true, true}));
    EXPECT_EQ(l["colors"].toArray(), Bools({false, true, false, false, false, false}));
    EXPECT_EQ(l["seasons"].toArray(), Bools({true, false, true, false}));
    EXPECT_FALSE(l["hasSciName"].toBool());
    EXPECT_EQ(l["sciName"].toString(), "");
    EXPECT_EQ(l["writtenSciName"].toString(), "Taraxacum sect. Ruderalia");
    EXPECT_EQ(l["altNames"].toArray(), QJsonArray{});
    EXPECT_EQ(l["forms"].toObject()["short"].toString(), " Löwenzahn");
    EXPECT_EQ(l["pictures"].toObject()["gray"].toString(), "./pics/Gewoehnlicher_Loewenzahn2.jpg");
    EXPECT_EQ(l["line"].toInt(), 3);
    EXPECT_EQ(l["periods"].toArray(), (QJsonArray{QJsonArray{3, 5}, QJsonArray{9, 10}}));
}

TEST(KatalogJson, PeriodsAsTheReaderTakesThem) {
    // Months as the reader reads them, also where the checker objects to them; no period field,
    // no period.
    struct Case {
        Record record;
        QJsonArray periods;
    };
    const std::vector<Case> cases = {
        {{.name = "Ohne", .colors = "W", .sci = "Flora sine"}, QJsonArray{}},
        {{.name = "Jahreswechsel",
          .colors = "W",
          .period1 = "1212",
          .period2 = "0103",
          .sci = "Flora hiemalis"},
         QJsonArray{QJsonArray{12, 12}, QJsonArray{1, 3}}},
        {{.name = "Vorzeichen", .colors = "W", .period1 = "+4-1", .sci = "Flora signata"},
         QJsonArray{QJsonArray{4, -1}}},
        {{.name = "Nur zweite", .colors = "W", .period2 = " 715", .sci = "Flora secunda"},
         QJsonArray{QJsonArray{7, 15}}},
    };
    std::string text;
    for (const Case& c : cases)
        text += MakeLine(c.record) + "\n";
    TempDir dir;
    dir.Write("Blumen.txt", text);
    const ToolRun run = Katalog({"--json"}, dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const auto records = JsonLines(run.out);
    ASSERT_EQ(records.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(records[i]["periods"].toArray(), cases[i].periods) << cases[i].record.name;
        EXPECT_EQ(records[i]["line"].toInt(), static_cast<int>(i) + 1);
    }
}

TEST(KatalogJson, EveryFaultyLineReportedOnlySoundRecordsPrinted) {
    // Two faulty lines among three sound ones: each is named with line, column and reason, and
    // none of their fields reaches the output, not even those read before the fault.
    TempDir dir;
    const std::string bad1 = MakeLine({{1, "Kaputt eins"}, {31, "1"}, {61, "R"}, {66, "--09"}});
    const std::string bad2 =
        "  " + MakeLine({{1, "Kaputt zwei"}, {61, "W"}, {66, "0405"}, {71, "05x7"}});
    const std::string path = dir.Write("eigene.txt", kKamille + "\n" + bad1 + "\n" + kLoewenzahn +
                                                         "\n\n" + bad2 + "\n" + kKamille + "\n");
    const ToolRun run = Katalog({"--json", QString::fromStdString(path)}, dir.path());
    EXPECT_EQ(run.code, 1);
    const auto records = JsonLines(run.out);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["name"].toString(), "Echte Kamille");
    EXPECT_EQ(records[1]["name"].toString(), "Gewöhnlicher Löwenzahn");
    EXPECT_EQ(records[1]["line"].toInt(), 3);
    EXPECT_EQ(records[2]["name"].toString(), "Echte Kamille");
    EXPECT_EQ(records[2]["line"].toInt(), 6);
    EXPECT_THAT(run.out, Not(HasSubstr("Kaputt")));
    EXPECT_EQ(run.err, "petalix-katalog: " + path +
                           ", Zeile 2, Spalte 66: Monat „--“ ist keine Zahl.\n"
                           "petalix-katalog: " +
                           path + ", Zeile 5, Spalte 75: Monat „x7“ ist keine Zahl.\n");
}

TEST(KatalogExitCodes, FileThatCannotBeRead) {
    TempDir dir;
    for (const QStringList& args : {QStringList{"--json"}, QStringList{}, QStringList{"fehlt.txt"},
                                    QStringList{"--json", "fehlt.txt"}}) {
        const ToolRun run = Katalog(args, dir.path());
        EXPECT_EQ(run.code, 2) << args.join(' ').toStdString();
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr("Die Datei wurde nicht gefunden."));
    }
    EXPECT_EQ(Katalog({"--unsinn"}, dir.path()).code, 2);
}

// The tool reads as the program does: only a regular file, within the same limits, and a pipe
// in the catalogue's place does not make it wait.
TEST(KatalogExitCodes, NoRegularFileOrBeyondTheLimits) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path() / "Pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "Null.txt");
    std::ofstream(dir.path() / "Riesig.txt").put('x');
    std::filesystem::resize_file(dir.path() / "Riesig.txt", 4ULL << 30);
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"Pipe.txt", "Das ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)."},
        {"Null.txt", "Das ist keine gewöhnliche Datei, sondern ein Gerät."},
        {"Riesig.txt", "Die Datei ist mit 4096 MB zu groß; ein Blumenkatalog hat höchstens 16 MB."},
    };
    for (const auto& c : cases)
        for (const QStringList& args : {QStringList{"--json", c.file}, QStringList{c.file}}) {
            const ToolRun run = Katalog(args, dir.path());
            EXPECT_EQ(run.code, 2) << args.join(' ').toStdString();
            EXPECT_EQ(run.out, "") << args.join(' ').toStdString();
            EXPECT_THAT(run.err, HasSubstr(std::string(c.file) + ": " + c.reason))
                << args.join(' ').toStdString();
        }

    // A line beyond the limit is a faulty line; the lines around it are read.
    const std::string path =
        dir.Write("Lang.txt", kKamille + "\n" + kLoewenzahn + std::string(5000, 'x') + "\n" +
                                  kLoewenzahn + "\n");
    const ToolRun run = Katalog({"--json", "Lang.txt"}, dir.path());
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(JsonLines(run.out).size(), 2u);
    EXPECT_EQ(run.err, "petalix-katalog: Lang.txt, Zeile 2: Zeile 2 ist länger als 4096 Zeichen.\n");
}

TEST(KatalogCheck, CompleteCatalogueHasNoProblem) {
    SampleDir sample;
    const ToolRun run = Katalog({}, sample.dir.path());
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("90 Blumen gelesen."));
    EXPECT_THAT(run.out, HasSubstr("20 Blumen: 20 Blumen (erwartet 20)"));
    EXPECT_THAT(run.out, HasSubstr("Alle Blumen (90): 90 Blumen (erwartet 90)"));
    EXPECT_THAT(run.out, HasSubstr("Ergebnis: keine Probleme gefunden."));
    EXPECT_THAT(run.out, Not(HasSubstr("PROBLEM")));
}

TEST(KatalogCheck, FindsEachKindOfProblem) {
    struct Case {
        const char* what;
        int line;             // sample line to change (0-based), or -1 to add
        std::string text;     // its new text
        std::string expected; // in the report
    };
    const std::vector<Case> cases = {
        {"list counts", 5,
         MakeLine(Record{.name = "Testblume 06",
                         .lists = " 23",
                         .colors = "W",
                         .period1 = "0405",
                         .sci = "Flora testii06"}),
         "PROBLEM: 20 Blumen: 19 Blumen (erwartet 20)"},
        {"name collision in simple form", 7,
         MakeLine(
             Record{.name = "Blume 01", .colors = "W", .period1 = "0405", .sci = "Flora testii08"}),
         "PROBLEM: Namensform „simple“: „Blume 01“ bei Zeile 1 (Testblume 01), Zeile 8 (Blume 01)"},
        {"line ends early", 2, "Testblume 03                  123",
         "PROBLEM: Zeile 3 (Testblume 03): endet in Spalte 33, vor dem wissenschaftlichen Namen"},
        {"empty alternative name", 3,
         MakeLine(Record{.name = "Testblume 04",
                         .colors = "W",
                         .period1 = "0405",
                         .sci = "Flora testii04",
                         .alt = "A, , B"}),
         "PROBLEM: Zeile 4 (Testblume 04): leerer Alternativname"},
        {"missing picture", -1,
         MakeLine(Record{.name = "Große Überraschung",
                         .lists = "  3",
                         .colors = "W",
                         .period1 = "0405",
                         .sci = "Flora nova"}),
         "PROBLEM: Zeile 91 (Große Überraschung): ./pics/Grosse_Überraschung2.jpg fehlt"},
        // The file is there (the title picture), but only by a way out of pics/ and back.
        {"picture outside pics", -1,
         MakeLine(Record{.name = "../pics/Blumen",
                         .lists = "  3",
                         .colors = "W",
                         .period1 = "0405",
                         .sci = "Flora extra"}),
         "PROBLEM: Zeile 91 (../pics/Blumen): ./pics/../pics/Blumen.jpg führt mit „..“ aus dem "
         "Ordner pics hinaus"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = SampleCatalogueLines();
        if (c.line < 0)
            lines.push_back(c.text);
        else
            lines[c.line] = c.text;
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        SampleDir sample(text);
        const ToolRun run = Katalog({"Blumen.txt"}, sample.dir.path());
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_THAT(run.out, HasSubstr(c.expected)) << c.what << "\n" << run.out;
    }
}

TEST(KatalogCheck, KindsWithTooFewFlowers) {
    // Only the first five flowers state their colours: kind 4 cannot offer six choices, and the
    // name lists of kind 7 lack scientific names.
    std::vector<std::string> lines = SampleCatalogueLines();
    for (size_t i = 5; i < lines.size(); ++i)
        lines[i] = MakeLine(Record{.name = SampleNames()[i],
                                   .lists = i < 20   ? "123"
                                            : i < 50 ? " 23"
                                                     : "  3",
                                   .colors = "-",
                                   .period1 = "0405",
                                   .sci = "Flora × hybrida",
                                   .alt = "Andere " + std::to_string(i)});
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    SampleDir sample(text);
    const ToolRun run = Katalog({}, sample.dir.path());
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.out, HasSubstr("4 Blütenfarben (Blumen): 5 / 5 / 5"));
    EXPECT_THAT(
        run.out,
        HasSubstr("PROBLEM: 4 Blütenfarben (Blumen), 20 Blumen: nur 5 Blumen für 6 Antwortbilder"));
    EXPECT_THAT(run.out,
                HasSubstr("PROBLEM: 7 Systematik (wissenschaftlich), Alle Blumen (90): nur "
                          "5 Blumen für die Auswahlliste von 10 Namen"));
    EXPECT_THAT(run.out, Not(HasSubstr("PROBLEM: 1 ")));
}

TEST(KatalogCheck, EveryFaultyLineReportedThenTheOtherChecks) {
    std::vector<std::string> lines = SampleCatalogueLines();
    lines[2] = MakeLine({{1, "Testblume 03"}, {31, "123"}, {61, "W"}, {66, "0405"}, {71, "x5"}});
    lines[40] = MakeLine({{1, "Testblume 41"}, {66, "xx05"}});
    lines[70] = "  " + MakeLine({{1, "Testblume 71"}, {66, "05"}});
    // Read, but with an empty answer: a colour field of blanks and a period over the year's end.
    lines[10] = MakeLine(Record{
        .name = "Testblume 11", .colors = "    ", .period1 = "0405", .sci = "Flora testii11"});
    lines[11] = MakeLine(
        Record{.name = "Testblume 12", .colors = "W", .period1 = "1103", .sci = "Flora testii12"});
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    SampleDir sample(text);
    const ToolRun run = Katalog({}, sample.dir.path());
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> expected = {
        "87 Blumen gelesen.\n3 fehlerhafte Zeilen übersprungen.\n",
        "Fehlerhafte Zeilen (nicht gelesen):\n"
        "  PROBLEM: Zeile 3, Spalte 71: Monat „x5“ ist keine Zahl.\n"
        "  PROBLEM: Zeile 41, Spalte 66: Monat „xx“ ist keine Zahl.\n"
        "  PROBLEM: Zeile 71, Spalte 70: Monatsangabe fehlt, die Zeile endet vorher.\n",
        // The checks on the records that were read follow.
        "PROBLEM: 20 Blumen: 19 Blumen (erwartet 20)",
        "PROBLEM: Alle Blumen (90): 87 Blumen (erwartet 90)",
        "Farben und Blütezeiten ohne Ergebnis:\n"
        "  PROBLEM: Zeile 11 (Testblume 11): Farbfeld (Spalten 61–64) leer; in Quizart 3 wäre die "
        "richtige Antwort „nichts ankreuzen“ (sind die Farben unbekannt, gehört „-“ in Spalte 61)\n"
        "  PROBLEM: Zeile 12 (Testblume 12): Blütezeit „1103“ (Spalte 66) läuft über den "
        "Jahreswechsel und ergibt keine Jahreszeit\n"
        "  PROBLEM: Zeile 12 (Testblume 12): die Blütezeiten ergeben keine Jahreszeit; in Quizart "
        "5 "
        "wäre die richtige Antwort „nichts ankreuzen“\n",
        "Ergebnis: 9 Probleme gefunden.",
    };
    size_t from = 0;
    for (const std::string& part : expected) {
        const size_t at = run.out.find(part, from);
        EXPECT_NE(at, std::string::npos) << "missing or out of order: " << part << "\n" << run.out;
        if (at != std::string::npos)
            from = at + part.size();
    }
    // --json names the same faulty lines and prints the 87 records of the sound ones.
    const ToolRun json = Katalog({"--json"}, sample.dir.path());
    EXPECT_EQ(json.code, 1);
    EXPECT_EQ(JsonLines(json.out).size(), 87u);
    EXPECT_EQ(std::count(json.err.begin(), json.err.end(), '\n'), 3) << json.err;
}

TEST(KatalogCheck, PeriodsAndColoursThatGiveAnAnswer) {
    // Over the year's end but giving a season (12 to 2: winter), a second period that gives
    // seasons, "-" for unknown colours: nothing to report; months outside 1 to 12 are reported.
    struct Case {
        Record record;
        std::string expected; // "" for no problem in the section
    };
    const std::vector<Case> cases = {
        {{.colors = "W", .period1 = "1202"}, ""},
        {{.colors = "-", .period1 = "0405"}, ""},
        {{.colors = "W", .period1 = "1103", .period2 = "0405"},
         "Blütezeit „1103“ (Spalte 66) läuft über den Jahreswechsel und ergibt keine Jahreszeit"},
        {{.colors = "op1", .period1 = "0405"}, "Farbangabe „op1 “ nennt keine Farbe"},
        {{.colors = "W", .period1 = "0415"}, "Monat 15 (Spalte 68) liegt nicht zwischen 1 und 12"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = SampleCatalogueLines();
        Record record = c.record;
        record.name = "Testblume 06";
        record.sci = "Flora testii06";
        lines[5] = MakeLine(record);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        SampleDir sample(text);
        const ToolRun run = Katalog({}, sample.dir.path());
        const std::string section = "Farben und Blütezeiten ohne Ergebnis:\n";
        const size_t at = run.out.find(section);
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string body =
            run.out.substr(at + section.size(), run.out.find("\n\n", at) - at - section.size());
        if (c.expected.empty()) {
            EXPECT_EQ(body, "  keine") << c.record.period1;
            EXPECT_EQ(run.code, 0) << run.out;
        } else {
            EXPECT_THAT(body, HasSubstr("PROBLEM: Zeile 6 (Testblume 06): " + c.expected))
                << run.out;
            EXPECT_THAT(body, Not(HasSubstr("Quizart 5"))) << "the flower still has a season";
            EXPECT_EQ(run.code, 1);
        }
    }
}

TEST(KatalogCheck, FileThatCannotBeOpenedExitsTwo) {
    SampleDir sample;
    std::filesystem::create_directory(sample.dir.path() / "Verzeichnis.txt");
    const ToolRun run = Katalog({"Verzeichnis.txt"}, sample.dir.path());
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("Der Katalog kann nicht gelesen werden."));
}
