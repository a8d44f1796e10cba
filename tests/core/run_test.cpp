// The run: its settings, its phases, its start, the questions it puts, its verdicts and its end.
#include "catalogue/names.h"
#include "quiz/run.h"
#include "support/programming_fault.h"
#include "support/sample_catalogue.h"
#include "support/scripted_random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using ::testing::HasSubstr;

namespace {

QuizKind K(int number) {
    return KindFromNumber(number);
}

// A run over the sample catalogue, of kind `kind`, drawing from `random`, with short names, the
// name list and pictures as given.
struct RunFixture {
    explicit RunFixture(RandomSource& random, int kind = 1, int flowers = 90, bool nameList = true,
                        bool pictures = true)
        : run(random) {
        run.SetCatalogue(SampleFlowers(flowers), "Blumen.txt");
        run.SelectKind(K(kind));
        run.SetSimpleNames(false);
        run.SetNameList(nameList);
        run.SetPictures(pictures);
    }
    QuizRun run;
};

// Plays the open question and the rest of the run with empty answers.
void PlayToTheEnd(QuizRun& run) {
    while (run.Phase() != RunPhase::Over) {
        if (run.Phase() == RunPhase::AwaitingQuestion)
            run.NextQuestion();
        run.Judge(Answer{});
    }
}

} // namespace

TEST(Run, StartUpDefaults) {
    for (int flowers : {0, 1, 90}) {
        TwisterRandom random(1);
        QuizRun run(random);
        run.SetCatalogue(SampleFlowers(flowers), "Blumen.txt");
        const RunSettings& settings = run.Settings();
        EXPECT_EQ(settings.questionsWanted, 20);
        EXPECT_EQ(settings.list, FlowerList::Twenty);
        EXPECT_EQ(settings.picType, PicType::Color);
        EXPECT_TRUE(settings.shortNames);
        EXPECT_TRUE(settings.simpleNames);
        EXPECT_FALSE(settings.forgivingSpelling);
        EXPECT_EQ(run.State().iQuiz, QuizKind::NameOfPicture);
        EXPECT_EQ(run.State().aAsked, std::vector<bool>(static_cast<size_t>(flowers), false));
        EXPECT_EQ(run.Phase(), RunPhase::Ready);
    }
}

TEST(Run, StartResetsCountersOrLeavesTheStateWhenRefused) {
    TwisterRandom random(1);
    RunFixture f(random, 3);
    ASSERT_EQ(f.run.Start(), std::nullopt);
    PlayToTheEnd(f.run);
    f.run.SelectKind(K(3));
    ASSERT_EQ(f.run.Start(), std::nullopt);
    const QuizState& state = f.run.State();
    EXPECT_EQ(f.run.Phase(), RunPhase::AwaitingQuestion);
    EXPECT_EQ(state.iQuestionsTotal, 20);
    EXPECT_EQ(state.sNameForm, NameForm::Short);
    EXPECT_EQ(state.iQuestion, 0);
    EXPECT_EQ(state.iCorrect, 0);
    EXPECT_EQ(state.aAsked, std::vector<bool>(90, false));
    EXPECT_TRUE(f.run.Record().Entries().empty());

    RunFixture small(random, 2, 4);
    const auto refusal = small.run.Start();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_THAT(*refusal, HasSubstr("bietet nur 4"));
    EXPECT_EQ(small.run.Phase(), RunPhase::Ready);
    EXPECT_EQ(small.run.State().iQuestionsTotal, 0);
}

// The settings change only while the run waits for its start; a run keeps those it started with.
TEST(Run, SettingsAreRefusedDuringARunAndCapturedAtItsStart) {
    TwisterRandom random(3);
    RunFixture f(random, 5);
    f.run.SetFlowerList(FlowerList::Fifty);
    ASSERT_EQ(f.run.SetQuestionsWanted(7), std::nullopt);
    f.run.SetPictureType(PicType::Gray);
    f.run.SetShortNames(false);
    ASSERT_EQ(f.run.Start(), std::nullopt);
    const QuizState& s = f.run.State();
    EXPECT_EQ(s.iFlowerList, FlowerList::Fifty);
    EXPECT_EQ(s.iQuestionsTotal, 7);
    EXPECT_EQ(s.sPicType, PicType::Gray);
    EXPECT_EQ(s.sNameForm, NameForm::Long);

    const std::function<void()> changes[] = {
        [&] { f.run.SetFlowerList(FlowerList::All); },
        [&] { f.run.SetQuestionsWanted(3); },
        [&] { f.run.SetPictureType(PicType::Color); },
        [&] { f.run.SetShortNames(true); },
        [&] { f.run.SetSimpleNames(false); },
        [&] { f.run.SetNameList(false); },
        [&] { f.run.SetPictures(false); },
        [&] { f.run.SetForgivingSpelling(true); },
        [&] { f.run.SetCatalogue({}, "leer.txt"); },
    };
    for (RunPhase phase : {RunPhase::AwaitingQuestion, RunPhase::Asking, RunPhase::Over}) {
        if (phase == RunPhase::Asking)
            f.run.NextQuestion();
        if (phase == RunPhase::Over)
            PlayToTheEnd(f.run);
        ASSERT_EQ(f.run.Phase(), phase);
        for (const auto& change : changes)
            EXPECT_PROGRAMMING_FAULT(change());
    }
    // Every question of the run used the settings of its start.
    for (const RecordEntry& entry : f.run.Record().Entries())
        EXPECT_TRUE(s.aFlowers[static_cast<size_t>(entry.flower)].InList[1]);
    EXPECT_EQ(f.run.Settings().list, FlowerList::Fifty);
    f.run.SelectKind(K(5));
    EXPECT_NO_THROW(f.run.SetFlowerList(FlowerList::All));
}

