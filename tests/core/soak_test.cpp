// A soak of the run: an automated player drives QuizRun through thousands of runs of every kind on
// every list, with every name form and picture option, on the sample catalogue, the shipped one
// and odd ones, and checks the run's promises after every question and every answer.
//
// Figures (runs, questions, time) are printed at the end of each test; see the README.
#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "quiz/run.h"
#include "support/expected_answers.h"
#include "support/record_line.h"
#include "support/sample_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Runs of each kind on each list of a catalogue; the option combinations are spread over them.
// 1 000, or the number in PETALIX_SOAK_RUNS: the sanitizer run takes fewer, since there the soak
// takes fifteen times as long (from 32 on, every combination still comes up for each kind and list).
int RunsPerKindAndList() {
    const char* text = std::getenv("PETALIX_SOAK_RUNS");
    if (text == nullptr || *text == '\0')
        return 1000;
    char* end = nullptr;
    const long runs = std::strtol(text, &end, 10);
    if (*end != '\0' || runs < 1 || runs > 1'000'000)
        throw std::invalid_argument(std::string("PETALIX_SOAK_RUNS=") + text +
                                    ": expected a number of runs from 1 to 1000000");
    return static_cast<int>(runs);
}
const int kRunsPerKindAndList = RunsPerKindAndList();

// The options a run can start with: both name options, the name list, the six-picture window and
// the picture type, 32 combinations.
struct Combination {
    bool simpleNames = false;
    bool shortNames = false;
    bool nameList = false;
    bool pictures = false;
    bool gray = false;
};

Combination CombinationNo(int n) {
    return {(n & 1) != 0, (n & 2) != 0, (n & 4) != 0, (n & 8) != 0, (n & 16) != 0};
}
constexpr int kCombinations = 32;

// Byte order as the name list promises it: unsigned bytes, shorter prefix first.
bool ByteLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool IsPictureOf(const std::string& file, const TFlower& flower) {
    return file == PictureFile(flower.Name, kPicColor) ||
           file == PictureFile(flower.Name, kPicGray);
}

// The soak's own statement of the rules, from the records' fields: which flowers a kind can use,
// which kinds offer six choices, and how names are compared.
bool Fits(int kind, const TFlower& flower, int list) {
    if (!flower.InList[static_cast<size_t>(list)])
        return false;
    switch (kind) {
    case 3:
    case 4:
        return flower.ColorsKnown;
    case 5:
    case 6:
        return flower.SeasonKnown;
    case 7:
        return flower.HasSciName;
    case 8:
        return !flower.AltNames.empty();
    default:
        return true;
    }
}

int Fitting(int kind, const TFlowers& flowers, int list) {
    return static_cast<int>(std::count_if(flowers.begin(), flowers.end(),
                                          [&](const TFlower& f) { return Fits(kind, f, list); }));
}

