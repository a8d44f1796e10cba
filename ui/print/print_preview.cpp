#include "ui/print/print_preview.h"

#include "ui/common/errors.h"
#include "ui/print/print_sheets.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QLineEdit>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

namespace {

// Qt's print preview leaves its tool bar, the separators in it, its zoom field and its page
// field without names that a screen reader could say; they get German ones.
void NamePreviewControls(QPrintPreviewDialog& preview) {
    for (QToolBar* bar : preview.findChildren<QToolBar*>()) {
        bar->setAccessibleName(QStringLiteral("Werkzeugleiste der Druckvorschau"));
        for (QWidget* part : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (part->accessibleName().isEmpty() &&
                part->metaObject()->className() == QByteArrayLiteral("QToolBarSeparator"))
                part->setAccessibleName(QStringLiteral("Trennstrich"));
    }
    for (QComboBox* zoom : preview.findChildren<QComboBox*>()) {
        zoom->setAccessibleName(QStringLiteral("Vergrößerung"));
        if (QLineEdit* edit = zoom->lineEdit())
            edit->setAccessibleName(QStringLiteral("Vergrößerung in Prozent"));
    }
    for (QLineEdit* edit : preview.findChildren<QLineEdit*>())
        if (edit->accessibleName().isEmpty())
            edit->setAccessibleName(QStringLiteral("Seite"));
    // The pages themselves: the preview, its view and the view's drawing area.
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
        pages->setAccessibleName(QStringLiteral("Vorschau der Seiten"));
        if (auto* view = pages->findChild<QGraphicsView*>()) {
            view->setAccessibleName(QStringLiteral("Seiten"));
            view->viewport()->setAccessibleName(QStringLiteral("Seitenfläche"));
        }
    }
    // What is left in the tool bar holds the page field and the number of pages.
    for (QToolBar* bar : preview.findChildren<QToolBar*>())
        for (QWidget* part : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (part->accessibleName().isEmpty() && part->metaObject() == &QWidget::staticMetaObject)
                part->setAccessibleName(QStringLiteral("Seitenzahl"));
}

// Qt's preview is worked by the mouse alone: its tool buttons take no focus and printing has no
// key. The buttons join the Tab order (the tool bar's "»" with them, which holds what a narrow
// window has no room for), and Strg+P prints, wherever the print button stands.
void ReachPreviewByKeyboard(QPrintPreviewDialog& preview) {
    for (QToolBar* bar : preview.findChildren<QToolBar*>())
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setFocusPolicy(Qt::TabFocus);
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == print) {
            action->setShortcut(QKeySequence::Print);
            action->setShortcutContext(Qt::WindowShortcut);
            preview.addAction(action);
        }
}

} // namespace

void ShowPrintPreview(QWidget* parent, const QString& title, ErrorReporter& errors,
                      const std::function<int(QPrinter&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, QStringLiteral("Petalix – ") + title);
    // Without a printer the print dialog saves a PDF file ("In Datei drucken (PDF)"); it suggests
    // one in the player's documents folder, and writes only once the player has confirmed the
    // name, or another, with "Drucken".
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        printer.setOutputFileName(
            QDir(folder).filePath(QStringLiteral("Petalix – %1.pdf").arg(title)));
    }

    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QString::fromLatin1(kPrintPreviewName));
    preview.setWindowTitle(QStringLiteral("Druckvorschau – ") + title);
    NamePreviewControls(preview);
    ReachPreviewByKeyboard(preview);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&errors, &paint](QPrinter* target) { Guarded(errors, [&] { paint(*target); }); });
    preview.exec();
}
