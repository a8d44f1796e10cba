// The data the program ships with, as the windows will load it.
#include "names.h"
#include "reader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <set>

namespace {

const QString kDataDir = PETALIX_DATA_DIR;

TFlowers ShippedCatalogue() {
    TFlowers flowers;
    ReadFlowersFrom((kDataDir + "/Blumen.txt").toStdString(), flowers);
    return flowers;
}

} // namespace

TEST(ShippedPictures, EveryPictureIsA200By150Jpeg) {
    const QStringList files = QDir(kDataDir + "/pics").entryList({"*.jpg"}, QDir::Files);
    ASSERT_EQ(files.size(), 182);
    for (const QString& file : files) {
        QImageReader reader(kDataDir + "/pics/" + file);
        EXPECT_EQ(reader.format(), "jpeg") << file.toStdString();
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull())
            << file.toStdString() << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(200, 150)) << file.toStdString();
    }
}

TEST(ShippedPictures, EachFlowerHasItsColourAndGrayPictureAndNoPictureIsStray) {
    std::set<QString> expected;
    for (std::string_view type : {kPicColor, kPicGray}) {
        expected.insert(QString::fromStdString(PictureFile(kTitlePicture, type)));
        for (const TFlower& flower : ShippedCatalogue())
            expected.insert(QString::fromStdString(PictureFile(flower.Name, type)));
    }
    std::set<QString> present;
    for (const QString& file : QDir(kDataDir + "/pics").entryList({"*.jpg"}, QDir::Files))
        present.insert("./pics/" + file);
    EXPECT_EQ(present, expected);
}

TEST(ShippedPictures, GrayPicturesHaveNoColour) {
    for (const TFlower& flower : ShippedCatalogue()) {
        const QString path =
            kDataDir + "/" + QString::fromStdString(PictureFile(flower.Name, kPicGray));
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_TRUE(image.allGray()) << path.toStdString();
    }
}

TEST(ShippedIcons, RightAndWrongMarks) {
    for (const char* name : {"correct.png", "false.png"}) {
        QImageReader reader(kDataDir + "/" + name);
        EXPECT_EQ(reader.format(), "png") << name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(31, 31)) << name;
        EXPECT_TRUE(image.hasAlphaChannel()) << name;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name << ": corner not transparent";
    }
    // Told apart by shape, not by colour alone: the gray forms differ clearly.
    const QImage tick =
        QImage(kDataDir + "/correct.png").convertToFormat(QImage::Format_Grayscale8);
    const QImage cross = QImage(kDataDir + "/false.png").convertToFormat(QImage::Format_Grayscale8);
    int differing = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            differing += std::abs(qGray(tick.pixel(x, y)) - qGray(cross.pixel(x, y))) > 64 ? 1 : 0;
    EXPECT_GT(differing, 40);
}

TEST(ShippedHelp, HelpPageExistsAndCreditsEveryPicture) {
    QFile help(kDataDir + "/help.html");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(help.readAll());
    EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">", Qt::CaseInsensitive));
    for (const TFlower& flower : ShippedCatalogue())
        EXPECT_TRUE(page.contains(QString::fromStdString(flower.Name).toHtmlEscaped()))
            << flower.Name;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
