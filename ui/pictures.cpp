#include "pictures.h"

#include "utf8.h"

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

std::string CannotLoad(const std::string& path, const std::string& reason) {
    // The whole path, with control characters made visible: a NUL would end the message.
    return "Bild „" + ShowControls(path) + "“ kann nicht geladen werden.\n" + reason;
}

} // namespace

void LoadPicture(QLabel* target, const std::string& path) {
    // The file system takes paths as C strings: one with a NUL would open the file named by its
    // part before the NUL. Such a name, and one with any other control character, names no
    // picture of ours; it is refused before anything is opened.
    if (HasControlChars(path))
        throw std::runtime_error(CannotLoad(
            path, "Der Name enthält Steuerzeichen (oben sichtbar gemacht, z. B. ␀); ein solches "
                  "Bild wird nicht geöffnet."));
    QImageReader reader(QString::fromStdString(path));
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(CannotLoad(path, Reason(reader.error())));
    target->setPixmap(QPixmap::fromImage(image));
}