// The picture type of a run is the one it started with, for every picture it names.
TEST(Run, PictureTypeIsTheOneOfTheStart) {
    TwisterRandom random(4);
    RunFixture f(random, 6, 90, true, true);
    f.run.SetPictureType(PicType::Gray);
    ASSERT_EQ(f.run.Start(), std::nullopt);
    const Question q = f.run.NextQuestion();
    for (const Choice& choice : q.choices)
        EXPECT_THAT(choice.pictureFile, ::testing::EndsWith("2.jpg")) << choice.pictureFile;
}

// Simplified names exist for kinds 1 and 2 only; kind 8 begins without pictures.
TEST(Run, KindsDecideTheOptionsTheyOffer) {
    TwisterRandom random(5);
    QuizRun run(random);
    run.SetCatalogue(SampleFlowers(20), "Blumen.txt");
    EXPECT_TRUE(run.Settings().simpleNames);
    run.SelectKind(K(3));
    EXPECT_FALSE(run.Settings().simpleNames);
    EXPECT_PROGRAMMING_FAULT(run.SetSimpleNames(true));
    EXPECT_FALSE(run.Settings().simpleNames);
    run.SelectKind(K(1));
    EXPECT_FALSE(run.Settings().simpleNames) << "the mark stays off when coming back";
    run.SetSimpleNames(true);
    ASSERT_EQ(run.Start(), std::nullopt);
    EXPECT_EQ(run.State().sNameForm, NameForm::Simple);

    EXPECT_TRUE(run.Settings().pictures);
    run.SelectKind(K(8));
    EXPECT_FALSE(run.Settings().pictures);
    run.SelectKind(K(5));
    EXPECT_FALSE(run.Settings().pictures) << "the tick stays off from kind to kind";
}

TEST(Run, QuestionsWantedBelowOneAreRefused) {
    TwisterRandom random(6);
    RunFixture f(random);
    for (int count : {0, -5}) {
        const auto refusal = f.run.SetQuestionsWanted(count);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(*refusal, "Ein Quiz braucht mindestens eine Frage; " + std::to_string(count) +
                                " ist als Anzahl der Fragen nicht möglich. Es bleibt bei 20 "
                                "Fragen.");
        EXPECT_EQ(f.run.Settings().questionsWanted, 20);
    }
    EXPECT_EQ(f.run.SetQuestionsWanted(1), std::nullopt);
    EXPECT_EQ(f.run.Settings().questionsWanted, 1);
}

TEST(Run, StepsOutOfTurnAreRefusedAndChoosingAKindStartsAfresh) {
    TwisterRandom random(2);
    RunFixture f(random);
    EXPECT_PROGRAMMING_FAULT(f.run.NextQuestion());
    EXPECT_PROGRAMMING_FAULT(f.run.Judge(Answer{}));
    EXPECT_PROGRAMMING_FAULT(f.run.PictureFailed(-1));
    ASSERT_EQ(f.run.Start(), std::nullopt);
    EXPECT_PROGRAMMING_FAULT(f.run.Start());
    EXPECT_PROGRAMMING_FAULT(f.run.Judge(Answer{}));
    f.run.NextQuestion();
    EXPECT_EQ(f.run.Phase(), RunPhase::Asking);
    EXPECT_PROGRAMMING_FAULT(f.run.NextQuestion());
    f.run.SelectKind(K(5));
    EXPECT_EQ(f.run.Phase(), RunPhase::Ready);
    EXPECT_EQ(f.run.State().iQuiz, K(5));
}

