#pragma once

#include "quiz/random.h"

#include <string>
#include <unordered_map>
#include <vector>

// Flash cards ("Karteikarten"): the sequence in which the cards of some flowers come up, and which
// of them the player has learnt. Each card is a flower (its catalogue index); the window shows its
// picture, turns it over to its facts (ProfileOf, quiz/profile.h) and hands in whether the player knew
// it. Nothing is kept beyond the deck: a new deck starts afresh.
//
// The rules:
//   - The cards come first in a random order.
//   - A card known ("Gewusst") for the second time in a row is learnt and leaves the deck.
//   - A card known for the first time in a row goes to the end of the deck.
//   - A card not known ("Nicht gewusst") comes back after kReturnGap other cards, or at the end
//     when fewer are left; its count of times known in a row starts again at nought, and it is a
//     hard card from then on.
//   - The deck is over when every card is learnt.
class CardDeck {
public:
    // Cards that come between a card not known and its return.
    static constexpr int kReturnGap = 3;
    // Times in a row a card must be known to be learnt.
    static constexpr int kKnownToLearn = 2;

    // A deck of the flowers `cards` (catalogue indexes, each once however often given), in an
    // order drawn from `random` (every order equally likely). A negative index is a programming
    // fault (quiz/contract.h).
    CardDeck(const std::vector<int>& cards, RandomSource& random);

    // Every card is learnt (at once for a deck without cards).
    bool Over() const { return queue_.empty(); }
    // The card on show; -1 when the deck is over.
    int Current() const { return queue_.empty() ? -1 : queue_.front(); }
    // The player knew the card on show, or did not; the next card comes up. A programming fault
    // when the deck is over.
    void Know();
    void DontKnow();

    int Learnt() const { return total_ - static_cast<int>(queue_.size()); }
    int Total() const { return total_; }
    // "3 von 12 Karten gelernt", "0 von 1 Karte gelernt".
    std::string ProgressText() const;
    // How often in a row the card was known so far: 0 or 1 while it is to learn, kKnownToLearn once
    // it is learnt, 0 for a card not in the deck.
    int KnownInARow(int card) const;

    // The cards still to learn in the order they come up, the card on show first.
    const std::vector<int>& Coming() const { return queue_; }
    // The cards that were not known at least once ("Schwierige abfragen": a run over them with
    // QuizRun::StartWith), in the order they were first not known.
    const std::vector<int>& HardCards() const { return hard_; }

private:
    std::vector<int> queue_;
    std::vector<int> hard_;
    struct CardState {
        int knownInARow = 0;
        bool missed = false; // not known at least once
    };
    std::unordered_map<int, CardState> cards_;
    int total_ = 0;
};
