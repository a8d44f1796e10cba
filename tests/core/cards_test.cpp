// Flash cards: the first order, the order in which cards come back, when a card is learnt, the end,
// the hard cards; and the facts on a card's back.
#include "catalogue/reader.h"
#include "quiz/cards.h"
#include "quiz/profile.h"
#include "quiz/run.h"
#include "support/programming_fault.h"
#include "support/record_line.h"
#include "support/sample_catalogue.h"
#include "support/scripted_random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

// A deck of cards 0 to n - 1 in that order: each draw of the shuffle takes the last place left.
CardDeck DeckInOrder(int n) {
    ScriptedRandom random;
    for (int place = n; place > 1; --place)
        random.Add(place - 1);
    std::vector<int> cards(static_cast<size_t>(n));
    std::iota(cards.begin(), cards.end(), 0);
    CardDeck deck(cards, random);
    EXPECT_EQ(random.Remaining(), 0u);
    return deck;
}

} // namespace

TEST(Cards, FirstOrderComesFromTheRandomSource) {
    {
        ScriptedRandom random{0, 0, 0};
        const CardDeck deck({10, 20, 30, 40}, random);
        EXPECT_EQ(random.Ranges(), (std::vector<int>{4, 3, 2}));
        EXPECT_EQ(deck.Coming(), (std::vector<int>{20, 30, 40, 10}));
        EXPECT_EQ(deck.Current(), 20);
    }
    {
        ScriptedRandom random{3, 2, 1};
        EXPECT_EQ(CardDeck({10, 20, 30, 40}, random).Coming(), (std::vector<int>{10, 20, 30, 40}));
    }
    // Every draw gives another order: all 24 orders of four cards come from the 24 scripts.
    std::set<std::vector<int>> orders;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 2; ++c) {
                ScriptedRandom random{a, b, c};
                orders.insert(CardDeck({10, 20, 30, 40}, random).Coming());
            }
    EXPECT_EQ(orders.size(), 24u);
    // The same seed, the same order.
    TwisterRandom one(9), two(9);
    std::vector<int> cards(30);
    std::iota(cards.begin(), cards.end(), 0);
    EXPECT_EQ(CardDeck(cards, one).Coming(), CardDeck(cards, two).Coming());
}

TEST(Cards, EachFlowerIsOneCard) {
    ScriptedRandom random{1};
    const CardDeck deck({5, 7, 5, 5, 7}, random);
    EXPECT_EQ(deck.Total(), 2);
    EXPECT_EQ(deck.Coming(), (std::vector<int>{5, 7}));
    EXPECT_EQ(deck.ProgressText(), "0 von 2 Karten gelernt");
    EXPECT_PROGRAMMING_FAULT(CardDeck({3, -1}, random));
}

TEST(Cards, EmptyDeckIsOverAtOnce) {
    ScriptedRandom random;
    CardDeck deck({}, random);
    EXPECT_TRUE(deck.Over());
    EXPECT_EQ(deck.Current(), -1);
    EXPECT_EQ(deck.Total(), 0);
    EXPECT_EQ(deck.Learnt(), 0);
    EXPECT_EQ(deck.ProgressText(), "0 von 0 Karten gelernt");
    EXPECT_PROGRAMMING_FAULT(deck.Know());
    EXPECT_PROGRAMMING_FAULT(deck.DontKnow());
}