// How a question is answered follows the kind and the two check boxes of the run's start.
TEST(Run, AnswerWayByKindAndOptions) {
    struct Case {
        int kind;
        bool nameList, pictures;
        AnswerWay way;
    };
    const Case cases[] = {
        {1, true, false, AnswerWay::ChooseName},  {1, false, true, AnswerWay::TypeName},
        {7, true, true, AnswerWay::ChooseName},   {7, false, false, AnswerWay::TypeName},
        {8, true, true, AnswerWay::TypeName},     {2, false, false, AnswerWay::SixPictures},
        {3, true, true, AnswerWay::Colors},       {5, true, false, AnswerWay::Seasons},
        {4, true, true, AnswerWay::SixPictures},  {4, true, false, AnswerWay::FlowerBoxes},
        {6, false, true, AnswerWay::SixPictures}, {6, true, false, AnswerWay::FlowerBoxes},
    };
    for (const Case& c : cases) {
        TwisterRandom random(8);
        RunFixture f(random, c.kind, 90, c.nameList, c.pictures);
        if (c.kind == 8)
            f.run.SetPictures(c.pictures);
        ASSERT_EQ(f.run.Start(), std::nullopt);
        const Question q = f.run.NextQuestion();
        EXPECT_EQ(q.answerWay, c.way) << "kind " << c.kind;
        EXPECT_EQ(f.run.CurrentAnswerWay(), c.way) << "kind " << c.kind;
        EXPECT_EQ(q.nameList.empty(), c.way != AnswerWay::ChooseName) << "kind " << c.kind;
        EXPECT_EQ(q.sixWindowText.empty(), RulesOf(K(c.kind)).sixWindow == SixWindow::Never)
            << "kind " << c.kind;
    }
}

// A name typed is compared without outer blanks, a name chosen as it stands: the run knows which
// from the way the question is answered.
TEST(Run, TypedAndChosenNamesAreJudgedByTheAnswerWay) {
    for (bool nameList : {true, false}) {
        TwisterRandom random(9);
        RunFixture f(random, 1, 90, nameList);
        ASSERT_EQ(f.run.Start(), std::nullopt);
        f.run.NextQuestion();
        const std::string name = FlowerName(f.run.State().Flower(), NameForm::Short);
        EXPECT_EQ(f.run.Judge(Answer{name + "  ", {}}).right, !nameList) << nameList;
    }
}

// Every kind on every list: no flower twice, the verdicts counted, and the run over after its
// last answer.
TEST(Run, WholeRunsOfEveryKindEndAfterTheirTotal) {
    for (QuizKind kind : AllKinds()) {
        for (FlowerList list : {FlowerList::Twenty, FlowerList::Fifty, FlowerList::All}) {
            TwisterRandom random(100u * static_cast<unsigned>(KindNumber(kind)) +
                                 static_cast<unsigned>(ListIndex(list)));
            RunFixture f(random, KindNumber(kind));
            f.run.SetFlowerList(list);
            ASSERT_EQ(f.run.SetQuestionsWanted(90), std::nullopt);
            ASSERT_EQ(f.run.Start(), std::nullopt);
            const int total = f.run.State().iQuestionsTotal;
            EXPECT_EQ(total, ListInfo(list).greatestTotal);
            std::set<int> drawn;
            int right = 0;
            for (int q = 1; q <= total; ++q) {
                f.run.NextQuestion();
                EXPECT_EQ(f.run.Counter(),
                          "Frage " + std::to_string(q) + "/" + std::to_string(total) + ".");
                EXPECT_TRUE(drawn.insert(f.run.State().iFlower).second) << "flower drawn twice";
                const Verdict verdict = f.run.Judge(Answer{"nichts", {}});
                right += verdict.right ? 1 : 0;
                EXPECT_EQ(verdict.score.asked, q);
                EXPECT_EQ(verdict.score.correct, right);
                EXPECT_EQ(verdict.runOver, q == total);
                EXPECT_EQ(f.run.Phase(), q == total ? RunPhase::Over : RunPhase::AwaitingQuestion);
            }
            EXPECT_EQ(f.run.State().iCorrect, right);
            EXPECT_PROGRAMMING_FAULT(f.run.NextQuestion());
        }
    }
}

// The draws of a question come in one order: the flower, what the kind draws besides, then the
// name list or the six choices.
TEST(Run, DrawsOfAQuestionInOrder) {
    {
        ScriptedRandom random{3, 4, 0, 1, 2, 5, 6, 7};
        RunFixture f(random, 4, 90, true, false);
        ASSERT_EQ(f.run.Start(), std::nullopt);
        const Question q = f.run.NextQuestion();
        EXPECT_EQ(f.run.State().iFlower, 3);
        EXPECT_EQ(f.run.State().iColor, 4);
        EXPECT_EQ(f.run.State().aChoices, (std::array<int, 6>{0, 1, 2, 5, 6, 7}));
        EXPECT_EQ(q.text, "Welche der 6 angegebenen Blumen hat  rote Blüten?");
        EXPECT_EQ(q.answerWay, AnswerWay::FlowerBoxes);
        EXPECT_EQ(q.picture, QuestionPictureShown::Title);
        EXPECT_EQ(q.choices[0].caption,
                  " " + FlowerName(f.run.State().aFlowers[0], NameForm::Short));
        EXPECT_EQ(q.choices[0].pictureFile, "");
        EXPECT_EQ(random.Remaining(), 0u);
    }
    {
        ScriptedRandom random{7, 0};
        RunFixture f(random, 8);
        ASSERT_EQ(f.run.Start(), std::nullopt);
        const Question q = f.run.NextQuestion();
        EXPECT_EQ(f.run.State().iAltName, 0);
        EXPECT_EQ(q.answerWay, AnswerWay::TypeName);
        EXPECT_EQ(random.Ranges(), (std::vector<int>{90, 1}));
    }
}