bool OffersSix(int kind) {
    return kind == 2 || kind == 4 || kind == 6;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Figures {
    long runs = 0;
    long refused = 0;
    long questions = 0;
    long right = 0;
    long repeats = 0;
    long repeatQuestions = 0;
};

// Plays runs and checks them. Stops at the first broken promise (one failure, with its context,
// instead of millions).
class Player {
public:
    Player(const TFlowers& flowers, std::uint32_t seed)
        : random_(seed), draws_(seed ^ 0x9E3779B9u) {
        run_.SetCatalogue(flowers, "Blumen.txt");
    }

    const Figures& Tally() const { return figures_; }

    // One run of `kind` on `list` with the given options. Returns false after a failure.
    bool PlayRun(int kind, int list, const Combination& combination, int wanted) {
        context_ = [&] {
            std::ostringstream text;
            text << "kind " << kind << ", list " << list << ", options "
                 << (combination.gray ? "gray" : "color")
                 << (combination.simpleNames ? " simple" : "")
                 << (combination.shortNames ? " short" : "")
                 << (combination.nameList ? " list" : "")
                 << (combination.pictures ? " pictures" : "") << ", wanted " << wanted << ", run "
                 << figures_.runs << ", question " << run_.State().iQuestion;
            return text.str();
        };
        const QuizState& s = run_.State();
        run_.SelectKind(KindFromNumber(kind));
        run_.SetFlowerList(ListFromIndex(list));
        if (!Check(!run_.SetQuestionsWanted(wanted), "a wanted number refused"))
            return false;
        run_.SetPictureType(combination.gray ? PicType::Gray : PicType::Color);
        run_.SetShortNames(combination.shortNames);
        const bool simpleNames = combination.simpleNames && (kind == 1 || kind == 2);
        run_.SetSimpleNames(simpleNames);
        run_.SetNameList(combination.nameList);
        run_.SetPictures(combination.pictures);
        const int qualifying = Fitting(kind, s.aFlowers, list);
        const bool playable = qualifying > 0 && (!OffersSix(kind) || qualifying >= 6);
        typed_ = kind == 8 || !combination.nameList;

        const auto refusal = run_.Start();
        if (refusal) {
            ++figures_.refused;
            return Check(!playable, "a run that the data allows was refused: " + *refusal) &&
                   Check(!refusal->empty(), "a refusal without a text") &&
                   Check(run_.Phase() == RunPhase::Ready, "a refused run left Ready");
        }
        if (!Check(playable, "a run started that the data cannot carry"))
            return false;
        ++figures_.runs;
        const NameForm form = simpleNames              ? NameForm::Simple
                              : combination.shortNames ? NameForm::Short
                                                       : NameForm::Long;
        if (!Check(s.sNameForm == form, "the run's name form is not the options'"))
            return false;
        const int total = s.iQuestionsTotal;
        if (!Check(total >= 1 && total <= wanted && total <= qualifying,
                   "total " + std::to_string(total) + " outside 1.." +
                       std::to_string(std::min(wanted, qualifying))))
            return false;

        std::vector<int> missed;
        if (!PlayQuestions(total, missed))
            return false;
        // Every fourth run that got something wrong is repeated at once.
        if (missed.empty() || figures_.runs % 4 != 0)
            return true;
        return PlayRepeat(kind, missed);
    }

private:
    // Puts and answers the `total` questions of the open run and notes the flowers of the
    // questions answered wrongly (-1 for kinds 4 and 6, whose questions are about no one flower).
    bool PlayQuestions(int total, std::vector<int>& missed) {
        std::set<int> asked;
        int right = 0;
        // Every run ends: never more questions than its total.
        for (int question = 1; question <= total; ++question) {
            if (!Check(run_.Phase() == RunPhase::AwaitingQuestion, "no question can be put"))
                return false;
            const Question q = run_.NextQuestion();
            if (!CheckQuestion(q, question, total, asked))
                return false;
            bool expected = false;
            const Answer answer = ChooseAnswer(q, expected);
            const int kind = KindNumber(run_.State().iQuiz);
            if (!expected)
                missed.push_back(kind == 4 || kind == 6 ? -1 : run_.State().iFlower);
            const Verdict verdict = run_.Judge(answer);
            ++(repeating_ ? figures_.repeatQuestions : figures_.questions);
            if (!Check(verdict.right == expected, std::string("answer judged ") +
                                                      (verdict.right ? "right" : "wrong") +
                                                      " against the player's reckoning"))
                return false;
            right += verdict.right ? 1 : 0;
            if (!repeating_)
                figures_.right += verdict.right ? 1 : 0;
            if (!CheckCounters(verdict, question, right, total))
                return false;
        }
        return Check(run_.Phase() == RunPhase::Over, "the run did not end after its total");
    }

    // "Falsche wiederholen" right after the run: one question for each answered wrongly, about
    // the same flowers (kinds 4 and 6: as many questions), with the run's settings; every promise
    // of a run holds for it too.
    bool PlayRepeat(int kind, const std::vector<int>& missed) {
        const RunSettings settings = run_.Settings();
        run_.SelectLastRun();
        if (!Check(run_.State().iQuiz == KindFromNumber(kind), "the repeat of another kind"))
            return false;
        const RunSettings& again = run_.Settings();
        if (!Check(again.list == settings.list && again.picType == settings.picType &&
                       again.shortNames == settings.shortNames &&
                       again.nameList == settings.nameList && again.pictures == settings.pictures,
                   "the repeat with other settings"))
            return false;
        const auto refusal = run_.StartRepeat();
        if (!Check(!refusal, "a repeat refused: " + refusal.value_or("")))
            return false;
        ++figures_.repeats;
        const int total = run_.State().iQuestionsTotal;
        if (!Check(total == static_cast<int>(missed.size()),
                   "a repeat of " + std::to_string(total) + " questions for " +
                       std::to_string(missed.size()) + " answered wrongly"))
            return false;
        std::vector<int> missedAgain;
        repeating_ = true;
        const bool played = PlayQuestions(total, missedAgain);
        repeating_ = false;
        if (!played)
            return false;
        std::multiset<int> askedAgain;
        for (const RecordEntry& entry : run_.LastFinished()->record.Entries())
            askedAgain.insert(entry.flower);
        return Check(askedAgain == std::multiset<int>(missed.begin(), missed.end()),
                     "the repeat asked about other flowers than those missed");
    }

    bool Check(bool ok, const std::string& what) {
        if (!ok)
            ADD_FAILURE() << what << " (" << context_() << ")";
        return ok;
    }

    const TFlower& Flower(int index) const {
        return run_.State().aFlowers.at(static_cast<size_t>(index));
    }

    bool CheckQuestion(const Question& q, int question, int total, std::set<int>& asked) {
        const QuizState& s = run_.State();
        const int kind = KindNumber(s.iQuiz);
        const int list = ListIndex(s.iFlowerList);
        if (!Check(run_.Counter() ==
                       "Frage " + std::to_string(question) + "/" + std::to_string(total) + ".",
                   "counter " + run_.Counter()))
            return false;
        if (!Check(s.iQuestion == question, "question counter out of step"))
            return false;
        if (!Check(asked.insert(s.iFlower).second,
                   "flower " + Flower(s.iFlower).Name + " asked twice in one run"))
            return false;
        if (!Check(Fits(kind, Flower(s.iFlower), list), "a flower asked that does not qualify"))
            return false;
        if (q.picture == QuestionPictureShown::Flower &&
            !Check(IsPictureOf(q.pictureFile, Flower(s.iFlower)),
                   "the picture " + q.pictureFile + " is not the asked flower's"))
            return false;

        if (!Check((q.answerWay == AnswerWay::TypeName) == typed_ || (kind > 1 && kind < 7),
                   "the answer is typed or chosen against the options"))
            return false;
        if (q.answerWay == AnswerWay::ChooseName) {
            const std::string wanted =
                FlowerName(Flower(s.iFlower), kind == 7 ? NameForm::Sci : s.sNameForm);
            const auto& names = q.nameList;
            if (!Check(!names.empty() && names.size() <= 10,
                       "name list of " + std::to_string(names.size()) + " entries"))
                return false;
            for (size_t i = 1; i < names.size(); ++i)
                if (!Check(ByteLess(names[i - 1], names[i]),
                           "name list not sorted and distinct at " + names[i]))
                    return false;
            if (!Check(std::find(names.begin(), names.end(), wanted) != names.end(),
                       "name list without the right name " + wanted))
                return false;
        }

        const bool sixShown = q.answerWay == AnswerWay::SixPictures;
        if (!Check(OffersSix(kind) == (sixShown || q.answerWay == AnswerWay::FlowerBoxes),
                   "six choices where the kind has none, or none where it has"))
            return false;
        if (OffersSix(kind)) {
            const std::set<int> distinct(s.aChoices.begin(), s.aChoices.end());
            if (!Check(distinct.size() == 6, "six choices not distinct"))
                return false;
            for (size_t place = 0; place < 6; ++place) {
                const int choice = s.aChoices[place];
                if (!Check(choice >= 0 && choice < static_cast<int>(s.aFlowers.size()) &&
                               Fits(kind, Flower(choice), list),
                           "a choice that does not qualify"))
                    return false;
                if (sixShown && !Check(IsPictureOf(q.choices[place].pictureFile, Flower(choice)),
                                       "choice picture of another flower"))
                    return false;
            }
            if (kind == 2) {
                const auto at = std::find(s.aChoices.begin(), s.aChoices.end(), s.iFlower);
                if (!Check(at != s.aChoices.end(), "the asked flower is not among the choices"))
                    return false;
                if (!Check(at - s.aChoices.begin() < 5, "the asked flower in the last place"))
                    return false;
            }
        }
        return true;
    }

    bool CheckCounters(const Verdict& verdict, int asked, int right, int total) {
        const QuizState& s = run_.State();
        if (!Check(s.iQuestion == asked && s.iCorrect == right, "counters out of step"))
            return false;
        if (!Check(0 <= s.iCorrect && s.iCorrect <= s.iQuestion &&
                       s.iQuestion <= s.iQuestionsTotal && s.iQuestionsTotal == total,
                   "counters out of order"))
            return false;
        const Score& score = verdict.score;
        if (!Check(score.asked == asked && score.correct == right && score.wrong == asked - right,
                   "score out of step"))
            return false;
        // The grid's rate: the division first, halves to the even neighbour.
        const double exact = static_cast<double>(right) / asked * 100.0;
        const double floor = std::floor(exact);
        const double frac = exact - floor;
        const int rate = static_cast<int>(
            frac > 0.5 || (frac == 0.5 && static_cast<long>(floor) % 2 == 1) ? floor + 1 : floor);
        if (!Check(score.rate == rate, "rate " + std::to_string(score.rate)))
            return false;
        return Check(verdict.runOver == (asked == total), "run over at the wrong question");
    }

    // The ticks that answer the open question rightly, built from the state.
    std::array<bool, 6> RightTicks() const { return ExpectedTicks(run_.State()); }

    // Names that count as right: the asked flower's name in the run's form (kind 7: the scientific
    // name; kind 1 takes the long name as well). A typed name counts without outer blanks.
    bool NameIsRight(const std::string& text) const {
        const QuizState& s = run_.State();
        const TFlower& flower = Flower(s.iFlower);
        auto same = [&](const std::string& name) {
            return typed_ ? Trimmed(text) == Trimmed(name) : text == name;
        };
        switch (KindNumber(s.iQuiz)) {
        case 1:
            return same(FlowerName(flower, s.sNameForm)) || same(flower.Name);
        case 7:
            return same(flower.SciName);
        default:
            return same(FlowerName(flower, s.sNameForm));
        }
    }

    // Half the answers right, a quarter wrong on purpose, a quarter at random; `right` tells what
    // the verdict must be.
    Answer ChooseAnswer(const Question& q, bool& right) {
        const QuizState& s = run_.State();
        const int how = draws_.Random(4); // 0, 1: right; 2: wrong; 3: at random
        Answer answer;
        if (KindNumber(s.iQuiz) == 1 || KindNumber(s.iQuiz) >= 7) {
            const std::string rightName =
                FlowerName(Flower(s.iFlower),
                           s.iQuiz == QuizKind::ScientificName ? NameForm::Sci : s.sNameForm);
            if (how < 2) {
                answer.text = rightName;
            } else if (how == 2) {
                answer.text = rightName + "x";
            } else if (q.answerWay == AnswerWay::ChooseName) {
                answer.text = q.nameList[static_cast<size_t>(
                    draws_.Random(static_cast<int>(q.nameList.size())))];
            } else {
                // A name typed from memory: any flower's name in any form, or nothing.
                const TFlower& any = Flower(draws_.Random(static_cast<int>(s.aFlowers.size())));
                static const std::string_view kForms[] = {kFormLong, kFormShort, kFormSimple,
                                                          kFormSci};
                answer.text = draws_.Random(10) == 0 ? std::string()
                                                     : FlowerName(any, kForms[draws_.Random(4)]);
            }
            right = NameIsRight(answer.text);
            return answer;
        }
        const std::array<bool, 6> ticks = RightTicks();
        const size_t relevant = s.iQuiz == QuizKind::SeasonsOfFlower ? 4 : 6;
        if (how < 2) {
            answer.ticks = ticks;
        } else if (how == 2) {
            answer.ticks = ticks;
            const auto flip = static_cast<size_t>(draws_.Random(static_cast<int>(relevant)));
            answer.ticks[flip] = !answer.ticks[flip];
        } else {
            for (size_t p = 0; p < relevant; ++p)
                answer.ticks[p] = draws_.Random(2) == 1;
        }
        right = std::equal(ticks.begin(), ticks.begin() + static_cast<long>(relevant),
                           answer.ticks.begin());
        return answer;
    }

    TwisterRandom random_;
    TwisterRandom draws_; // the player's own choices, apart from the run's draws
    QuizRun run_{random_};
    Figures figures_;
    bool typed_ = false;     // the run's names are typed, not chosen
    bool repeating_ = false; // the run is a repeat, counted apart
    std::function<std::string()> context_;
};

// Every kind on every list, kRunsPerKindAndList runs each, the 32 option combinations in turn and
// the wanted number of questions varied (mostly the default 20, sometimes 1 to 120).
Figures Soak(const TFlowers& flowers, std::uint32_t seed) {
    Player player(flowers, seed);
    TwisterRandom wanted(seed + 1);
    int n = 0;
    for (int kind = 1; kind <= kQuizKindCount; ++kind)
        for (int list = 0; list < 3; ++list)
            for (int r = 0; r < kRunsPerKindAndList; ++r, ++n) {
                const int questions = wanted.Random(4) == 0 ? 1 + wanted.Random(120) : 20;
                if (!player.PlayRun(kind, list, CombinationNo(n % kCombinations), questions))
                    return player.Tally();
            }
    return player.Tally();
}

// Prints the figures with the wall-clock and the processor time (the latter is what counts on a
// busy machine).
template <typename Make> Figures Timed(const char* name, std::uint32_t seed, Make make) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const Figures f = Soak(make(), seed);
    const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("[soak] %s: %ld runs, %ld refused, %ld questions (%ld right), %ld repeats with "
                "%ld questions in %.0f ms "
                "(processor %.0f ms)\n",
                name, f.runs, f.refused, f.questions, f.right, f.repeats, f.repeatQuestions, wall,
                cpu);
    return f;
}

