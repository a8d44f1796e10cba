#include "ui/common/errors.h"

#include "catalogue/files.h"

QString UnknownErrorMessage() {
    return QStringLiteral("Ein unbekannter Fehler ist aufgetreten. Der letzte Schritt wurde nicht "
                          "zu Ende geführt.");
}

QString ErrorText(const std::exception& error) {
    return QString::fromStdString(DescribeFailure(error));
}
