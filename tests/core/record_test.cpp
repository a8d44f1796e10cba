// The record of a run's answers: the right answer of each question, the player's answer and the
// record of a whole run.
#include "catalogue/names.h"
#include "quiz/record.h"
#include "quiz/repeat.h"
#include "quiz/run.h"
#include "support/sample_catalogue.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace {

// Four flowers of every list; the run's name form is "simple", so names read otherwise than long.
QuizState FourFlowers(int kind) {
    QuizState s;
    s.aFlowers = {MakeFlower("Echte Kamille"), MakeFlower("Gemeiner Löwenzahn"),
                  MakeFlower("Rote Lichtnelke"), MakeFlower("Wiesen-Salbei")};
    s.aFlowers[0].SimpleName = "Kamille";
    s.aFlowers[0].SciName = "Matricaria chamomilla";
    s.aFlowers[0].Colors = {true, true, false, false, false, false};
    s.aFlowers[0].Seasons = {false, true, true, false};
    s.aFlowers[1].Colors = {false, true, false, false, false, false};
    s.aFlowers[2].Colors = {false, false, false, false, true, false};
    s.aFlowers[3].Colors = {false, false, true, true, false, false};
    for (TFlower& f : s.aFlowers)
        f.ColorsKnown = f.SeasonKnown = f.HasSciName = true;
    s.iQuiz = KindFromNumber(kind);
    s.iFlower = 0;
    s.sNameForm = NameForm::Simple;
    s.aChoices = {3, 1, 0, 2, 1, 3};
    s.iQuestion = 1;
    return s;
}

std::string RightText(const QuizState& s) {
    return RightAnswerText(s, s.Rules().right(s));
}

struct RightAnswerCase {
    int kind;
    int color;  // kind 4
    int season; // kind 6
    std::string expected;
};

} // namespace

// The right answer names exactly what is judged right: kind 1 takes the long name as well,
// kinds 7 and 8 only the one form.
TEST(Record, RightAnswerOfEveryKind) {
    const RightAnswerCase cases[] = {
        {1, 0, 0, "Kamille (Echte Kamille)"},
        {7, 0, 0, "Matricaria chamomilla"},
        {8, 0, 0, "Kamille"},
        {2, 0, 0, "Bild 3: Kamille (Echte Kamille)"},
        {3, 0, 0, "Weiß, Gelb"},
        {5, 0, 0, "Sommer, Herbst"},
        {4, 1, 0, "Löwenzahn, Kamille, Löwenzahn"},
        {4, 5, 0, "keine der sechs Blumen"},
        {6, 0, 1, "Kamille"},
    };
    for (const auto& c : cases) {
        QuizState s = FourFlowers(c.kind);
        s.iColor = c.color;
        s.iSeason = c.season;
        if (c.kind == 6)
            for (TFlower& f : s.aFlowers)
                f.Seasons = {true, &f == &s.aFlowers[0], false, false};
        EXPECT_EQ(RightText(s), c.expected) << "kind " << c.kind;
    }
}

// Names stand without the blank that a removed adjective leaves, and once where the run's form
// and the long name read alike.
TEST(Record, NamesWithoutOuterBlanksAndBrackets) {
    QuizState s = FourFlowers(1);
    s.iFlower = 3;
    s.sNameForm = NameForm::Long;
    EXPECT_EQ(RightText(s), "Wiesen-Salbei");
    s.iFlower = 0;
    s.sNameForm = NameForm::Short; // " Kamille"
    EXPECT_EQ(RightText(s), "Kamille (Echte Kamille)");
    s.iQuiz = QuizKind::AlternativeName;
    EXPECT_EQ(RightText(s), "Kamille");
    s.iQuiz = QuizKind::FlowersOfColor;
    s.iColor = Yellow;
    EXPECT_EQ(RightText(s), "Löwenzahn, Kamille, Löwenzahn");
}

