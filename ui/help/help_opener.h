#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class ErrorReporter;
class HelpDesktop;
class QWidget;
class SystemDesktop;
class TfHelp;

// Help: the page "help.html" in the working directory. The desktop's default action shows it
// where the desktop can show HTML pages; where it cannot (no application registered for them, no
// browser named), the program shows the page itself in its help window (help_window.h), one at a
// time. The desktop is asked without waiting for it: the window goes on taking input meanwhile,
// and the page appears once the desktop has answered.

// How the windows show help. The program makes one and hands it to every window that offers
// help; tests hand it a desktop of their own.
class HelpOpener {
public:
    // Asks `desktop` (by default the SystemDesktop); failures go to `errors`, which must outlive
    // the opener, as must a desktop handed in.
    explicit HelpOpener(ErrorReporter& errors, HelpDesktop* desktop = nullptr);
    ~HelpOpener();
    HelpOpener(const HelpOpener&) = delete;
    HelpOpener& operator=(const HelpOpener&) = delete;

    // Replaces the desktop; null restores the default. Returns the one handed in before (null
    // for the default).
    HelpDesktop* SetDesktop(HelpDesktop* desktop);

    // Shows the help page over `from`'s window: asks the desktop whether it can show pages and,
    // once it has answered, hands it the page or shows the help window. Returns at once. A page
    // that is missing is not reported, on either way; one that is there but is no regular file
    // (a pipe, a directory) is refused with a German message before the desktop is asked. Asked
    // again while the desktop has not answered, it asks nothing more: the one answer shows the page
    // once, over the window that asked last. Called by "Hilfe" and by F1; throws
    // std::runtime_error.
    void Show(QWidget* from);

    // Whether the desktop has been asked and has not answered yet.
    bool Asking() const { return asking_; }

    // Makes F1 in `window` (and in every control inside it) show the help page over that window.
    // One call per window, after its controls exist.
    void InstallKey(QWidget* window);

private:
    HelpDesktop& Desktop();
    void Answered(bool showsPages);
    // `there`: whether the page exists (HelpPageThere); a missing one opens no window.
    void ShowWindow(QWidget* from, const QString& page, bool there);

    ErrorReporter& errors_;
    HelpDesktop* desktop_;
    std::unique_ptr<SystemDesktop> system_; // the default desktop, once it is asked
    bool asking_ = false;
    // What the answer shows: the page, whether it is there, and over which window.
    QString page_;
    bool there_ = false;
    QPointer<QWidget> from_;
    std::shared_ptr<HelpOpener*> self_; // answers reach the opener only while it lives
    QPointer<TfHelp> shown_;            // the help window now open, if any
};

// Throws std::runtime_error with a German message naming `page` when something other than a
// readable regular file stands at that path; returns false when nothing does.
bool HelpPageThere(const QString& page);
