#include "create.h"

#include "flower_table.h"
#include "folder.h"
#include "photos.h"

#include "catalogue/files.h"
#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "catalogue/utf8.h"
#include "quiz/cycle.h"
#include "quiz/kinds.h"

#include <QDir>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <optional>

#ifndef PETALIX_DATA_FROM_BIN
#define PETALIX_DATA_FROM_BIN "../share/petalix"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "petalix-katalog: ";
constexpr const char* kHelpPage = "help.html";
constexpr const char* kCreditsFile = "pics/CREDITS";

std::string Quoted(const std::string& text) {
    return "„" + ShowControls(text) + "“";
}

std::string Relative(const std::string& path) {
    return fs::path(path).lexically_normal().string();
}

// ---- Reading ----

// The files taken from the data folder: the title pictures, the icons and the help page. The
// larger title pictures (@2x, and @3x and @4x for the big picture window) are taken where the data
// folder has them, so that the title's credit entry names files that are there.
struct DataFile {
    std::string path; // relative to the data folder and to the new folder
    bool required;
};

std::vector<DataFile> DataFiles() {
    const std::array<std::string, 4> title = AllPictureFiles(std::string(kTitlePicture));
    std::vector<DataFile> files = {{Relative(title[0]), true},  {Relative(title[1]), true},
                                   {Relative(title[2]), false}, {Relative(title[3]), false}};
    for (const char* larger : {"@3x", "@4x"})
        for (size_t type = 0; type < 2; ++type)
            files.push_back({Relative(title[type].substr(0, title[type].size() - 4) + larger +
                                      title[type].substr(title[type].size() - 4)),
                             false});
    files.insert(files.end(), {{"correct.png", true},
                               {"false.png", true},
                               {"correct@2x.png", false},
                               {"false@2x.png", false},
                               {kHelpPage, true}});
    return files;
}

// The entry of the title picture in the data folder's picture credits: from the line that names
// its files to the next empty line. Empty when there is none.
std::string TitleCredit(const fs::path& data) {
    QByteArray bytes;
    try {
        bytes = ReadRegularFile((data / kCreditsFile).string(), 4 * 1024 * 1024);
    } catch (const CreateError&) {
        return {};
    }
    const std::string first = fs::path(AllPictureFiles(std::string(kTitlePicture))[0]).filename();
    std::string entry;
    bool inside = false;
    for (const QByteArray& line : bytes.split('\n')) {
        const std::string text = line.toStdString();
        if (!inside && (text == first || text.rfind(first + ",", 0) == 0))
            inside = true;
        if (!inside)
            continue;
        if (TrimUtf8(text).empty())
            break;
        entry += text + "\n";
    }
    return entry;
}

// ---- The credits of the new folder ----

std::string FileList(const std::string& name, bool has2x) {
    const std::array<std::string, 4> files = AllPictureFiles(name);
    std::string list;
    for (size_t i = 0; i < (has2x ? 4u : 2u); ++i)
        list += (i ? ", " : "") + fs::path(files[i]).filename().string();
    return list;
}