// The cards still to come after each answer ('K' known, 'D' not known), from decks in the order
// 0, 1, 2, …
TEST(Cards, OrderOfReturn) {
    struct Step {
        char answer;
        std::vector<int> coming;
        int learnt;
    };
    const struct {
        const char* what;
        int cards;
        std::vector<Step> steps;
        std::vector<int> hard;
    } cases[] = {
        {"not known: back after three other cards",
         6,
         {{'D', {1, 2, 3, 0, 4, 5}, 0}, {'D', {2, 3, 0, 1, 4, 5}, 0}, {'K', {3, 0, 1, 4, 5, 2}, 0}},
         {0, 1}},
        {"known once: to the end",
         4,
         {{'K', {1, 2, 3, 0}, 0}, {'K', {2, 3, 0, 1}, 0}, {'K', {3, 0, 1, 2}, 0}},
         {}},
        {"known twice in a row: learnt",
         4,
         {{'K', {1, 2, 3, 0}, 0},
          {'D', {2, 3, 0, 1}, 0},
          {'K', {3, 0, 1, 2}, 0},
          {'K', {0, 1, 2, 3}, 0},
          {'K', {1, 2, 3}, 1},
          {'K', {2, 3, 1}, 1},
          {'K', {3, 1}, 2},
          {'K', {1}, 3},
          {'K', {}, 4}},
         {1}},
        {"not known breaks the run of known",
         5,
         {{'K', {1, 2, 3, 4, 0}, 0},
          {'K', {2, 3, 4, 0, 1}, 0},
          {'K', {3, 4, 0, 1, 2}, 0},
          {'K', {4, 0, 1, 2, 3}, 0},
          {'K', {0, 1, 2, 3, 4}, 0},
          {'D', {1, 2, 3, 0, 4}, 0},
          {'K', {2, 3, 0, 4}, 1},
          {'K', {3, 0, 4}, 2},
          {'K', {0, 4}, 3},
          {'K', {4, 0}, 3},
          {'K', {0}, 4},
          {'K', {}, 5}},
         {0}},
        {"fewer than three others left: to the end",
         3,
         {{'D', {1, 2, 0}, 0}, {'K', {2, 0, 1}, 0}, {'D', {0, 1, 2}, 0}, {'D', {1, 2, 0}, 0}},
         {0, 2}},
        {"the last card comes back at once",
         1,
         {{'D', {0}, 0}, {'K', {0}, 0}, {'D', {0}, 0}, {'K', {0}, 0}, {'K', {}, 1}},
         {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardDeck deck = DeckInOrder(c.cards);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE("answer " + std::to_string(i + 1));
            if (step.answer == 'K')
                deck.Know();
            else
                deck.DontKnow();
            EXPECT_EQ(deck.Coming(), step.coming);
            EXPECT_EQ(deck.Current(), step.coming.empty() ? -1 : step.coming.front());
            EXPECT_EQ(deck.Learnt(), step.learnt);
            EXPECT_EQ(deck.Over(), step.coming.empty());
        }
        EXPECT_EQ(deck.HardCards(), c.hard);
    }
}

TEST(Cards, KnownInARowCountsToLearnt) {
    CardDeck deck = DeckInOrder(2);
    EXPECT_EQ(deck.KnownInARow(0), 0);
    deck.Know(); // 0
    EXPECT_EQ(deck.KnownInARow(0), 1);
    deck.DontKnow(); // 1
    EXPECT_EQ(deck.KnownInARow(1), 0);
    deck.DontKnow(); // 0
    EXPECT_EQ(deck.KnownInARow(0), 0) << "a card not known starts again";
    deck.Know(); // 1
    deck.Know(); // 0
    deck.Know(); // 1, learnt
    EXPECT_EQ(deck.KnownInARow(1), CardDeck::kKnownToLearn);
    EXPECT_EQ(deck.KnownInARow(7), 0) << "no such card";
    EXPECT_EQ(deck.Coming(), (std::vector<int>{0}));
    EXPECT_EQ(deck.ProgressText(), "1 von 2 Karten gelernt");
}

// Whole sessions: a player who knows every card sees each twice; one who misses every card the
// first time it shows ends with every card hard, in the order first shown; the deck ends when all
// are learnt and refuses answers after.
TEST(Cards, SessionsEndWhenAllAreLearnt) {
    std::vector<int> cards(12);
    std::iota(cards.begin(), cards.end(), 40);
    {
        TwisterRandom random(3);
        CardDeck deck(cards, random);
        std::map<int, int> shown;
        int answers = 0;
        while (!deck.Over()) {
            ++shown[deck.Current()];
            deck.Know();
            ++answers;
            EXPECT_LE(answers, 24);
        }
        EXPECT_EQ(answers, 24);
        for (int card : cards)
            EXPECT_EQ(shown[card], 2) << card;
        EXPECT_TRUE(deck.HardCards().empty());
        EXPECT_EQ(deck.ProgressText(), "12 von 12 Karten gelernt");
        EXPECT_PROGRAMMING_FAULT(deck.Know());
    }
    {
        TwisterRandom random(4);
        CardDeck deck(cards, random);
        std::set<int> seen;
        std::vector<int> firstShown;
        int learnt = 0;
        while (!deck.Over()) {
            const int card = deck.Current();
            if (seen.insert(card).second) {
                firstShown.push_back(card);
                deck.DontKnow();
            } else {
                deck.Know();
            }
            EXPECT_GE(deck.Learnt(), learnt) << "nothing learnt is lost";
            learnt = deck.Learnt();
        }
        EXPECT_EQ(deck.Learnt(), 12);
        EXPECT_EQ(deck.HardCards(), firstShown);
        std::vector<int> hard = deck.HardCards();
        std::sort(hard.begin(), hard.end());
        EXPECT_EQ(hard, cards);
        EXPECT_PROGRAMMING_FAULT(deck.DontKnow());
    }
}

// "Schwierige abfragen": a run of the chosen kind over the hard cards asks each of them once.
TEST(Cards, HardCardsMakeARun) {
    TwisterRandom random(6);
    CardDeck deck({4, 8, 15, 16, 23, 42}, random);
    std::set<int> missed;
    while (!deck.Over()) {
        const int card = deck.Current();
        if (card % 2 == 0 && deck.KnownInARow(card) == 0 && !missed.count(card)) {
            missed.insert(card);
            deck.DontKnow();
        } else {
            deck.Know();
        }
    }
    ASSERT_EQ(std::set<int>(deck.HardCards().begin(), deck.HardCards().end()), missed);

    QuizRun run(random);
    run.SetCatalogue(SampleFlowers(90), "Blumen.txt");
    run.SelectKind(KindFromNumber(5));
    run.SetFlowerList(FlowerList::All);
    ASSERT_EQ(run.StartWith(deck.HardCards()), std::nullopt);
    std::multiset<int> asked;
    while (run.Phase() != RunPhase::Over) {
        run.NextQuestion();
        asked.insert(run.State().iFlower);
        run.Judge(Answer{});
    }
    EXPECT_EQ(asked, std::multiset<int>(missed.begin(), missed.end()));
}

namespace {

TFlowers Read(std::initializer_list<Record> records) {
    std::string text;
    for (const Record& record : records)
        text += MakeLine(record) + "\n";
    TFlowers flowers;
    ReadFlowersFromBytes(text, "Blumen.txt", flowers);
    return flowers;
}

} // namespace

// The back of a card, as the catalogue gives it: every name form, colours, months and seasons.
TEST(Cards, FactsOfAFlower) {
    const TFlowers flowers = Read({
        {.name = "Echtes Maiglöckchen",
         .simple = "Maiglöckchen",
         .colors = "W",
         .period1 = "0506",
         .sci = "Convallaria majalis",
         .alt = "Maiblume, Maiglocke"},
        {.name = "Gewöhnlicher Löwenzahn",
         .colors = "G",
         .period1 = "0405",
         .period2 = "0910",
         .sci = "Taraxacum sect. Ruderalia",
         .alt = "Pusteblume, Kuhblume"},
        {.name = "Ährige Teufelskralle",
         .simple = "Teufelskralle",
         .colors = "B",
         .period1 = "0607",
         .sci = "Phyteuma spicatum"},
        {.name = "Christrose",
         .colors = "W",
         .period1 = "1212",
         .period2 = "0103",
         .sci = "Helleborus niger",
         .alt = "Schneerose"},
        {.name = "Akelei", .colors = "BV", .period1 = "0606", .sci = "Aquilegia vulgaris"},
        {.name = "Zaunwinde", .colors = "-", .sci = "Calystegia × lucana"},
    });
    ASSERT_EQ(flowers.size(), 6u);
    const std::vector<std::vector<std::string>> expected = {
        // name, short, simplified, scientific, alternative, colours, months, seasons
        {"Echtes Maiglöckchen", "Maiglöckchen", "Maiglöckchen", "Convallaria majalis",
         "Maiblume, Maiglocke", "Weiß", "Mai bis Juni", "Frühling, Sommer"},
        {"Gewöhnlicher Löwenzahn", "Löwenzahn", "Löwenzahn", "Taraxacum sect. Ruderalia",
         "Pusteblume, Kuhblume", "Gelb",
         "April bis Mai und September bis Oktober", "Frühling, Herbst"},
        {"Ährige Teufelskralle", "Ährige Teufelskralle", "Teufelskralle", "Phyteuma spicatum", "–",
         "Blau", "Juni bis Juli", "Sommer"},
        {"Christrose", "Christrose", "Christrose", "Helleborus niger", "Schneerose", "Weiß",
         "Dezember und Januar bis März", "Frühling, Winter"},
        {"Akelei", "Akelei", "Akelei", "Aquilegia vulgaris", "–", "Blau, Violett", "Juni",
         "Sommer"},
        {"Zaunwinde", "Zaunwinde", "Zaunwinde", "Calystegia × lucana", "–", "keine Angabe",
         "keine Angabe", "keine Angabe"},
    };
    const std::vector<std::string> captions = {
        "Kurzer Name", "Vereinfachter Name", "Wissenschaftlich", "Andere Namen",
        "Farben",      "Blütezeit",          "Jahreszeiten"};
    for (size_t f = 0; f < flowers.size(); ++f) {
        const FlowerProfile facts = ProfileOf(flowers[f]);
        SCOPED_TRACE(facts.name);
        const std::vector<std::string>& want = expected[f];
        EXPECT_EQ(facts.name, want[0]);
        const std::vector<ProfileLine> lines = facts.Lines();
        ASSERT_EQ(lines.size(), captions.size());
        std::string text = want[0];
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], (ProfileLine{captions[i], want[i + 1]}));
            text += "\n" + captions[i] + ": " + want[i + 1];
        }
        EXPECT_EQ(facts.Text(), text);
        EXPECT_EQ(facts.hasSciName, want[3] != "–");
    }
    // The profile shows the section and the hybrid as written; the quiz still asks neither.
    EXPECT_FALSE(flowers[1].HasSciName);
    EXPECT_FALSE(flowers[5].HasSciName);
    const FlowerProfile maiglocke = ProfileOf(flowers[0]);
    EXPECT_EQ(maiglocke.shortName, "Maiglöckchen");
    EXPECT_EQ(maiglocke.colors, "Weiß");
    EXPECT_EQ(maiglocke.months, "Mai bis Juni");
}

