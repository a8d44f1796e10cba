// Finding flowers by name: case, accents and umlaut spelling do not matter, and every name form
// counts, the scientific name as the catalogue writes it included.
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

// Case folded, decomposed and without marks; the dots of a, o and u written "e", precomposed or
// as a combining U+0308.
TEST(FoldForSearch, CaseMarksUmlautsAndBlanks) {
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
        {"Ma\u0308rz", "maerz"},              // the dots as a combining mark, after a
        {"Lo\u0308wenzahn", "loewenzahn"},    // after o
        {"Gru\u0308n", "gruen"},              // after u
        {"O\u0308L U\u0308BER", "oel ueber"}, // after capitals
        {"E\u0301te\u0308", "ete"},           // the dots on another letter go, as every mark does
        {"ÉCLAIR Çà", "eclair ca"},
        {"Bellis perénnis", "bellis perennis"},
        {"İris", "iris"}, // the capital's dot is a mark too
        {"  Echte \t Kamille  ", "echte kamille"},
        {"Echte\u00A0Kamille", "echte kamille"},
        {"×", "×"}, // not a capital letter
        {"A-1 (b)", "a-1 (b)"},
        {"a\xFF"
         "b",
         "a\uFFFD"
         "b"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

// The "e" of dots is marked as one a match may leave out; a written "e" is not.
TEST(FoldForSearch, TheEOfDotsMayBeLeftOut) {
    struct Case {
        const char* text;
        std::vector<bool> optional;
    };
    const std::vector<Case> cases = {
        {"Löwe", {false, false, true, false, false}},
        {"Lo\u0308we", {false, false, true, false, false}},
        {"Loewe", {false, false, false, false, false}},
        {"Öl", {false, true, false}},
        {"ße", {false, false, false}},
    };
    for (const Case& c : cases) {
        const FoldedText folded = FoldText(c.text);
        EXPECT_EQ(folded.optional, c.optional) << c.text;
        EXPECT_EQ(folded.chars.size(), folded.optional.size()) << c.text;
    }
}

TEST(FoldForSearch, ContainsWithEitherSpellingOfDots) {
    struct Case {
        const char* text;
        const char* query;
        bool found;
    };
    const std::vector<Case> cases = {
        {"Löwenzahn", "lowenzahn", true},
        {"Löwenzahn", "loewenzahn", true},
        {"Löwenzahn", "löwenzahn", true},
        {"Löwenzahn", "owe", true},
        {"Löwenzahn", "oewe", true},
        {"Löwenzahn", "e", true},
        {"Löwenzahn", "loeewenzahn", false},
        {"Löwenzahn", "lwenzahn", false},
        {"Lowenzahn", "löwenzahn", true},
        {"Lowenzahn", "loewenzahn", false},
        {"Loewenzahn", "löwenzahn", true},
        {"Loewenzahn", "lowenzahn", false},
        {"Gewöhnlicher Löwenzahn", "gewohnlicher loewenzahn", true},
        {"Gewöhnlicher Löwenzahn", "zahn gew", false},
        {"Bärlauch", "baerl", true},
        {"Bärlauch", "barl", true},
        {"Bärlauch", "", true},
        {"", "a", false},
        {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldedContains(FoldText(c.text), FoldText(c.query)), c.found)
            << c.text << " / " << c.query;
    // Queries longer than 63 characters take another way through the same matching.
    const auto times = [](const std::string& part, int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += part;
        return text;
    };
    const std::string dots = times("ö", 80);
    EXPECT_TRUE(FoldedContains(FoldText(dots), FoldText(times("o", 70))));
    EXPECT_TRUE(FoldedContains(FoldText(dots), FoldText(times("oe", 70))));
    EXPECT_TRUE(FoldedContains(FoldText(dots), FoldText(times("ö", 70))));
    EXPECT_FALSE(FoldedContains(FoldText(dots), FoldText(times("o", 81))));
    EXPECT_FALSE(FoldedContains(FoldText(dots), FoldText(times("o", 69) + "x")));
}

TEST(FlowerSearch, NamesOfEveryFormWithoutOuterBlanks) {
    EXPECT_THAT(SearchNames(LilyOfTheValley()),
                ElementsAre("Echtes Maiglöckchen", "Maiglöckchen", "Convallaria majalis",
                            "Maiblume", "Marienglöckchen"));
    EXPECT_THAT(SearchNames(Dandelion()),
                ElementsAre("Gewöhnlicher Löwenzahn", "Löwenzahn", "Taraxacum sect. Ruderalia",
                            "Pusteblume", "Kuhblume"));
}

TEST(FlowerSearch, FindsByAnyNameIgnoringCaseAccentsAndUmlautSpelling) {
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
        {"echtes", true, false},          // the full name
        {"CONVALLARIA", true, false},     // the scientific name
        {"taraxacum", false, true},       // the scientific name as written, a section
        {"sect. ruderalia", false, true},
        {"pusteBLUME", false, true},      // an alternative name
        {"marienglockchen", true, false}, // "o" for "ö", as without the dots
        {"lowenzahn", false, true},
        {"lo\u0308wenzahn", false, true}, // the dots typed as a combining mark
        {"Gewohnlicher Loewenzahn", false, true},
        {"convallária", true, false}, // an accent too many does not matter
        {"lowenzahm", false, false},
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

// A name written with combining dots in the catalogue is found by every spelling, and the folded
// names of a flower, made once, find what the flower finds.
TEST(FlowerSearch, DecomposedNamesAndNamesFoldedOnce) {
    TFlower decomposed = Dandelion();
    decomposed.Name = "Gewo\u0308hnlicher Lo\u0308wenzahn";
    decomposed.SimpleName = decomposed.Name;
    const std::vector<FoldedText> names = FoldedSearchNames(decomposed);
    EXPECT_EQ(names.size(), SearchNames(decomposed).size());
    for (const char* query : {"Löwenzahn", "loewenzahn", "lowenzahn", "LO\u0308WENZAHN",
                              "gewöhnlicher", "pusteblume", ""}) {
        EXPECT_TRUE(FlowerMatches(decomposed, query)) << query;
        EXPECT_TRUE(NamesMatch(names, FoldText(query))) << query;
    }
    for (const char* query : {"loewenzahm", "maiglöckchen"}) {
        EXPECT_FALSE(FlowerMatches(decomposed, query)) << query;
        EXPECT_FALSE(NamesMatch(names, FoldText(query))) << query;
    }
}