std::string Credits(const std::vector<FlowerEntry>& entries,
                    const std::vector<QuizPictures>& pictures, const std::string& table,
                    const std::string& titleCredit) {
    std::string text =
        "Bildnachweis für die Bilder dieses Blumenkatalogs\n"
        "=================================================\n"
        "\n"
        "Die Blumenbilder hat petalix-katalog aus den Fotos der Tabelle " +
        Quoted(fs::path(table).filename().string()) +
        " gemacht:\n"
        "die Mitte jedes Fotos auf das Seitenverhältnis 4:3 zugeschnitten, auf\n"
        "200 × 150 Pixel skaliert und in Schwarzweiß umgewandelt (Name.jpg und\n"
        "Name2.jpg); wo das Foto genug Pixel hat, auch mit 400 × 300 Pixeln\n"
        "(Name@2x.jpg und Name2@2x.jpg). Die erste Zeile jedes Eintrags nennt die\n"
        "Dateien, die es gibt; der Nachweis steht so da, wie ihn die Tabelle nennt.\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        const FlowerEntry& e = entries[i];
        text += "\n" + FileList(e.flower.Name, pictures[i].Has2x()) + "\n";
        text += "  Blume:    " + e.flower.Name + "\n";
        text += "  Foto:     " + e.photo + "\n";
        if (e.credit.empty()) {
            text += "  Nachweis: (in der Tabelle nicht angegeben)\n";
            continue;
        }
        // Further lines of the credit stand under its first.
        const std::string label = "  Nachweis: ";
        const std::string indent = "\n" + std::string(label.size(), ' ');
        std::string credit = e.credit;
        for (size_t at = 0; (at = credit.find('\n', at)) != std::string::npos; at += indent.size())
            credit.replace(at, 1, indent);
        text += label + credit + "\n";
    }
    text += "\nDas Titelbild stammt aus den Daten von Petalix";
    if (titleCredit.empty())
        return text + "; sein Nachweis steht auf der Hilfeseite help.html.\n";
    return text + ":\n\n" + titleCredit;
}

// ---- Reports ----

std::string ListCaption(int list) {
    return "„" + std::string(ListInfo(ListFromIndex(list)).menuCaption) + "“";
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " und " : ", ") + parts[i];
    return text;
}

// Quiz kinds that cannot start with the flowers built, by the quiz's own rule, one line per kind
// naming the lists (those that hold flowers) where they cannot.
std::vector<std::string> UnplayableKinds(const TFlowers& flowers) {
    std::vector<std::string> notes;
    for (QuizKind kind : AllKinds()) {
        const KindRules& rules = RulesOf(kind);
        const int need = rules.HasSixChoices() ? kChoiceCount : 1;
        std::vector<std::string> lists;
        for (int index = 0; index < kListCount; ++index) {
            const FlowerList list = ListFromIndex(index);
            const bool any = std::any_of(flowers.begin(), flowers.end(),
                                         [&](const TFlower& f) { return f.InList[size_t(index)]; });
            if (!any || !RunRefusal(flowers, kind, list))
                continue;
            const int fit = CountQualifying(flowers, kind, list);
            lists.push_back(ListCaption(index) + " (" +
                            (fit == 0 ? std::string("keine geeignete Blume")
                                      : std::to_string(fit) + " von " + std::to_string(need) +
                                            " nötigen Blumen") +
                            ")");
        }
        if (!lists.empty())
            notes.push_back("Das Quiz „" + std::string(rules.title) + "“ ist nicht spielbar in " +
                            Joined(lists) + ".");
    }
    return notes;
}

std::string ListCounts(const TFlowers& flowers) {
    std::string text;
    for (int list = 0; list < kListCount; ++list) {
        const auto n = std::count_if(flowers.begin(), flowers.end(),
                                     [&](const TFlower& f) { return f.InList[size_t(list)]; });
        text += (list ? ", " : "") + std::string(ListInfo(ListFromIndex(list)).menuCaption) + ": " +
                std::to_string(n);
    }
    return text;
}

// Checks the folder as the quiz will read it: the catalogue through the quiz's own reader, the
// same flowers as the table, and every picture the quiz looks up for them at its size.
TFlowers CheckBuiltFolder(const fs::path& folder, const std::vector<FlowerEntry>& entries,
                          const std::vector<QuizPictures>& pictures) {
    TFlowers read;
    try {
        ReadFlowersFrom((folder / kCatalogueFile).string(), read);
    } catch (const CatalogueError& error) {
        throw CreateError("Der geschriebene Katalog lässt sich nicht zurücklesen: " +
                          std::string(error.what()));
    }
    const std::vector<std::string> differences = ReadBackDifferences(entries, read);
    if (!differences.empty()) {
        std::string text = "Der geschriebene Katalog liest sich anders zurück, als er gemeint war:";
        for (const std::string& difference : differences)
            text += "\n  " + difference;
        throw CreateError(text);
    }
    for (size_t i = 0; i < read.size(); ++i) {
        const std::array<std::string, 4> files = AllPictureFiles(read[i].Name);
        for (size_t k = 0; k < 4; ++k) {
            const bool wanted = k < 2 || pictures[i].Has2x();
            const QString path = QString::fromStdString((folder / Relative(files[k])).string());
            const QSize size = QImageReader(path).size();
            const QSize expected = k < 2 ? kPictureSize : kPictureSize2x;
            if (wanted && size != expected)
                throw CreateError("Das Bild " + files[k] + " für " + Quoted(read[i].Name) +
                                  " fehlt im neuen Ordner oder hat nicht " +
                                  std::to_string(expected.width()) + " × " +
                                  std::to_string(expected.height()) + " Pixel.");
            if (!wanted && Exists(path.toStdString()))
                throw CreateError("Das Bild " + files[k] + " dürfte es nicht geben.");
        }
    }
    return read;
}

