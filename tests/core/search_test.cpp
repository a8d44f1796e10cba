// Finding flowers by name: case and umlaut spelling do not matter, and every name form counts, the
// scientific name as the catalogue writes it included.
#include "catalogue/search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

TFlower Dandelion() {
    TFlower f;
    f.Name = "Gewöhnlicher Löwenzahn";
    f.SimpleName = "Gewöhnlicher Löwenzahn";
    f.HasSciName = false; // a section: not asked in the quiz
    f.WrittenSciName = "Taraxacum sect. Ruderalia";
    f.AltNames = {"Pusteblume", "Kuhblume"};
    return f;
}

TFlower LilyOfTheValley() {
    TFlower f;
    f.Name = "Echtes Maiglöckchen";
    f.SimpleName = "Maiglöckchen";
    f.HasSciName = true;
    f.SciName = "Convallaria majalis";
    f.WrittenSciName = "Convallaria majalis";
    f.AltNames = {"Maiblume", "Marienglöckchen"};
    return f;
}

} // namespace

TEST(FoldForSearch, CaseUmlautsAndBlanks) {
    struct Case {
        const char* text;
        const char* folded;
    };
    const std::vector<Case> cases = {
        {"Maiglöckchen", "maigloeckchen"},
        {"LÖWENZAHN", "loewenzahn"},
        {"Ähre Übel", "aehre uebel"},
        {"Straußgras", "straussgras"},
        {"GROẞ", "gross"},
        {"Märzenbecher", "maerzenbecher"},
        {"Ma\u0308rz", "maerz"},          // the dots as a combining mark
        {"E\u0301te\u0308", "e\u0301te"}, // dots on another letter go, other marks stay
        {"ÉCLAIR Çà", "éclair çà"},
        {"  Echte \t Kamille  ", "echte kamille"},
        {"×", "×"}, // not a capital letter
        {"A-1 (b)", "a-1 (b)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

TEST(FlowerSearch, NamesOfEveryFormWithoutOuterBlanks) {
    EXPECT_THAT(SearchNames(LilyOfTheValley()),
                ElementsAre("Echtes Maiglöckchen", "Maiglöckchen", "Convallaria majalis",
                            "Maiblume", "Marienglöckchen"));
    EXPECT_THAT(SearchNames(Dandelion()),
                ElementsAre("Gewöhnlicher Löwenzahn", "Löwenzahn", "Taraxacum sect. Ruderalia",
                            "Pusteblume", "Kuhblume"));
}

TEST(FlowerSearch, FindsByAnyNameIgnoringCaseAndUmlautSpelling) {
    struct Case {
        const char* query;
        bool lily, dandelion;
    };
    const std::vector<Case> cases = {
        {"maigloeckchen", true, false},
        {"Loewenzahn", false, true},
        {"LÖWENZAHN", false, true},
        {"löwen", false, true},
        {"gewoehnlicher loewenzahn", false, true},
        {"  gewöhnlicher   löwenzahn ", false, true},
        {"echtes", true, false},           // the full name
        {"CONVALLARIA", true, false},      // the scientific name
        {"taraxacum", false, true},        // the scientific name as written, a section
        {"sect. ruderalia", false, true},
        {"pusteBLUME", false, true},       // an alternative name
        {"marienglockchen", false, false}, // "o" is not "ö"
        {"blume", true, true},
        {"zahn puste", false, false}, // one name must hold the whole query
        {"", true, true},
        {"   ", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlowerMatches(LilyOfTheValley(), c.query), c.lily) << c.query;
        EXPECT_EQ(FlowerMatches(Dandelion(), c.query), c.dandelion) << c.query;
    }
}
