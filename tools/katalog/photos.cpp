#include "photos.h"

#include "catalogue/files.h"
#include "catalogue/utf8.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

std::string Reason(QImageReader::ImageReaderError error) {
    switch (error) {
    case QImageReader::FileNotFoundError:
        return "Die Datei wurde nicht gefunden.";
    case QImageReader::DeviceError:
        return "Die Datei kann nicht gelesen werden.";
    case QImageReader::UnsupportedFormatError:
        return "Das ist kein JPEG- oder PNG-Bild.";
    case QImageReader::InvalidDataError:
        return "Die Bilddaten sind fehlerhaft.";
    case QImageReader::UnknownError:
        break;
    }
    return "Unbekannter Fehler beim Lesen des Bilds.";
}

// True when the picture, decoded whole, would take more memory than the image reader allows.
bool TooLarge(QSize size) {
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit > 0 && qint64(size.width()) * size.height() * 4 > limit;
}

// The crop of a picture at least this high is decoded smaller (JPEG scales while it decodes):
// twice the height of the @2x picture keeps every detail it can show.
constexpr int kDecodeCropHeight = 2 * kPictureSize2x.height();

QImage ReadPhoto(const std::string& path, QSize& shownSize) {
    if (HasControlChars(path))
        throw PhotoError("Der Name enthält Steuerzeichen.");
    QFile file;
    try {
        OpenedFile opened = OpenRegularFile(path);
        if (!file.open(opened.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            throw PhotoError(Reason(QImageReader::DeviceError));
        opened.Release();
    } catch (const FileRefused& refused) {
        throw PhotoError(refused.what());
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        throw PhotoError(format.isEmpty()
                             ? "Das ist kein JPEG- oder PNG-Bild."
                             : "Das ist ein Bild im Format " + format.toUpper().toStdString() +
                                   ", kein JPEG- oder PNG-Bild.");
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        throw PhotoError(Reason(reader.error()));
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    shownSize = turned ? stored.transposed() : stored;
    // Decoded smaller where that loses nothing the pictures show, or where it must be to fit the
    // reader's memory limit; the scale applies to the picture as stored, before it is turned.
    const QRect crop = CentreCrop(shownSize);
    double scale = 1;
    if (crop.height() > 2 * kDecodeCropHeight)
        scale = double(kDecodeCropHeight) / crop.height();
    if (TooLarge(stored)) {
        if (format != "jpeg")
            throw PhotoError("Das Foto ist mit " + std::to_string(stored.width()) + " × " +
                             std::to_string(stored.height()) +
                             " Pixeln zu groß, um es zu lesen; bitte verkleinern.");
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024 / 8;
        scale =
            std::min(scale, std::sqrt(double(limit) / (double(stored.width()) * stored.height())));
    }
    if (scale < 1)
        reader.setScaledSize(QSize(std::max(1, int(std::lround(stored.width() * scale))),
                                   std::max(1, int(std::lround(stored.height() * scale)))));
    QImage image = reader.read();
    if (image.isNull())
        throw PhotoError(Reason(reader.error()));
    return image;
}

// The photo as 8-bit sRGB without transparency: a transparent photo stands on white.
QImage Opaque(QImage image) {
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb)
        image.convertToColorSpace(QColorSpace::SRgb);
    image.setColorSpace(QColorSpace());
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    painter.end();
    return opaque;
}

// A light unsharp mask (Gaussian of radius 1, 40 %, threshold 3): scaling down softens fine
// detail, this brings it back.
QImage Sharpened(const QImage& image) {
    constexpr std::array<double, 7> kernel = {0.00443, 0.05399, 0.24197, 0.39894,
                                              0.24197, 0.05399, 0.00443};
    constexpr double amount = 0.4;
    constexpr int threshold = 3;
    const int w = image.width(), h = image.height();
    auto channels = [](QRgb p) { return std::array<int, 3>{qRed(p), qGreen(p), qBlue(p)}; };
    std::vector<std::array<double, 3>> across(size_t(w) * h), blurred(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            std::array<double, 3> sum{};
            for (int k = -3; k <= 3; ++k) {
                const auto c = channels(line[std::clamp(x + k, 0, w - 1)]);
                for (int i = 0; i < 3; ++i)
                    sum[i] += kernel[size_t(k + 3)] * c[i];
            }
            across[size_t(y) * w + x] = sum;
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::array<double, 3> sum{};
            for (int k = -3; k <= 3; ++k) {
                const auto& c = across[size_t(std::clamp(y + k, 0, h - 1)) * w + x];
                for (int i = 0; i < 3; ++i)
                    sum[i] += kernel[size_t(k + 3)] * c[i];
            }
            blurred[size_t(y) * w + x] = sum;
        }
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const auto c = channels(in[x]);
            const auto& b = blurred[size_t(y) * w + x];
            std::array<int, 3> v{};
            for (int i = 0; i < 3; ++i) {
                const double diff = c[i] - b[i];
                v[i] = std::abs(diff) < threshold
                           ? c[i]
                           : std::clamp(int(std::lround(c[i] + amount * diff)), 0, 255);
            }
            line[x] = qRgb(v[0], v[1], v[2]);
        }
    }
    return out;
}

