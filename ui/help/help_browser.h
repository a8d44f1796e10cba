#pragma once

#include <QTextBrowser>
#include <QUrl>

class HelpFolder;

// The text browser of the help window. It loads every file of its pages itself (see TfHelp):
// whatever it refuses gets a value that stands for nothing, never an invalid one, with which
// QTextDocument would open the file unchecked. It follows no link itself: every link, clicked,
// taken with Return or followed by a screen reader (FollowLink), goes out as anchorClicked, which
// the window decides.
//
// For screen readers the page's headings and links are objects of their own (HelpPageAccessible,
// on the browser's viewport); a link reached with Tab is announced as the focused object.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // The folder whose files may be loaded; none before the first page.
    void SetFolder(const HelpFolder* folder) { folder_ = folder; }

    QVariant loadResource(int type, const QUrl& name) override;

    // Hands `link` (as the page names it) to the window, as a click on it does.
    void FollowLink(const QString& link);
    // Puts the text cursor on the characters from `start` to `end` (a link is selected, so that
    // Return follows it), shows them and takes the focus.
    void ShowAt(int start, int end);

    // Counts the changes of the page's content (a new page, a line shown in its place).
    int Generation() const { return generation_; }

private:
    void AnnounceFocusedItem();
    void PageChanged();

    int generation_ = 0;

    const HelpFolder* folder_ = nullptr;
};
