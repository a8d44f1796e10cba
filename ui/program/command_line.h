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
};

// Reads the arguments, the program's name first as in QCoreApplication::arguments(), with a
// QCommandLineParser, which needs no application object. An option with two dashes that the
// program does not know, or an argument that is neither an option nor the value after a toolkit
// option, makes the line Unknown (the first such argument is named); otherwise --help and
// --version win over running. Toolkit options are left for QApplication and LeftOverArgument.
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
