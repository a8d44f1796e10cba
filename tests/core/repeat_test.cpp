// "Falsche wiederholen": a repeat asks again what was answered wrongly. A kind about one flower
// asks the flower again; kinds 4 and 6 ask the colour or season again, with the flowers the player
// ticked wrongly or left out among the six.
#include "catalogue/reader.h"
#include "quiz/choices.h"
#include "quiz/repeat.h"
#include "quiz/run.h"
#include "support/expected_answers.h"
#include "support/sample_catalogue.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

namespace {

// One question of kind 4 or 6 as the test saw it asked: the colour or season and the six.
struct Asked {
    int about = -1; // colour (kind 4) or season (kind 6)
    std::array<int, 6> choices{};
};

// A question the test answered wrongly, worked out with the test's own reckoning of the right
// ticks: what it asked and the flowers whose box the player got wrong.
struct Missed {
    int about = -1;
    std::set<int> flowers;
};

int About(const QuizState& s) {
    return s.iQuiz == QuizKind::FlowersOfColor ? s.iColor : s.iSeason;
}

// Plays the open run to its end with ticks from `random`: about a third of the answers right, the
// others with each box drawn. Returns what was asked and what was missed.
void PlayWithMistakes(QuizRun& run, TwisterRandom& random, std::vector<Asked>& asked,
                      std::vector<Missed>& missed) {
    while (run.Phase() != RunPhase::Over) {
        run.NextQuestion();
        const QuizState& s = run.State();
        asked.push_back({About(s), s.aChoices});
        const std::array<bool, 6> right = ExpectedTicks(s);
        Answer answer{"", right};
        if (random.Random(3) != 0)
            for (bool& tick : answer.ticks)
                tick = random.Random(2) == 1;
        Missed m{About(s), {}};
        for (size_t p = 0; p < 6; ++p)
            if (answer.ticks[p] != right[p])
                m.flowers.insert(s.aChoices[p]);
        if (!m.flowers.empty())
            missed.push_back(m);
        EXPECT_EQ(run.Judge(answer).right, m.flowers.empty());
    }
}

// Whether the repeated questions can be paired one to one with the questions missed, each asking
// the same colour or season with every flower missed among its six (augmenting paths).
bool PairsWithTheMissed(const std::vector<Asked>& repeated, const std::vector<Missed>& missed) {
    if (repeated.size() != missed.size())
        return false;
    const auto fits = [&](size_t r, size_t m) {
        return repeated[r].about == missed[m].about &&
               std::all_of(missed[m].flowers.begin(), missed[m].flowers.end(), [&](int f) {
                   return std::count(repeated[r].choices.begin(), repeated[r].choices.end(), f);
               });
    };
    std::vector<int> pairedWith(missed.size(), -1);
    std::function<bool(size_t, std::vector<bool>&)> pair = [&](size_t r, std::vector<bool>& seen) {
        for (size_t m = 0; m < missed.size(); ++m) {
            if (seen[m] || !fits(r, m))
                continue;
            seen[m] = true;
            if (pairedWith[m] < 0 || pair(static_cast<size_t>(pairedWith[m]), seen)) {
                pairedWith[m] = static_cast<int>(r);
                return true;
            }
        }
        return false;
    };
    for (size_t r = 0; r < repeated.size(); ++r) {
        std::vector<bool> seen(missed.size(), false);
        if (!pair(r, seen))
            return false;
    }
    return true;
}

TFlowers ShippedFlowers() {
    TFlowers flowers;
    ReadFlowersFrom(std::string(PETALIX_DATA_DIR) + "/Blumen.txt", flowers);
    return flowers;
}

struct Catalogue {
    const char* name;
    std::function<TFlowers()> make;
};

} // namespace

