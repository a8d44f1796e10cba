// Forgiving spelling of typed names: the key a spelling is compared by, the one slip of long
// names, the other flowers' answers that are never forgiven, and the rule in the run.
#include "catalogue/reader.h"
#include "catalogue/utf8.h"
#include "quiz/run.h"
#include "quiz/spelling.h"
#include "support/programming_fault.h"
#include "support/sample_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Key(std::string_view text) {
    return EncodeUtf8(SpellingKey(text));
}

} // namespace

TEST(Spelling, KeyFoldsCaseUmlautsAndSeparators) {
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"Rot-Klee", "rotklee"},
        {"rot klee", "rotklee"},
        {"Rotklee", "rotklee"},
        {"ROT - KLEE", "rotklee"},
        {"  Rot-Klee ", "rotklee"},
        {"Rot\u00A0Klee", "rotklee"}, // no-break space
        {"Rot\u2011Klee", "rotklee"}, // non-breaking hyphen
        {"Rot\u00ADklee", "rotklee"}, // soft hyphen
        {"Rot\tKlee", "rotklee"},     // tab
        {"Löwenzahn", "loewenzahn"},
        {"LÖWENZAHN", "loewenzahn"},
        {"Loewenzahn", "loewenzahn"},
        {"Lo\u0308wenzahn", "loewenzahn"}, // the dots as a combining mark
        {"Gänseblümchen", "gaensebluemchen"},
        {"GÄNSEBLÜMCHEN", "gaensebluemchen"},
        {"Maßliebchen", "massliebchen"},
        {"MAẞLIEBCHEN", "massliebchen"},
        {"Massliebchen", "massliebchen"},
        {"Bellis perennis", "bellisperennis"},
        // Other accents are letters of their own; only the dots of a, o and u are an "e".
        {"Édelweiß", "édelweiss"},
        {"Edelweiss", "edelweiss"},
        {"e\u0308", "e\u0308"},
        {"Łąka", "łąka"},
        {"Calystegia × lucana", "calystegia×lucana"},
        {"", ""},
        {" - ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Key(c.text), c.key) << c.text;
}

TEST(Spelling, LettersOfANameCountUmlautsOnce) {
    EXPECT_EQ(NameLetters("Möhre"), 5);
    EXPECT_EQ(NameLetters("Akelei"), 6);
    EXPECT_EQ(NameLetters("Rot-Klee"), 7);
    EXPECT_EQ(NameLetters(" Löwenzahn"), 9);
    EXPECT_EQ(NameLetters("Maßliebchen"), 11);
    EXPECT_EQ(NameLetters(""), 0);
}

TEST(Spelling, DistanceCountsReplacedMissingAddedAndSwappedLetters) {
    const struct {
        std::u32string a, b;
        int distance;
    } cases[] = {
        {U"", U"", 0},
        {U"klee", U"klee", 0},
        {U"klee", U"", 4},
        {U"", U"klee", 4},
        {U"klatschmohn", U"klatschmahn", 1},  // replaced
        {U"klatschmohn", U"klatschmon", 1},   // missing
        {U"klatschmohn", U"klatschmohhn", 1}, // added
        {U"klatschmohn", U"klatschmhon", 1},  // neighbours swapped
        {U"klatschmohn", U"klatshcmhon", 2},  // two swaps
        {U"klatschmohn", U"klatschnohm", 2},  // letters apart exchanged
        {U"kitten", U"sitting", 3},
        // Optimal string alignment: a swapped pair is not edited again.
        {U"ca", U"abc", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpellingDistance(c.a, c.b), c.distance)
            << EncodeUtf8(c.a) << " / " << EncodeUtf8(c.b);
        EXPECT_EQ(SpellingDistance(c.b, c.a), c.distance) << "symmetric";
    }
}

