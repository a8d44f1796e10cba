// Loading a flower's picture by the path PictureFile gives: a name with a NUL or another control
// character never opens a file of another name, and the message shows the whole name.
#include "catalogue/names.h"
#include "support/temp_dir.h"
#include "ui/common/pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <filesystem>

namespace {

// A working directory with pictures: pics/Klatsch is a real picture, so a path cut at a NUL
// ("./pics/Klatsch\0mohn.jpg" read as "./pics/Klatsch") would load it.
class PictureDir : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir_.path() / "pics");
        std::filesystem::current_path(dir_.path());
        QImage image(20, 15, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save("pics/Klatsch", "JPG"));
        ASSERT_TRUE(image.save("pics/Klatschmohn.jpg", "JPG"));
        // A file whose name really holds a tab: refused all the same.
        ASSERT_TRUE(image.save("pics/Klatsch\tmohn.jpg", "JPG"));
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // The message LoadPicture throws, or "" when the picture loads.
    std::string Load(const std::string& path) {
        try {
            LoadPicture(&label_, path);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    TempDir dir_;
    std::filesystem::path previous_;
    QLabel label_;
};

const std::string kRefused = "Der Name enthält Steuerzeichen (oben sichtbar gemacht, z. B. ␀); ein "
                             "solches Bild wird nicht geöffnet.";

} // namespace

TEST_F(PictureDir, OrdinaryNameLoads) {
    EXPECT_EQ(Load(PictureFile("Klatschmohn", kPicColor)), "");
    EXPECT_EQ(label_.pixmap().size(), QSize(20, 15));
}

TEST_F(PictureDir, ControlCharacterInTheNameIsRefusedBeforeOpening) {
    struct Case {
        std::string name;  // the flower's Name
        std::string shown; // the path as the message shows it
    };
    const std::vector<Case> cases = {
        {std::string("Klatsch\0mohn", 12), "./pics/Klatsch␀mohn.jpg"},
        {std::string("Klatsch\0", 8), "./pics/Klatsch␀.jpg"},
        {"Klatsch\tmohn", "./pics/Klatsch␉mohn.jpg"},
        {"Klatsch\x01mohn", "./pics/Klatsch␁mohn.jpg"},
        {"Klatsch\x7Fmohn", "./pics/Klatsch␡mohn.jpg"},
        {"Klatsch\xC2\x9Bmohn", "./pics/Klatsch<U+009B>mohn.jpg"},
    };
    for (const Case& c : cases) {
        for (std::string_view type : {kPicColor, kPicGray}) {
            const std::string path = PictureFile(c.name, type);
            std::string shown = c.shown;
            if (type == kPicGray)
                shown.insert(shown.size() - 4, "2");
            EXPECT_EQ(Load(path), "Bild „" + shown + "“ kann nicht geladen werden.\n" + kRefused)
                << shown;
        }
    }
    // Nothing was shown: neither pics/Klatsch nor the file with the tab was opened.
    EXPECT_TRUE(label_.pixmap().isNull());
}

TEST_F(PictureDir, MissingPictureNamesTheWholePath) {
    EXPECT_EQ(Load(PictureFile("Große Klatschmohnwiese", kPicGray)),
              "Bild „./pics/Grosse_Klatschmohnwiese2.jpg“ kann nicht geladen werden.\n"
              "Die Datei wurde nicht gefunden.");
    EXPECT_TRUE(label_.pixmap().isNull());
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
