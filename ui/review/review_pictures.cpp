#include "ui/review/review_pictures.h"

#include "catalogue/names.h"
#include "ui/common/pictures.h"

#include <QImage>

#include <exception>

namespace {

QPixmap ReadThumbnail(const std::string& name, QSize thumbnail, qreal ratio) {
    try {
        QImage image = ReadPictureToFit(PictureFile(name, PicType::Color), thumbnail * ratio);
        image.setDevicePixelRatio(ratio);
        return QPixmap::fromImage(image);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::vector<QPixmap> ReviewPictures::Thumbnails(const std::vector<std::string>& names,
                                                qreal ratio) {
    std::map<std::pair<std::string, qreal>, QPixmap> shown;
    std::vector<QPixmap> thumbnails;
    thumbnails.reserve(names.size());
    for (const std::string& name : names) {
        auto key = std::make_pair(name, ratio);
        auto found = shown.find(key);
        if (found == shown.end()) {
            const auto kept = kept_.find(key);
            QPixmap thumbnail =
                kept != kept_.end() ? kept->second : ReadThumbnail(name, thumbnail_, ratio);
            found = shown.emplace(std::move(key), std::move(thumbnail)).first;
        }
        thumbnails.push_back(found->second);
    }
    kept_ = std::move(shown);
    return thumbnails;
}

const QIcon& ReviewPictures::Mark(bool right) {
    if (!marksRead_) {
        marks_[0] = QIcon(QStringLiteral("false.png"));
        marks_[1] = QIcon(QStringLiteral("correct.png"));
        marksRead_ = true;
    }
    return marks_[right ? 1 : 0];
}