// What the main window's picture shows, by kind and " Bilder anzeigen".
TEST(Run, QuestionPictureByKind) {
    struct Case {
        int kind;
        bool pictures;
        QuestionPictureShown shown;
        bool gray;
    };
    const Case cases[] = {
        {1, false, QuestionPictureShown::Flower, false},
        {3, true, QuestionPictureShown::Flower, true},
        {3, false, QuestionPictureShown::None, false},
        {5, true, QuestionPictureShown::Flower, false},
        {7, false, QuestionPictureShown::None, false},
        {2, false, QuestionPictureShown::Title, false},
        {4, true, QuestionPictureShown::Title, false},
        {6, false, QuestionPictureShown::Title, false},
    };
    for (const Case& c : cases) {
        TwisterRandom random(7);
        RunFixture f(random, c.kind, 90, true, c.pictures);
        ASSERT_EQ(f.run.Start(), std::nullopt);
        const Question q = f.run.NextQuestion();
        EXPECT_EQ(q.picture, c.shown) << "kind " << c.kind;
        if (c.shown == QuestionPictureShown::Flower) {
            EXPECT_EQ(q.pictureFile, PictureFile(f.run.State().Flower().Name,
                                                 c.gray ? PicType::Gray : PicType::Color))
                << "kind " << c.kind;
        }
    }
}

// After a wrong answer in kind 2 the asked flower's picture can be shown with the right answer;
// the other kinds show their question's picture already.
TEST(Run, KindTwoNamesTheAskedFlowersPictureWithTheVerdict) {
    for (int kind : {1, 2, 3, 4}) {
        TwisterRandom random(10);
        RunFixture f(random, kind);
        f.run.SetPictureType(PicType::Gray);
        ASSERT_EQ(f.run.Start(), std::nullopt);
        f.run.NextQuestion();
        const std::string asked = f.run.State().Flower().Name;
        const Verdict verdict = f.run.Judge(Answer{});
        EXPECT_EQ(verdict.rightPicture, kind == 2 ? PictureFile(asked, PicType::Gray) : "")
            << "kind " << kind;
    }
}

TEST(Run, FailedPictureOfTheAskedFlowerIsNotCountedAndItsFlowerNotDrawnAgain) {
    ScriptedRandom random{5, 5, 6};
    RunFixture f(random, 5);
    ASSERT_EQ(f.run.SetQuestionsWanted(3), std::nullopt);
    ASSERT_EQ(f.run.Start(), std::nullopt);
    const Question q = f.run.NextQuestion();
    // A failed first question leaves a started run waiting for its next question.
    EXPECT_EQ(f.run.PictureFailed(-1), std::nullopt);
    EXPECT_EQ(f.run.Counter(), "Frage 0/3.");
    EXPECT_EQ(f.run.Phase(), RunPhase::AwaitingQuestion);
    EXPECT_EQ(f.run.FailedPictures(), std::vector<std::string>{q.pictureFile});
    f.run.NextQuestion();
    EXPECT_EQ(f.run.State().iFlower, 6);
    EXPECT_EQ(f.run.Counter(), "Frage 1/3.");
}

TEST(Run, FailedLastQuestionsEndTheRunWithTheTrueCounter) {
    // Three flowers qualify; the second and third questions fail.
    ScriptedRandom random{0, 1, 2};
    RunFixture f(random, 1, 3, false);
    ASSERT_EQ(f.run.Start(), std::nullopt);
    EXPECT_EQ(f.run.State().iQuestionsTotal, 3);
    f.run.NextQuestion();
    f.run.Judge(Answer{});
    f.run.NextQuestion();
    f.run.PictureFailed(-1);
    EXPECT_EQ(f.run.Counter(), "Frage 1/2.");
    EXPECT_EQ(f.run.Phase(), RunPhase::AwaitingQuestion);
    f.run.NextQuestion();
    f.run.PictureFailed(-1);
    EXPECT_EQ(f.run.Counter(), "Frage 1/1.");
    EXPECT_EQ(f.run.Phase(), RunPhase::Over);
    EXPECT_EQ(f.run.FailedPictures().size(), 2u);
}