// The rule for one typed text against the accepted answers, the others' answers aside.
TEST(Spelling, WhatIsForgivenAndWhatNot) {
    const struct {
        const char* typed;
        const char* accepted;
        bool forgiven;
    } cases[] = {
        // Case, blanks and hyphens, at any length.
        {"Rotklee", "Rot-Klee", true},
        {"rot klee", "Rot-Klee", true},
        {"ROT-KLEE", "Rot-Klee", true},
        {"rot--klee", "Rot-Klee", true},
        {"tulpe", "Tulpe", true},
        {"TULPE", "Tulpe", true},
        {"mohn", " Mohn", true},
        {"Wiesen Margerite", "Wiesen-Margerite", true},
        {"wiesenmargerite", "Wiesen-Margerite", true},
        // Umlauts and ß written out, and back.
        {"Loewenzahn", "Löwenzahn", true},
        {"loewenzahn", " Löwenzahn", true},
        {"Gaensebluemchen", "Gänseblümchen", true},
        {"Maßliebchen", "Massliebchen", true},
        {"Massliebchen", "Maßliebchen", true},
        {"Moehre", "Möhre", true},
        {"Kaesepappel", "Käsepappel", true},
        // One slip in a name of six letters or more.
        {"Akelai", "Akelei", true},                // replaced, six letters
        {"Akeli", "Akelei", true},                 // missing
        {"Akeleii", "Akelei", true},               // added
        {"Akleei", "Akelei", true},                // swapped
        {"Lowenzahn", "Löwenzahn", true},          // the "e" of the dots left out
        {"Gansebluemchen", "Gänseblümchen", true}, // one "e" left out
        {"Klatschmhon", "Klatschmohn", true},
        {"rotkle", "Rot-Klee", true}, // seven letters, a slip besides the hyphen and the case
        {"Rot-Kle e", "Rot-Klee", true},
        {"Matricaria chamomila", "Matricaria chamomilla", true},
        // Five letters: case and spelling forgiven, no slip.
        {"Malwe", "Malve", false},
        {"Malv", "Malve", false},
        {"Malvee", "Malve", false},
        {"Mlave", "Malve", false},
        {"malve", "Malve", true},
        {"Tulpen", "Tulpe", false},
        // "Möhre" has five letters although its key has six.
        {"Mohre", "Möhre", false},
        // Two slips, or a letter exchanged with one further away.
        {"Ganseblumchen", "Gänseblümchen", false},
        {"Akalai", "Akelei", false},
        {"Klatschnohm", "Klatschmohn", false},
        {"Klatsch", "Klatschmohn", false},
        // Nothing, or only separators, is never a name.
        {"", "Rot-Klee", false},
        {" - ", "Rot-Klee", false},
        {"", " ", false},
        {"-", "", false},
        // Other accents count.
        {"Edelweiß", "Édelweiß", true}, // one slip: É for E
        {"Ecu", "Écu", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpellsName(c.typed, c.accepted), c.forgiven) << c.typed << " / " << c.accepted;
        const std::optional<std::string> written = ForgivenSpelling(c.typed, {c.accepted}, {});
        EXPECT_EQ(written.has_value(), c.forgiven) << c.typed << " / " << c.accepted;
        if (written) {
            EXPECT_EQ(*written, WithoutOuterBlanks(c.accepted));
        }
    }
}

// Of several accepted answers the nearest is named, of equally near ones the first.
TEST(Spelling, NearestAcceptedAnswerIsNamed) {
    const std::vector<std::string> kamille = {"Kamille", "Echte Kamille"};
    EXPECT_EQ(ForgivenSpelling("kamille", kamille, {}), "Kamille");
    EXPECT_EQ(ForgivenSpelling("echte kamille", kamille, {}), "Echte Kamille");
    EXPECT_EQ(ForgivenSpelling("Echte Kamile", kamille, {}), "Echte Kamille");
    EXPECT_EQ(ForgivenSpelling("Kamile", kamille, {}), "Kamille");
    // One slip from the first, the same key as the second.
    EXPECT_EQ(ForgivenSpelling("Akeleiblume", {"Akeleiblumen", "Akelei-Blume"}, {}),
              "Akelei-Blume");
    EXPECT_EQ(ForgivenSpelling("Akeleiblume", {"Akeleiblumen", "Akeleiblumme"}, {}),
              "Akeleiblumen");
    EXPECT_EQ(ForgivenSpelling("x", kamille, {}), std::nullopt);
}

