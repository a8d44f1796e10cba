// petalix-katalog: checks the quiz's catalogue file for the people who edit it, prints it as
// JSON Lines, or builds a whole data folder from a table of flowers and their photos.
#include "check.h"
#include "create.h"
#include "json.h"

#include "catalogue/files.h"
#include "catalogue/reader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "Aufruf: petalix-katalog [--json] [DATEI]\n"
    "        petalix-katalog erstellen [--daten ORDNER] [--ersetzen] TABELLE FOTOORDNER "
    "ZIELORDNER\n"
    "  DATEI   Katalogdatei, Vorgabe: Blumen.txt im Arbeitsverzeichnis\n"
    "  --json  jeden Eintrag als JSON-Objekt ausgeben, eine Zeile je Eintrag\n"
    "Ohne --json wird der Katalog geprüft und ein Bericht ausgegeben.\n"
    "Rückgabewert: 0 in Ordnung, 1 Probleme oder fehlerhafte Zeilen, 2 Datei nicht lesbar.\n"
    "\n"
    "erstellen baut aus einer Tabelle (CSV oder TSV, UTF-8) und einem Ordner mit Fotos einen\n"
    "neuen Datenordner: Blumen.txt, pics/ mit den Bildern, Titelbild, Symbole, Hilfeseite.\n"
    "  TABELLE      Kopfzeile mit den Spalten Name und Foto (nötig), Einfacher Name,\n"
    "               Wissenschaftlicher Name, Liste, Farben, Blütezeit, Weitere Namen, "
    "Bildnachweis\n"
    "  FOTOORDNER   Ordner der Fotos (JPEG oder PNG), die die Spalte Foto nennt\n"
    "  ZIELORDNER   der neue Datenordner; es darf ihn noch nicht geben\n"
    "  --daten ORDNER  Titelbild, Symbole und Hilfeseite aus ORDNER statt aus den Daten der\n"
    "               Installation\n"
    "  --ersetzen   einen früher erstellten Datenordner (mit Blumen.txt) als Ganzes ersetzen\n"
    "Rückgabewert: 0 erstellt, 1 Fehler in der Tabelle oder den Fotos (nichts geschrieben),\n"
    "2 Aufruf falsch, Tabelle oder Ordner nicht lesbar, Zielordner gibt es schon.\n";

constexpr std::string_view kCommandCreate = "erstellen";

int Unknown(std::string_view arg) {
    std::cerr << "petalix-katalog: unbekannte Angabe „" << arg << "“\n" << kUsage;
    return 2;
}

// petalix-katalog erstellen [--daten ORDNER] [--ersetzen] TABELLE FOTOORDNER ZIELORDNER
int Create(int argc, char* argv[]) {
    CreateRequest request;
    std::vector<std::string> paths;
    bool options = true;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--daten" && request.data.empty()) {
            if (i + 1 == argc || std::string_view(argv[i + 1]).empty()) {
                std::cerr << "petalix-katalog: nach --daten fehlt der Ordner\n" << kUsage;
                return 2;
            }
            request.data = argv[++i];
        } else if (options && arg == "--ersetzen" && !request.replace) {
            request.replace = true;
        } else if (options && (arg == "-h" || arg == "--help")) {
            std::cout << kUsage;
            return 0;
        } else if ((!options || arg.empty() || arg[0] != '-' || arg == "-") && paths.size() < 3) {
            paths.emplace_back(arg);
        } else {
            return Unknown(arg);
        }
    }
    if (paths.size() != 3 ||
        std::any_of(paths.begin(), paths.end(), [](const std::string& p) { return p.empty(); })) {
        std::cerr << "petalix-katalog: erstellen braucht TABELLE, FOTOORDNER und ZIELORDNER\n"
                  << kUsage;
        return 2;
    }
    request.table = paths[0];
    request.photos = paths[1];
    request.target = paths[2];
    // The image plugins (JPEG) are found through the application object.
    QCoreApplication application(argc, argv);
    try {
        return CreateDataFolder(request, QCoreApplication::applicationDirPath().toStdString(),
                                std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "petalix-katalog: " << DescribeFailure(e) << "\n";
        return 1;
    }
}

// Every record of a sound line as one JSON line on standard output; every faulty line named on
// standard error with its line, column and reason. The reading goes on after a faulty line.
int PrintJson(const std::string& path) {
    TFlowers flowers;
    std::vector<RecordLine> lines;
    std::vector<LineFault> faults;
    try {
        CollectFlowersFrom(path, flowers, lines, faults);
    } catch (const CatalogueError& e) {
        std::cerr << "petalix-katalog: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "petalix-katalog: " << path << ": " << DescribeFailure(e) << "\n";
        return 2;
    }
    for (size_t i = 0; i < flowers.size(); ++i) {
        const QByteArray line = FlowerJson(flowers[i], lines[i]);
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    for (const LineFault& fault : faults)
        std::cerr << "petalix-katalog: "
                  << CatalogueError(path, fault.line, fault.column, fault.reason).what() << "\n";
    return faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && argv[1] == kCommandCreate)
        return Create(argc, argv);
    bool json = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json" && !json) {
            json = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (path.empty() && (arg == "-" || arg.empty() || arg[0] != '-')) {
            path = arg;
        } else {
            return Unknown(arg);
        }
    }
    if (path.empty())
        path = kCatalogueFile;
    return json ? PrintJson(path) : CheckCatalogue(path, std::cout, std::cerr);
}
