// petalix-katalog: checks the quiz's catalogue file for the people who edit it, or prints it as
// JSON Lines.
#include "check.h"
#include "json.h"

#include "catalogue/files.h"
#include "catalogue/reader.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "Aufruf: petalix-katalog [--json] [DATEI]\n"
    "  DATEI   Katalogdatei, Vorgabe: Blumen.txt im Arbeitsverzeichnis\n"
    "  --json  jeden Eintrag als JSON-Objekt ausgeben, eine Zeile je Eintrag\n"
    "Ohne --json wird der Katalog geprüft und ein Bericht ausgegeben.\n"
    "Rückgabewert: 0 in Ordnung, 1 Probleme oder fehlerhafte Zeilen, 2 Datei nicht lesbar.\n";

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
            std::cerr << "petalix-katalog: unbekannte Angabe „" << arg << "“\n" << kUsage;
            return 2;
        }
    }
    if (path.empty())
        path = kCatalogueFile;
    return json ? PrintJson(path) : CheckCatalogue(path, std::cout, std::cerr);
}