QImage Scaled(const QImage& crop, QSize size) {
    QImage picture = crop.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    if (double(crop.width()) / size.width() >= 1.2)
        picture = Sharpened(picture);
    return picture;
}

QByteArray Jpeg(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(picture))
        throw PhotoError("Das Bild kann nicht als JPEG geschrieben werden: " +
                         writer.errorString().toStdString());
    return bytes;
}

double Enlargement(QSize crop, QSize size) {
    return std::max(double(size.width()) / crop.width(), double(size.height()) / crop.height());
}

// The pictures of a photo decoded at any size; `shown` is its own size, upright, by which the
// @2x pictures are made or not.
QuizPictures MakePictures(const QImage& decoded, QSize shown) {
    QuizPictures pictures;
    pictures.photo = shown;
    pictures.crop = CentreCrop(shown).size();
    const QImage image = Opaque(decoded);
    const QImage crop = image.copy(CentreCrop(image.size()));
    const QImage color = Scaled(crop, kPictureSize);
    pictures.color = Jpeg(color, kJpegQuality);
    pictures.gray = Jpeg(GrayPicture(color), kJpegQuality);
    if (Enlargement(pictures.crop, kPictureSize2x) <= kMaxEnlargement2x) {
        const QImage color2x = Scaled(crop, kPictureSize2x);
        pictures.color2x = Jpeg(color2x, kJpegQuality2x);
        pictures.gray2x = Jpeg(GrayPicture(color2x), kJpegQuality2x);
    }
    return pictures;
}

} // namespace

double QuizPictures::Enlargement() const {
    return ::Enlargement(crop, kPictureSize);
}

QRect CentreCrop(QSize size) {
    const int w = size.width(), h = size.height();
    if (qint64(w) * 3 >= qint64(h) * 4) {
        const int cw = std::clamp(int(std::lround(h * 4.0 / 3)), 1, w);
        return {(w - cw) / 2, 0, cw, h};
    }
    const int ch = std::clamp(int(std::lround(w * 3.0 / 4)), 1, h);
    return {0, (h - ch) / 2, w, ch};
}

QImage GrayPicture(const QImage& color) {
    QImage gray(color.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < color.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(color.constScanLine(y));
        uchar* out = gray.scanLine(y);
        for (int x = 0; x < color.width(); ++x)
            // Rec. 601 in integers, rounded: (299 R + 587 G + 114 B) / 1000.
            out[x] =
                uchar((299 * qRed(in[x]) + 587 * qGreen(in[x]) + 114 * qBlue(in[x]) + 500) / 1000);
    }
    return gray;
}

QuizPictures MakeQuizPictures(const QImage& photo) {
    return MakePictures(photo, photo.size());
}

QuizPictures MakeQuizPictures(const std::string& path) {
    QSize shown;
    const QImage photo = ReadPhoto(path, shown);
    return MakePictures(photo, shown);
}
