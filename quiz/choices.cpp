#include "quiz/choices.h"

#include "quiz/contract.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Draws over the whole catalogue until a flower passes `accept`; flowers that fail are rejected,
// not skipped over.
template <typename Accept>
int DrawUntil(const TFlowers& flowers, RandomSource& random, Accept accept) {
    int flower;
    do {
        flower = random.Random(static_cast<int>(flowers.size()));
    } while (!accept(flower));
    return flower;
}

template <typename Container> bool Holds(const Container& placed, size_t count, int flower) {
    return std::find(placed.begin(), placed.begin() + static_cast<long>(count), flower) !=
           placed.begin() + static_cast<long>(count);
}

} // namespace

std::vector<std::string> NameListEntries(const TFlowers& flowers, NameForm nameForm, QuizKind kind,
                                         FlowerList list, int askedFlower, RandomSource& random) {
    int others = 0;
    for (size_t i = 0; i < flowers.size(); ++i)
        if (static_cast<int>(i) != askedFlower && Qualifies(flowers[i], kind, list))
            ++others;
    const size_t count = static_cast<size_t>(std::min(kNameListSize - 1, others)) + 1;

    std::vector<int> placed{askedFlower};
    std::vector<std::string> names{
        FlowerName(flowers.at(static_cast<size_t>(askedFlower)), nameForm)};
    while (placed.size() < count) {
        const int flower = DrawUntil(flowers, random, [&](int f) {
            return Qualifies(flowers[static_cast<size_t>(f)], kind, list) &&
                   !Holds(placed, placed.size(), f);
        });
        placed.push_back(flower);
        names.push_back(FlowerName(flowers[static_cast<size_t>(flower)], nameForm));
    }

    // Exchange sort in plain byte order (std::string compares its bytes as unsigned values).
    for (size_t i = 0; i + 1 < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (names[j] < names[i])
                std::swap(names[i], names[j]);

    std::vector<std::string> entries;
    for (std::string& name : names)
        if (entries.empty() || name != entries.back())
            entries.push_back(std::move(name));
    return entries;
}

std::array<int, 6> PickSixChoices(const TFlowers& flowers, QuizKind kind, FlowerList list,
                                  int fixedFlower, RandomSource& random,
                                  const std::vector<bool>* unusable) {
    Expects(!unusable || unusable->size() == flowers.size(),
            "die unbrauchbaren Blumen haben nicht eine Angabe je Blume");
    const bool fixed = fixedFlower != -1;
    auto usable = [&](int f) { return !unusable || !(*unusable)[static_cast<size_t>(f)]; };
    int available = 0;
    for (size_t i = 0; i < flowers.size(); ++i)
        if (static_cast<int>(i) != fixedFlower && Qualifies(flowers[i], kind, list) &&
            usable(static_cast<int>(i)))
            ++available;
    if (available < kChoiceCount - (fixed ? 1 : 0))
        throw std::runtime_error("Die Blumenliste enthält zu wenige passende Blumen für sechs "
                                 "Antworten.");

    std::array<int, 6> choices;
    choices.fill(-1);
    for (size_t place = 0; place < choices.size(); ++place) {
        if (place == 0 && fixed) {
            choices[0] = fixedFlower;
            continue;
        }
        choices[place] = DrawUntil(flowers, random, [&](int f) {
            return Qualifies(flowers[static_cast<size_t>(f)], kind, list) && usable(f) &&
                   !Holds(choices, place, f);
        });
    }

    if (fixed) {
        // Mix the first five places only: place 5 keeps the flower drawn for it.
        for (int exchange = 0; exchange < 50; ++exchange) {
            int a, b;
            do {
                a = random.Random(5);
                b = random.Random(5);
            } while (a == b);
            std::swap(choices[static_cast<size_t>(a)], choices[static_cast<size_t>(b)]);
        }
    }
    return choices;
}

std::array<int, 6> PickSixChoicesOffering(const TFlowers& flowers, QuizKind kind, FlowerList list,
                                          const std::vector<int>& offered, RandomSource& random,
                                          const std::vector<bool>& unusable) {
    Expects(unusable.size() == flowers.size(),
            "die unbrauchbaren Blumen haben nicht eine Angabe je Blume");
    for (int flower : offered)
        Expects(flower >= 0 && static_cast<size_t>(flower) < flowers.size(),
                "eine angebotene Blume, die der Katalog nicht hat");
    auto usable = [&](int f) {
        return Qualifies(flowers[static_cast<size_t>(f)], kind, list) &&
               !unusable[static_cast<size_t>(f)];
    };
    int available = 0;
    for (size_t i = 0; i < flowers.size(); ++i)
        if (usable(static_cast<int>(i)))
            ++available;
    if (available < kChoiceCount)
        throw std::runtime_error("Die Blumenliste enthält zu wenige passende Blumen für sechs "
                                 "Antworten.");

    std::array<int, 6> choices;
    choices.fill(-1);
    size_t placed = 0;
    for (int flower : offered)
        if (placed < choices.size() && usable(flower) && !Holds(choices, placed, flower))
            choices[placed++] = flower;
    for (; placed < choices.size(); ++placed)
        choices[placed] = DrawUntil(flowers, random,
                                    [&](int f) { return usable(f) && !Holds(choices, placed, f); });

    // Every order of the six equally likely (Fisher–Yates): a place tells nothing of why its
    // flower is there.
    for (size_t place = choices.size() - 1; place > 0; --place)
        std::swap(choices[place],
                  choices[static_cast<size_t>(random.Random(static_cast<int>(place) + 1))]);
    return choices;
}

int DrawReplacementChoice(const TFlowers& flowers, QuizKind kind, FlowerList list,
                          const std::array<int, 6>& choices, const std::vector<bool>& unusable,
                          RandomSource& random) {
    Expects(unusable.size() == flowers.size(),
            "die unbrauchbaren Blumen haben nicht eine Angabe je Blume");
    auto fits = [&](int f) {
        const auto i = static_cast<size_t>(f);
        return Qualifies(flowers[i], kind, list) && !unusable[i] &&
               std::find(choices.begin(), choices.end(), f) == choices.end();
    };
    bool any = false;
    for (size_t i = 0; i < flowers.size() && !any; ++i)
        any = fits(static_cast<int>(i));
    if (!any)
        return -1;
    return DrawUntil(flowers, random, fits);
}

std::string ChoiceCaption(const TFlower& flower, NameForm nameForm, bool namesWanted, int place) {
    if (namesWanted)
        return " " + FlowerName(flower, nameForm);
    return " Blume " + std::to_string(place + 1);
}