// 200 seeds, each a run of kind 4 and one of kind 6 on the shipped and on the sample catalogue,
// answered with mistakes, then repeated as long as something is wrong (at most three times): every
// repeated question asks a colour or season that was missed, with the flowers missed among its
// six, each missed question once, in random order; the six are six different flowers of the run's
// list that fit the kind, and the flowers missed stand at every place about as often.
TEST(Repeat, KindsFourAndSixAskTheMissedColourOrSeasonWithTheMissedFlowers) {
    const Catalogue catalogues[] = {{"shipped", ShippedFlowers},
                                    {"sample", [] { return SampleFlowers(90); }}};
    for (const Catalogue& catalogue : catalogues) {
        const TFlowers flowers = catalogue.make();
        ASSERT_EQ(flowers.size(), 90u) << catalogue.name;
        for (QuizKind kind : {QuizKind::FlowersOfColor, QuizKind::FlowersOfSeason}) {
            long repeatedQuestions = 0;
            std::array<long, 6> missedAtPlace{};
            int mixedRounds = 0, roundsInOrder = 0;
            for (unsigned seed = 1; seed <= 200; ++seed) {
                SCOPED_TRACE(std::string(catalogue.name) + " kind " +
                             std::to_string(KindNumber(kind)) + " seed " + std::to_string(seed));
                TwisterRandom random(seed);
                QuizRun run(random);
                run.SetCatalogue(flowers, "Blumen.txt");
                run.SelectKind(kind);
                run.SetFlowerList(ListFromIndex(static_cast<int>(seed % 3)));
                run.SetPictures(seed % 2 == 0);
                ASSERT_EQ(run.SetQuestionsWanted(10 + static_cast<int>(seed % 20)), std::nullopt);
                ASSERT_EQ(run.Start(), std::nullopt);
                std::vector<Asked> asked;
                std::vector<Missed> missed;
                PlayWithMistakes(run, random, asked, missed);
                for (int round = 0; round < 3 && !missed.empty(); ++round) {
                    run.SelectLastRun();
                    ASSERT_EQ(run.StartRepeat(), std::nullopt);
                    EXPECT_EQ(run.State().iQuestionsTotal, static_cast<int>(missed.size()));
                    std::vector<Asked> repeated;
                    std::vector<Missed> missedAgain;
                    PlayWithMistakes(run, random, repeated, missedAgain);
                    ASSERT_EQ(repeated.size(), missed.size());
                    EXPECT_TRUE(PairsWithTheMissed(repeated, missed));
                    const FlowerList list = run.State().iFlowerList;
                    for (const Asked& q : repeated) {
                        EXPECT_EQ(std::set<int>(q.choices.begin(), q.choices.end()).size(), 6u);
                        for (size_t p = 0; p < 6; ++p) {
                            EXPECT_TRUE(Qualifies(flowers[size_t(q.choices[p])], kind, list));
                            for (const Missed& m : missed)
                                if (m.about == q.about && m.flowers.count(q.choices[p])) {
                                    ++missedAtPlace[p];
                                    break;
                                }
                        }
                    }
                    // The order of the questions asked again.
                    std::vector<int> before, now;
                    for (const Missed& m : missed)
                        before.push_back(m.about);
                    for (const Asked& q : repeated)
                        now.push_back(q.about);
                    if (std::set<int>(before.begin(), before.end()).size() > 1) {
                        ++mixedRounds;
                        roundsInOrder += before == now ? 1 : 0;
                    }
                    repeatedQuestions += static_cast<long>(repeated.size());
                    missed = std::move(missedAgain);
                }
                if (missed.empty()) {
                    run.SelectLastRun();
                    EXPECT_EQ(run.StartRepeat(),
                              "Im letzten Durchgang wurde keine Frage falsch beantwortet.");
                }
            }
            EXPECT_GT(repeatedQuestions, 1000) << catalogue.name;
            // The six are shuffled: a flower missed stands at each place about as often.
            const long all = std::accumulate(missedAtPlace.begin(), missedAtPlace.end(), 0L);
            for (size_t p = 0; p < 6; ++p)
                EXPECT_GT(missedAtPlace[p], all / 12) << catalogue.name << " place " << p;
            // The questions come in random order, not in the order they were missed.
            EXPECT_GT(mixedRounds, 100) << catalogue.name;
            EXPECT_LT(roundsInOrder, mixedRounds / 2) << catalogue.name;
        }
    }
}

