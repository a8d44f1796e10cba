#include "ui/common/error_dialog.h"
#include "ui/program/command_line.h"
#include "ui/program/data_dir.h"
#include "ui/program/program.h"
#include "ui/program/session_bus.h"
#include "ui/program/start_check.h"
#include "ui/program/warm_up.h"

#include <QApplication>
#include <QByteArray>
#include <QLibraryInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <vector>

namespace {

int Write(std::FILE* stream, const QString& text, int status) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return status;
}

// Qt's messages while QApplication is being built. Without a display (no DISPLAY and no
// WAYLAND_DISPLAY, or a server that does not answer) the platform plugin fails, Qt reports it in
// English with a fatal message and aborts. The program holds Qt's messages back meanwhile, says
// it in German instead and ends with kNoDisplayStatus; once QApplication stands, the held
// messages go on unchanged to the handler that was there before.
struct HeldMessage {
    QtMsgType type;
    QByteArray file; // the context's texts are copied: the handler need not keep them alive
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldLock; // a plugin may report from a thread of its own
std::vector<HeldMessage> held;

// Null stays null, as the context had it (no file and function names in a release build).
const char* ContextText(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt aborts as soon as this handler returns; leave before that, without Qt's text.
        Write(stderr, NoDisplayText(), kNoDisplayStatus);
        std::_Exit(kNoDisplayStatus);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                    QByteArray(context.category), text});
}

void HandOnHeldMessages(QtMessageHandler handler) {
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(ContextText(message.file), message.line,
                                         ContextText(message.function),
                                         ContextText(message.category));
        handler(message.type, context, message.text);
    }
    held.clear();
}

} // namespace

int main(int argc, char* argv[]) {
    // The program's own options come first, before the toolkit looks for a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ReadCommandLine(arguments);
    switch (line.action) {
    case CommandLineAction::Help:
        return Write(stdout, HelpText(), 0);
    case CommandLineAction::Version:
        return Write(stdout, VersionText(), 0);
    case CommandLineAction::Unknown:
        return Write(stderr, UnknownArgumentText(line.unknown), kUsageErrorStatus);
    case CommandLineAction::Run:
        break;
    }
    // A folder that cannot be played in is named before the toolkit looks for a display.
    if (!line.folder.isEmpty())
        if (const QString problem = FolderProblem(line.folder); !problem.isEmpty())
            return Write(stderr, problem, kUsageErrorStatus);

    // Without a session bus, none is started for the program (it would stay behind).
    KeepSessionBusFromStarting();
    WarmUp warmUp;
    warmUp.StartFontConfiguration();
    // Only the toolkit's start-up is watched for a missing display; see HoldMessage.
    const QtMessageHandler previousHandler = qInstallMessageHandler(HoldMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    HandOnHeldMessages(previousHandler);
    warmUp.StartImagePlugins();
    const auto warmedUp = qScopeGuard([&warmUp] { warmUp.Finish(); }); // before QApplication ends
    // QApplication has taken out the toolkit's options; whatever else is left is a mistake.
    if (const QString rest = LeftOverArgument(QCoreApplication::arguments()); !rest.isEmpty())
        return Write(stderr, UnknownArgumentText(rest), kUsageErrorStatus);
    // Read again without the toolkit's options: after one of them ("-reverse ORDNER") the folder
    // could not be told from the option's value before.
    const QString folder = FolderArgument(QCoreApplication::arguments());
    if (!folder.isEmpty())
        if (const QString problem = FolderProblem(folder); !problem.isEmpty())
            return Write(stderr, problem, kUsageErrorStatus);

    // Qt's own dialog texts ("Abbrechen", …) in German, like the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // In the folder the player named, the relative file names resolve there and nowhere else.
    // Otherwise, started outside a folder with the catalogue, the program reads the installed
    // data.
    if (!folder.isEmpty()) {
        if (!EnterGivenDataDirectory(folder))
            return Write(stderr, FolderNotEnteredText(folder), kUsageErrorStatus);
    } else {
        EnterDataDirectory(QCoreApplication::applicationDirPath());
    }
    // Armed before the windows exist, the check also catches an error dialog of their start-up.
    if (line.startCheck)
        ArmStartCheck();

    warmUp.FinishFontConfiguration();
    // Every handler reports its own failures; what escapes the building of the windows (only
    // running out of memory can) ends the program with a German message instead of the runtime's
    // English one.
    try {
        ErrorDialog errors;
        const Program program = CreateProgram(errors);
        ShowMainWindow(program);
        return app.exec();
    } catch (const std::exception& error) {
        return Write(stderr, QStringLiteral("petalix: %1\n").arg(ErrorText(error)), 1);
    }
}