TFlower Odd(const std::string& name, const std::string& lists) {
    TFlower f = MakeFlower(name, lists);
    f.Colors = {true, false, false, true, false, false};
    f.Seasons = {false, true, true, false};
    f.AltNames = {"Alt " + name, "Zweitname " + name};
    return f;
}

} // namespace

TEST(Soak, SampleCatalogue) {
    const Figures f = Timed("sample catalogue (90)", 11, [] { return SampleFlowers(90); });
    // Every kind runs on every list of the sample: 24 000 runs.
    EXPECT_EQ(f.runs, 8 * 3 * kRunsPerKindAndList);
    EXPECT_EQ(f.refused, 0);
}

TEST(Soak, ShippedCatalogue) {
    TFlowers shipped;
    ReadFlowersFrom(std::string(PETALIX_DATA_DIR) + "/Blumen.txt", shipped);
    ASSERT_EQ(shipped.size(), 90u);
    const Figures f = Timed("shipped catalogue", 12, [&] { return shipped; });
    EXPECT_EQ(f.runs, 8 * 3 * kRunsPerKindAndList);
}

TEST(Soak, SixFlowers) {
    const Figures f = Timed("6 flowers", 13, [] {
        TFlowers flowers;
        for (int i = 0; i < 6; ++i)
            flowers.push_back(Odd("Blume " + std::to_string(i), "123"));
        return flowers;
    });
    // Six flowers carry every kind, each run at most six questions.
    EXPECT_EQ(f.runs, 8 * 3 * kRunsPerKindAndList);
    EXPECT_LE(f.questions, 6L * f.runs);
}

