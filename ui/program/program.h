#pragma once

#include "ui/help/help_opener.h"
#include "ui/main_window/petalix.h"
#include "ui/six_pictures/flowers.h"

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

// The program's two windows. The main window comes first: its start-up reads the catalogue and
// sets up quiz kind 1. The six-picture window follows, hidden, and is wired to the main window.
struct Program {
    std::unique_ptr<HelpOpener> ownHelp; // the help of the windows, unless one was handed in
    std::unique_ptr<TfPetalix> main;
    std::unique_ptr<TfFlowers> flowers;
};

// Creates and wires both windows in the present working directory and places the main window;
// nothing is shown yet. main and the window tests start the program through this one function.
// The windows report failures to `errors` (the program's ErrorDialog, a test's own collector) and
// show help through `help`; without one, the program's own opener (the desktop, else the help
// window) is made and kept in the Program. Both must outlive the Program. It also gives the
// application its name on the desktop (kProgramId) and its icon, which every window of the
// program shows.
Program CreateProgram(ErrorReporter& errors, HelpOpener* help = nullptr);

// Where the main window stands when it fits on its screen.
inline constexpr QPoint kMainWindowPlace{197, 135};

// Shows the main window at its place, or just inside its screen, counted with the frame the
// window manager puts around it (see ScreenPlacer).
void ShowMainWindow(const Program& program);

// The program's name on the desktop: its launcher, AppStream data and icon carry this name.
inline constexpr const char* kProgramId = "de.petalix.Petalix";

// The program's icon: the icon theme's kProgramId (installed with the program), otherwise the copy
// built into the program from the same pictures.
QIcon ProgramIcon();
QIcon BuiltInProgramIcon();

// The command line. The program's own options are read before the toolkit starts, so that --help
// and --version answer without a display. The toolkit's options (one dash: -style, -session, …)
// are left to QApplication, which takes them out of the arguments.
enum class CommandLineAction { Run, Help, Version, Unknown };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    bool startCheck = false; // kStartCheckOption (start_check.h)
    QString unknown;         // with Unknown: the option the program does not know
};

// Reads the arguments, the program's name first as in QCoreApplication::arguments(). An option
// with two dashes that the program does not know, or an argument that is neither an option nor
// the value after a toolkit option, ends the reading as Unknown; otherwise --help and --version
// win over running. Toolkit options are left for QApplication and LeftOverArgument.
CommandLine ReadCommandLine(const QStringList& arguments);

// The first of the arguments (the program's name first) that is no option of the program, read
// once QApplication has taken out its own; empty when there is none.
QString LeftOverArgument(const QStringList& arguments);

// What the program writes for --help and --version, for an argument it does not know and when
// it finds no display to show its windows on (each ends with a line end).
QString HelpText();
QString VersionText();
QString UnknownArgumentText(const QString& argument);
QString NoDisplayText();

// The exit statuses for an argument the program does not know and for a start without a display.
inline constexpr int kUsageErrorStatus = 2;
inline constexpr int kNoDisplayStatus = 1;
