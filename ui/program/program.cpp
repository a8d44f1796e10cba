#include "ui/program/program.h"

#include "ui/common/accessibility.h"

#include <QApplication>
#include <QDir>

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
    // Before the first window: what screen readers are told beyond Qt's own interfaces.
    InstallAccessibility();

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
    // The window places itself at showing and once its frame is known, scaled to fit its screen.
    program.main->KeepOnScreen(kMainWindowPlace);
    program.main->show();
}
