#include "ui/program/program.h"

#include "ui/common/placement.h"
#include "ui/program/start_check.h"

#include <QApplication>
#include <QDir>

namespace {

bool IsProgramOption(const QString& argument) {
    return argument == QLatin1String(kStartCheckOption);
}

// An option as the toolkit writes them, with one dash (-style fusion, -reverse).
bool IsToolkitOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(u'-') &&
           !argument.startsWith(QLatin1String("--"));
}

} // namespace

// Q_INIT_RESOURCE may not stand inside a namespace.
static void LoadIconResource() {
    Q_INIT_RESOURCE(program_icon);
}

QIcon BuiltInProgramIcon() {
    LoadIconResource();
    // One picture per size, the same as the icon theme's.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QStringLiteral("/") + QLatin1String(kProgramId) +
                                    QStringLiteral(".png")));
    return icon;
}

QIcon ProgramIcon() {
    return QIcon::fromTheme(QLatin1String(kProgramId), BuiltInProgramIcon());
}

Program CreateProgram(ErrorReporter& errors, HelpOpener* help) {
    // Taskbars and docks match the windows to the launcher and its icon by this name.
    QGuiApplication::setDesktopFileName(QLatin1String(kProgramId));
    QApplication::setWindowIcon(ProgramIcon());

    Program program;
    if (!help) {
        program.ownHelp = std::make_unique<HelpOpener>(errors);
        help = program.ownHelp.get();
    }
    program.main = std::make_unique<TfPetalix>(errors, *help);
    program.flowers = std::make_unique<TfFlowers>(errors, *help);
    program.main->SetAnswerWindow(program.flowers.get());
    program.main->move(kMainWindowPlace);
    return program;
}

void ShowMainWindow(const Program& program) {
    // Owned by the window; it places the window at showing and once its frame is known.
    new ScreenPlacer(program.main.get(), kMainWindowPlace);
    program.main->show();
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            help = true;
        } else if (argument == QLatin1String("--version")) {
            version = true;
        } else if (argument == QLatin1String(kStartCheckOption)) {
            line.startCheck = true;
        } else if (argument.startsWith(QLatin1String("--")) ||
                   (!argument.startsWith(u'-') && !IsToolkitOption(arguments[i - 1]))) {
            // Neither an option of the toolkit (one dash) nor the value following one.
            line.action = CommandLineAction::Unknown;
            line.unknown = argument;
            return line;
        }
    }
    if (help)
        line.action = CommandLineAction::Help;
    else if (version)
        line.action = CommandLineAction::Version;
    return line;
}

QString LeftOverArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!IsProgramOption(arguments[i]))
            return arguments[i];
    return {};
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