// A spelling that reads as another flower's answer is not forgiven, however near it is.
TEST(Spelling, AnotherFlowersAnswerIsNeverForgiven) {
    const std::vector<std::string> accepted = {"Kamille"};
    EXPECT_EQ(ForgivenSpelling("Kamile", accepted, {"Kamile"}), std::nullopt);
    EXPECT_EQ(ForgivenSpelling("kamile", accepted, {"Rot-Klee", " Kamile"}), std::nullopt);
    EXPECT_EQ(ForgivenSpelling("Kamilee", accepted, {"Kamile"}), "Kamille");
    EXPECT_EQ(ForgivenSpelling("rotklee", {"Rot-Klee"}, {"Rotklee"}), std::nullopt);
    EXPECT_EQ(ForgivenSpelling("Rot Klee", {"Rot-Klee"}, {"Rotklee"}), std::nullopt);
    EXPECT_EQ(ForgivenSpelling("Rot Klee", {"Rot-Klee"}, {"Weiß-Klee"}), "Rot-Klee");
}

TEST(Spelling, NoteSaysHowTheNameIsWritten) {
    EXPECT_EQ(SpellingNote("Rot-Klee"), "Richtig – geschrieben: Rot-Klee");
}

namespace {

// Flowers whose names are near each other. "Echte Kamile" is one slip from "Kamille" (its short
// name in every field, its long name only as a whole); "Rotklee" is spelt as "Rot-Klee" is, in the
// list of all flowers alone, and has no alternative name (kind 8 cannot ask about it).
enum Fixture {
    Kamille,
    Kamile,
    RotKlee,
    Rotklee,
    Schafgarbe,
    Loewenzahn,
    Malve,
    Akelei,
    Moehre,
    FixtureSize
};

TFlowers NearNames() {
    TFlowers flowers(FixtureSize);
    const auto make = [&](Fixture at, std::string name, std::string sci,
                          std::vector<std::string> alt, std::string lists = "123") {
        TFlower f = MakeFlower(std::move(name), std::move(lists));
        f.SciName = std::move(sci);
        f.AltNames = std::move(alt);
        flowers[at] = f;
    };
    make(Kamille, "Kamille", "Matricaria chamomilla", {"Feldkamille"});
    make(Kamile, "Echte Kamile", "Matricaria chamomila", {"Hundskamille"});
    make(RotKlee, "Rot-Klee", "Trifolium pratense", {"Wiesenklee"});
    make(Rotklee, "Rotklee", "Trifolium rubens", {}, "  3");
    make(Schafgarbe, "Gemeine Schafgarbe", "Achillea millefolium", {"Garbe"});
    make(Loewenzahn, "Gewöhnlicher Löwenzahn", "Taraxacum officinale", {"Pusteblume"});
    make(Malve, "Malve", "Malva sylvestris", {"Käsepappel"});
    make(Akelei, "Akelei", "Aquilegia vulgaris", {"Elfenschuh"});
    make(Moehre, "Möhre", "Daucus carota", {"Karotte"});
    return flowers;
}

struct Typed {
    int kind;
    FlowerList list;
    bool shortNames;
    Fixture flower;
    std::string typed;
    bool right;            // with forgiving spelling
    std::string writtenAs; // empty: right as typed, or wrong
};

// One question about `flower`, answered by typing, judged with forgiving spelling as given.
Verdict JudgeTyped(const Typed& c, bool forgiving, QuizRun* keep = nullptr) {
    TwisterRandom random(5);
    QuizRun local(random);
    QuizRun& run = keep ? *keep : local;
    run.SetCatalogue(NearNames(), "Blumen.txt");
    run.SelectKind(KindFromNumber(c.kind));
    run.SetSimpleNames(false);
    run.SetNameList(false);
    run.SetShortNames(c.shortNames);
    run.SetFlowerList(c.list);
    run.SetForgivingSpelling(forgiving);
    EXPECT_EQ(run.StartWith({c.flower}), std::nullopt);
    const Question q = run.NextQuestion();
    EXPECT_EQ(q.answerWay, AnswerWay::TypeName);
    EXPECT_EQ(run.State().iFlower, c.flower);
    return run.Judge(Answer{c.typed, {}});
}

} // namespace

