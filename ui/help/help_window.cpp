#include "ui/help/help_window.h"

#include "catalogue/files.h"
#include "ui/help/help_browser.h"
#include "ui/common/errors.h"
#include "ui/common/held_keys.h"
#include "ui/common/placement.h"
#include "ui/help/help_folder.h"

#include <QHBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Size at the first showing, in logical pixels: room for the page's tables, on a small screen at
// most nine tenths of it.
constexpr QSize kWindowSize{780, 680};

// Character height of the page's body text, in pixels.
constexpr int kTextPixels = 15;

// Room between the frame and the page, in pixels.
constexpr int kPageMargin = 12;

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
    // Return on a link follows it once, however long it is held.
    IgnoreHeldReturn(edHelp);
    connect(edHelp, &QTextBrowser::anchorClicked, this, &TfHelp::edHelpAnchorClick);

    btClose = new QPushButton(QStringLiteral("Schließen"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    // Return in the text follows a link or does nothing; it does not close the window.
    btClose->setAutoDefault(false);
    ClickOnReturn(btClose); // with the focus on it, it does
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);

    // The button stands in a row of its own, right-aligned, without a box around it that a
    // screen reader would meet as an unnamed group.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edHelp);
    layout->addLayout(buttons);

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
    edHelp->SetFolder(folder_.get());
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
    // Over the window it helps with, it is kept inside the screen with its frame.
    ScreenPlacer::SizeAndKeepInside(this, kWindowSize, 0.9);
}
