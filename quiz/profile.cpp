#include "quiz/profile.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "quiz/kinds.h"

#include <array>

namespace {

// A caption of the quiz's check boxes without its leading blank: "Weiß", "Frühling".
std::string Word(std::string_view caption) {
    return TrimUtf8(caption);
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : std::string(between)) + word;
    return text;
}

std::string NameOrNone(std::string_view name) {
    std::string text = TrimUtf8(name);
    return text.empty() ? std::string(kNoFact) : text;
}

// The words of the boxes that `marks` ticks, "–" for none.
template <size_t N>
std::string Ticked(const std::array<bool, N>& marks,
                   const std::array<std::string_view, N>& captions) {
    std::vector<std::string> words;
    for (size_t i = 0; i < N; ++i)
        if (marks[i])
            words.push_back(Word(captions[i]));
    return words.empty() ? std::string(kNoFact) : Joined(words, ", ");
}

} // namespace

std::string MonthName(int month) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    if (month >= 1 && month <= 12)
        return std::string(kMonths[static_cast<size_t>(month - 1)]);
    return "Monat " + std::to_string(month); // the file may hold any number
}

FlowerProfile ProfileOf(const TFlower& flower) {
    FlowerProfile facts;
    facts.name = TrimUtf8(flower.Name);
    facts.shortName = NameOrNone(FlowerName(flower, NameForm::Short));
    facts.simpleName = NameOrNone(FlowerName(flower, NameForm::Simple));
    // The name as written; a record made without the reader may carry only the quiz's name.
    std::string sci = TrimUtf8(flower.WrittenSciName);
    if (sci.empty() && flower.HasSciName)
        sci = TrimUtf8(flower.SciName);
    facts.hasSciName = !sci.empty();
    facts.sciName = facts.hasSciName ? sci : std::string(kNoFact);

    std::vector<std::string> alt;
    for (const std::string& name : flower.AltNames)
        if (std::string text = TrimUtf8(name); !text.empty())
            alt.push_back(std::move(text));
    facts.altNames = alt.empty() ? std::string(kNoFact) : Joined(alt, ", ");

    facts.colors =
        flower.ColorsKnown ? Ticked(flower.Colors, kColorCaptions) : std::string(kFactNotGiven);
    facts.seasons =
        flower.SeasonKnown ? Ticked(flower.Seasons, kSeasonCaptions) : std::string(kFactNotGiven);

    // "März bis Mai", "Juni", "Dezember und Januar bis März".
    std::vector<std::string> periods;
    if (flower.SeasonKnown)
        for (const auto& [start, end] : flower.Periods)
            periods.push_back(start == end ? MonthName(start)
                                           : MonthName(start) + " bis " + MonthName(end));
    facts.months = periods.empty() ? std::string(kFactNotGiven) : Joined(periods, " und ");
    return facts;
}

std::vector<ProfileLine> FlowerProfile::Lines() const {
    return {{"Kurzer Name", shortName},
            {"Vereinfachter Name", simpleName},
            {"Wissenschaftlich", sciName},
            {"Andere Namen", altNames},
            {"Farben", colors},
            {"Blütezeit", months},
            {"Jahreszeiten", seasons}};
}

std::string FlowerProfile::Text() const {
    std::string text = name;
    for (const ProfileLine& line : Lines())
        text += "\n" + line.caption + ": " + line.text;
    return text;
}
