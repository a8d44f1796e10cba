// Starting a run and drawing the questions of a run.
#include "quiz/cycle.h"
#include "quiz/kinds.h"
#include "support/sample_catalogue.h"
#include "support/scripted_random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using ::testing::HasSubstr;

namespace {

QuizKind K(int number) {
    return KindFromNumber(number);
}
FlowerList L(int index) {
    return ListFromIndex(index);
}

} // namespace

TEST(RunStart, NameFormFromTheTwoOptions) {
    EXPECT_EQ(NameFormFor(true, true), NameForm::Simple);
    EXPECT_EQ(NameFormFor(true, false), NameForm::Simple);
    EXPECT_EQ(NameFormFor(false, true), NameForm::Short);
    EXPECT_EQ(NameFormFor(false, false), NameForm::Long);
}

TEST(RunStart, TotalFromListKindAndWantedNumber) {
    TFlowers flowers = SampleFlowers();
    flowers[3].ColorsKnown = false;
    flowers[11].ColorsKnown = false;
    flowers[30].SeasonKnown = false;
    flowers[60].HasSciName = false;
    flowers[0].AltNames.clear();
    struct Case {
        int quiz, list, wanted, total;
    };
    const std::vector<Case> cases = {
        {1, 0, 20, 20}, {3, 0, 20, 18}, {4, 0, 20, 18}, {5, 0, 20, 20},
        {3, 1, 50, 48}, {6, 1, 50, 49}, {7, 2, 90, 89}, {7, 1, 90, 50},
        {8, 0, 20, 19}, {1, 1, 5, 5},   {1, 0, 30, 20}, {2, 2, 100, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunTotal(flowers, K(c.quiz), L(c.list), c.wanted), c.total)
            << "kind " << c.quiz << " list " << c.list << " wanted " << c.wanted;
}

TEST(RunStart, TotalIsBoundByTheFlowersThatQualify) {
    // Seven flowers in the 20-list: a run cannot ask more than seven questions.
    const TFlowers flowers = SampleFlowers(7);
    EXPECT_EQ(RunTotal(flowers, K(1), L(0), 20), 7);
    TFlowers three = SampleFlowers(3);
    three[1].AltNames.clear();
    EXPECT_EQ(RunTotal(three, K(8), L(0), 20), 2);
}

// A list with more members than its greatest total: the total is what was wanted, as far as the
// qualifying flowers reach, never below one while a flower qualifies.
TEST(RunStart, OversizedListStillGivesAPositiveTotal) {
    TFlowers thirty = SampleFlowers(30);
    for (TFlower& flower : thirty)
        flower.InList = {true, true, true};
    for (size_t i = 5; i < 30; ++i)
        thirty[i].ColorsKnown = false;
    EXPECT_EQ(RunTotal(thirty, K(3), L(0), 20), 5);
    EXPECT_EQ(RunTotal(thirty, K(3), L(0), 3), 3);
    EXPECT_EQ(RunTotal(thirty, K(1), L(0), 20), 20);
    EXPECT_EQ(RunRefusal(thirty, K(3), L(0)), std::nullopt);
}

// The greatest total is lowered by every flower of the list that lacks what the kind asks about,
// also where the list holds more flowers than its greatest total.
TEST(RunStart, TotalLoweredByListFlowersLackingWhatTheKindAsks) {
    TFlowers twentyFive = SampleFlowers(25);
    for (TFlower& flower : twentyFive)
        flower.InList = {true, true, true};
    for (size_t i : {2u, 7u, 19u})
        twentyFive[i].ColorsKnown = false;
    twentyFive[4].SeasonKnown = false;
    twentyFive[8].HasSciName = false;
    twentyFive[9].AltNames.clear();
    twentyFive[10].AltNames.clear();
    struct Case {
        int quiz, list, total;
    };
    const Case cases[] = {
        {3, 0, 17}, {4, 0, 17}, {5, 0, 19}, {6, 0, 19}, {7, 0, 19},
        {8, 0, 18}, {1, 0, 20}, {3, 1, 22}, {8, 2, 23},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunTotal(twentyFive, K(c.quiz), L(c.list), 90), c.total)
            << "kind " << c.quiz << " list " << c.list;
}

TEST(RunStart, RefusedWhenTheListCannotCarryTheKind) {
    const TFlowers empty;
    for (int quiz = 1; quiz <= 8; ++quiz) {
        const auto refusal = RunRefusal(empty, K(quiz), L(0), "Daten/Blumen.txt");
        ASSERT_TRUE(refusal.has_value()) << quiz;
        EXPECT_EQ(*refusal, "Der Blumenkatalog „Daten/Blumen.txt“ enthält keine Blume.\nOhne "
                            "Blumen kann kein Quiz gestartet werden; bitte den Katalog prüfen.");
    }
    TFlowers unlisted = SampleFlowers(8);
    for (TFlower& flower : unlisted)
        flower.InList = {false, false, false};
    EXPECT_THAT(*RunRefusal(unlisted, K(1), L(2), "Blumen.txt"),
                HasSubstr("„Blumen.txt“ enthält keine Blume, die in einer der drei Blumenlisten"));
    TFlowers noColours = SampleFlowers(8);
    for (TFlower& flower : noColours)
        flower.ColorsKnown = false;
    EXPECT_EQ(*RunRefusal(noColours, K(3), L(0)),
              "In der Blumenliste „20 Blumen“ gibt es keine Blume, die sich für das Quiz "
              "„Blütenfarben (Farbe)“ eignet.\nBitte eine andere Blumenliste oder Quizart wählen.");
    const TFlowers five = SampleFlowers(5);
    EXPECT_EQ(RunRefusal(five, K(1), L(0)), std::nullopt);
    EXPECT_EQ(RunRefusal(five, K(3), L(0)), std::nullopt);
    for (int quiz : {2, 4, 6}) {
        const auto refusal = RunRefusal(five, K(quiz), L(0));
        ASSERT_TRUE(refusal.has_value()) << quiz;
        EXPECT_THAT(*refusal, HasSubstr("bietet nur 5"));
    }
    TFlowers six = SampleFlowers(6);
    six[2].ColorsKnown = false;
    EXPECT_EQ(RunRefusal(six, K(2), L(0)), std::nullopt);
    EXPECT_TRUE(RunRefusal(six, K(4), L(0)).has_value());
    EXPECT_EQ(RunRefusal(six, K(6), L(0)), std::nullopt);
}

TEST(DrawQuestion, RejectsAskedForeignAndUnfitFlowersInThisOrder) {
    QuizState state;
    state.aFlowers = SampleFlowers(60);
    state.aAsked.assign(60, false);
    state.iQuiz = QuizKind::SeasonsOfFlower;
    state.aFlowers[4].SeasonKnown = false;
    state.aAsked[2] = true;
    state.iQuestion = 1;
    const QuizState before = state;
    // 2 was asked, 55 is not in the 20-list, 4 has no season: the draw lands on 9.
    ScriptedRandom random{2, 55, 4, 9};
    EXPECT_EQ(DrawQuestion(state, random), 9);
    EXPECT_EQ(random.Ranges(), (std::vector<int>{60, 60, 60, 60}));
    // A draw decides; the run counts the question and marks the flower.
    EXPECT_EQ(state.iQuestion, before.iQuestion);
    EXPECT_EQ(state.aAsked, before.aAsked);
    EXPECT_EQ(state.iFlower, before.iFlower);
}

TEST(DrawQuestion, OnlyAmongThePoolWhenOneIsGiven) {
    QuizState state;
    state.aFlowers = SampleFlowers(20);
    state.aAsked.assign(20, false);
    std::vector<bool> pool(20, false);
    pool[6] = pool[13] = true;
    ScriptedRandom random{0, 13, 5, 6};
    EXPECT_EQ(DrawQuestion(state, random, &pool), 13);
    state.aAsked[13] = true;
    EXPECT_EQ(DrawQuestion(state, random, &pool), 6);
    state.aAsked[6] = true;
    EXPECT_THROW(DrawQuestion(state, random, &pool), std::runtime_error);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(DrawQuestion, KindDraws) {
    const std::vector<std::pair<int, int>> seasons = {{0, 0}, {2, 0}, {3, 1}, {5, 1},
                                                      {6, 2}, {8, 2}, {9, 3}};
    for (const auto& [draw, season] : seasons) {
        ScriptedRandom random{draw};
        EXPECT_EQ(DrawSeason(random), season) << draw;
        EXPECT_EQ(random.Ranges(), std::vector<int>{10});
    }
    ScriptedRandom random{5, 2};
    EXPECT_EQ(DrawColor(random), 5);
    TFlower flower = MakeFlower("A");
    flower.AltNames = {"x", "y", "z"};
    EXPECT_EQ(DrawAltName(flower, random), 2);
    EXPECT_EQ(random.Ranges(), (std::vector<int>{6, 3}));
}

TEST(QuestionTexts, CounterAndColourWords) {
    EXPECT_EQ(CounterText(3, 20), "Frage 3/20.");
    EXPECT_EQ(CounterText(1, 18), "Frage 1/18.");
    const std::vector<std::string> words = {" weiße",    " gelbe", " blaue",
                                            " violette", " rote",  " orange"};
    for (int color = 0; color < 6; ++color)
        EXPECT_EQ(ColorWord(color), words[static_cast<size_t>(color)]);
}

TEST(QuestionTexts, EachKind) {
    QuizState s;
    s.aFlowers = {MakeFlower("Echte Kamille")};
    s.aFlowers[0].SimpleName = "Kamille";
    s.aFlowers[0].AltNames = {"Feldkamille", "Apothekerkamille"};
    s.iFlower = 0;
    s.sNameForm = NameForm::Short;
    struct Case {
        int quiz, color, season, altName;
        std::string question, label;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, 0, "Wie heißt die Blume auf dem Bild?", ""},
        {2, 0, 0, 0, "Welche der Blumen auf den 6 Bildern heißt \" Kamille\"?",
         "Welche dieser Blumen heißt \" Kamille\"?"},
        {3, 0, 0, 0, "Welche Farbe haben die Blüten der Blume \"Echte Kamille\"?", ""},
        {4, 3, 0, 0, "Welche der 6 angegebenen Blumen hat  violette Blüten?",
         "Welche dieser Blumen hat  violette Blüten?"},
        {4, 5, 0, 0, "Welche der 6 angegebenen Blumen hat  orange Blüten?",
         "Welche dieser Blumen hat  orange Blüten?"},
        {5, 0, 0, 0, "In welcher Jahreszeit blüht die Blume \"Echte Kamille\"?", ""},
        {6, 0, 3, 0, "Welche der 6 angegebenen Blumen blühen im Winter?",
         "Welche dieser Blumen blühen im Winter?"},
        {7, 0, 0, 0, "Wie lautet der wissenschaftliche Name der Blume \"Echte Kamille\"?", ""},
        {8, 0, 0, 1, "Welche Blume bezeichnet man auch als \"Apothekerkamille\"?", ""},
    };
    for (const Case& c : cases) {
        s.iQuiz = K(c.quiz);
        s.iColor = c.color;
        s.iSeason = c.season;
        s.iAltName = c.altName;
        const QuestionTexts texts = s.Rules().texts(s);
        EXPECT_EQ(texts.question, c.question) << c.quiz;
        EXPECT_EQ(texts.sixWindowQuestion, c.label) << c.quiz;
    }
}
