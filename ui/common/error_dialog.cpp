#include "ui/common/error_dialog.h"

#include "ui/common/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <utility>

ErrorDialog::ErrorDialog(ProgramEnd end) : end_(std::move(end)) {}

void ErrorDialog::Report(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kErrorTitle), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    QPushButton* end =
        box.addButton(QString::fromUtf8(kEndProgramCaption), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // The message may name files and flowers; a held Return does not close it unread.
    PrepareMessageBox(box);
    box.exec();
    if (box.clickedButton() != end)
        return;
    if (end_) {
        end_();
        return;
    }
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}
