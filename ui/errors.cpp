#include "errors.h"

#include <QApplication>
#include <QMessageBox>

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

void ShowErrorDialog(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QString::fromUtf8(kErrorTitle), message);
}

QString UnknownErrorMessage() {
    return QStringLiteral("Ein unbekannter Fehler ist aufgetreten. Der letzte Schritt wurde nicht "
                          "zu Ende geführt.");
}