// The rule in the run, kind by kind: kind 1 accepts the run's form or the long one, kind 7 the
// scientific name, kind 8 only the run's form; the other flowers are those of the run's list that
// the kind can ask about, with the answers the kind accepts in the run's form.
TEST(Spelling, TypedAnswersInTheRun) {
    constexpr FlowerList k20 = FlowerList::Twenty;
    constexpr FlowerList kAll = FlowerList::All;
    const Typed cases[] = {
        // Kind 1, short names: the short or the long name.
        {1, k20, true, RotKlee, "Rot-Klee", true, ""},
        {1, k20, true, RotKlee, " Rot-Klee  ", true, ""},
        {1, k20, true, RotKlee, "Rotklee", true, "Rot-Klee"},
        {1, k20, true, RotKlee, "rot klee", true, "Rot-Klee"},
        {1, k20, true, Schafgarbe, "schafgarbe", true, "Schafgarbe"},
        {1, k20, true, Schafgarbe, "gemeine schafgarbe", true, "Gemeine Schafgarbe"},
        {1, k20, true, Schafgarbe, "Gemeine Schafgrabe", true, "Gemeine Schafgarbe"},
        {1, k20, true, Loewenzahn, "loewenzahn", true, "Löwenzahn"},
        {1, k20, true, Loewenzahn, "Lowenzahn", true, "Löwenzahn"},
        {1, k20, true, Loewenzahn, "Gewoehnlicher Loewenzahn", true, "Gewöhnlicher Löwenzahn"},
        {1, k20, true, Akelei, "Akelai", true, "Akelei"},
        {1, k20, true, Malve, "MALVE", true, "Malve"},
        {1, k20, true, Malve, "Malwe", false, ""},
        {1, k20, true, Moehre, "Moehre", true, "Möhre"},
        {1, k20, true, Moehre, "Mohre", false, ""},
        {1, k20, true, Moehre, "Karotte", false, ""},
        // Kind 1: "Kamile" is the other flower's short name, "Echte Kamile" its long one.
        {1, k20, true, Kamille, "Kamile", false, ""},
        {1, k20, true, Kamille, "kamile", false, ""},
        {1, k20, true, Kamille, "Kamilel", true, "Kamille"},
        // With long names the other flower's answer is "Echte Kamile" alone.
        {1, k20, false, Kamille, "Kamile", true, "Kamille"},
        {1, k20, false, Kamille, "Echte Kamile", false, ""},
        // "Rotklee" is spelt as "Rot-Klee" and stands in the list of all flowers only.
        {1, kAll, true, RotKlee, "Rotklee", false, ""},
        {1, kAll, true, RotKlee, "rot klee", false, ""},
        {1, kAll, true, RotKlee, "Rot-Klee", true, ""},
        {1, kAll, true, Rotklee, "Rot-Klee", false, ""},
        {1, kAll, true, Rotklee, "ROTKLEE", false, ""},
        // Kind 7: the scientific name only.
        {7, k20, true, Schafgarbe, "Achillea millefolium", true, ""},
        {7, k20, true, Schafgarbe, "achillea millefolium", true, "Achillea millefolium"},
        {7, k20, true, Schafgarbe, "Achillea milefolium", true, "Achillea millefolium"},
        {7, k20, true, Schafgarbe, "Achilleamillefolium", true, "Achillea millefolium"},
        {7, k20, true, Schafgarbe, "Schafgarbe", false, ""},
        {7, k20, true, Schafgarbe, "Gemeine Schafgarbe", false, ""},
        {7, k20, true, Kamille, "Matricaria chamomila", false, ""}, // the other one's
        {7, k20, true, Kamille, "Matricaria chamomiila", true, "Matricaria chamomilla"},
        // Kind 8: the run's form only, short here.
        {8, k20, true, Schafgarbe, "Schafgarbe", true, ""},
        {8, k20, true, Schafgarbe, "schaf-garbe", true, "Schafgarbe"},
        {8, k20, true, Schafgarbe, "Schafgabre", true, "Schafgarbe"},
        {8, k20, true, Schafgarbe, "Gemeine Schafgarbe", false, ""},
        {8, k20, true, Schafgarbe, "gemeine schafgarbe", false, ""},
        {8, k20, true, Loewenzahn, "Loewenzahn", true, "Löwenzahn"},
        {8, k20, true, Kamille, "Kamile", false, ""},
        // ... long names: the long form only, and the other flower's answer is its long name.
        {8, k20, false, Schafgarbe, "gemeine schafgarbe", true, "Gemeine Schafgarbe"},
        {8, k20, false, Schafgarbe, "Schafgarbe", false, ""},
        {8, k20, false, Kamille, "Kamile", true, "Kamille"},
        // Kind 8 cannot ask about "Rotklee" (no alternative name): it is no other answer there.
        {8, kAll, true, RotKlee, "rotklee", true, "Rot-Klee"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", list " +
                     std::to_string(ListIndex(c.list)) + (c.shortNames ? ", short" : ", long") +
                     ": " + c.typed);
        const Verdict on = JudgeTyped(c, true);
        EXPECT_EQ(on.right, c.right);
        EXPECT_EQ(on.score.correct, c.right ? 1 : 0);
        EXPECT_EQ(on.spellingForgiven, !c.writtenAs.empty());
        EXPECT_EQ(on.writtenAs, c.writtenAs);
        EXPECT_EQ(on.spellingNote,
                  c.writtenAs.empty() ? "" : "Richtig – geschrieben: " + c.writtenAs);
        // Without the setting only the exact answers are right.
        const Verdict off = JudgeTyped(c, false);
        EXPECT_EQ(off.right, c.right && c.writtenAs.empty());
        EXPECT_FALSE(off.spellingForgiven);
        EXPECT_EQ(off.writtenAs, "");
        EXPECT_EQ(off.spellingNote, "");
        EXPECT_EQ(off.rightAnswer, on.rightAnswer);
    }
}