// Facts that the record leaves odd: blanks around names, empty alternative names, a name that is
// only an adjective, months beyond December, colours known but none marked.
TEST(Cards, FactsOfOddRecords) {
    TFlower flower = MakeFlower("Gemeine");
    flower.SimpleName = "Echte";
    flower.AltNames = {"  ", " Feldblume ", ""};
    flower.Periods = {{11, 13}, {0, 0}};
    flower.Colors = {};
    flower.Seasons = {};
    flower.SciName = "  ";
    const FlowerProfile facts = ProfileOf(flower);
    EXPECT_EQ(facts.shortName, "–");
    EXPECT_EQ(facts.simpleName, "–");
    EXPECT_EQ(facts.sciName, "–");
    EXPECT_FALSE(facts.hasSciName);
    EXPECT_EQ(facts.altNames, "Feldblume");
    EXPECT_EQ(facts.months, "November bis Monat 13 und Monat 0");
    EXPECT_EQ(facts.colors, "–");
    EXPECT_EQ(facts.seasons, "–");
    flower.SeasonKnown = false;
    EXPECT_EQ(ProfileOf(flower).months, "keine Angabe");
    EXPECT_EQ(ProfileOf(flower).seasons, "keine Angabe");
    EXPECT_EQ(MonthName(3), "März");
    EXPECT_EQ(MonthName(12), "Dezember");
}
