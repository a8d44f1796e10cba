#pragma once

#include <QPointer>
#include <QUrl>

#include <functional>

class ErrorReporter;
class QWidget;
class TfHelp;

// Help: the page "help.html" in the working directory. The desktop's application for HTML pages
// shows it; where the desktop has none (no opener installed, or none registered for HTML pages),
// the program shows the page itself in its help window (help_window.h), one at a time.

// Hands a document to the desktop; true when an application there has taken it.
using DesktopOpener = std::function<bool(const QUrl& url)>;

// How the windows show help. The program makes one and hands it to every window that offers
// help; tests hand in one with a desktop of their own.
class HelpOpener {
public:
    // `desktop` is asked to show the page first (by default OpenOnDesktop); failures of the F1 key
    // go to `errors`, which must outlive the opener.
    explicit HelpOpener(ErrorReporter& errors, DesktopOpener desktop = {});

    // Replaces the desktop; an empty function restores the default. Returns the one in force
    // before.
    DesktopOpener SetDesktop(DesktopOpener desktop);

    // Shows the help page: by the desktop where it can, otherwise in the help window over `from`'s
    // window. A page that is missing is not reported, on either way; one that is there but is no
    // regular file (a pipe, a directory) is refused with a German message, on both ways. Called by
    // "Hilfe" and by F1; throws std::runtime_error.
    void Show(QWidget* from);

    // Makes F1 in `window` (and in every control inside it) show the help page over that window.
    // One call per window, after its controls exist.
    void InstallKey(QWidget* window);

private:
    // `there`: whether the page exists (HelpPageThere); a missing one opens no window.
    void ShowWindow(QWidget* from, const QString& page, bool there);

    ErrorReporter& errors_;
    DesktopOpener desktop_;
    QPointer<TfHelp> shown_; // the help window now open, if any
};

// Throws std::runtime_error with a German message naming `page` when something other than a
// readable regular file stands at that path; returns false when nothing does.
bool HelpPageThere(const QString& page);

// The default desktop: QDesktopServices::openUrl, where the desktop has an application for HTML
// pages. On Linux and other free desktops, openUrl only starts xdg-open and reports success even
// when nothing can show the page, so the desktop is asked first (DesktopShowsHtml).
bool OpenOnDesktop(const QUrl& url);

// Whether the desktop names an application for HTML pages. On free desktops the answer of
// `xdg-mime query default text/html` (no answer within two seconds counts as none); elsewhere the
// desktop always has one.
bool DesktopShowsHtml();
