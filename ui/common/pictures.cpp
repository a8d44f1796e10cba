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
#include <memory>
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

    // The picture's size as it is shown (turned upright by its EXIF orientation), from the
    // file's header; invalid where the header tells none.
    QSize Size() {
        const QSize size = reader_.size();
        return reader_.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                   ? size.transposed()
                   : size;
    }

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
    // `area` logical pixels on a screen of `screenRatio`, in a window scaled by `scale`: at its
    // own size times `scale` where that fits the area (in the screen's device pixels where the
    // scale is not 1), else decoded at the size that fits, proportions kept.
    QImage ReadForArea(QSize area, qreal fileRatio, qreal screenRatio, qreal scale) {
        bool reduced = false;
        QSize wanted;
        QImage image = Read([&](QSize size) {
            const QSizeF logical = QSizeF(size) / fileRatio * scale;
            if (logical.width() <= area.width() && logical.height() <= area.height()) {
                if (scale == 1)
                    return QSize(); // at its own size
                // Scaled with its window: at the scaled size in the screen's device pixels.
                reduced = true;
                wanted = (logical * screenRatio).toSize().expandedTo({1, 1});
                return wanted;
            }
            reduced = true;
            wanted = size.scaled(area * screenRatio, Qt::KeepAspectRatio).expandedTo({1, 1});
            return wanted;
        });
        // A reader that decodes only at sizes up to the file's own: enlarged here (only where no
        // larger file is at hand).
        if (!wanted.isEmpty() && image.size() != wanted)
            image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(reduced ? screenRatio : fileRatio);
        return image;
    }

private:
    QFile file_;
    qint64 size_ = 0; // of the file when it was opened
    QImageReader reader_;
};

// "Name.jpg" → "Name@2x.jpg" for `times` 2, and so on.
std::string SizedFile(const std::string& path, int times) {
    const QFileInfo info(QString::fromStdString(path));
    return (info.path() + '/' + info.completeBaseName() + QStringLiteral("@%1x.").arg(times) +
            info.suffix())
        .toStdString();
}

// The largest of the files beside "Name.jpg" that LoadPicture draws from.
constexpr int kLargestTimes = 4;

constexpr const char* kPathProperty = "petalixPicturePath";
constexpr const char* kScaleProperty = "petalixPictureScale";

bool Covers(QSize size, QSize needed) {
    return size.width() >= needed.width() && size.height() >= needed.height();
}

// Among the files beside `path` larger than its own size `own` ("Name@2x.jpg" to
// "Name@4x.jpg"), the smallest whose pixels cover `needed`, else the largest there is; null when
// there is none. `times` becomes its factor. One that cannot be read is passed over.
std::unique_ptr<PictureSource> LargerFile(const std::string& path, QSize own, QSize needed,
                                          int& times) {
    std::unique_ptr<PictureSource> best;
    QSize bestSize = own;
    for (int candidate = 2; candidate <= kLargestTimes; ++candidate) {
        try {
            auto larger = std::make_unique<PictureSource>(SizedFile(path, candidate));
            const QSize size = larger->CanRead() ? larger->Size() : QSize();
            if (!size.isValid() || !Covers(size, bestSize) || size == bestSize)
                continue;
            best = std::move(larger);
            times = candidate;
            bestSize = size;
            if (Covers(size, needed))
                break;
        } catch (const Unreadable&) {
            // not there, or no picture: passed over
        }
    }
    return best;
}

} // namespace

QImage ReadPictureFor(const std::string& path, QSize pixels) {
    const auto fitting = [&](QSize size) {
        return Covers(pixels, size) ? QSize()
                                    : size.scaled(pixels, Qt::KeepAspectRatio).expandedTo({1, 1});
    };
    try {
        PictureSource asked(path);
        const QSize own = asked.CanRead() ? asked.Size() : QSize();
        if (own.isValid() && !own.isEmpty() && !Covers(own, pixels)) {
            int times = 1;
            if (std::unique_ptr<PictureSource> larger = LargerFile(path, own, pixels, times)) {
                try {
                    return larger->Read(fitting);
                } catch (const Unreadable&) {
                    // read from the asked file
                }
            }
        }
        return asked.Read(fitting);
    } catch (const Unreadable& error) {
        throw std::runtime_error(CannotLoad(path, error.what()));
    }
}

QImage ReadPictureToFit(const std::string& path, QSize box) {
    try {
        return PictureSource(path).Read([&](QSize size) {
            return size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
        });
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
    return {area, std::max<qreal>(ratio, 1), PictureScale(target)};
}

QImage ReadPictureForArea(const std::string& path, const PictureArea& place) {
    // On a screen with more than one device pixel per logical pixel, or in a window scaled up,
    // a larger file beside "Name.jpg" ("Name@2x.jpg" at twice the size, …) holds the same
    // picture; drawn from it, the picture takes the same room, only sharper.
    const QSize area = place.size;
    const qreal ratio = std::max<qreal>(place.ratio, 1);
    const qreal scale = place.scale;
    try {
        PictureSource asked(path);
        const QSize own = asked.CanRead() ? asked.Size() : QSize();
        // The device pixels the picture is drawn at: its own size times the scale where that
        // fits the area, else the area's, proportions kept.
        QSizeF drawn = QSizeF(own) * scale;
        if (drawn.width() > area.width() || drawn.height() > area.height())
            drawn = QSizeF(own).scaled(QSizeF(area), Qt::KeepAspectRatio);
        const QSize needed = (drawn * ratio).toSize();
        if (own.isValid() && !own.isEmpty() && !Covers(own, needed)) {
            int bestTimes = 1;
            std::unique_ptr<PictureSource> best = LargerFile(path, own, needed, bestTimes);
            if (best) {
                try {
                    return best->ReadForArea(area, bestTimes, ratio, scale);
                } catch (const Unreadable&) {
                    // shown from the asked file
                }
            }
        }
        return asked.ReadForArea(area, 1, ratio, scale);
    } catch (const Unreadable& error) {
        throw std::runtime_error(CannotLoad(path, error.what()));
    }
}

void ShowReadPicture(QLabel* target, const QImage& picture, const std::string& path) {
    target->setPixmap(QPixmap::fromImage(picture));
    target->setProperty(kPathProperty, QByteArray::fromStdString(path));
}

void LoadPicture(QLabel* target, const std::string& path) {
    ShowReadPicture(target, ReadPictureForArea(path, AreaOf(target)), path);
}

void SetPictureScale(QLabel* target, double factor) {
    target->setProperty(kScaleProperty, factor);
}

double PictureScale(const QLabel* target) {
    const QVariant factor = target->property(kScaleProperty);
    return factor.isValid() ? factor.toDouble() : 1.0;
}

std::string ShownPicturePath(const QLabel* target) {
    return target->property(kPathProperty).toByteArray().toStdString();
}

void RestorePicture(QLabel* target, const QPixmap& pixmap, const std::string& path) {
    target->setPixmap(pixmap);
    target->setProperty(kPathProperty, QByteArray::fromStdString(path));
}

void ReloadPicture(QLabel* target) {
    const std::string path = ShownPicturePath(target);
    if (!path.empty() && !target->pixmap().isNull())
        LoadPicture(target, path);
}