// The record keeps what was typed, counts it right and names the spelling; the right answer reads
// as it always does.
TEST(Spelling, RecordKeepsTheTypedAnswer) {
    TwisterRandom random(5);
    QuizRun run(random);
    const Verdict verdict =
        JudgeTyped({1, FlowerList::Twenty, true, RotKlee, "  rot klee ", true, ""}, true, &run);
    ASSERT_TRUE(verdict.spellingForgiven);
    ASSERT_EQ(run.Record().Entries().size(), 1u);
    const RecordEntry& entry = run.Record().Entries()[0];
    EXPECT_EQ(entry.answer, "rot klee");
    EXPECT_TRUE(entry.right);
    EXPECT_EQ(entry.writtenAs, "Rot-Klee");
    EXPECT_EQ(entry.rightAnswer, "Rot-Klee");
    EXPECT_EQ(verdict.rightAnswer, "Rot-Klee");
    EXPECT_EQ(run.Record().Correct(), 1);
    ASSERT_TRUE(run.LastFinished().has_value());
    EXPECT_TRUE(run.LastFinished()->settings.forgivingSpelling);
    // Nothing was wrong: nothing to repeat.
    run.SelectLastRun();
    EXPECT_TRUE(run.Settings().forgivingSpelling);
    EXPECT_TRUE(run.StartRepeat().has_value());
}

