// Calls the program must never make: steps of the run out of their phase, settings changed during
// a run, arrays of another size. A debug build stops at them, a release build refuses them and
// leaves the run as it was. This file runs in both: in core_tests as the project builds it
// (NDEBUG) and in core_debug_fault_tests, where the faults stop the program.
#include "quiz/choices.h"
#include "quiz/contract.h"
#include "quiz/cycle.h"
#include "quiz/run.h"
#include "support/programming_fault.h"
#include "support/sample_catalogue.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

// A run of kind 1 over the sample catalogue, brought to `phase`.
struct RunIn {
    explicit RunIn(RunPhase phase, int kind = 1) : run(random) {
        run.SetCatalogue(SampleFlowers(90), "Blumen.txt");
        run.SelectKind(KindFromNumber(kind));
        EXPECT_EQ(run.SetQuestionsWanted(2), std::nullopt);
        if (phase == RunPhase::Ready)
            return;
        EXPECT_EQ(run.Start(), std::nullopt);
        if (phase == RunPhase::AwaitingQuestion)
            return;
        run.NextQuestion();
        if (phase == RunPhase::Asking)
            return;
        run.Judge(Answer{});
        run.NextQuestion();
        run.Judge(Answer{});
    }
    TwisterRandom random{11};
    QuizRun run;
};

// What a refused call must leave as it was.
struct Snapshot {
    explicit Snapshot(const QuizRun& run)
        : phase(run.Phase()), kind(run.State().iQuiz), question(run.State().iQuestion),
          correct(run.State().iCorrect), total(run.State().iQuestionsTotal),
          flower(run.State().iFlower), asked(run.State().aAsked), list(run.Settings().list),
          wanted(run.Settings().questionsWanted), simpleNames(run.Settings().simpleNames),
          recorded(run.Record().Entries().size()) {}
    bool operator==(const Snapshot&) const = default;

    RunPhase phase;
    QuizKind kind;
    int question, correct, total, flower;
    std::vector<bool> asked;
    FlowerList list;
    int wanted;
    bool simpleNames;
    size_t recorded;
};

struct Misuse {
    const char* name;
    RunPhase phase;
    std::function<void(QuizRun&)> call;
    int kind = 1;
};

} // namespace

TEST(ProgrammingFault, NamesTheFaultAndWhereItIs) {
    EXPECT_DEBUG_DEATH(
        {
            try {
                Expects(false, "eine Probe");
                ADD_FAILURE() << "no refusal";
            } catch (const std::logic_error& e) {
                EXPECT_EQ(std::string(e.what()).rfind("Programmfehler: eine Probe (core/", 0), 0u)
                    << e.what();
                EXPECT_NE(std::string(e.what()).find("programming_fault_test.cpp, Zeile "),
                          std::string::npos)
                    << e.what();
            }
        },
        "Programmfehler: eine Probe \\(core/programming_fault_test.cpp, Zeile [0-9]+\\)");
    EXPECT_NO_FATAL_FAILURE(Expects(true, "hält"));
}

// Every step of the run in a phase that does not allow it, every setting during a run, and the
// calls whose arguments the run cannot have handed out.
TEST(ProgrammingFault, RunCallsOutOfTurnChangeNothing) {
    using P = RunPhase;
    const std::vector<Misuse> cases = {
        {"question before the start", P::Ready, [](QuizRun& r) { r.NextQuestion(); }},
        {"answer before the start", P::Ready, [](QuizRun& r) { r.Judge(Answer{}); }},
        {"picture before the start", P::Ready, [](QuizRun& r) { r.PictureFailed(-1); }},
        {"start twice", P::AwaitingQuestion, [](QuizRun& r) { r.Start(); }},
        {"restricted start twice", P::AwaitingQuestion, [](QuizRun& r) { r.StartWith({1}); }},
        {"answer without question", P::AwaitingQuestion, [](QuizRun& r) { r.Judge(Answer{}); }},
        {"picture without question", P::AwaitingQuestion, [](QuizRun& r) { r.PictureFailed(-1); }},
        {"two questions open", P::Asking, [](QuizRun& r) { r.NextQuestion(); }},
        {"start while asking", P::Asking, [](QuizRun& r) { r.Start(); }},
        {"question after the end", P::Over, [](QuizRun& r) { r.NextQuestion(); }},
        {"answer after the end", P::Over, [](QuizRun& r) { r.Judge(Answer{}); }},
        {"start after the end", P::Over, [](QuizRun& r) { r.Start(); }},
        {"picture place 6", P::Asking, [](QuizRun& r) { r.PictureFailed(6); }, 2},
        {"picture place -2", P::Asking, [](QuizRun& r) { r.PictureFailed(-2); }, 2},
        {"choice picture of a name kind", P::Asking, [](QuizRun& r) { r.PictureFailed(0); }},
        {"question picture of kind 4", P::Asking, [](QuizRun& r) { r.PictureFailed(-1); }, 4},
        {"flower beyond the catalogue", P::Ready, [](QuizRun& r) { r.StartWith({90}); }},
        {"flower -1", P::Ready,
         [](QuizRun& r) {
             r.StartWith({3, -1});
         }},
        {"simplified names for kind 3", P::Ready, [](QuizRun& r) { r.SetSimpleNames(true); }, 3},
        {"last run before any ended", P::Ready, [](QuizRun& r) { r.SelectLastRun(); }},
        {"repeat before any run ended", P::Ready, [](QuizRun& r) { r.StartRepeat(); }},
    };
    for (const Misuse& c : cases) {
        RunIn in(c.phase, c.kind);
        ASSERT_EQ(in.run.Phase(), c.phase) << c.name;
        const Snapshot before(in.run);
        SCOPED_TRACE(c.name);
        EXPECT_PROGRAMMING_FAULT(c.call(in.run));
        EXPECT_TRUE(Snapshot(in.run) == before) << c.name;
    }
}

