#include "ui/help/help_opener.h"

#include "catalogue/files.h"
#include "ui/common/errors.h"
#include "ui/help/help_desktop.h"
#include "ui/help/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QShortcut>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace {

// The help page, by its relative name in the working directory.
constexpr const char* kHelpPage = "help.html";

} // namespace

HelpOpener::HelpOpener(ErrorReporter& errors, HelpDesktop* desktop)
    : errors_(errors), desktop_(desktop), self_(std::make_shared<HelpOpener*>(this)) {}

HelpOpener::~HelpOpener() {
    *self_ = nullptr;
}

HelpDesktop* HelpOpener::SetDesktop(HelpDesktop* desktop) {
    return std::exchange(desktop_, desktop);
}

HelpDesktop& HelpOpener::Desktop() {
    if (desktop_)
        return *desktop_;
    if (!system_)
        system_ = std::make_unique<SystemDesktop>();
    return *system_;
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
    // Deletes itself when closed. Its links to the outside go to the desktop of the moment.
    auto* window = new TfHelp(
        errors_, [this](const QUrl& link) { return Desktop().Open(link); },
        from ? from->window() : nullptr);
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
    page_ = page;
    there_ = there;
    from_ = from;
    if (asking_)
        return; // the answer on its way shows the page
    asking_ = true;
    Desktop().AskShowsPages([self = std::weak_ptr<HelpOpener*>(self_)](bool showsPages) {
        if (const auto opener = self.lock(); opener && *opener)
            (*opener)->Answered(showsPages);
    });
}

void HelpOpener::Answered(bool showsPages) {
    if (!asking_)
        return;
    asking_ = false;
    Guarded(errors_, [this, showsPages] {
        // The desktop's default action first; the help window where it has nothing.
        if (showsPages && Desktop().Open(QUrl::fromLocalFile(page_)))
            return;
        ShowWindow(from_, page_, there_);
    });
}

void HelpOpener::InstallKey(QWidget* window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("scHelp"));
    key->setContext(Qt::WindowShortcut);
    key->setAutoRepeat(false);
    QObject::connect(key, &QShortcut::activated, window,
                     [this, window] { Guarded(errors_, [this, window] { Show(window); }); });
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
