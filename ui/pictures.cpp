#include "pictures.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <stdexcept>

namespace {

std::string Reason(QImageReader::ImageReaderError error) {
    switch (error) {
    case QImageReader::FileNotFoundError:
        return "Die Datei wurde nicht gefunden.";
    case QImageReader::DeviceError:
        return "Die Datei kann nicht gelesen werden.";
    case QImageReader::UnsupportedFormatError:
        return "Das Dateiformat wird nicht unterstützt.";
    case QImageReader::InvalidDataError:
        return "Die Bilddaten sind fehlerhaft.";
    case QImageReader::UnknownError:
        break;
    }
    return "Unbekannter Fehler beim Lesen.";
}

} // namespace

void LoadPicture(QLabel* target, const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("Bild „" + path + "“ kann nicht geladen werden.\n" +
                                 Reason(reader.error()));
    target->setPixmap(QPixmap::fromImage(image));
}
