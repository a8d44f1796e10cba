#include "ui/help/help_browser.h"

#include "catalogue/files.h"
#include "ui/common/pictures.h"
#include "ui/help/help_folder.h"
#include "ui/help/help_page_accessible.h"

#include <QAccessible>
#include <QFile>
#include <QPixmap>
#include <QTextCursor>

#include <exception>

namespace {

// Largest file the window reads for a page or a style sheet; the page has some 50 KB.
constexpr long long kMaxResourceBytes = 16LL * 1024 * 1024;

// Largest picture of a page, in device pixels; a larger one is decoded at the size that fits.
constexpr QSize kMaxPicture{2400, 2400};

// The bytes of the regular file at `path`, at most kMaxResourceBytes; empty when it is none, is
// larger or cannot be read.
QByteArray ReadLimited(const QString& path) {
    try {
        OpenedFile opened = OpenRegularFile(QFile::encodeName(path).toStdString());
        if (opened.Size() > kMaxResourceBytes)
            return {};
        QFile file;
        if (!file.open(opened.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return {};
        opened.Release();
        return file.read(kMaxResourceBytes);
    } catch (const FileRefused&) {
        return {};
    }
}

// What stands in for a picture the window does not show. It must be a picture: given none (or
// bytes that are no picture), Qt's text document loads the file by its name itself.
QPixmap NoPicture() {
    QPixmap none(1, 1);
    none.fill(Qt::transparent);
    return none;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    InstallHelpPageAccessibility();
    // Every link is decided by the window, none followed by the browser itself.
    setOpenLinks(false);
    connect(this, &QTextBrowser::cursorPositionChanged, this, &HelpBrowser::AnnounceFocusedItem);
    connect(document(), &QTextDocument::contentsChanged, this, &HelpBrowser::PageChanged);
}

void HelpBrowser::PageChanged() {
    ++generation_;
    // The headings and links a screen reader has listed are those of the page before.
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(viewport(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    const HelpFolder::Kind kind = folder_ && url.isLocalFile()
                                      ? folder_->Classify(url.toLocalFile())
                                      : HelpFolder::Kind::Outside;
    switch (type) {
    case QTextDocument::HtmlResource:
        return kind == HelpFolder::Kind::Page ? ReadLimited(url.toLocalFile()) : QByteArray();
    case QTextDocument::ImageResource:
        if (kind == HelpFolder::Kind::Picture) {
            try {
                return QPixmap::fromImage(ReadPictureAtMost(
                    QFile::encodeName(url.toLocalFile()).toStdString(), kMaxPicture));
            } catch (const std::exception&) {
                // left out, like a picture outside
            }
        }
        return NoPicture();
    case QTextDocument::StyleSheetResource:
        return kind == HelpFolder::Kind::Style ? ReadLimited(url.toLocalFile()) : QByteArray();
    default:
        return QByteArray();
    }
}

void HelpBrowser::FollowLink(const QString& link) {
    emit anchorClicked(QUrl(link));
}

void HelpBrowser::ShowAt(int start, int end) {
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    setFocus(Qt::OtherFocusReason);
}

void HelpBrowser::AnnounceFocusedItem() {
    // Tab selects the next link; a screen reader then hears the link as the focused object.
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(viewport());
    auto* structure = dynamic_cast<HelpPageAccessible*>(page);
    if (!structure)
        return;
    if (QAccessibleInterface* item = structure->FocusedItem()) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