// A choice whose picture failed is replaced by another flower drawn by the same rules; the failed
// flower is used neither as choice nor as question for the rest of the run.
TEST(Run, FailedChoicePictureIsReplacedAndItsFlowerNotUsedAgain) {
    // Kind 6 on the 20-list: question 0, season draw, choices 1..6; then 3 fails and the
    // replacement draw rejects 2 (placed) and 3 (unusable) and takes 7. Later draws come from a
    // twister.
    struct Then : RandomSource {
        ScriptedRandom first{0, 0, 1, 2, 3, 4, 5, 6, 2, 3, 7};
        TwisterRandom later{5};
        int Random(int n) override { return first.Remaining() ? first.Random(n) : later.Random(n); }
    } random;
    RunFixture f(random, 6);
    ASSERT_EQ(f.run.Start(), std::nullopt);
    f.run.NextQuestion();
    const std::optional<Choice> replacement = f.run.PictureFailed(2);
    ASSERT_TRUE(replacement.has_value());
    const QuizState& s = f.run.State();
    EXPECT_EQ(s.aChoices, (std::array<int, 6>{1, 2, 7, 4, 5, 6}));
    EXPECT_EQ(replacement->caption, " " + FlowerName(s.aFlowers[7], NameForm::Short));
    EXPECT_EQ(replacement->pictureFile, PictureFile(s.aFlowers[7].Name, PicType::Color));
    EXPECT_TRUE(s.aAsked[3]);
    // 20 flowers in the list, one lost: at most 19 questions.
    EXPECT_EQ(s.iQuestionsTotal, 19);
    EXPECT_EQ(f.run.Phase(), RunPhase::Asking);
    f.run.Judge(Answer{});
    // Later questions never draw flower 3 again.
    while (f.run.Phase() != RunPhase::Over) {
        f.run.NextQuestion();
        EXPECT_NE(s.iFlower, 3);
        for (int choice : s.aChoices)
            EXPECT_NE(choice, 3);
        f.run.Judge(Answer{});
    }
    EXPECT_EQ(s.iQuestion, 19);

    // The next run may use every flower again.
    f.run.SelectKind(K(6));
    ASSERT_EQ(f.run.Start(), std::nullopt);
    EXPECT_EQ(f.run.State().iQuestionsTotal, 20);
    std::set<int> asked;
    bool offered = false;
    while (f.run.Phase() != RunPhase::Over) {
        f.run.NextQuestion();
        asked.insert(s.iFlower);
        offered = offered || std::count(s.aChoices.begin(), s.aChoices.end(), 3) > 0;
        f.run.Judge(Answer{});
    }
    EXPECT_TRUE(asked.count(3)) << "flower 3 asked again in the next run";
    EXPECT_TRUE(offered) << "flower 3 offered again in the next run";
    EXPECT_TRUE(f.run.FailedPictures().empty());
}

// In kinds 4 and 6 the six are drawn freely and the flower drawn for the question plays no part:
// its failing picture is a choice like any other and is replaced.
TEST(Run, KindsFourAndSixReplaceAChoiceThatIsTheQuestionsFlower) {
    for (int kind : {4, 6}) {
        // Question flower 1, the colour or season, then choices 1..6 in order.
        ScriptedRandom random{1, 0, 1, 2, 3, 4, 5, 6, 9};
        RunFixture f(random, kind);
        ASSERT_EQ(f.run.Start(), std::nullopt);
        f.run.NextQuestion();
        ASSERT_EQ(f.run.State().aChoices[0], f.run.State().iFlower);
        const std::optional<Choice> replacement = f.run.PictureFailed(0);
        ASSERT_TRUE(replacement.has_value()) << "kind " << kind;
        EXPECT_EQ(f.run.State().aChoices[0], 9);
        EXPECT_EQ(f.run.Phase(), RunPhase::Asking);
        // The flower is the question's own and already asked: every other flower is left.
        EXPECT_EQ(f.run.Counter(), "Frage 1/20.");
    }
}

TEST(Run, FailedPictureOfTheAskedFlowerOrWithoutReplacementDropsTheQuestion) {
    // Kind 2 with exactly six flowers: no flower can replace a failed choice.
    ScriptedRandom random{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 50; ++i)
        random.Add({3, 4});
    RunFixture f(random, 2, 6);
    ASSERT_EQ(f.run.Start(), std::nullopt);
    f.run.NextQuestion();
    EXPECT_EQ(f.run.PictureFailed(5), std::nullopt);
    // Five usable flowers cannot carry six choices: the run is over.
    EXPECT_EQ(f.run.Phase(), RunPhase::Over);
    EXPECT_EQ(f.run.Counter(), "Frage 0/0.");

    ScriptedRandom again{4};
    RunFixture g(again, 1, 90, false);
    ASSERT_EQ(g.run.Start(), std::nullopt);
    g.run.NextQuestion();
    EXPECT_EQ(g.run.PictureFailed(-1), std::nullopt);
    EXPECT_EQ(g.run.Phase(), RunPhase::AwaitingQuestion);
    EXPECT_EQ(g.run.Counter(), "Frage 0/19.");
    EXPECT_TRUE(g.run.State().aAsked[4]);
}

