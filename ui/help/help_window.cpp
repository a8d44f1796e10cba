#include "ui/help/help_window.h"

#include "catalogue/files.h"
#include "ui/common/errors.h"
#include "ui/common/held_keys.h"
#include "ui/common/pictures.h"
#include "ui/help/help_folder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Size at the first showing, in logical pixels: room for the page's tables, on a small screen at
// most nine tenths of it.
constexpr QSize kWindowSize{780, 680};

// Character height of the page's body text, in pixels.
constexpr int kTextPixels = 15;

// Room between the frame and the page, in pixels.
constexpr int kPageMargin = 12;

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

// A text browser that loads every file of its pages itself (see TfHelp). Whatever it refuses
// gets a value that stands for nothing, never an invalid one: with that, QTextDocument would open
// the file unchecked.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The folder whose files may be loaded; none before the first page.
    void SetFolder(const HelpFolder* folder) { folder_ = folder; }

    QVariant loadResource(int type, const QUrl& name) override {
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

private:
    const HelpFolder* folder_ = nullptr;
};

QString Quoted(const QString& text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

} // namespace

TfHelp::TfHelp(ErrorReporter& errors, LinkOpener outside, QWidget* parent)
    : QDialog(parent), errors_(errors), outside_(std::move(outside)) {
    setObjectName(QString::fromUtf8(kHelpWindowName));
    setWindowTitle(QString::fromUtf8(kHelpWindowTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    edHelp = new HelpBrowser(this);
    edHelp->setObjectName(QStringLiteral("edHelp"));
    edHelp->setAccessibleName(QStringLiteral("Hilfetext"));
    QFont font = edHelp->font();
    font.setPixelSize(kTextPixels);
    edHelp->setFont(font);
    // Every link is decided here (edHelpAnchorClick), none followed by the browser itself.
    edHelp->setOpenLinks(false);
    // Return on a link follows it once, however long it is held.
    IgnoreHeldReturn(edHelp);
    connect(edHelp, &QTextBrowser::anchorClicked, this, &TfHelp::edHelpAnchorClick);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("bbHelp"));
    btClose = buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    btClose->setObjectName(QStringLiteral("btClose"));
    // Return in the text follows a link or does nothing; it does not close the window.
    btClose->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edHelp);
    layout->addWidget(buttons);

    setTabOrder(edHelp, btClose);
    edHelp->setFocus();
    SizeToScreen();
}

TfHelp::~TfHelp() = default;

QUrl TfHelp::BackLink() {
    return QUrl(QStringLiteral("petalix-hilfe:zurueck"));
}

void TfHelp::ShowPage(const QString& path) {
    const QFileInfo page(path);
    folder_ = std::make_unique<HelpFolder>(page.absoluteFilePath());
    static_cast<HelpBrowser*>(edHelp)->SetFolder(folder_.get());
    edHelp->setSearchPaths({page.absolutePath()});
    edHelp->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    edHelp->document()->setDocumentMargin(kPageMargin);
}

void TfHelp::edHelpAnchorClick(const QUrl& link) {
    Guarded(errors_, [this, &link] {
        if (link == BackLink()) {
            // The page that was shown before the line, at the place it was shown.
            edHelp->reload();
            return;
        }
        const QUrl resolved = link.isRelative() ? edHelp->source().resolved(link) : link;
        if (resolved.isLocalFile()) {
            FollowLocalLink(resolved);
            return;
        }
        if (!outside_(resolved))
            ShowLine(QStringLiteral("Für den Verweis %1 ist auf diesem Rechner kein Programm "
                                    "eingerichtet.")
                         .arg(Quoted(resolved.toDisplayString())));
    });
}

void TfHelp::FollowLocalLink(const QUrl& link) {
    const QString path = link.toLocalFile();
    const QString shown = Quoted(QDir::toNativeSeparators(path));
    switch (folder_ ? folder_->Classify(path) : HelpFolder::Kind::Outside) {
    case HelpFolder::Kind::Page:
        try {
            OpenRegularFile(QFile::encodeName(path).toStdString());
        } catch (const FileRefused& refused) {
            ShowLine(QStringLiteral("Die Seite %1 kann nicht geöffnet werden. %2")
                         .arg(shown, QString::fromStdString(refused.what())));
            return;
        }
        edHelp->setSource(link);
        return;
    case HelpFolder::Kind::Picture:
        ShowInPlaceOfPage(QStringLiteral("<p><img src=\"%1\"></p>")
                              .arg(link.toString(QUrl::FullyEncoded).toHtmlEscaped()));
        return;
    case HelpFolder::Kind::Missing:
        ShowLine(QStringLiteral("Die Seite %1 gibt es nicht.").arg(shown));
        return;
    case HelpFolder::Kind::Style:
    case HelpFolder::Kind::Other:
        ShowLine(QStringLiteral("%1 ist keine Seite und kein Bild der Hilfe; die Hilfe zeigt es "
                                "nicht.")
                     .arg(shown));
        return;
    case HelpFolder::Kind::Outside:
        ShowLine(QStringLiteral("Dieser Verweis führt aus dem Ordner der Hilfe hinaus: %1. Die "
                                "Hilfe zeigt nur ihre eigenen Seiten und Bilder.")
                     .arg(shown));
        return;
    }
}

void TfHelp::ShowLine(const QString& line) {
    ShowInPlaceOfPage(QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped()));
}

// `html` in place of the page, with the way back below it. The browser's page (its source) stays
// the one shown before, to which the way back returns.
void TfHelp::ShowInPlaceOfPage(const QString& html) {
    edHelp->setHtml(
        html +
        QStringLiteral("<p><a href=\"%1\">Zurück zur Hilfe</a></p>").arg(BackLink().toString()));
    edHelp->document()->setDocumentMargin(kPageMargin);
}

void TfHelp::SizeToScreen() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    QSize size = kWindowSize;
    if (screen) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        size = size.boundedTo(room);
    }
    resize(size);
}
