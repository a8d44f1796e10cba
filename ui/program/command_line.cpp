#include "ui/program/command_line.h"

#include "ui/program/start_check.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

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

// The first argument after the program's name that is no option of the program; empty when
// there is none.
QString FirstNotAnOption(const QStringList& arguments, const Options& options) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!options.Spells(arguments[i]))
            return arguments[i];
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
    // The program takes no arguments besides its options, so a "--", after which the parser would
    // read everything as arguments, is as unknown as any other.
    if (!parser.parse(own) || !parser.positionalArguments().isEmpty() ||
        own.contains(QLatin1String("--"))) {
        line.action = CommandLineAction::Unknown;
        line.unknown = FirstNotAnOption(own, options);
        return line;
    }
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

QString HelpText() {
    return QStringLiteral(
        "Aufruf: petalix [--startpruefung]\n"
        "        petalix --help | --version\n"
        "Quiz über die bekanntesten europäischen Blumen: Blumen erkennen, Blütenfarbe,\n"
        "Blütezeit, deutsche und wissenschaftliche Namen.\n"
        "\n"
        "Angaben:\n"
        "  --startpruefung  den Start prüfen und das Programm danach beenden: gibt das\n"
        "                   Arbeitsverzeichnis und die Zahl der angezeigten Bilder aus\n"
        "                   und prüft die Symbole und die Hilfeseite\n"
        "                   (Rückgabewert 0: in Ordnung, 1: Fehler)\n"
        "  -h, --help       diese Hilfe zeigen\n"
        "  --version        die Version zeigen\n"
        "Dazu gelten die Angaben der Qt-Bibliothek mit einem Strich, etwa -style NAME.\n"
        "\n"
        "Das Programm liest seine Dateien (Blumen.txt, die Bilder in pics/, die Symbole\n"
        "und help.html) aus dem Arbeitsverzeichnis; liegt dort keine Blumen.txt, aus dem\n"
        "Datenordner seiner Installation. Es speichert nichts.\n"
        "Rückgabewert 1: keine grafische Anzeige gefunden; 2: unbekannte Angabe.\n");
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