// The kinds about one flower repeat the flowers missed (the record's flower), the others the
// question with the boxes the player got wrong.
TEST(Repeat, PlanFromTheRecord) {
    RunRecord record;
    RecordEntry wrong{.number = 1,
                      .flower = 7,
                      .color = 2,
                      .right = false,
                      .choices = {10, 11, 12, 13, 14, 15},
                      .ticks = {true, false, true, false, false, false},
                      .rightTicks = {true, true, false, false, false, false}};
    RecordEntry right = wrong;
    right.number = 2;
    right.right = true;
    RecordEntry another = wrong;
    another.number = 3;
    another.flower = 8;
    another.color = -1;
    another.season = 3;
    another.ticks = {};
    record.Add(wrong);
    record.Add(right);
    record.Add(another);
    EXPECT_EQ(wrong.MissedChoices(), (std::vector<int>{11, 12}));

    for (QuizKind kind : AllKinds()) {
        const RepeatPlan plan = PlanRepeat(record, kind);
        if (RulesOf(kind).AboutOneFlower()) {
            EXPECT_EQ(plan.flowers, (std::vector<int>{7, 8})) << KindNumber(kind);
            EXPECT_TRUE(plan.questions.empty());
        } else {
            EXPECT_TRUE(plan.flowers.empty());
            EXPECT_EQ(plan.questions,
                      (std::vector<RepeatQuestion>{{2, -1, {11, 12}}, {-1, 3, {10, 11}}}))
                << KindNumber(kind);
        }
    }
    RunRecord allRight;
    allRight.Add(right);
    EXPECT_TRUE(PlanRepeat(allRight, QuizKind::FlowersOfColor).Empty());
    EXPECT_FALSE(allRight.AnyWrong());
}

// What the record keeps of a question of each kind: the colour or season asked, the six choices
// and the ticks; the flower only where the question was about one.
TEST(Repeat, RecordKeepsWhatTheQuestionAsked) {
    for (QuizKind kind : AllKinds()) {
        TwisterRandom random(static_cast<unsigned>(KindNumber(kind)));
        QuizRun run(random);
        run.SetCatalogue(SampleFlowers(90), "Blumen.txt");
        run.SelectKind(kind);
        run.SetNameList(false);
        ASSERT_EQ(run.Start(), std::nullopt);
        run.NextQuestion();
        const QuizState state = run.State();
        const Answer answer{"Unsinn", {false, true, false, false, true, false}};
        run.Judge(answer);
        const RecordEntry& e = run.Record().Entries().back();
        const KindRules& rules = RulesOf(kind);
        SCOPED_TRACE(KindNumber(kind));
        EXPECT_EQ(e.flower, rules.AboutOneFlower() ? state.iFlower : -1);
        EXPECT_EQ(e.color, kind == QuizKind::FlowersOfColor ? state.iColor : -1);
        EXPECT_EQ(e.season, kind == QuizKind::FlowersOfSeason ? state.iSeason : -1);
        const std::array<int, 6> noChoices = {-1, -1, -1, -1, -1, -1};
        EXPECT_EQ(e.choices, rules.HasSixChoices() ? state.aChoices : noChoices);
        const bool boxes = rules.answer != AnswerControl::Name;
        const std::array<bool, 6> noTicks{};
        EXPECT_EQ(e.ticks, boxes ? answer.ticks : noTicks);
        EXPECT_EQ(e.rightTicks, boxes ? ExpectedTicks(state) : noTicks);
    }
}

