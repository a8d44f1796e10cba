#include "ui/big_picture/shown_picture.h"

#include "catalogue/names.h"

#include <QLabel>
#include <QVariant>

namespace {

constexpr const char* kShownPictureProperty = "petalixShownPicture";

} // namespace

void NoteShownPicture(QLabel* label, const std::string& path) {
    label->setProperty(kShownPictureProperty, QByteArray::fromStdString(path));
}

void ForgetShownPicture(QLabel* label) {
    label->setProperty(kShownPictureProperty, QVariant());
}

std::string ShownPictureFile(const QLabel* label) {
    if (label->pixmap().isNull())
        return {};
    return label->property(kShownPictureProperty).toByteArray().toStdString();
}

int FlowerOfPictureFile(const TFlowers& flowers, const std::string& path) {
    if (path.empty())
        return -1;
    for (size_t index = 0; index < flowers.size(); ++index)
        for (PicType type : {PicType::Color, PicType::Gray})
            if (PictureFile(flowers[index].Name, type) == path)
                return int(index);
    return -1;
}

bool IsGrayPictureOf(const TFlower& flower, const std::string& path) {
    return PictureFile(flower.Name, PicType::Gray) == path;
}
