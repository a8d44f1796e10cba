#include "ui/help/help_page_accessible.h"

#include "ui/help/help_browser.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace {

// The page's headings and links, in the order of the document. A link is the run of fragments
// that name the same target; a heading is a block of a heading level (h1 to h6).
std::vector<HelpPageAccessible::Item> ItemsOf(const QTextDocument& document) {
    std::vector<HelpPageAccessible::Item> items;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            const QString text = block.text().simplified();
            if (!text.isEmpty())
                items.push_back({QAccessible::Heading, text, {}, block.position(),
                                 block.position() + block.length() - 1});
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QTextCharFormat format = part.charFormat();
            if (!part.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            HelpPageAccessible::Item* last = items.empty() ? nullptr : &items.back();
            if (last && last->role == QAccessible::Link && last->href == format.anchorHref() &&
                last->end == part.position()) {
                last->text += part.text();
                last->end = part.position() + part.length();
                continue;
            }
            items.push_back({QAccessible::Link, part.text(), format.anchorHref(), part.position(),
                             part.position() + part.length()});
        }
    }
    for (auto& item : items)
        item.text = item.text.simplified();
    return items;
}

// One heading or link of the help page, for screen readers.
class PageItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageItem(HelpBrowser* browser, HelpPageAccessible::Item item)
        : browser_(browser), item_(std::move(item)) {}

    bool isValid() const override { return !browser_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return browser_ ? browser_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return browser_ ? QAccessible::queryAccessibleInterface(browser_->viewport()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? item_.text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return item_.role; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!browser_) {
            state.invalid = true;
            return state;
        }
        if (!browser_->isVisible())
            state.invisible = true;
        const QRect shown = browser_->viewport()->rect();
        if (!shown.intersects(ViewportRect()))
            state.offscreen = true;
        if (item_.role == QAccessible::Link) {
            state.focusable = true;
            state.linked = true;
            state.traversed = false;
            state.focused = browser_->hasFocus() && Selects(browser_->textCursor());
        }
        return state;
    }

    QRect rect() const override {
        if (!browser_)
            return {};
        const QRect local = ViewportRect();
        return QRect(browser_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override {
        if (item_.role == QAccessible::Link)
            return {pressAction(), setFocusAction()};
        return {setFocusAction()};
    }
    QString localizedActionDescription(const QString& name) const override {
        if (name == pressAction())
            return QStringLiteral("Verweis folgen");
        if (name == setFocusAction())
            return QStringLiteral("Hierher gehen");
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString& name) override {
        if (!browser_)
            return;
        if (name == pressAction() && item_.role == QAccessible::Link)
            browser_->FollowLink(item_.href);
        else if (name == setFocusAction())
            browser_->ShowAt(item_.start,
                             item_.role == QAccessible::Link ? item_.end : item_.start);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool Selects(const QTextCursor& cursor) const {
        return cursor.hasSelection() && cursor.selectionStart() == item_.start &&
               cursor.selectionEnd() == item_.end;
    }

private:
    // Where the item stands in the viewport's coordinates.
    QRect ViewportRect() const {
        QTextDocument* document = browser_->document();
        const QTextBlock block = document->findBlock(item_.start);
        QRectF area = document->documentLayout()->blockBoundingRect(block);
        if (item_.role == QAccessible::Link) {
            QTextCursor from(document);
            from.setPosition(item_.start);
            QTextCursor to(document);
            to.setPosition(item_.end);
            const QRect first = browser_->cursorRect(from);
            const QRect last = browser_->cursorRect(to);
            if (first.top() == last.top())
                return first.united(last);
        }
        area.translate(-browser_->horizontalScrollBar()->value(),
                       -browser_->verticalScrollBar()->value());
        return area.toAlignedRect();
    }

    QPointer<HelpBrowser> browser_;
    HelpPageAccessible::Item item_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object ||
        object->objectName() != QLatin1String("qt_scrollarea_viewport"))
        return nullptr;
    auto* browser = qobject_cast<HelpBrowser*>(object->parent());
    if (!browser || browser->viewport() != object)
        return nullptr;
    return new HelpPageAccessible(browser->viewport());
}

} // namespace

void InstallHelpPageAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

HelpPageAccessible::HelpPageAccessible(QWidget* viewport)
    : QAccessibleWidget(viewport, QAccessible::Pane) {}

HelpPageAccessible::~HelpPageAccessible() {
    Drop();
}

HelpBrowser* HelpPageAccessible::Browser() const {
    return qobject_cast<HelpBrowser*>(widget()->parent());
}

QAccessible::Role HelpPageAccessible::role() const {
    return QAccessible::Pane;
}

QAccessible::State HelpPageAccessible::state() const {
    // The focus is the browser's (or, on a link, the link's), never the viewport's.
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = false;
    state.focused = false;
    return state;
}

QString HelpPageAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const HelpBrowser* browser = Browser();
    const QString title = browser ? browser->documentTitle().simplified() : QString();
    return title.isEmpty() ? QStringLiteral("Gliederung der Seite")
                           : QStringLiteral("Gliederung: ") + title;
}

void HelpPageAccessible::Drop() const {
    for (QAccessible::Id id : items_)
        QAccessible::deleteAccessibleInterface(id);
    items_.clear();
}

void HelpPageAccessible::Update() const {
    HelpBrowser* browser = Browser();
    const QTextDocument* document = browser ? browser->document() : nullptr;
    const int generation = browser ? browser->Generation() : -1;
    if (document == document_ && generation == generation_)
        return;
    Drop();
    document_ = document;
    generation_ = generation;
    if (!document)
        return;
    for (HelpPageAccessible::Item& item : ItemsOf(*document))
        items_.push_back(QAccessible::registerAccessibleInterface(new PageItem(browser, item)));
}

int HelpPageAccessible::childCount() const {
    Update();
    return static_cast<int>(items_.size());
}

QAccessibleInterface* HelpPageAccessible::child(int index) const {
    Update();
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return nullptr;
    return QAccessible::accessibleInterface(items_[static_cast<size_t>(index)]);
}

int HelpPageAccessible::indexOfChild(const QAccessibleInterface* child) const {
    Update();
    for (size_t i = 0; i < items_.size(); ++i)
        if (QAccessible::accessibleInterface(items_[i]) == child)
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* HelpPageAccessible::childAt(int x, int y) const {
    Update();
    for (QAccessible::Id id : items_) {
        QAccessibleInterface* item = QAccessible::accessibleInterface(id);
        if (item && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

QAccessibleInterface* HelpPageAccessible::focusChild() const {
    return FocusedItem();
}

QAccessibleInterface* HelpPageAccessible::FocusedItem() const {
    HelpBrowser* browser = Browser();
    if (!browser || !browser->hasFocus())
        return nullptr;
    Update();
    const QTextCursor cursor = browser->textCursor();
    for (QAccessible::Id id : items_) {
        auto* item = static_cast<PageItem*>(QAccessible::accessibleInterface(id));
        if (item && item->role() == QAccessible::Link && item->Selects(cursor))
            return item;
    }
    return nullptr;
}