// A run over a set of flowers asks about each of them once, in every kind where it can be asked;
// the names and the six choices still come from the whole list.
TEST(Run, RestrictedRunAsksEachOfItsFlowersOnce) {
    const std::vector<int> missed = {2, 11, 17};
    for (QuizKind kind : AllKinds()) {
        for (bool pictures : {true, false}) {
            TwisterRandom random(static_cast<unsigned>(KindNumber(kind)) * 7u);
            RunFixture f(random, KindNumber(kind), 90, true, pictures);
            ASSERT_EQ(f.run.StartWith(missed), std::nullopt);
            EXPECT_EQ(f.run.State().iQuestionsTotal, 3);
            std::multiset<int> asked;
            std::set<int> offered;
            while (f.run.Phase() != RunPhase::Over) {
                const Question q = f.run.NextQuestion();
                EXPECT_EQ(f.run.Counter(),
                          "Frage " + std::to_string(f.run.State().iQuestion) + "/3.");
                asked.insert(f.run.State().iFlower);
                if (RulesOf(kind).sixWindow != SixWindow::Never)
                    offered.insert(f.run.State().aChoices.begin(), f.run.State().aChoices.end());
                if (q.answerWay == AnswerWay::ChooseName) {
                    EXPECT_EQ(q.nameList.size(), 10u);
                }
                f.run.Judge(Answer{});
            }
            EXPECT_EQ(asked, (std::multiset<int>{2, 11, 17})) << KindNumber(kind);
            if (RulesOf(kind).sixWindow != SixWindow::Never) {
                EXPECT_GT(offered.size(), 6u) << "choices from the whole list";
            }
        }
    }
    // Flowers the kind cannot ask about are left out; with none left the start is refused.
    TwisterRandom random(3);
    RunFixture f(random, 3);
    TFlowers flowers = SampleFlowers(90);
    flowers[11].ColorsKnown = false;
    f.run.SetCatalogue(flowers, "Blumen.txt");
    ASSERT_EQ(f.run.StartWith(missed), std::nullopt);
    EXPECT_EQ(f.run.State().iQuestionsTotal, 2);
    f.run.SelectKind(K(3));
    const auto refusal = f.run.StartWith({11});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(f.run.Phase(), RunPhase::Ready);
}

