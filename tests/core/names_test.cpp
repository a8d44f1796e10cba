// The four name forms of a flower and the paths of its pictures.
#include "catalogue/names.h"
#include "catalogue/utf8.h"

#include <gtest/gtest.h>

namespace {

TFlower Flower(std::string name, std::string simple, std::string sci = "") {
    TFlower f;
    f.Name = std::move(name);
    f.SimpleName = std::move(simple);
    f.SciName = std::move(sci);
    f.HasSciName = !f.SciName.empty();
    return f;
}

struct NameCase {
    const char* what;
    TFlower flower;
    std::string form;
    std::string expected;
};

} // namespace

TEST(FlowerName, FormsOfAFlower) {
    const TFlower kamille = Flower("Echte Kamille", "Kamille", "Matricaria chamomilla");
    const TFlower noSimple = Flower("Gemeiner Beinwell", "Gemeiner Beinwell");
    const TFlower hybrid = Flower("Garten-Rose", "Rose");
    const std::vector<NameCase> cases = {
        {"long", kamille, "long", "Echte Kamille"},
        {"short keeps the blank", kamille, "short", " Kamille"},
        {"simple", kamille, "simple", "Kamille"},
        {"sci", kamille, "sci", "Matricaria chamomilla"},
        {"sci without a usable name", hybrid, "sci", ""},
        {"short without a common word", hybrid, "short", "Garten-Rose"},
        {"simple equal to name gives short", noSimple, "simple", " Beinwell"},
        {"short of the same", noSimple, "short", " Beinwell"},
        {"unknown form", kamille, "", "Echte Kamille"},
        {"Short with capital", kamille, "Short", "Echte Kamille"},
        {"SCI with capitals", kamille, "SCI", "Echte Kamille"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(FlowerName(c.flower, c.form), c.expected) << c.what;
}

TEST(FlowerName, CommonWordsGoInTheirOrderFirstOccurrenceOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        // Longer words before their stems: no stray "r", "s" left behind.
        {"Echter Lavendel", " Lavendel"},
        {"Echtes Mädesüß", " Mädesüß"},
        {"Gewöhnliches Hirtentäschel", " Hirtentäschel"},
        {"Gewöhnliche Wegwarte", " Wegwarte"},
        {"Gemeine Schafgarbe", " Schafgarbe"},
        // Only the first occurrence of a word goes, also inside a longer word.
        {"Echte Echte Kamille", " Echte Kamille"},
        {"Unechter Gemeiner Gewöhnlicher Mix", "Unechter   Mix"},
        // "Gemeiner" goes first, then "Gemeine" takes the second occurrence.
        {"UnEchter Gemeiner Gemeiner Mix", "Un  r Mix"},
        {"Gemeinde-Veilchen", "Gemeinde-Veilchen"},
        {"Gemeinesgras", "gras"},
        {"Falsches echtes Gras", "Falsches echtes Gras"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(FlowerName(Flower(name, name), "short"), expected) << name;
}

TEST(PictureFile, Transliteration) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Gewöhnlicher Löwenzahn", "color", "./pics/Gewoehnlicher_Loewenzahn.jpg"},
        {"Gewöhnlicher Löwenzahn", "gray", "./pics/Gewoehnlicher_Loewenzahn2.jpg"},
        {"Blumen", "gray", "./pics/Blumen2.jpg"},
        {"Blumen", "color", "./pics/Blumen.jpg"},
        {"Große Brennnessel", "color", "./pics/Grosse_Brennnessel.jpg"},
        {"Ährige Teufelskralle", "color", "./pics/Ährige_Teufelskralle.jpg"},
        {"Ölbaum Übel", "color", "./pics/Ölbaum_Übel.jpg"},
        {"Mädesüß", "color", "./pics/Maedesuess.jpg"},
        {"Zwei  Blanks", "color", "./pics/Zwei__Blanks.jpg"},
        {"Crème-Brûlée St. John's", "color", "./pics/Crème-Brûlée_St._John's.jpg"},
        {"Kamille", "Gray", "./pics/Kamille.jpg"},
        {"Kamille", "", "./pics/Kamille.jpg"},
        {"AC/DC\\Rose", "color", "./pics/AC/DC/Rose.jpg"},
    };
    for (const auto& [name, type, expected] : cases)
        EXPECT_EQ(PictureFile(name, type), expected) << name << " " << type;
}

TEST(PictureFile, ControlCharactersAndNulStayInThePath) {
    // No step goes through a C string: a NUL does not cut the name, nor does anything after it go.
    const std::string name("Klatsch\0Mohn", 12);
    EXPECT_EQ(PictureFile(name, "color"), std::string("./pics/Klatsch\0Mohn.jpg", 23));
    EXPECT_EQ(PictureFile(name, "gray"), std::string("./pics/Klatsch\0Mohn2.jpg", 24));
    EXPECT_EQ(PictureFile("A\tB\x01 C", "color"), "./pics/A\tB\x01_C.jpg");
    const TFlower f = Flower(std::string("Echte\0Kamille", 13), "Kamille");
    EXPECT_EQ(FlowerName(f, "short"), std::string("\0Kamille", 8));
    EXPECT_EQ(FlowerName(f, "long"), f.Name);
}

// A name with "../" (or "..\\") would open a file outside the pictures folder; a plain "/" leads
// into a subfolder and stays.
TEST(PictureFile, StaysInPicturesFolderOnlyWithoutDotDot) {
    const std::vector<std::pair<std::string, bool>> names = {
        {"Gänseblümchen", true},
        {"AC/DC\\Rose", true},
        {"..", true}, // "./pics/...jpg": a file named "...jpg"
        {"...", true},
        {"Rose..", true},
        {"Rose/..", true},    // "./pics/Rose/...jpg"
        {"../Blumen", false}, // the catalogue's folder
        {"..\\..\\etc\\passwd", false},
        {"../../../../../../etc/hostname", false},
        {"Rose/../Tulpe", false},
        {"Rose/../../Tulpe", false},
        {"/etc/passwd", true}, // "./pics//etc/passwd.jpg", inside
    };
    for (const auto& [name, inside] : names)
        for (std::string_view type : {kPicColor, kPicGray})
            EXPECT_EQ(StaysInPicturesFolder(PictureFile(name, type)), inside)
                << name << " " << type;
    EXPECT_FALSE(StaysInPicturesFolder("correct.png"));
    EXPECT_FALSE(StaysInPicturesFolder("pics/Rose.jpg"));
    EXPECT_TRUE(StaysInPicturesFolder("./pics/Rose.jpg"));
}

TEST(ShowControls, EveryControlCharacterVisibleNothingElseChanged) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string("Klatsch\0mohn", 12), "Klatsch␀mohn"},
        {"Tab\there", "Tab␉here"},
        {"\x01\x1F\x7F", "␁␟␡"},
        {"CR\rLF\n", "CR␍LF␊"},
        {"C1 \xC2\x85 end", "C1 <U+0085> end"},
        {"Gewöhnlicher Löwenzahn ×", "Gewöhnlicher Löwenzahn ×"},
        {"", ""},
        // Without control characters even malformed bytes stay as they are.
        {"bad \xFF byte", "bad \xFF byte"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(ShowControls(text), shown) << shown;
        EXPECT_EQ(HasControlChars(text), text != shown) << shown;
        EXPECT_EQ(ShowControls(text).find('\0'), std::string::npos) << shown;
    }
}
