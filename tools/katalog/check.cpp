#include "check.h"

#include "catalogue/files.h"
#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "catalogue/utf8.h"
#include "quiz/kinds.h"

#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Report {
    std::ostream& out;
    int problems = 0;

    void Heading(const std::string& text) { out << "\n" << text << "\n"; }
    void Problem(const std::string& text) {
        ++problems;
        out << "  PROBLEM: " << text << "\n";
    }
    void Fine(const std::string& text) { out << "  " << text << "\n"; }
};

std::string Quoted(const std::string& text) {
    return "„" + text + "“";
}

std::string Flowers(int n) {
    return std::to_string(n) + (n == 1 ? " Blume" : " Blumen");
}

std::string RecordRef(const TFlowers& flowers, const std::vector<RecordLine>& lines, size_t i) {
    return "Zeile " + std::to_string(lines[i].line) + " (" + ShowControls(flowers[i].Name) + ")";
}

void CheckLists(const TFlowers& flowers, Report& report) {
    report.Heading("Blumenlisten:");
    for (int list = 0; list < kListCount; ++list) {
        int count = 0;
        for (const TFlower& f : flowers)
            count += f.InList[list] ? 1 : 0;
        const FlowerListInfo& info = ListInfo(ListFromIndex(list));
        std::ostringstream line;
        line << std::string(info.menuCaption) << ": " << Flowers(count) << " (erwartet "
             << info.greatestTotal << ")";
        if (count == info.greatestTotal)
            report.Fine(line.str());
        else
            report.Problem(line.str());
    }
}

void CheckKinds(const TFlowers& flowers, Report& report) {
    report.Heading("Quizarten (geeignete Blumen je Liste 20 / 50 / alle):");
    for (QuizKind kind : AllKinds()) {
        const int quiz = KindNumber(kind);
        const KindRules& rules = RulesOf(kind);
        std::ostringstream line;
        line << quiz << " " << std::string(rules.title) << ":";
        std::vector<std::string> faults;
        for (int index = 0; index < kListCount; ++index) {
            const FlowerList list = ListFromIndex(index);
            // The flowers a kind can ask about are also those of its name list and its choices.
            const int questions = CountQualifying(flowers, kind, list);
            line << (index ? " / " : " ") << questions;
            const std::string listName(ListInfo(list).menuCaption);
            if (questions == 0)
                faults.push_back(listName +
                                 ": keine Blume geeignet, die Quizart ist nicht spielbar");
            if (rules.nameListOffered) {
                const int names = questions;
                if (names < kNameListSize)
                    faults.push_back(listName + ": nur " + Flowers(names) +
                                     " für die Auswahlliste von " + std::to_string(kNameListSize) +
                                     " Namen");
            }
            if (rules.HasSixChoices()) {
                const int choices = questions;
                if (choices < kChoiceCount)
                    faults.push_back(listName + ": nur " + Flowers(choices) + " für " +
                                     std::to_string(kChoiceCount) + " Antwortbilder");
            }
        }
        report.Fine(line.str());
        for (const std::string& fault : faults)
            report.Problem(std::to_string(quiz) + " " + std::string(rules.title) + ", " + fault);
    }
}

void CheckNameCollisions(const TFlowers& flowers, const std::vector<RecordLine>& lines,
                         Report& report) {
    report.Heading("Gleiche Namen in einer Namensform:");
    const int before = report.problems;
    for (std::string_view form : {kFormLong, kFormShort, kFormSimple, kFormSci}) {
        std::map<std::string, std::vector<size_t>> byName;
        for (size_t i = 0; i < flowers.size(); ++i) {
            if (form == kFormSci && !flowers[i].HasSciName)
                continue;
            byName[FlowerName(flowers[i], form)].push_back(i);
        }
        for (const auto& [name, indexes] : byName) {
            if (indexes.size() < 2)
                continue;
            std::string text =
                "Namensform " + Quoted(std::string(form)) + ": " + Quoted(name) + " bei";
            for (size_t k = 0; k < indexes.size(); ++k)
                text += (k ? ", " : " ") + RecordRef(flowers, lines, indexes[k]);
            report.Problem(text);
        }
    }
    if (report.problems == before)
        report.Fine("keine");
}

void CheckIncompleteRecords(const TFlowers& flowers, const std::vector<RecordLine>& lines,
                            Report& report) {
    report.Heading("Unvollständige Einträge:");
    const int before = report.problems;
    for (size_t i = 0; i < flowers.size(); ++i) {
        const TFlower& f = flowers[i];
        if (lines[i].length < columns::kSciFirst)
            report.Problem(RecordRef(flowers, lines, i) + ": endet in Spalte " +
                           std::to_string(lines[i].length) +
                           ", vor dem wissenschaftlichen Namen (Spalte " +
                           std::to_string(columns::kSciFirst) + ")");
        else if (f.HasSciName && f.SciName.empty())
            report.Problem(RecordRef(flowers, lines, i) + ": wissenschaftlicher Name fehlt");
        for (const std::string& alt : f.AltNames)
            if (alt.empty())
                report.Problem(RecordRef(flowers, lines, i) + ": leerer Alternativname");
    }
    if (report.problems == before)
        report.Fine("keine");
}

void CheckFaultyLines(const std::vector<LineFault>& faults, Report& report) {
    report.Heading("Fehlerhafte Zeilen (nicht gelesen):");
    for (const LineFault& fault : faults)
        report.Problem("Zeile " + std::to_string(fault.line) + ", Spalte " +
                       std::to_string(fault.column) + ": " + fault.reason);
    if (faults.empty())
        report.Fine("keine");
}