TEST(Soak, OneFlower) {
    const Figures f = Timed("1 flower", 14, [] { return TFlowers{Odd("Einzige Blume", "123")}; });
    // Kinds 2, 4 and 6 need six flowers to choose from: refused; the others ask one question.
    EXPECT_EQ(f.refused, 3 * 3 * kRunsPerKindAndList);
    EXPECT_EQ(f.runs, 5 * 3 * kRunsPerKindAndList);
    EXPECT_EQ(f.questions, f.runs);
}

TEST(Soak, NoneQualifying) {
    // In every list, but without colours, blooming time, usable scientific name or alternative
    // name: only kinds 1 and 2 can be played. Three flowers outside every list never appear.
    const Figures f = Timed("none qualifying", 15, [] {
        TFlowers flowers;
        for (int i = 0; i < 8; ++i) {
            TFlower flower = MakeFlower("Kahle Blume " + std::to_string(i), "123");
            flower.ColorsKnown = false;
            flower.Colors = {};
            flower.SeasonKnown = false;
            flower.Seasons = {};
            flower.HasSciName = false;
            flower.SciName.clear();
            flower.AltNames.clear();
            flowers.push_back(flower);
        }
        for (int i = 0; i < 3; ++i)
            flowers.push_back(MakeFlower("Ungelistete Blume " + std::to_string(i), "   "));
        return flowers;
    });
    EXPECT_EQ(f.runs, 2 * 3 * kRunsPerKindAndList);
    EXPECT_EQ(f.refused, 6 * 3 * kRunsPerKindAndList);

    // No flower in any list at all: every start is refused.
    const Figures none = Timed("no flower in a list", 16, [] {
        return TFlowers{MakeFlower("Ungelistet A", "   "), MakeFlower("Ungelistet B", "   ")};
    });
    EXPECT_EQ(none.runs, 0);
    EXPECT_EQ(none.refused, 8 * 3 * kRunsPerKindAndList);
}

TEST(Soak, DuplicateNames) {
    // Twelve flowers under four names (long, simple and scientific): the name list shows each
    // name once, a flower is still asked once per run, and choosing the shared name counts.
    const Figures f = Timed("duplicate names", 17, [] {
        TFlowers flowers;
        for (int i = 0; i < 12; ++i) {
            TFlower flower = Odd("Gemeine Doppelblume " + std::to_string(i % 4), "123");
            flower.SimpleName = "Doppelblume";
            flower.SciName = "Duplex " + std::to_string(i % 2);
            flower.Colors[static_cast<size_t>(i % 6)] = true;
            flower.Seasons[static_cast<size_t>(i % 4)] = true;
            flowers.push_back(flower);
        }
        return flowers;
    });
    EXPECT_EQ(f.runs, 8 * 3 * kRunsPerKindAndList);
}