// A name chosen from the list is compared exactly, and the tick kinds know nothing of spelling.
TEST(Spelling, OnlyTypedAnswersAreForgiven) {
    for (int kind : {1, 7}) {
        TwisterRandom random(7);
        QuizRun run(random);
        TFlowers flowers = SampleFlowers(20);
        flowers[3].Name = "Rot-Klee";
        flowers[3].SciName = "Trifolium pratense";
        run.SetCatalogue(flowers, "Blumen.txt");
        run.SelectKind(KindFromNumber(kind));
        run.SetNameList(true);
        run.SetForgivingSpelling(true);
        ASSERT_EQ(run.StartWith({3}), std::nullopt);
        const Question q = run.NextQuestion();
        ASSERT_EQ(q.answerWay, AnswerWay::ChooseName);
        const Verdict verdict = run.Judge(Answer{kind == 1 ? "rotklee" : "trifolium pratense", {}});
        EXPECT_FALSE(verdict.right) << kind;
        EXPECT_FALSE(verdict.spellingForgiven) << kind;
    }
}

// The setting is off at start, changes only before a run, and a run keeps the one it started with.
TEST(Spelling, SettingIsTakenAtTheStart) {
    TwisterRandom random(3);
    QuizRun run(random);
    run.SetCatalogue(NearNames(), "Blumen.txt");
    EXPECT_FALSE(run.Settings().forgivingSpelling);
    run.SelectKind(KindFromNumber(8));
    run.SetForgivingSpelling(true);
    run.SelectKind(KindFromNumber(7));
    EXPECT_TRUE(run.Settings().forgivingSpelling) << "choosing a kind keeps the mark";
    run.SetNameList(false);
    ASSERT_EQ(run.StartWith({Schafgarbe, Akelei}), std::nullopt);
    EXPECT_TRUE(run.State().forgivingSpelling);
    EXPECT_PROGRAMMING_FAULT(run.SetForgivingSpelling(false));
    run.NextQuestion();
    EXPECT_PROGRAMMING_FAULT(run.SetForgivingSpelling(false));
    const std::string sci = run.State().Flower().SciName;
    EXPECT_TRUE(run.Judge(Answer{sci.substr(1), {}}).spellingForgiven);
    EXPECT_PROGRAMMING_FAULT(run.SetForgivingSpelling(false));
    EXPECT_TRUE(run.Settings().forgivingSpelling);
}

// The other flowers' answers: of the run's list, fit for the kind, in its name form, the asked
// flower's own names left out.
TEST(Spelling, OtherFlowersAnswersFollowTheKindListAndForm) {
    QuizState s;
    s.aFlowers = NearNames();
    s.iFlower = Kamille;
    s.sNameForm = NameForm::Short;
    s.iFlowerList = FlowerList::Twenty;
    s.iQuiz = KindFromNumber(1);
    std::vector<std::string> others = OtherFlowersAnswers(s);
    EXPECT_EQ(std::count(others.begin(), others.end(), " Kamile"), 1);
    EXPECT_EQ(std::count(others.begin(), others.end(), "Echte Kamile"), 1);
    EXPECT_EQ(std::count(others.begin(), others.end(), "Kamille"), 0);
    EXPECT_EQ(std::count(others.begin(), others.end(), "Rotklee"), 0) << "not in the 20 list";
    EXPECT_EQ(others.size(), 2u * (FixtureSize - 2));

    s.iFlowerList = FlowerList::All;
    others = OtherFlowersAnswers(s);
    EXPECT_EQ(std::count(others.begin(), others.end(), "Rotklee"), 2);

    s.iQuiz = KindFromNumber(8);
    others = OtherFlowersAnswers(s);
    EXPECT_EQ(std::count(others.begin(), others.end(), "Rotklee"), 0) << "no alternative name";
    EXPECT_EQ(std::count(others.begin(), others.end(), "Echte Kamile"), 0) << "not its form";
    EXPECT_EQ(others.size(), size_t{FixtureSize - 2});

    s.iQuiz = KindFromNumber(7);
    others = OtherFlowersAnswers(s);
    EXPECT_EQ(std::count(others.begin(), others.end(), "Matricaria chamomila"), 1);
    EXPECT_EQ(std::count(others.begin(), others.end(), "Trifolium rubens"), 1);

    // A name the asked flower shares is none of another flower's.
    s.aFlowers[Kamile].SciName = "Matricaria chamomilla";
    others = OtherFlowersAnswers(s);
    EXPECT_EQ(std::count(others.begin(), others.end(), "Matricaria chamomilla"), 0);

    for (int kind : {2, 3, 4, 5, 6}) {
        s.iQuiz = KindFromNumber(kind);
        EXPECT_TRUE(OtherFlowersAnswers(s).empty()) << kind;
    }
}

