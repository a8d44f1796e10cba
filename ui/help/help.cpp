#include "ui/help/help.h"

#include "catalogue/files.h"
#include "ui/common/errors.h"
#include "ui/help/help_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPointer>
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

DesktopOpener& Opener() {
    static DesktopOpener opener;
    return opener;
}

// The help window now open, if any; there is one at a time.
QPointer<TfHelp>& OpenWindow() {
    static QPointer<TfHelp> window;
    return window;
}

// `there`: whether the page exists (HelpPageThere); a missing one opens no window.
void ShowHelpWindow(QWidget* from, const QString& page, bool there) {
    // While a modal window is open (the six pictures, a message), every other window is blocked;
    // help then opens modal itself, over it, and gives the input back when it closes.
    QWidget* modal = QApplication::activeModalWidget();
    QPointer<TfHelp>& shown = OpenWindow();
    if (shown && shown->isVisible()) {
        if (!modal || modal == shown) {
            shown->raise();
            shown->activateWindow();
            return;
        }
        shown->close(); // blocked by the modal window; a new one opens over it
    }
    if (!there)
        return;
    auto* window = new TfHelp(from ? from->window() : nullptr); // deletes itself when closed
    window->ShowPage(page);
    window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    window->show();
    window->raise();
    window->activateWindow();
    shown = window;
}

} // namespace

DesktopOpener SetDesktopOpener(DesktopOpener opener) {
    return std::exchange(Opener(), std::move(opener));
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
        throw std::runtime_error("Die Hilfeseite „" +
                                 QDir::toNativeSeparators(page).toStdString() +
                                 "“ kann nicht geöffnet werden.\n" + refused.what());
    }
}

void ShowHelp(QWidget* from) {
    const QString page = QDir::current().absoluteFilePath(QString::fromUtf8(kHelpPage));
    // Checked before the desktop is given it: a pipe in the page's place would hold up whatever
    // application opened it.
    const bool there = HelpPageThere(page);
    const QUrl url = QUrl::fromLocalFile(page);
    const bool taken = Opener() ? Opener()(url) : OpenOnDesktop(url);
    if (!taken)
        ShowHelpWindow(from, page, there);
}

void InstallHelpKey(QWidget* window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("scHelp"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window,
                     [window] { Guarded([window] { ShowHelp(window); }); });
}