// What a run over chosen flowers leaves out, and the line that says so: flowers outside the list
// of the settings and those the kind cannot ask about, each flower counted once.
TEST(Run, ChosenFlowersLeftOutAreCountedAndNamed) {
    TFlowers flowers = SampleFlowers(90);
    flowers[3].ColorsKnown = false;
    flowers[4].ColorsKnown = false;
    const std::string kind3 = "das Quiz „Blütenfarben (Farbe)“";
    const std::string list20 = "der Blumenliste „20 Blumen“";
    const struct {
        std::vector<int> flowers;  // kind 3 in the 20 list: 3 and 4 unfit, 25 and 60 not listed
        std::array<int, 4> counts; // chosen, asked, not in the list, unfit
        std::string note;
    } cases[] = {
        {{5, 6}, {2, 2, 0, 0}, ""},
        {{5, 6, 5, 5}, {2, 2, 0, 0}, ""},
        {{3, 5, 6},
         {3, 2, 0, 1},
         "Eine der 3 Blumen wird nicht gefragt, weil " + kind3 + " nicht nach ihr fragen kann."},
        {{3, 4, 5},
         {3, 1, 0, 2},
         "2 der 3 Blumen werden nicht gefragt, weil " + kind3 + " nicht nach ihnen fragen kann."},
        {{5, 25},
         {2, 1, 1, 0},
         "Eine der 2 Blumen wird nicht gefragt, weil sie nicht in " + list20 + " steht."},
        {{5, 25, 60},
         {3, 1, 2, 0},
         "2 der 3 Blumen werden nicht gefragt, weil sie nicht in " + list20 + " stehen."},
        {{3, 25, 5},
         {3, 1, 1, 1},
         "2 der 3 Blumen werden nicht gefragt: 1 steht nicht in " + list20 + ", nach 1 kann " +
             kind3 + " nicht fragen."},
        {{3, 4, 5, 25, 60, 5, 4},
         {5, 1, 2, 2},
         "4 der 5 Blumen werden nicht gefragt: 2 stehen nicht in " + list20 + ", nach 2 kann " +
             kind3 + " nicht fragen."},
        {{3},
         {1, 0, 0, 1},
         "Die Blume wird nicht gefragt, weil " + kind3 + " nicht nach ihr fragen kann."},
        {{25, 60},
         {2, 0, 2, 0},
         "Keine der 2 Blumen wird gefragt, weil sie nicht in " + list20 + " stehen."},
        {{3, 4, 25},
         {3, 0, 1, 2},
         "Keine der 3 Blumen wird gefragt: 1 steht nicht in " + list20 + ", nach 2 kann " + kind3 +
             " nicht fragen."},
        {{}, {0, 0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        TwisterRandom random(2);
        RunFixture f(random, 3);
        f.run.SetCatalogue(flowers, "Blumen.txt");
        const ChosenFlowers chosen = f.run.CountChosen(c.flowers);
        SCOPED_TRACE(::testing::PrintToString(c.flowers));
        const auto [given, asked, notInList, unfit] = c.counts;
        EXPECT_EQ(chosen.chosen, given);
        EXPECT_EQ(chosen.asked, asked);
        EXPECT_EQ(chosen.notInList, notInList);
        EXPECT_EQ(chosen.unfit, unfit);
        EXPECT_EQ(chosen.LeftOut(), notInList + unfit);
        EXPECT_EQ(chosen.note, c.note);
        const auto refusal = f.run.StartWith(c.flowers);
        if (asked == 0) {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(*refusal, notInList > 0 ? "Keine der Blumen lässt sich im Quiz „Blütenfarben "
                                                "(Farbe)“ in der Blumenliste „20 Blumen“ fragen."
                                              : "Keine der Blumen lässt sich im Quiz „Blütenfarben "
                                                "(Farbe)“ fragen.");
            EXPECT_EQ(f.run.Phase(), RunPhase::Ready);
            continue;
        }
        ASSERT_EQ(refusal, std::nullopt);
        EXPECT_EQ(f.run.State().iQuestionsTotal, asked);
        // The start changes nothing the count depends on.
        EXPECT_EQ(f.run.CountChosen(c.flowers).note, c.note);
    }
    // The list of the settings decides, and a kind that can ask about every flower leaves none out
    // for want of facts.
    TwisterRandom random(2);
    RunFixture f(random, 1);
    f.run.SetCatalogue(flowers, "Blumen.txt");
    f.run.SetFlowerList(FlowerList::All);
    const ChosenFlowers all = f.run.CountChosen({3, 4, 25, 60});
    EXPECT_EQ(all.asked, 4);
    EXPECT_EQ(all.note, "");
    EXPECT_PROGRAMMING_FAULT(f.run.CountChosen({90}));
    EXPECT_PROGRAMMING_FAULT(f.run.StartWith({-1}));
    EXPECT_EQ(f.run.Phase(), RunPhase::Ready);
}

// A run over chosen flowers draws its questions at random among them, not in the order given: the
// flowers come as the draws fall, a flower outside the chosen ones or asked already is drawn again.
TEST(Run, RestrictedRunAsksInTheOrderOfItsDraws) {
    const struct {
        std::initializer_list<int> draws;
        std::vector<int> asked;
    } cases[] = {
        {{9, 2, 5}, {9, 2, 5}},
        {{50, 2, 2, 9, 0, 5}, {2, 9, 5}},
        {{5, 5, 9, 9, 2}, {5, 9, 2}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random(c.draws);
        RunFixture f(random, 3);
        ASSERT_EQ(f.run.StartWith({2, 5, 9}), std::nullopt);
        std::vector<int> asked;
        while (f.run.Phase() != RunPhase::Over) {
            f.run.NextQuestion();
            asked.push_back(f.run.State().iFlower);
            f.run.Judge(Answer{});
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(random.Remaining(), 0u);
    }
    // Over many seeds each of the three comes first.
    std::set<int> first;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        TwisterRandom random(seed);
        RunFixture f(random, 3);
        ASSERT_EQ(f.run.StartWith({2, 5, 9}), std::nullopt);
        f.run.NextQuestion();
        first.insert(f.run.State().iFlower);
    }
    EXPECT_EQ(first, (std::set<int>{2, 5, 9}));
}

// A run over chosen flowers takes the settings as they are – list, picture type, name form, name
// list – and asks every chosen flower the list holds, however few questions are wanted; the names
// and the six choices come from the whole list.
TEST(Run, RestrictedRunTakesTheCurrentSettings) {
    const std::vector<int> chosen = {2, 30, 44, 70}; // 70 is not in the 50 list
    const std::set<int> pool(chosen.begin(), chosen.end());
    for (int kind : {1, 2, 4, 6, 7}) {
        for (bool pictures : {true, false}) {
            TwisterRandom random(static_cast<unsigned>(kind) * 11u);
            RunFixture f(random, kind, 90, true, pictures);
            f.run.SetFlowerList(FlowerList::Fifty);
            f.run.SetPictureType(PicType::Gray);
            ASSERT_EQ(f.run.SetQuestionsWanted(1), std::nullopt);
            f.run.SetShortNames(false);
            if (RulesOf(K(kind)).simpleNamesApply)
                f.run.SetSimpleNames(true);
            ASSERT_EQ(f.run.CountChosen(chosen).asked, 3);
            ASSERT_EQ(f.run.StartWith(chosen), std::nullopt);
            const QuizState& s = f.run.State();
            SCOPED_TRACE("kind " + std::to_string(kind) + (pictures ? " with" : " without") +
                         " pictures");
            EXPECT_EQ(s.iQuestionsTotal, 3);
            EXPECT_EQ(s.iFlowerList, FlowerList::Fifty);
            EXPECT_EQ(s.sPicType, PicType::Gray);
            EXPECT_EQ(s.sNameForm,
                      RulesOf(K(kind)).simpleNamesApply ? NameForm::Simple : NameForm::Long);
            std::vector<int> asked;
            std::set<int> outsideOffered; // flowers outside the chosen ones, offered
            while (f.run.Phase() != RunPhase::Over) {
                const Question q = f.run.NextQuestion();
                asked.push_back(s.iFlower);
                if (q.picture == QuestionPictureShown::Flower) {
                    EXPECT_THAT(q.pictureFile, ::testing::EndsWith("2.jpg"));
                }
                for (const std::string& name : q.nameList) {
                    const auto& all = s.aFlowers;
                    const auto it =
                        std::find_if(all.begin(), all.end(), [&](const TFlower& flower) {
                            return FlowerName(flower, kind == 7 ? NameForm::Sci : s.sNameForm) ==
                                   name;
                        });
                    ASSERT_NE(it, all.end()) << name;
                    const int index = static_cast<int>(it - all.begin());
                    EXPECT_TRUE(it->InList[1]) << name;
                    if (!pool.count(index))
                        outsideOffered.insert(index);
                }
                if (RulesOf(K(kind)).HasSixChoices()) {
                    // Kind 2 offers the asked flower among the six by its rule, kinds 4 and 6 offer
                    // the chosen flower of the question.
                    EXPECT_EQ(std::count(s.aChoices.begin(), s.aChoices.end(), s.iFlower), 1);
                    for (int choice : s.aChoices) {
                        EXPECT_TRUE(s.aFlowers[static_cast<size_t>(choice)].InList[1]);
                        if (!pool.count(choice))
                            outsideOffered.insert(choice);
                    }
                    for (const Choice& choice : q.choices)
                        if (!choice.pictureFile.empty()) {
                            EXPECT_THAT(choice.pictureFile, ::testing::EndsWith("2.jpg"));
                        }
                }
                f.run.Judge(Answer{});
            }
            std::sort(asked.begin(), asked.end());
            EXPECT_EQ(asked, (std::vector<int>{2, 30, 44}));
            EXPECT_GT(outsideOffered.size(), 3u) << "names and choices from the whole list";
        }
    }
}

// The last run played to its end is kept, with the settings it started with, so that its missed
// flowers can be asked again with its options after another kind and other options were chosen.
TEST(Run, RepeatOfTheLastFinishedRunWithItsSettings) {
    TwisterRandom random(21);
    RunFixture f(random, 3, 90, true, false);
    EXPECT_FALSE(f.run.LastFinished().has_value());
    EXPECT_PROGRAMMING_FAULT(f.run.SelectLastRun());
    f.run.SetFlowerList(FlowerList::Fifty);
    f.run.SetPictureType(PicType::Gray);
    ASSERT_EQ(f.run.SetQuestionsWanted(4), std::nullopt);
    ASSERT_EQ(f.run.Start(), std::nullopt);
    std::multiset<int> missed;
    for (int q = 0; q < 4; ++q) {
        f.run.NextQuestion();
        const RightAnswer right = f.run.Rules().right(f.run.State());
        Answer answer{"", right.ticks};
        if (q % 2 == 0) {
            answer.ticks[0] = !answer.ticks[0];
            missed.insert(f.run.State().iFlower);
        }
        f.run.Judge(answer);
    }
    ASSERT_TRUE(f.run.LastFinished().has_value());
    EXPECT_EQ(f.run.LastFinished()->record.Entries().size(), 4u);

    f.run.SelectKind(K(5));
    f.run.SetFlowerList(FlowerList::Twenty);
    f.run.SetPictureType(PicType::Color);
    f.run.SetPictures(true);
    ASSERT_TRUE(f.run.LastFinished().has_value()) << "choosing a kind keeps the last run";
    // Only the last run's kind repeats.
    EXPECT_PROGRAMMING_FAULT(f.run.StartRepeat());

    f.run.SelectLastRun();
    EXPECT_EQ(f.run.State().iQuiz, K(3));
    EXPECT_EQ(f.run.Settings().list, FlowerList::Fifty);
    EXPECT_EQ(f.run.Settings().picType, PicType::Gray);
    EXPECT_FALSE(f.run.Settings().pictures);
    ASSERT_EQ(f.run.StartRepeat(), std::nullopt);
    EXPECT_EQ(f.run.State().iQuestionsTotal, 2);
    std::multiset<int> asked;
    while (f.run.Phase() != RunPhase::Over) {
        f.run.NextQuestion();
        asked.insert(f.run.State().iFlower);
        f.run.Judge(Answer{"", f.run.Rules().right(f.run.State()).ticks});
    }
    EXPECT_EQ(asked, missed);
    // That run had nothing wrong: nothing is left to repeat.
    f.run.SelectLastRun();
    const auto refusal = f.run.StartRepeat();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(f.run.Phase(), RunPhase::Ready);
}
