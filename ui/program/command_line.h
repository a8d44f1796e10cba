#pragma once

#include <QString>
#include <QStringList>

// The command line. The program's own options are read before the toolkit starts, so that --help
// and --version answer without a display. The toolkit's options (one dash: -style, -session, …)
// are left to QApplication, which takes them out of the arguments.
enum class CommandLineAction { Run, Help, Version, Unknown };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    bool startCheck = false; // kStartCheckOption (start_check.h)
    QString unknown;         // with Unknown: the option the program does not know
    QString folder;          // the data folder to play in (ORDNER); empty: as without it
};

// Reads the arguments, the program's name first as in QCoreApplication::arguments(), with a
// QCommandLineParser, which needs no application object. One argument that is no option (and not
// the value after a toolkit option) names the data folder; an option with two dashes that the
// program does not know, a second such argument or "--" makes the line Unknown (the first
// such argument is named); otherwise --help and --version win over running. Toolkit options are
// left for QApplication and LeftOverArgument.
CommandLine ReadCommandLine(const QStringList& arguments);

// Read once QApplication has taken out its own options from the arguments (the program's name
// first): the first that is neither an option of the program nor the one data folder; empty when
// there is none.
QString LeftOverArgument(const QStringList& arguments);
// Read the same way: the data folder, the one argument that is no option; empty when there is
// none. (Before the toolkit has taken its options, a folder right after one of them, as in
// "-reverse ORDNER", cannot be told from the option's value; ReadCommandLine leaves it.)
QString FolderArgument(const QStringList& arguments);

// Why the program cannot play in `folder`: it does not exist or is no folder; empty when it is a
// folder. The text names the folder as given and ends with a line end.
QString FolderProblem(const QString& folder);

// What the program writes for --help and --version, for an argument it does not know and when
// it finds no display to show its windows on (each ends with a line end).
QString HelpText();
QString VersionText();
QString UnknownArgumentText(const QString& argument);
QString NoDisplayText();
// For a folder the program could not change into although it exists (no permission).
QString FolderNotEnteredText(const QString& folder);

// The exit statuses for an argument the program does not know (or a data folder it cannot play
// in) and for a start without a display.
inline constexpr int kUsageErrorStatus = 2;
inline constexpr int kNoDisplayStatus = 1;
