#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class ErrorReporter;
class HelpBrowser;
class HelpFolder;
class QPushButton;

// Object name and title of the help window.
inline constexpr const char* kHelpWindowName = "fHelp";
inline constexpr const char* kHelpWindowTitle = "Petalix – Hilfe";

// The program's own help window, for a desktop that cannot show the help page: the page in a
// text browser (edHelp) and a button "Schließen" (btClose). Escape closes it; the window deletes
// itself when closed.
//
// It shows only what lies in the folder of the help page (HelpFolder): its pages and their
// pictures. Every file the page loads, pictures and style sheets included, is read by the window
// itself, only where it is a regular file of sensible size inside the folder; nothing is left to
// Qt's text document, which would open any file a page names. Links within the page and to the
// folder's other pages and pictures open in the window. A link to a file elsewhere, or to a file
// that is no page or picture, shows a short line in place of the page, with a link "Zurück zur
// Hilfe"; links to the web, to mail addresses and of every other kind go to the desktop, and where
// the desktop takes none the window says so the same way.
class TfHelp : public QDialog {
    Q_OBJECT

public:
    // Hands a link to the desktop; true when the desktop took it.
    using LinkOpener = std::function<bool(const QUrl& link)>;

    // Links to the outside go to `outside`; failures of its links go to `errors`, which must
    // outlive the window.
    TfHelp(ErrorReporter& errors, LinkOpener outside, QWidget* parent = nullptr);
    ~TfHelp() override;

    // Shows the HTML page at `path` (absolute), which HelpPageThere has found there.
    void ShowPage(const QString& path);

    // The link of the line shown in place of a page that leads back to it.
    static QUrl BackLink();

private:
    void edHelpAnchorClick(const QUrl& link);
    void FollowLocalLink(const QUrl& link);
    void ShowInPlaceOfPage(const QString& html);
    void ShowLine(const QString& line);
    void SizeToScreen();

    ErrorReporter& errors_;
    LinkOpener outside_;
    std::unique_ptr<HelpFolder> folder_; // of the page shown
    HelpBrowser* edHelp;
    QPushButton* btClose;
};