namespace {

// A name as a hasty player types it: in lower case, umlauts and ß written out, without blanks and
// hyphens ("Gewöhnlicher Löwenzahn" gives "gewoehnlicherloewenzahn").
std::string Hasty(std::string_view name) {
    std::string typed;
    for (size_t i = 0; i < name.size(); ++i) {
        const std::string_view rest = name.substr(i);
        const struct {
            std::string_view letter, written;
        } umlauts[] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"},
                       {"Ä", "ae"}, {"Ö", "oe"}, {"Ü", "ue"}};
        bool done = false;
        for (const auto& u : umlauts)
            if (rest.substr(0, u.letter.size()) == u.letter) {
                typed += u.written;
                i += u.letter.size() - 1;
                done = true;
                break;
            }
        if (done || name[i] == ' ' || name[i] == '-')
            continue;
        typed +=
            static_cast<char>(name[i] >= 'A' && name[i] <= 'Z' ? name[i] - 'A' + 'a' : name[i]);
    }
    return typed;
}

} // namespace

// Over the shipped catalogue, every name kind, list and name form: a hasty spelling of the asked
// flower's name is forgiven, so is its last letter left out where it has six or more, and another
// flower's answer typed exactly is never counted right.
TEST(Spelling, ShippedCatalogue) {
    QuizState s;
    ReadFlowersFrom(std::string(PETALIX_DATA_DIR) + "/Blumen.txt", s.aFlowers);
    ASSERT_GE(s.aFlowers.size(), 90u);
    EXPECT_EQ(Hasty("Gewöhnlicher Löwenzahn"), "gewoehnlicherloewenzahn");
    int forgiven = 0;
    for (int kind : {1, 7, 8}) {
        s.iQuiz = KindFromNumber(kind);
        const KindRules& rules = s.Rules();
        for (FlowerList list : {FlowerList::Twenty, FlowerList::Fifty, FlowerList::All}) {
            s.iFlowerList = list;
            for (NameForm form : {NameForm::Long, NameForm::Short, NameForm::Simple}) {
                if (form == NameForm::Simple && !rules.simpleNamesApply)
                    continue;
                s.sNameForm = form;
                for (size_t a = 0; a < s.aFlowers.size(); ++a) {
                    if (!Qualifies(s.aFlowers[a], s.iQuiz, list))
                        continue;
                    s.iFlower = static_cast<int>(a);
                    const std::vector<std::string> own = rules.acceptedNames(s.aFlowers[a], form);
                    const std::string name = WithoutOuterBlanks(own.front());
                    SCOPED_TRACE("kind " + std::to_string(kind) + ": " + name);
                    const std::string hasty = Hasty(name);
                    if (hasty != name) {
                        EXPECT_EQ(ForgivenAnswer(s, hasty), name);
                        ++forgiven;
                    }
                    if (NameLetters(name) >= kSlipMinLetters) {
                        // Its last plain letter left out ("Edelwei" is two letters off "Edelweiß",
                        // whose key ends in "ss").
                        std::string slip = name;
                        slip.erase(slip.find_last_of("abcdefghijklmnopqrstuvwxyz"), 1);
                        EXPECT_EQ(ForgivenAnswer(s, slip), name) << slip;
                        ++forgiven;
                    }
                    for (const std::string& other : OtherFlowersAnswers(s))
                        EXPECT_EQ(ForgivenAnswer(s, other), std::nullopt) << other;
                }
            }
        }
    }
    EXPECT_GT(forgiven, 1000);
}
