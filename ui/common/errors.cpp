#include "ui/common/errors.h"

#include "catalogue/files.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

ErrorReporter& Reporter() {
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    return std::exchange(Reporter(), std::move(reporter));
}

void ReportError(const QString& message) {
    if (Reporter())
        Reporter()(message);
    else
        ShowErrorDialog(message);
}

static ProgramEnd& End() {
    static ProgramEnd end;
    return end;
}

ProgramEnd SetProgramEnd(ProgramEnd end) {
    return std::exchange(End(), std::move(end));
}

void ShowErrorDialog(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kErrorTitle), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    QPushButton* end =
        box.addButton(QString::fromUtf8(kEndProgramCaption), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() != end)
        return;
    if (End()) {
        End()();
        return;
    }
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

QString UnknownErrorMessage() {
    return QStringLiteral("Ein unbekannter Fehler ist aufgetreten. Der letzte Schritt wurde nicht "
                          "zu Ende geführt.");
}

QString ErrorText(const std::exception& error) {
    return QString::fromStdString(DescribeFailure(error));
}
