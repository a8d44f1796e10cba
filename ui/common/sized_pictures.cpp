#include "ui/common/sized_pictures.h"

#include "ui/common/pictures.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

// The width of the file of 200 × 150 pixels; a file of scale s is s times as wide.
constexpr int kBaseWidth = 200;

// The picture of `file` fitted into `logicalBox` on a screen of `ratio`: decoded at the device
// pixels the box asks for, or at its own size where it has fewer, and shown no larger in logical
// pixels than it has pixels.
SizedPicture ReadInto(const std::string& file, QSize logicalBox, qreal ratio) {
    const QSize deviceBox(std::max(1, int(std::floor(logicalBox.width() * ratio))),
                          std::max(1, int(std::floor(logicalBox.height() * ratio))));
    QImage image = ReadPictureAtMost(file, deviceBox);
    // A picture larger than the device box came decoded to it and fills the logical box; a smaller
    // one fills its own size, or the box where that is smaller.
    QSize logical = FittedPictureSize(image.size(), logicalBox);
    if (logical.isEmpty())
        logical = QSize(1, 1);
    image.setDevicePixelRatio(qreal(image.width()) / logical.width());
    return {image, file, logical};
}

// Reads the first of `scales` whose file can be read. Where none can, the error of the file of
// 200 × 150, which names `path`.
template <typename Read>
SizedPicture FirstReadable(const std::string& path, const std::vector<int>& scales, Read read) {
    std::exception_ptr baseError;
    for (int scale : scales) {
        try {
            return read(SizedPictureFile(path, scale));
        } catch (const std::exception&) {
            if (scale == 1 || !baseError)
                baseError = std::current_exception();
        }
    }
    std::rethrow_exception(baseError);
}

} // namespace

std::string SizedPictureFile(const std::string& path, int scale) {
    if (scale <= 1)
        return path;
    // "Name.jpg" -> "Name@3x.jpg", byte for byte: the suffix goes before the last extension of the
    // file's own name.
    const size_t nameStart = path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1;
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart)
        dot = path.size();
    return path.substr(0, dot) + "@" + std::to_string(scale) + "x" + path.substr(dot);
}

QSize FittedPictureSize(QSize pixels, QSize room) {
    if (pixels.isEmpty() || room.isEmpty())
        return {};
    if (pixels.width() <= room.width() && pixels.height() <= room.height())
        return pixels;
    return pixels.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
}

SizedPicture ReadPictureForFrame(const std::string& path, QSize frame, qreal ratio) {
    ratio = std::max<qreal>(ratio, 1);
    // The smallest scale with the device pixels of the frame, then the larger ones, then the
    // smaller ones, largest first; the file of 200 × 150 last.
    const int needed = std::clamp(int(std::ceil(frame.width() * ratio / kBaseWidth)), 1,
                                  kLargestPictureScale);
    std::vector<int> scales;
    for (int scale = needed; scale <= kLargestPictureScale; ++scale)
        scales.push_back(scale);
    for (int scale = needed - 1; scale >= 1; --scale)
        scales.push_back(scale);
    return FirstReadable(path, scales,
                         [&](const std::string& file) { return ReadInto(file, frame, ratio); });
}

SizedPicture ReadLargestPicture(const std::string& path, QSize room, qreal ratio) {
    ratio = std::max<qreal>(ratio, 1);
    std::vector<int> scales;
    for (int scale = kLargestPictureScale; scale >= 1; --scale)
        scales.push_back(scale);
    return FirstReadable(path, scales,
                         [&](const std::string& file) { return ReadInto(file, room, ratio); });
}

QSize LearningPictureFrame(QSize available, int besideWidth, int belowHeight) {
    const int roomWidth = available.width() - besideWidth;
    const int roomHeight = available.height() - belowHeight;
    int width = 400;
    while (width > 200 && (width > roomWidth || width * 3 / 4 > roomHeight))
        width -= 40;
    return {width, width * 3 / 4};
}

std::string ShowPictureInFrame(QLabel* label, const std::string& path, QSize frame) {
    qreal ratio = label->devicePixelRatioF();
    if (ratio <= 1 && label->screen() != nullptr)
        ratio = label->screen()->devicePixelRatio();
    SizedPicture picture = ReadPictureForFrame(path, frame, ratio);
    label->setPixmap(QPixmap::fromImage(picture.image));
    return picture.file;
}
