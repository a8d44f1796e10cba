#include "quiz/record.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The place (0 to 5) of the asked flower among the six choices; -1 when it is not among them.
int PlaceOfAsked(const QuizState& s) {
    for (size_t p = 0; p < s.aChoices.size(); ++p)
        if (s.aChoices[p] == s.iFlower)
            return static_cast<int>(p);
    return -1;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

// The name in the run's form, with the long name in brackets where it reads otherwise.
std::string NameWithLong(const TFlower& flower, NameForm form) {
    const std::string name = WithoutOuterBlanks(FlowerName(flower, form));
    const std::string longName = WithoutOuterBlanks(FlowerName(flower, NameForm::Long));
    return name == longName ? name : name + " (" + longName + ")";
}

// The places, colours or seasons that `ticks` marks, as words; `none` when it marks nothing.
std::string TickedWords(const QuizState& s, const std::array<bool, 6>& ticks,
                        const std::string& none) {
    std::vector<std::string> words;
    const KindRules& kind = s.Rules();
    for (size_t p = 0; p < ticks.size(); ++p) {
        if (!ticks[p])
            continue;
        switch (kind.answer) {
        case AnswerControl::Colors:
            words.push_back(WithoutOuterBlanks(kColorCaptions.at(p)));
            break;
        case AnswerControl::Seasons:
            if (p < kSeasonCaptions.size())
                words.push_back(WithoutOuterBlanks(kSeasonCaptions[p]));
            break;
        case AnswerControl::Flowers:
            if (kind.AnswerIsPicture()) // the pictures carry no names: the number and the flower
                words.push_back("Bild " + std::to_string(p + 1) + ": " +
                                WithoutOuterBlanks(FlowerName(s.Choice(p), s.sNameForm)));
            else
                words.push_back(WithoutOuterBlanks(FlowerName(s.Choice(p), s.sNameForm)));
            break;
        case AnswerControl::Name:
            break;
        }
    }
    return words.empty() ? none : Joined(words);
}

} // namespace

std::string RightAnswerText(const QuizState& s, const RightAnswer& right) {
    const KindRules& kind = s.Rules();
    if (kind.answer == AnswerControl::Name) {
        std::vector<std::string> names;
        for (const std::string& name : right.names) {
            std::string shown = WithoutOuterBlanks(name);
            if (std::find(names.begin(), names.end(), shown) == names.end())
                names.push_back(std::move(shown));
        }
        if (names.size() <= 1)
            return names.empty() ? std::string() : names.front();
        const std::string first = names.front();
        names.erase(names.begin());
        return first + " (" + Joined(names) + ")";
    }
    if (kind.AnswerIsPicture())
        return "Bild " + std::to_string(PlaceOfAsked(s) + 1) + ": " +
               NameWithLong(s.Flower(), s.sNameForm);
    return TickedWords(s, right.ticks,
                       kind.answer == AnswerControl::Flowers ? "keine der sechs Blumen" : "keine");
}

std::string AnswerText(const QuizState& s, const Answer& answer) {
    if (s.Rules().answer == AnswerControl::Name) {
        const std::string name = WithoutOuterBlanks(answer.text);
        return name.empty() ? "(keine Antwort)" : name;
    }
    return TickedWords(s, answer.ticks, "(nichts angekreuzt)");
}

std::vector<int> RecordEntry::MissedChoices() const {
    std::vector<int> missed;
    for (size_t place = 0; place < choices.size(); ++place)
        if (choices[place] >= 0 && ticks[place] != rightTicks[place])
            missed.push_back(choices[place]);
    return missed;
}

RecordEntry RecordQuestion(const QuizState& s, std::string question, const Answer& answer,
                           const RightAnswer& rightAnswer, bool right) {
    const KindRules& kind = s.Rules();
    RecordEntry entry;
    entry.number = s.iQuestion;
    entry.flower = kind.AboutOneFlower() ? s.iFlower : -1;
    entry.color = kind.extraDraw == ExtraDraw::Color ? s.iColor : -1;
    entry.season = kind.extraDraw == ExtraDraw::Season ? s.iSeason : -1;
    entry.question = std::move(question);
    entry.answer = AnswerText(s, answer);
    entry.rightAnswer = RightAnswerText(s, rightAnswer);
    entry.right = right;
    if (kind.HasSixChoices())
        entry.choices = s.aChoices;
    if (kind.answer != AnswerControl::Name) {
        entry.ticks = answer.ticks;
        entry.rightTicks = rightAnswer.ticks;
    }
    return entry;
}

int RunRecord::Correct() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const RecordEntry& e) { return e.right; }));
}

std::string RunRecord::ResultLine() const {
    const int asked = static_cast<int>(entries_.size());
    const int correct = Correct();
    return std::to_string(correct) + " von " + std::to_string(asked) + " richtig (" +
           std::to_string(SuccessRate(correct, asked)) + " %)";
}
