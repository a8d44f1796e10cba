#include "ui/common/pictures.h"

#include "catalogue/files.h"
#include "catalogue/names.h"
#include "catalogue/utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <array>
#include <stdexcept>

#include <cerrno>
#include <unistd.h>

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

// Reads up to `size` bytes at `offset` of the open file `fd` without moving its position (the image
// reader goes on reading where it was); returns the bytes read, 0 at the end, -1 on an error.
qint64 ReadAt(int fd, char* data, qint64 size, qint64 offset) {
    while (true) {
        const ssize_t got = ::pread(fd, data, size_t(size), off_t(offset));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// Whether the JPEG file `fd` of `size` bytes holds its whole picture: an end-of-image marker
// (FF D9) after the start of the first scan (FF DA). The segments before the scan are stepped
// over by their lengths, so that the end marker of a preview picture inside the EXIF data does not
// count. Within the compressed data every FF byte is followed by 00 or a restart marker, so the
// first FF D9 there is the true end. A file cut short (a copy broken off, a full disk) ends
// without one; the JPEG reader would show it with its missing part grey and only warn.
bool JpegComplete(int fd, qint64 size) {
    unsigned char bytes[4];
    qint64 at = 2; // after the start-of-image marker
    while (true) {
        if (ReadAt(fd, reinterpret_cast<char*>(bytes), 2, at) != 2 || bytes[0] != 0xFF)
            return false;
        const unsigned char marker = bytes[1];
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0xD9)
            return true; // an end before any scan: nothing is missing that a scan would hold
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        if (ReadAt(fd, reinterpret_cast<char*>(bytes), 2, at) != 2)
            return false;
        const int length = bytes[0] << 8 | bytes[1];
        if (length < 2)
            return false;
        at += length;
        if (marker == 0xDA)
            break; // the first scan's data begins here
    }
    if (at > size)
        return false;
    // Nearly every file ends with the marker itself.
    if (size - at >= 2 && ReadAt(fd, reinterpret_cast<char*>(bytes), 2, size - 2) == 2 &&
        bytes[0] == 0xFF && bytes[1] == 0xD9)
        return true;
    // Otherwise the marker may stand before data some cameras append.
    std::array<char, 64 * 1024> block{};
    bool afterFF = false;
    while (at < size) {
        const qint64 got = ReadAt(fd, block.data(), qint64(block.size()), at);
        if (got <= 0)
            return false;
        for (qint64 i = 0; i < got; ++i) {
            const auto byte = static_cast<unsigned char>(block[size_t(i)]);
            if (afterFF && byte == 0xD9)
                return true;
            afterFF = byte == 0xFF;
        }
        at += got;
    }
    return false;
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
        // A flower's picture lies in the pictures folder: a name with "../" would open a file
        // anywhere else on the disk.
        if (path.starts_with(PicturesFolder()) && !StaysInPicturesFolder(path))
            throw Unreadable("Der Name der Blume führt mit „..“ aus dem Bilderordner „pics“ "
                             "hinaus; ein solches Bild wird nicht geöffnet.");
        try {
            OpenedFile opened = OpenRegularFile(path);
            if (!file_.open(opened.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                throw Unreadable(Reason(QImageReader::DeviceError));
            size_ = opened.Size();
            opened.Release(); // the QFile closes it now
        } catch (const FileRefused& refused) {
            throw Unreadable(refused.what());
        }
        reader_.setDevice(&file_);
        // Shown as the camera meant it: a portrait photo's EXIF orientation turns it upright.
        reader_.setAutoTransform(true);
    }

    bool CanRead() { return reader_.canRead(); }

    // The picture, its header size checked first. `scaled` gives the size to decode at from
    // the size as the picture is shown (turned upright by its EXIF orientation); an empty size
    // keeps the file's own.
    template <typename Scale> QImage Read(Scale scaled) {
        const QSize size = reader_.size(); // from the header, as stored; invalid without one
        if (size.isValid() && TooLarge(size))
            throw Unreadable("Bild zu groß: " + std::to_string(size.width()) + " × " +
                             std::to_string(size.height()) +
                             " Pixel. So große Bilder werden nicht geladen.");
        if (size.isValid() && reader_.format() == "jpeg" && !JpegComplete(file_.handle(), size_))
            throw Unreadable("Die Bilddaten sind unvollständig: die Datei endet vor dem Ende des "
                             "Bildes.");
        if (size.isValid() && !size.isEmpty()) {
            // Orientations 5 to 8 turn the picture by a quarter: it is shown with width and height
            // swapped. The reader scales the picture as stored, before it turns it.
            const bool turned =
                reader_.transformation().testFlag(QImageIOHandler::TransformationRotate90);
            if (const QSize wanted = scaled(turned ? size.transposed() : size); !wanted.isEmpty())
                // The JPEG reader scales while it decodes: a camera picture costs little more
                // than one prepared at the size shown.
                reader_.setScaledSize(turned ? wanted.transposed() : wanted);
        }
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
    qint64 size_ = 0; // of the file when it was opened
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

QImage ReadPictureAtMost(const std::string& path, QSize box) {
    try {
        return PictureSource(path).Read([&](QSize size) {
            if (size.width() <= box.width() && size.height() <= box.height())
                return QSize();
            return size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
        });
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