TEST(ProgrammingFault, SettingsDuringARun) {
    const std::vector<std::pair<const char*, std::function<void(QuizRun&)>>> changes = {
        {"list", [](QuizRun& r) { r.SetFlowerList(FlowerList::All); }},
        {"questions", [](QuizRun& r) { r.SetQuestionsWanted(3); }},
        {"picture type", [](QuizRun& r) { r.SetPictureType(PicType::Gray); }},
        {"short names", [](QuizRun& r) { r.SetShortNames(false); }},
        {"simple names", [](QuizRun& r) { r.SetSimpleNames(false); }},
        {"name list", [](QuizRun& r) { r.SetNameList(false); }},
        {"pictures", [](QuizRun& r) { r.SetPictures(false); }},
        {"catalogue", [](QuizRun& r) { r.SetCatalogue({}, "leer.txt"); }},
    };
    for (RunPhase phase : {RunPhase::AwaitingQuestion, RunPhase::Asking, RunPhase::Over}) {
        for (const auto& [name, change] : changes) {
            RunIn in(phase);
            const Snapshot before(in.run);
            SCOPED_TRACE(name);
            EXPECT_PROGRAMMING_FAULT(change(in.run));
            EXPECT_TRUE(Snapshot(in.run) == before) << name;
        }
    }
}

// The repeat belongs to the last finished run's kind.
TEST(ProgrammingFault, RepeatOfAnotherKind) {
    RunIn in(RunPhase::Over);
    in.run.SelectKind(QuizKind::ColorsOfFlower);
    const Snapshot before(in.run);
    EXPECT_PROGRAMMING_FAULT(in.run.StartRepeat());
    EXPECT_TRUE(Snapshot(in.run) == before);
}

// Asked flags or a pool without one entry per flower are a fault of the caller; the draw does not
// mend them.
TEST(ProgrammingFault, FlagsOfAnotherSize) {
    QuizState state;
    state.aFlowers = SampleFlowers(20);
    for (size_t asked : {0u, 19u, 21u}) {
        state.aAsked.assign(asked, false);
        ScriptedRandom random{3};
        SCOPED_TRACE(asked);
        EXPECT_PROGRAMMING_FAULT(DrawQuestion(state, random));
        EXPECT_EQ(state.aAsked.size(), asked) << "nothing mended";
    }
    state.aAsked.assign(20, false);
    const std::vector<bool> pool(19, true);
    ScriptedRandom random{3};
    EXPECT_PROGRAMMING_FAULT(DrawQuestion(state, random, &pool));
    EXPECT_PROGRAMMING_FAULT(PickSixChoices(state.aFlowers, QuizKind::FlowersOfColor,
                                            FlowerList::Twenty, -1, random, &pool));
    EXPECT_PROGRAMMING_FAULT(PickSixChoicesOffering(state.aFlowers, QuizKind::FlowersOfColor,
                                                    FlowerList::Twenty, {1}, random, pool));
}

// The flowers to offer among the six come from the record of the same catalogue.
TEST(ProgrammingFault, OfferedFlowerOutsideTheCatalogue) {
    const TFlowers flowers = SampleFlowers(20);
    const std::vector<bool> unusable(20, false);
    for (int offered : {-1, 20}) {
        ScriptedRandom random{0, 1, 2, 3, 4, 5};
        SCOPED_TRACE(offered);
        EXPECT_PROGRAMMING_FAULT(PickSixChoicesOffering(
            flowers, QuizKind::FlowersOfColor, FlowerList::Twenty, {2, offered}, random, unusable));
        EXPECT_EQ(random.Remaining(), 6u);
    }
}

// Questions asked again belong to kinds 4 and 6 and name a colour or a season that exists.
TEST(ProgrammingFault, QuestionsAskedAgainThatNoRunCanAsk) {
    const std::vector<std::tuple<int, RepeatQuestion>> cases = {
        {3, {0, -1, {}}}, {2, {0, -1, {}}}, {4, {6, -1, {}}},
        {4, {-1, 2, {}}}, {6, {0, 4, {}}},  {6, {0, -1, {}}},
    };
    for (const auto& [kind, question] : cases) {
        RunIn in(RunPhase::Ready, kind);
        const Snapshot before(in.run);
        SCOPED_TRACE(kind);
        EXPECT_PROGRAMMING_FAULT(in.run.StartWithQuestions({question}));
        EXPECT_TRUE(Snapshot(in.run) == before);
    }
}
