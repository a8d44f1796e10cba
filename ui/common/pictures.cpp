#include "ui/common/pictures.h"

#include "catalogue/files.h"
#include "catalogue/utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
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

// A picture that cannot be read; what() is the German reason alone.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the picture, decoded whole, would take more memory than the image reader allows
// (four bytes a pixel, the most any of our formats takes).
bool TooLarge(QSize size) {
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit > 0 && qint64(size.width()) * size.height() * 4 > limit;
}

// An opened picture file with its reader. Only a regular file is opened, and the opening cannot
// block (a pipe in the picture's place is refused).
class PictureSource {
public:
    explicit PictureSource(const std::string& path) {
        // The file system takes paths as C strings: one with a NUL would open the file named by
        // its part before the NUL. Such a name, and one with any other control character, names
        // no picture of ours; it is refused before anything is opened.
        if (HasControlChars(path))
            throw Unreadable("Der Name enthält Steuerzeichen (oben sichtbar gemacht, z. B. ␀); ein "
                             "solches Bild wird nicht geöffnet.");
        try {
            OpenedFile opened = OpenRegularFile(path);
            if (!file_.open(opened.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                throw Unreadable(Reason(QImageReader::DeviceError));
            opened.Release(); // the QFile closes it now
        } catch (const FileRefused& refused) {
            throw Unreadable(refused.what());
        }
        reader_.setDevice(&file_);
    }

    bool CanRead() { return reader_.canRead(); }

    // The picture, its header size checked first. `scaled` gives the size to decode at from
    // the size in the file; an empty size keeps the file's own.
    template <typename Scale> QImage Read(Scale scaled) {
        const QSize size = reader_.size(); // from the header; invalid where there is none
        if (size.isValid() && TooLarge(size))
            throw Unreadable("Bild zu groß: " + std::to_string(size.width()) + " × " +
                             std::to_string(size.height()) +
                             " Pixel. So große Bilder werden nicht geladen.");
        if (size.isValid() && !size.isEmpty())
            if (const QSize wanted = scaled(size); !wanted.isEmpty())
                // The JPEG reader scales while it decodes: a camera picture costs little more
                // than one prepared at the size shown.
                reader_.setScaledSize(wanted);
        QImage image = reader_.read();
        if (image.isNull())
            throw Unreadable(Reason(reader_.error()));
        return image;
    }

    // The picture of a file made for `fileRatio` device pixels per logical pixel, for an area of
    // `area` logical pixels on a screen of `screenRatio`: at its own size where it fits the area,
    // else decoded at the size that fits, proportions kept.
    QImage ReadForArea(QSize area, qreal fileRatio, qreal screenRatio) {
        bool reduced = false;
        QImage image = Read([&](QSize size) {
            const QSizeF logical = QSizeF(size) / fileRatio;
            if (logical.width() <= area.width() && logical.height() <= area.height())
                return QSize();
            reduced = true;
            return size.scaled(area * screenRatio, Qt::KeepAspectRatio).expandedTo({1, 1});
        });
        image.setDevicePixelRatio(reduced ? screenRatio : fileRatio);
        return image;
    }

private:
    QFile file_;
    QImageReader reader_;
};

// "Name.jpg" → "Name@2x.jpg".
std::string DoubleSizeFile(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return (info.path() + '/' + info.completeBaseName() + "@2x." + info.suffix()).toStdString();
}

} // namespace

QImage ReadPictureToFit(const std::string& path, QSize box) {
    try {
        return PictureSource(path).Read(
            [&](QSize size) { return size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1}); });
    } catch (const Unreadable& error) {
        throw std::runtime_error(CannotLoad(path, error.what()));
    }
}

PictureArea AreaOf(const QLabel* target) {
    QSize area = target->contentsRect().size();
    if (area.isEmpty())
        area = target->size();
    qreal ratio = target->devicePixelRatioF();
    if (ratio <= 1 && target->screen() != nullptr)
        ratio = target->screen()->devicePixelRatio();
    return {area, ratio};
}

QImage ReadPictureForArea(const std::string& path, const PictureArea& place) {
    // On a screen with more than one device pixel per logical pixel, "Name@2x.jpg" beside
    // "Name.jpg" holds the same picture at twice the size; shown at ratio 2 it takes the same
    // room, only sharper. Without it, or where it cannot be read, the asked file is shown.
    const QSize area = place.size;
    const qreal ratio = place.ratio;
    try {
        PictureSource asked(path);
        if (ratio > 1 && asked.CanRead()) {
            try {
                return PictureSource(DoubleSizeFile(path)).ReadForArea(area, 2, 2);
            } catch (const Unreadable&) {
                // shown from the asked file
            }
        }
        return asked.ReadForArea(area, 1, std::max<qreal>(ratio, 1));
    } catch (const Unreadable& error) {
        throw std::runtime_error(CannotLoad(path, error.what()));
    }
}

void LoadPicture(QLabel* target, const std::string& path) {
    target->setPixmap(QPixmap::fromImage(ReadPictureForArea(path, AreaOf(target))));
}
