#include "ui/help/help_opener.h"

#include "catalogue/files.h"
#include "ui/common/errors.h"
#include "ui/help/help_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QShortcut>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace {

// The help page, by its relative name in the working directory.
constexpr const char* kHelpPage = "help.html";

// How long the desktop may take to say which application shows HTML pages.
constexpr int kQueryMilliseconds = 2000;

} // namespace

HelpOpener::HelpOpener(ErrorReporter& errors, DesktopOpener desktop)
    : errors_(errors), desktop_(std::move(desktop)) {}

DesktopOpener HelpOpener::SetDesktop(DesktopOpener desktop) {
    return std::exchange(desktop_, std::move(desktop));
}

void HelpOpener::ShowWindow(QWidget* from, const QString& page, bool there) {
    // While a modal window is open (the six pictures, a message), every other window is blocked;
    // help then opens modal itself, over it, and gives the input back when it closes.
    QWidget* modal = QApplication::activeModalWidget();
    if (shown_ && shown_->isVisible()) {
        if (!modal || modal == shown_) {
            shown_->raise();
            shown_->activateWindow();
            return;
        }
        shown_->close(); // blocked by the modal window; a new one opens over it
    }
    if (!there)
        return;
    // Deletes itself when closed.
    auto* window = new TfHelp(errors_, from ? from->window() : nullptr);
    window->ShowPage(page);
    window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    window->show();
    window->raise();
    window->activateWindow();
    shown_ = window;
}

void HelpOpener::Show(QWidget* from) {
    const QString page = QDir::current().absoluteFilePath(QString::fromUtf8(kHelpPage));
    // Checked before the desktop is given it: a pipe in the page's place would hold up whatever
    // application opened it.
    const bool there = HelpPageThere(page);
    const QUrl url = QUrl::fromLocalFile(page);
    const bool taken = desktop_ ? desktop_(url) : OpenOnDesktop(url);
    if (!taken)
        ShowWindow(from, page, there);
}

void HelpOpener::InstallKey(QWidget* window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("scHelp"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window,
                     [this, window] { Guarded(errors_, [this, window] { Show(window); }); });
}

bool DesktopShowsHtml() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    // The program's name and fixed arguments only; nothing the player types reaches the command.
    QProcess query;
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")},
                QIODevice::ReadOnly);
    if (!query.waitForStarted(kQueryMilliseconds))
        return false;
    if (!query.waitForFinished(kQueryMilliseconds)) {
        query.kill();
        query.waitForFinished(kQueryMilliseconds);
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().isEmpty();
#else
    return true;
#endif
}

bool OpenOnDesktop(const QUrl& url) {
    return DesktopShowsHtml() && QDesktopServices::openUrl(url);
}

bool HelpPageThere(const QString& page) {
    try {
        OpenRegularFile(QFile::encodeName(page).toStdString());
        return true;
    } catch (const FileRefused& refused) {
        if (refused.missing())
            return false;
        throw std::runtime_error("Die Hilfeseite „" + QDir::toNativeSeparators(page).toStdString() +
                                 "“ kann nicht geöffnet werden.\n" + refused.what());
    }
}
