#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

class HelpBrowser;

// Makes the viewport of every HelpBrowser a HelpPageAccessible. Installed once; a second call does
// nothing.
void InstallHelpPageAccessibility();

// The accessibility interface of the help page's viewport: the page's structure, its headings
// (role Heading) and links (role Link) in the order of the page, each with its text, as objects a
// screen reader can list and move between. A heading's action shows it (the text cursor moves
// there); a link's action follows it through the window's own link handling (HelpBrowser::
// FollowLink), which decides, as for a click, what the help shows. The text itself stays with the
// browser's own interface (its parent), which reads and navigates it.
class HelpPageAccessible : public QAccessibleWidget {
public:
    explicit HelpPageAccessible(QWidget* viewport);
    ~HelpPageAccessible() override;
    HelpPageAccessible(const HelpPageAccessible&) = delete;
    HelpPageAccessible& operator=(const HelpPageAccessible&) = delete;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The link the text cursor has selected while the browser has the focus (Tab moves there).
    QAccessibleInterface* FocusedItem() const;

    // One heading or link of the page: where it stands in the document.
    struct Item {
        QAccessible::Role role;
        QString text;
        QString href; // links only
        int start;
        int end;
    };

private:
    HelpBrowser* Browser() const;
    // The items of the page as it is now; made anew whenever the document has changed.
    void Update() const;
    void Drop() const;

    mutable int generation_ = -2;
    mutable const void* document_ = nullptr;
    mutable std::vector<QAccessible::Id> items_;
};