// Why the command cannot start, or nothing.
std::optional<std::string> Unusable(const CreateRequest& request, const Target& target,
                                    const fs::path& data) {
    if (Exists(target.path)) {
        if (!request.replace)
            return "Den Zielordner " + Quoted(request.target) +
                   " gibt es schon. petalix-katalog überschreibt nichts: bitte einen neuen Ordner "
                   "nennen, den alten vorher umbenennen oder löschen, oder mit --ersetzen einen "
                   "früher erstellten Datenordner als Ganzes ersetzen.";
        if (!IsDirectory(target.path) || !IsRegularFile(target.path / kCatalogueFile) ||
            target.path == target.parent)
            return "Den Zielordner " + Quoted(request.target) +
                   " gibt es schon, und er ist kein Datenordner (ein Ordner mit Blumen.txt); "
                   "--ersetzen ersetzt nur einen Datenordner.";
    }
    if (!IsDirectory(target.parent))
        return "Den Ordner " + Quoted(target.parent.string()) +
               ", in dem der Zielordner entstehen soll, gibt es nicht.";
    if (!IsDirectory(request.photos))
        return "Den Fotoordner " + Quoted(request.photos) + " gibt es nicht.";
    std::vector<std::string> missing;
    for (const DataFile& file : DataFiles())
        if (file.required && !IsRegularFile(data / file.path))
            missing.push_back(file.path);
    if (!missing.empty()) {
        std::string list;
        for (const std::string& file : missing)
            list += (list.empty() ? "" : ", ") + file;
        return "Im Datenordner " + Quoted(data.string()) + " fehlt " + list +
               ". Von dort kommen Titelbild, Symbole und Hilfeseite; ein anderer Datenordner "
               "lässt sich mit --daten ORDNER nennen.";
    }
    return std::nullopt;
}

} // namespace

std::string InstalledDataFolder(const std::string& programDir) {
    return QDir::cleanPath(QDir(QString::fromStdString(programDir))
                               .absoluteFilePath(QStringLiteral(PETALIX_DATA_FROM_BIN)))
        .toStdString();
}

