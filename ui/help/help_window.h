#pragma once

#include <QDialog>
#include <QString>

class ErrorReporter;
class QPushButton;
class QTextBrowser;
class QUrl;

// Object name and title of the help window.
inline constexpr const char* kHelpWindowName = "fHelp";
inline constexpr const char* kHelpWindowTitle = "Petalix – Hilfe";

// The program's own help window, for a desktop that cannot show the help page: the page in a
// text browser (edHelp) and a button "Schließen" (btClose). Links within the page and to other
// local pages open in the window; links to the outside go to the desktop. Escape closes it; the
// window deletes itself when closed. Pictures of the page are looked for beside the page.
class TfHelp : public QDialog {
    Q_OBJECT

public:
    // Failures of its links go to `errors`, which must outlive the window.
    explicit TfHelp(ErrorReporter& errors, QWidget* parent = nullptr);

    // Shows the HTML page at `path` (absolute), which HelpPageThere has found there. Files of the
    // page that are no regular files are left out.
    void ShowPage(const QString& path);

private:
    void edHelpAnchorClick(const QUrl& link);
    void SizeToScreen();

    ErrorReporter& errors_;
    QTextBrowser* edHelp;
    QPushButton* btClose;
};
