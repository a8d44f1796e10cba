#include "quiz/cycle.h"

#include "quiz/contract.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string ListCaption(FlowerList list) {
    return "„" + std::string(ListInfo(list).menuCaption) + "“";
}

std::string KindTitle(QuizKind kind) {
    return "„" + std::string(RulesOf(kind).title) + "“";
}

} // namespace

NameForm NameFormFor(bool simpleNames, bool shortNames) {
    if (simpleNames)
        return NameForm::Simple;
    if (shortNames)
        return NameForm::Short;
    return NameForm::Long;
}

int RunTotal(const TFlowers& flowers, QuizKind kind, FlowerList list, int questionsWanted) {
    const auto column = static_cast<size_t>(ListIndex(list));
    // The list's greatest total, lowered by each flower of the list that lacks what the kind asks.
    int total = ListInfo(list).greatestTotal;
    int qualifying = 0;
    for (const TFlower& flower : flowers) {
        if (!flower.InList[column])
            continue;
        if (Qualifies(flower, kind, list))
            ++qualifying;
        else
            --total;
    }
    total = std::min(total, questionsWanted);
    // The greatest totals assume lists of 20, 50 and 90 flowers; a smaller list must not leave the
    // draw without a flower.
    total = std::min(total, qualifying);
    // A list with more members than its greatest total can lower the total below one although
    // flowers qualify: then the run asks what was wanted, as far as the flowers reach.
    if (total < 1)
        total = std::min(questionsWanted, qualifying);
    return total;
}

std::optional<std::string> RunRefusal(const TFlowers& flowers, QuizKind kind, FlowerList list,
                                      const std::string& catalogueFile) {
    const bool anyListed = std::any_of(flowers.begin(), flowers.end(), [](const TFlower& f) {
        return std::find(f.InList.begin(), f.InList.end(), true) != f.InList.end();
    });
    if (flowers.empty())
        return "Der Blumenkatalog „" + catalogueFile +
               "“ enthält keine Blume.\nOhne Blumen kann kein Quiz gestartet werden; bitte den "
               "Katalog prüfen.";
    if (!anyListed)
        return "Der Blumenkatalog „" + catalogueFile +
               "“ enthält keine Blume, die in einer der drei Blumenlisten steht (Spalten 31 bis "
               "33).\nOhne solche Blumen kann kein Quiz gestartet werden; bitte den Katalog "
               "prüfen.";
    const int count = CountQualifying(flowers, kind, list);
    if (count == 0)
        return "In der Blumenliste " + ListCaption(list) +
               " gibt es keine Blume, die sich für das Quiz " + KindTitle(kind) +
               " eignet.\nBitte eine andere Blumenliste oder Quizart wählen.";
    if (RulesOf(kind).HasSixChoices() && count < kChoiceCount)
        return "Für das Quiz " + KindTitle(kind) + " braucht es " + std::to_string(kChoiceCount) +
               " Blumen zur Auswahl, die Blumenliste " + ListCaption(list) + " bietet nur " +
               std::to_string(count) + ".\nBitte eine andere Blumenliste oder Quizart wählen.";
    return std::nullopt;
}

int DrawQuestion(const QuizState& state, RandomSource& random, const std::vector<bool>* pool) {
    const TFlowers& flowers = state.aFlowers;
    Expects(state.aAsked.size() == flowers.size(), "aAsked hat nicht eine Angabe je Blume");
    Expects(!pool || pool->size() == flowers.size(),
            "die Blumen eines Durchgangs haben nicht eine Angabe je Blume");
    auto available = [&](size_t i) {
        return !state.aAsked[i] && (!pool || (*pool)[i]) &&
               Qualifies(flowers[i], state.iQuiz, state.iFlowerList);
    };
    bool any = false;
    for (size_t i = 0; i < flowers.size() && !any; ++i)
        any = available(i);
    if (!any)
        throw std::runtime_error("Es ist keine passende Blume mehr übrig, die noch nicht gefragt "
                                 "wurde.");

    // Drawn over the whole catalogue; flowers that do not qualify are rejected, not skipped.
    int flower;
    do {
        flower = random.Random(static_cast<int>(flowers.size()));
    } while (!available(static_cast<size_t>(flower)));
    return flower;
}

int DrawColor(RandomSource& random) {
    return random.Random(kColorCount);
}

int DrawSeason(RandomSource& random) {
    return random.Random(10) / 3;
}

int DrawAltName(const TFlower& flower, RandomSource& random) {
    return random.Random(static_cast<int>(flower.AltNames.size()));
}

std::string CounterText(int question, int total) {
    return "Frage " + std::to_string(question) + "/" + std::to_string(total) + ".";
}