int CreateDataFolder(const CreateRequest& request, const std::string& programDir, std::ostream& out,
                     std::ostream& err) {
    const fs::path data =
        request.data.empty() ? fs::path(InstalledDataFolder(programDir)) : fs::path(request.data);
    const Target target = TargetOf(request.target);
    if (const std::optional<std::string> why = Unusable(request, target, data)) {
        err << kTool << *why << "\n";
        return kCannotStart;
    }
    QByteArray bytes;
    try {
        bytes = ReadRegularFile(request.table, kMaxCatalogueBytes);
    } catch (const CreateError& error) {
        err << kTool << "Die Tabelle " << Quoted(request.table)
            << " kann nicht gelesen werden: " << error.what() << "\n";
        return kCannotStart;
    }

    FlowerTable table =
        ReadFlowerTableText(std::string_view(bytes.constData(), size_t(bytes.size())));
    std::vector<std::string> notes = table.notes;
    std::vector<QuizPictures> pictures(table.entries.size());
    for (size_t i = 0; i < table.entries.size(); ++i) {
        FlowerEntry& entry = table.entries[i];
        if (entry.photo.empty() || HasControlChars(entry.photo))
            continue;
        const fs::path photo = fs::path(request.photos) / entry.photo;
        auto fault = [&](const std::string& reason) {
            table.faults.push_back({entry.line, TableColumn::Photo, reason});
            entry.faulty = true;
        };
        if (!Exists(photo)) {
            fault("Das Foto " + Quoted(entry.photo) + " gibt es im Fotoordner " +
                  Quoted(request.photos) + " nicht.");
            continue;
        }
        try {
            pictures[i] = MakeQuizPictures(photo.string());
        } catch (const PhotoError& error) {
            fault("Das Foto " + Quoted(entry.photo) + " lässt sich nicht lesen: " + error.what());
            continue;
        }
        if (pictures[i].Enlargement() > kMaxEnlargement)
            notes.push_back("Zeile " + std::to_string(entry.line) + ": Das Foto " +
                            Quoted(entry.photo) + " hat nur " +
                            std::to_string(pictures[i].photo.width()) + " × " +
                            std::to_string(pictures[i].photo.height()) +
                            " Pixel; das Bild mit 200 × 150 Pixeln ist daraus vergrößert und wirkt "
                            "unscharf.");
    }
    for (const std::string& note : notes)
        out << "Hinweis: " << note << "\n";
    if (!table.faults.empty()) {
        std::stable_sort(table.faults.begin(), table.faults.end(),
                         [](const TableFault& a, const TableFault& b) { return a.line < b.line; });
        for (const TableFault& fault : table.faults)
            err << kTool << fault.Text(request.table) << "\n";
        err << kTool << table.faults.size() << " Fehler in der Tabelle " << Quoted(request.table)
            << "; nichts geschrieben.\n";
        return kTableFaults;
    }

    FolderContents contents;
    std::string catalogue;
    for (const FlowerEntry& entry : table.entries)
        catalogue += CatalogueLine(entry) + "\n";
    contents.files.emplace_back(kCatalogueFile, QByteArray::fromStdString(catalogue));
    int with2x = 0;
    for (size_t i = 0; i < table.entries.size(); ++i) {
        const std::array<std::string, 4> files = AllPictureFiles(table.entries[i].flower.Name);
        const QuizPictures& p = pictures[i];
        contents.files.emplace_back(Relative(files[0]), p.color);
        contents.files.emplace_back(Relative(files[1]), p.gray);
        if (p.Has2x()) {
            contents.files.emplace_back(Relative(files[2]), p.color2x);
            contents.files.emplace_back(Relative(files[3]), p.gray2x);
            ++with2x;
        }
    }
    contents.files.emplace_back(
        kCreditsFile, QByteArray::fromStdString(
                          Credits(table.entries, pictures, request.table, TitleCredit(data))));
    for (const DataFile& file : DataFiles())
        if (IsRegularFile(data / file.path))
            contents.copies.emplace_back(file.path, (data / file.path).string());

    TFlowers built;
    try {
        PutFolderInPlace(contents, request.target, request.replace, [&](const std::string& folder) {
            built = CheckBuiltFolder(folder, table.entries, pictures);
        });
    } catch (const CreateError& error) {
        err << kTool << error.what() << "\n"
            << kTool << "Nichts geschrieben; " << Quoted(request.target) << " ist, wie es war.\n";
        return kTableFaults;
    }

    for (const std::string& note : UnplayableKinds(built))
        out << "Hinweis: " << note << "\n";
    const size_t n = built.size();
    out << "Datenordner " << Quoted(request.target) << " erstellt: " << n
        << (n == 1 ? " Blume" : " Blumen") << " aus " << Quoted(request.table) << ".\n"
        << "  Blumenlisten: " << ListCounts(built) << "\n"
        << "  Bilder: jede Blume in Farbe und in Schwarzweiß mit 200 × 150 Pixeln, " << with2x
        << " davon auch mit 400 × 300 Pixeln.\n"
        << "Zum Spielen im Ordner " << Quoted(request.target) << " petalix starten.\n";
    return kCreated;
}
