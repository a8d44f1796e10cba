#include "ui/print/print_preview.h"

#include "ui/common/errors.h"
#include "ui/print/print_sheets.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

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
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&errors, &paint](QPrinter* target) { Guarded(errors, [&] { paint(*target); }); });
    preview.exec();
}
