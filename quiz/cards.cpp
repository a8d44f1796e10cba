#include "quiz/cards.h"

#include "quiz/contract.h"

#include <algorithm>

CardDeck::CardDeck(const std::vector<int>& cards, RandomSource& random) {
    for (int card : cards) {
        Expects(card >= 0, "eine Karteikarte ohne Blume");
        if (cards_.emplace(card, CardState{}).second)
            queue_.push_back(card);
    }
    total_ = static_cast<int>(queue_.size());
    // Fisher–Yates from the last place down.
    for (size_t place = queue_.size(); place > 1; --place)
        std::swap(queue_[place - 1],
                  queue_[static_cast<size_t>(random.Random(static_cast<int>(place)))]);
}

int CardDeck::KnownInARow(int card) const {
    const auto it = cards_.find(card);
    return it == cards_.end() ? 0 : it->second.knownInARow;
}

void CardDeck::Know() {
    Expects(!Over(), "Karteikarte gewusst, obwohl alle gelernt sind");
    const int card = queue_.front();
    queue_.erase(queue_.begin());
    if (++cards_.at(card).knownInARow < kKnownToLearn)
        queue_.push_back(card);
}

void CardDeck::DontKnow() {
    Expects(!Over(), "Karteikarte nicht gewusst, obwohl alle gelernt sind");
    const int card = queue_.front();
    queue_.erase(queue_.begin());
    CardState& state = cards_.at(card);
    state.knownInARow = 0;
    if (!state.missed)
        hard_.push_back(card);
    state.missed = true;
    const size_t back = std::min(queue_.size(), static_cast<size_t>(kReturnGap));
    queue_.insert(queue_.begin() + static_cast<long>(back), card);
}

std::string CardDeck::ProgressText() const {
    return std::to_string(Learnt()) + " von " + std::to_string(Total()) +
           (Total() == 1 ? " Karte gelernt" : " Karten gelernt");
}