TEST(Record, PlayersAnswerAsRead) {
    QuizState s = FourFlowers(3);
    EXPECT_EQ(AnswerText(s, Answer{"", {true, false, true}}), "Weiß, Blau");
    EXPECT_EQ(AnswerText(s, Answer{}), "(nichts angekreuzt)");
    s.iQuiz = QuizKind::NameOfPicture;
    EXPECT_EQ(AnswerText(s, Answer{"Rose", {}}), "Rose");
    EXPECT_EQ(AnswerText(s, Answer{" Kamille ", {}}), "Kamille");
    EXPECT_EQ(AnswerText(s, Answer{}), "(keine Antwort)");
    s.iQuiz = QuizKind::PictureOfName;
    EXPECT_EQ(AnswerText(s, Answer{"", {false, true}}), "Bild 2: Löwenzahn");
    s.iQuiz = QuizKind::SeasonsOfFlower;
    EXPECT_EQ(AnswerText(s, Answer{"", {false, false, false, true, true, true}}), "Winter");
}

// A run of mixed answers: every question is listed with the player's answer and the right one,
// and the result line rounds as the grid does.
TEST(Record, RunOfMixedAnswers) {
    TwisterRandom random(7);
    QuizRun run(random);
    run.SetCatalogue(SampleFlowers(90), "Blumen.txt");
    ASSERT_EQ(run.SetQuestionsWanted(8), std::nullopt);
    run.SelectKind(QuizKind::NameOfPicture);
    run.SetSimpleNames(false);
    run.SetNameList(false);
    ASSERT_EQ(run.Start(), std::nullopt);
    const bool rightAnswers[] = {true, false, false, false, false, false, false, false};
    std::vector<std::string> rightNames;
    std::vector<int> askedFlowers;
    for (bool right : rightAnswers) {
        run.NextQuestion();
        askedFlowers.push_back(run.State().iFlower);
        const TFlower& flower = run.State().aFlowers[size_t(run.State().iFlower)];
        rightNames.push_back(FlowerName(flower, NameForm::Short));
        const Verdict verdict = run.Judge(Answer{right ? rightNames.back() : "Unsinn", {}});
        EXPECT_EQ(verdict.right, right);
        EXPECT_EQ(verdict.rightAnswer, rightNames.back());
    }
    ASSERT_EQ(run.Phase(), RunPhase::Over);
    const RunRecord& record = run.Record();
    EXPECT_TRUE(record.AnyWrong());
    const RepeatPlan plan = PlanRepeat(record, QuizKind::NameOfPicture);
    EXPECT_EQ(plan.flowers, std::vector<int>(askedFlowers.begin() + 1, askedFlowers.end()));
    EXPECT_TRUE(plan.questions.empty());
    ASSERT_EQ(record.Entries().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const RecordEntry& e = record.Entries()[i];
        EXPECT_EQ(e.number, int(i) + 1);
        EXPECT_EQ(e.flower, askedFlowers[i]);
        EXPECT_EQ(e.question, "Wie heißt die Blume auf dem Bild?");
        EXPECT_EQ(e.answer, rightAnswers[i] ? rightNames[i] : "Unsinn");
        EXPECT_EQ(e.rightAnswer, rightNames[i]);
        EXPECT_EQ(e.right, rightAnswers[i]);
    }
    // 1 of 8 is 12.5 %: the grid rounds the half to the even 12.
    EXPECT_EQ(record.ResultLine(), "1 von 8 richtig (12 %)");

    // The next start, and choosing a kind, begin with an empty record.
    run.SelectKind(QuizKind::ColorsOfFlower);
    EXPECT_TRUE(run.Record().Entries().empty());
}

TEST(Record, ResultLineRoundsLikeTheGrid) {
    struct Case {
        int correct, asked;
        std::string line;
    };
    for (const Case& c :
         {Case{14, 18, "14 von 18 richtig (78 %)"}, Case{3, 8, "3 von 8 richtig (38 %)"},
          Case{23, 40, "23 von 40 richtig (57 %)"}, Case{0, 1, "0 von 1 richtig (0 %)"}}) {
        RunRecord record;
        for (int q = 1; q <= c.asked; ++q)
            record.Add(RecordEntry{.number = q, .right = q <= c.correct});
        EXPECT_EQ(record.ResultLine(), c.line);
    }
}