// The six of a question asked again: the offered flowers that the rules allow, the rest drawn,
// then every place shuffled.
TEST(Repeat, SixChoicesOfferWhatTheRulesAllow) {
    TFlowers flowers = SampleFlowers(60);
    flowers[3].ColorsKnown = false; // not fit for kind 4
    std::vector<bool> unusable(60, false);
    unusable[5] = true; // its picture failed
    struct Case {
        const char* name;
        std::vector<int> offered;
        std::vector<int> draws; // the draws of the places not offered, then the shuffle
        std::array<int, 6> six;
    };
    // Shuffle draws 0 for Random(6) .. Random(2): place 5 with 0, 4 with 0, … 1 with 0, which
    // turns a b c d e f into b c d e f a.
    const std::vector<int> rotate = {0, 0, 0, 0, 0};
    const auto with = [&](std::vector<int> draws) {
        draws.insert(draws.end(), rotate.begin(), rotate.end());
        return draws;
    };
    const std::vector<Case> cases = {
        {"two offered", {8, 2}, with({2, 9, 10, 11, 12}), {2, 9, 10, 11, 12, 8}},
        {"unfit, unusable, foreign, twice",
         {3, 5, 55, 8, 8},
         with({1, 2, 3, 5, 4, 6, 7}),
         {1, 2, 4, 6, 7, 8}},
        {"all six", {0, 1, 2, 4, 6, 7}, with({}), {1, 2, 4, 6, 7, 0}},
        {"more than six", {0, 1, 2, 4, 6, 7, 8}, with({}), {1, 2, 4, 6, 7, 0}},
        {"none", {}, with({0, 1, 2, 4, 6, 7}), {1, 2, 4, 6, 7, 0}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        for (int d : c.draws)
            random.Add(d);
        EXPECT_EQ(PickSixChoicesOffering(flowers, QuizKind::FlowersOfColor, FlowerList::Twenty,
                                         c.offered, random, unusable),
                  c.six)
            << c.name;
        EXPECT_EQ(random.Remaining(), 0u) << c.name;
    }
    // The shuffle draws for each of places 5 to 1 the place, up to it, to exchange it with:
    // 0 1 2 4 6 7 stays with 5, exchanges places 4 and 3 (0 1 2 6 4 7), then 3 and 0
    // (6 1 2 0 4 7), and 2 and 1 stay.
    ScriptedRandom random{5, 3, 0, 2, 1};
    EXPECT_EQ(PickSixChoicesOffering(flowers, QuizKind::FlowersOfColor, FlowerList::Twenty,
                                     {0, 1, 2, 4, 6, 7}, random, unusable),
              (std::array<int, 6>{6, 1, 2, 0, 4, 7}));
    EXPECT_EQ(random.Ranges(), (std::vector<int>{6, 5, 4, 3, 2}));

    // Fewer than six usable flowers in the list cannot give six choices.
    TFlowers few = SampleFlowers(6);
    std::vector<bool> lost(6, false);
    lost[0] = true;
    ScriptedRandom none;
    EXPECT_THROW(
        PickSixChoicesOffering(few, QuizKind::FlowersOfColor, FlowerList::Twenty, {1}, none, lost),
        std::runtime_error);
}

// A repeated question whose offered flower has no picture: the flower is replaced like any choice
// and not offered again; a question dropped for want of flowers is not lost.
TEST(Repeat, OfferedFlowerWithoutPictureIsReplaced) {
    TwisterRandom random(5);
    QuizRun run(random);
    run.SetCatalogue(SampleFlowers(90), "Blumen.txt");
    run.SelectKind(QuizKind::FlowersOfSeason);
    run.SetPictures(true);
    const std::vector<RepeatQuestion> questions = {{-1, 3, {4, 9}}, {-1, 3, {9, 12}}};
    ASSERT_EQ(run.StartWithQuestions(questions), std::nullopt);
    EXPECT_EQ(run.State().iQuestionsTotal, 2);
    run.NextQuestion();
    const QuizState& s = run.State();
    EXPECT_EQ(s.iSeason, 3);
    const auto place = std::find(s.aChoices.begin(), s.aChoices.end(), 9) - s.aChoices.begin();
    ASSERT_LT(place, 6);
    ASSERT_TRUE(run.PictureFailed(static_cast<int>(place)).has_value());
    EXPECT_EQ(std::count(s.aChoices.begin(), s.aChoices.end(), 9), 0);
    run.Judge(Answer{});
    run.NextQuestion();
    EXPECT_EQ(std::count(s.aChoices.begin(), s.aChoices.end(), 9), 0);
    EXPECT_EQ(s.iSeason, 3);
    run.Judge(Answer{});
    EXPECT_EQ(run.Phase(), RunPhase::Over);

    // With six usable flowers only, a failed choice cannot be replaced: the question is dropped,
    // and the run ends, since five flowers cannot carry six choices.
    TwisterRandom again(6);
    QuizRun small(again);
    small.SetCatalogue(SampleFlowers(6), "Blumen.txt");
    small.SelectKind(QuizKind::FlowersOfColor);
    ASSERT_EQ(small.StartWithQuestions({{1, -1, {1}}, {2, -1, {2}}}), std::nullopt);
    small.NextQuestion();
    EXPECT_EQ(small.PictureFailed(0), std::nullopt);
    EXPECT_EQ(small.Phase(), RunPhase::Over);
    EXPECT_EQ(small.Counter(), "Frage 0/0.");

    // Nothing to ask again.
    TwisterRandom third(7);
    QuizRun empty(third);
    empty.SetCatalogue(SampleFlowers(90), "Blumen.txt");
    empty.SelectKind(QuizKind::FlowersOfColor);
    EXPECT_EQ(empty.StartWithQuestions({}),
              "Es gibt keine Frage, die sich im Quiz „Blütenfarben (Blumen)“ wiederholen lässt.");
    EXPECT_EQ(empty.Phase(), RunPhase::Ready);
}
