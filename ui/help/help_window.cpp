#include "ui/help/help_window.h"

#include "catalogue/files.h"
#include "ui/common/errors.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Size at the first showing, in logical pixels: room for the page's tables, on a small screen at
// most nine tenths of it.
constexpr QSize kWindowSize{780, 680};

// Character height of the page's body text, in pixels.
constexpr int kTextPixels = 15;

// Room between the frame and the page, in pixels.
constexpr int kPageMargin = 12;

// Largest file the window reads for the page or a picture of it; the page has some 50 KB.
constexpr long long kMaxResourceBytes = 16LL * 1024 * 1024;

// A text browser that reads the local files of the page (the page itself, its pictures, other
// local pages) only where they are regular files of sensible size: a pipe among them cannot hold
// the window up.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        // Relative names are those of the page shown, which is always given by its full path.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!url.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        try {
            OpenedFile opened = OpenRegularFile(QFile::encodeName(url.toLocalFile()).toStdString());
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
};

} // namespace

TfHelp::TfHelp(ErrorReporter& errors, QWidget* parent) : QDialog(parent), errors_(errors) {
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
    // Links are followed here: within the page and to local pages in the window, others on the
    // desktop.
    edHelp->setOpenLinks(false);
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

void TfHelp::ShowPage(const QString& path) {
    const QFileInfo page(path);
    edHelp->setSearchPaths({page.absolutePath()});
    edHelp->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    edHelp->document()->setDocumentMargin(kPageMargin);
}

void TfHelp::edHelpAnchorClick(const QUrl& link) {
    Guarded(errors_, [this, &link] {
        if (link.isLocalFile() || link.isRelative())
            edHelp->setSource(link);
        else
            QDesktopServices::openUrl(link);
    });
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
