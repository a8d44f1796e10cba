// The quiz kinds, captions, flower lists and the defaults of the quiz state.
#include "quiz/kinds.h"
#include "quiz/random.h"
#include "quiz/state.h"

#include <gtest/gtest.h>

TEST(QuizKinds, TitlesAndDescriptionsByNumber) {
    EXPECT_EQ(RulesOf(KindFromNumber(1)).title, "Blumen-Bilder (Name)");
    EXPECT_EQ(RulesOf(KindFromNumber(2)).menuCaption, "Blumen-Bilder Quiz (Blumen)");
    EXPECT_EQ(RulesOf(KindFromNumber(2)).title, "Blumen-Bilder (Auswahl)");
    EXPECT_EQ(RulesOf(KindFromNumber(5)).description,
              "Raten, in welcher Jahreszeit eine bestimmte Blumen blüht.");
    EXPECT_EQ(RulesOf(KindFromNumber(8)).title, "Systematik (Alternativnamen)");
    EXPECT_THROW(KindFromNumber(0), std::out_of_range);
    EXPECT_THROW(KindFromNumber(9), std::out_of_range);
    for (QuizKind kind : AllKinds())
        EXPECT_EQ(RulesOf(kind).kind, kind) << KindNumber(kind);
}

// What the run and the windows ask of each kind, kind by kind, as the kinds are described to the
// player (not derived from the table's fields).
TEST(QuizKinds, DerivedRulesOfEachKind) {
    struct Row {
        int kind;
        bool aboutOneFlower, answerIsPicture, sixChoices, mainWindowFlowerBoxes;
        bool sixWindowWithPictures, sixWindowWithoutPictures;
    };
    const Row rows[] = {
        {1, true, false, false, false, false, false},
        {2, true, true, true, false, true, true},
        {3, true, false, false, false, false, false},
        {4, false, false, true, true, true, false},
        {5, true, false, false, false, false, false},
        {6, false, false, true, true, true, false},
        {7, true, false, false, false, false, false},
        {8, true, false, false, false, false, false},
    };
    for (const Row& row : rows) {
        const KindRules& rules = RulesOf(KindFromNumber(row.kind));
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(rules.AboutOneFlower(), row.aboutOneFlower);
        EXPECT_EQ(rules.AnswerIsPicture(), row.answerIsPicture);
        EXPECT_EQ(rules.HasSixChoices(), row.sixChoices);
        EXPECT_EQ(rules.MainWindowFlowerBoxes(), row.mainWindowFlowerBoxes);
        EXPECT_EQ(rules.AnsweredInSixWindow(true), row.sixWindowWithPictures);
        EXPECT_EQ(rules.AnsweredInSixWindow(false), row.sixWindowWithoutPictures);
    }
}

TEST(QuizKinds, ColourAndSeasonIndexes) {
    EXPECT_EQ(kColorCaptions[Violet], " Violett");
    EXPECT_EQ(kColorCaptions[Orange], " Orange");
    EXPECT_EQ(kSeasonCaptions[Winter], " Winter");
    EXPECT_EQ(kSeasonCaptions[Spring], " Frühling");
    EXPECT_EQ(ListInfo(FlowerList::Twenty).greatestTotal, 20);
    EXPECT_EQ(ListInfo(FlowerList::Fifty).greatestTotal, 50);
    EXPECT_EQ(ListInfo(FlowerList::All).greatestTotal, 90);
    EXPECT_EQ(ListInfo(FlowerList::All).menuCaption, "Alle Blumen (90)");
    EXPECT_EQ(ListFromIndex(1), FlowerList::Fifty);
    EXPECT_THROW(ListFromIndex(3), std::out_of_range);
    EXPECT_THROW(ListFromIndex(-1), std::out_of_range);
}

TEST(TwisterRandom, StaysInRangeAndRepeatsForASeed) {
    TwisterRandom a(42), b(42);
    std::vector<int> seen(10, 0);
    for (int i = 0; i < 2000; ++i) {
        const int x = a.Random(10);
        ASSERT_EQ(x, b.Random(10));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 10);
        ++seen[x];
    }
    for (int count : seen)
        EXPECT_GT(count, 100);
    EXPECT_EQ(a.Random(1), 0);
}
