#include "ui/program/command_line.h"

#include "ui/program/start_check.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <array>

namespace {

// The program's options: -h and --help, --version, --startpruefung.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption startCheck{QString::fromLatin1(kStartCheckOption).mid(2)};

    std::array<const QCommandLineOption*, 3> All() const { return {&help, &version, &startCheck}; }

    // Whether `argument` is one of the options as it is written: "-h", "--help", ….
    bool Spells(const QString& argument) const {
        for (const QCommandLineOption* option : All())
            for (const QString& name : option->names())
                if (argument ==
                    (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name)
                    return true;
        return false;
    }
};

// An argument with one dash that is not the program's: an option of the toolkit (-style fusion,
// -reverse), for QApplication to take.
bool IsToolkitOption(const QString& argument) {
    return argument.startsWith(u'-') && !argument.startsWith(QLatin1String("--")) &&
           argument != QLatin1String("-h");
}

// An argument with one dash, after which a value of the toolkit's may follow.
bool TakesToolkitValue(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(u'-') &&
           !argument.startsWith(QLatin1String("--"));
}

// An argument that is no option: the data folder (or, where there are more, a mistake).
bool IsPlain(const QString& argument) {
    return !argument.startsWith(u'-');
}

// The first argument after the program's name that is neither an option of the program nor the
// first plain argument (the data folder); empty when there is none.
QString FirstNotAnOption(const QStringList& arguments, const Options& options) {
    bool folderSeen = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (options.Spells(argument))
            continue;
        if (IsPlain(argument) && !folderSeen) {
            folderSeen = true;
            continue;
        }
        return argument;
    }
    return {};
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    // What the parser reads: the program's name and whatever is not the toolkit's.
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool toolkitValue =
            i > 0 && !argument.startsWith(u'-') && TakesToolkitValue(arguments[i - 1]);
        if (i == 0 || !(IsToolkitOption(argument) || toolkitValue))
            own << argument;
    }

    const Options options;
    QCommandLineParser parser;
    for (const QCommandLineOption* option : options.All())
        parser.addOption(*option);
    CommandLine line;
    // Besides its options the program takes one folder, so a "--", after which the parser would
    // read everything as arguments, is as unknown as any other, and so is a second folder.
    if (!parser.parse(own) || parser.positionalArguments().size() > 1 ||
        own.contains(QLatin1String("--"))) {
        line.action = CommandLineAction::Unknown;
        line.unknown = FirstNotAnOption(own, options);
        return line;
    }
    if (!parser.positionalArguments().isEmpty())
        line.folder = parser.positionalArguments().first();
    line.startCheck = parser.isSet(options.startCheck);
    if (parser.isSet(options.help))
        line.action = CommandLineAction::Help;
    else if (parser.isSet(options.version))
        line.action = CommandLineAction::Version;
    return line;
}

QString LeftOverArgument(const QStringList& arguments) {
    return FirstNotAnOption(arguments, Options());
}

QString FolderArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (IsPlain(arguments[i]))
            return arguments[i];
    return {};
}

QString FolderProblem(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("petalix: Den Ordner „%1“ gibt es nicht.\n").arg(folder);
    if (!info.isDir())
        return QStringLiteral("petalix: „%1“ ist kein Ordner. Angegeben wird der Datenordner, in "
                              "dem Blumen.txt liegt.\n")
            .arg(folder);
    return {};
}

QString FolderNotEnteredText(const QString& folder) {
    return QStringLiteral("petalix: In den Ordner „%1“ kann nicht gewechselt werden (keine "
                          "Berechtigung).\n")
        .arg(folder);
}

QString HelpText() {
    return QStringLiteral(
        "Aufruf: petalix [--startpruefung] [ORDNER]\n"
        "        petalix --help | --version\n"
        "Quiz über die bekanntesten europäischen Blumen: Blumen erkennen, Blütenfarbe,\n"
        "Blütezeit, deutsche und wissenschaftliche Namen.\n"
        "\n"
        "Angaben:\n"
        "  ORDNER           das Quiz mit den Dateien dieses Datenordners spielen, etwa\n"
        "                   einem von „petalix-katalog erstellen“\n"
        "  --startpruefung  den Start prüfen und das Programm danach beenden: gibt das\n"
        "                   Arbeitsverzeichnis und die Zahl der angezeigten Bilder aus\n"
        "                   und prüft die Symbole und die Hilfeseite\n"
        "                   (Rückgabewert 0: in Ordnung, 1: Fehler)\n"
        "  -h, --help       diese Hilfe zeigen\n"
        "  --version        die Version zeigen\n"
        "Dazu gelten die Angaben der Qt-Bibliothek mit einem Strich, etwa -style NAME.\n"
        "\n"
        "Das Programm liest seine Dateien (Blumen.txt, die Bilder in pics/, die Symbole\n"
        "und help.html) aus dem ORDNER, ohne ihn aus dem Arbeitsverzeichnis; liegt dort\n"
        "keine Blumen.txt, aus dem Datenordner seiner Installation. Es speichert nichts.\n"
        "Rückgabewert 1: keine grafische Anzeige gefunden; 2: unbekannte Angabe, oder\n"
        "den ORDNER gibt es nicht oder er ist kein Ordner.\n");
}

QString VersionText() {
    return QStringLiteral("petalix " PETALIX_VERSION "\n");
}

QString UnknownArgumentText(const QString& argument) {
    return QStringLiteral("petalix: unbekannte Angabe „%1“\n"
                          "„petalix --help“ nennt die möglichen Angaben.\n")
        .arg(argument);
}

QString NoDisplayText() {
    return QStringLiteral(
        "petalix: Es wurde keine grafische Anzeige gefunden.\n"
        "Petalix braucht eine grafische Oberfläche (X11 oder Wayland); prüfen Sie die\n"
        "Umgebungsvariablen DISPLAY bzw. WAYLAND_DISPLAY.\n");
}