// The periods of a record that was read, by the reader's own rule; reading it again cannot fail.
std::vector<BloomPeriod> Periods(const RecordLine& line) {
    return ReadPeriods(DecodeUtf8(line.text));
}

bool GivesASeason(const BloomPeriod& period) {
    for (bool season : SeasonsOfPeriod(period.start, period.end))
        if (season)
            return true;
    return false;
}

void CheckEmptyAnswers(const TFlowers& flowers, const std::vector<RecordLine>& lines,
                       Report& report) {
    report.Heading("Farben und Blütezeiten ohne Ergebnis:");
    const int before = report.problems;
    for (size_t i = 0; i < flowers.size(); ++i) {
        const TFlower& f = flowers[i];
        if (f.ColorsKnown && f.Colors == std::array<bool, kColorCount>{}) {
            const std::u32string text = DecodeUtf8(lines[i].text);
            const std::string field =
                static_cast<size_t>(columns::kColorFirst) > text.size()
                    ? std::string()
                    : EncodeUtf8(std::u32string_view(text).substr(columns::kColorFirst - 1, 4));
            const std::string what =
                IsBlank(field) ? "Farbfeld (Spalten 61–64) leer"
                               : "Farbangabe " + Quoted(ShowControls(field)) + " nennt keine Farbe";
            report.Problem(RecordRef(flowers, lines, i) + ": " + what +
                           "; in Quizart 3 wäre die richtige Antwort „nichts ankreuzen“ (sind die "
                           "Farben unbekannt, gehört „-“ in Spalte 61)");
        }
        for (const BloomPeriod& p : Periods(lines[i])) {
            for (const auto& [month, column] :
                 {std::pair{p.start, p.column}, std::pair{p.end, p.column + 2}})
                if (month < 1 || month > 12)
                    report.Problem(RecordRef(flowers, lines, i) + ": Monat " +
                                   std::to_string(month) + " (Spalte " + std::to_string(column) +
                                   ") liegt nicht zwischen 1 und 12");
            if (p.end < p.start && !GivesASeason(p))
                report.Problem(RecordRef(flowers, lines, i) + ": Blütezeit " +
                               Quoted(EncodeUtf8(p.text)) + " (Spalte " + std::to_string(p.column) +
                               ") läuft über den Jahreswechsel und ergibt keine Jahreszeit");
        }
        if (f.SeasonKnown && f.Seasons == std::array<bool, kSeasonCount>{})
            report.Problem(RecordRef(flowers, lines, i) +
                           ": die Blütezeiten ergeben keine Jahreszeit; in Quizart 5 wäre die "
                           "richtige Antwort „nichts ankreuzen“");
    }
    if (report.problems == before)
        report.Fine("keine");
}

void CheckPictures(const TFlowers& flowers, const std::vector<RecordLine>& lines,
                   const fs::path& base, Report& report) {
    report.Heading("Fehlende Bilder (im Ordner pics neben dem Katalog):");
    const int before = report.problems;
    auto check = [&](const std::string& name, const std::string& who) {
        for (std::string_view type : {kPicColor, kPicGray}) {
            const std::string file = PictureFile(name, type);
            // The program never opens a picture outside pics/; neither does the check.
            if (!StaysInPicturesFolder(file))
                report.Problem(who + ": " + file + " führt mit „..“ aus dem Ordner pics hinaus; "
                                                   "das Quiz zeigt dieses Bild nicht");
            else if (!fs::is_regular_file(base / fs::path(file)))
                report.Problem(who + ": " + file + " fehlt");
        }
    };
    check(std::string(kTitlePicture), "Titelbild");
    for (size_t i = 0; i < flowers.size(); ++i)
        check(flowers[i].Name, RecordRef(flowers, lines, i));
    if (report.problems == before)
        report.Fine("keine");
}

} // namespace

int CheckCatalogue(const std::string& path, std::ostream& out, std::ostream& err) {
    TFlowers flowers;
    std::vector<RecordLine> lines;
    std::vector<LineFault> faults;
    try {
        CollectFlowersFrom(path, flowers, lines, faults);
    } catch (const CatalogueError& e) {
        err << "petalix-katalog: Der Katalog kann nicht gelesen werden.\n" << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "petalix-katalog: Der Katalog kann nicht gelesen werden.\n"
            << path << ": " << DescribeFailure(e) << "\n";
        return 2;
    }

    Report report{out};
    out << "Katalog: " << path << "\n"
        << Flowers(static_cast<int>(flowers.size())) << " gelesen.\n";
    if (!faults.empty())
        out << faults.size()
            << (faults.size() == 1 ? " fehlerhafte Zeile übersprungen.\n"
                                   : " fehlerhafte Zeilen übersprungen.\n");
    CheckFaultyLines(faults, report);
    CheckLists(flowers, report);
    CheckKinds(flowers, report);
    CheckNameCollisions(flowers, lines, report);
    CheckIncompleteRecords(flowers, lines, report);
    CheckEmptyAnswers(flowers, lines, report);
    CheckPictures(flowers, lines, fs::path(path).parent_path(), report);

    if (report.problems == 0) {
        out << "\nErgebnis: keine Probleme gefunden.\n";
        return 0;
    }
    out << "\nErgebnis: " << report.problems
        << (report.problems == 1 ? " Problem gefunden.\n" : " Probleme gefunden.\n");
    return 1;
}
