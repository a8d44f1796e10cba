#include "quiz/spelling.h"

#include "catalogue/utf8.h"
#include "quiz/scoring.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char32_t kCombiningDiaeresis = 0x0308;

bool IsSeparator(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case 0x00A0: // no-break space
    case 0x202F: // narrow no-break space
    case U'-':
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x00AD: // soft hyphen
        return true;
    default:
        return false;
    }
}

// Lower case of the Latin letters up to U+017F; every other character stays.
char32_t LowerCase(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + (U'a' - U'A');
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) // À … Þ, not ×
        return c + 0x20;
    if (c == 0x0130) // İ
        return U'i';
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) // pairs from even
        return c % 2 == 0 ? c + 1 : c;
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) // pairs from odd
        return c % 2 == 1 ? c + 1 : c;
    if (c == 0x0178) // Ÿ
        return 0x00FF;
    return c;
}

} // namespace

std::u32string SpellingKey(std::string_view utf8) {
    std::u32string key;
    key.reserve(utf8.size());
    for (const char32_t typed : DecodeUtf8(utf8)) {
        if (IsSeparator(typed))
            continue;
        const char32_t c = LowerCase(typed);
        switch (c) {
        case U'ä':
            key += U"ae";
            break;
        case U'ö':
            key += U"oe";
            break;
        case U'ü':
            key += U"ue";
            break;
        case U'ß':
        case U'ẞ':
            key += U"ss";
            break;
        case kCombiningDiaeresis:
            // The dots typed after their letter.
            if (!key.empty() && (key.back() == U'a' || key.back() == U'o' || key.back() == U'u'))
                key += U'e';
            else
                key += c;
            break;
        default:
            key += c;
        }
    }
    return key;
}

int NameLetters(std::string_view utf8) {
    const std::u32string chars = DecodeUtf8(utf8);
    return static_cast<int>(
        std::count_if(chars.begin(), chars.end(), [](char32_t c) { return !IsSeparator(c); }));
}

int SpellingDistance(std::u32string_view a, std::u32string_view b) {
    const size_t n = a.size();
    const size_t m = b.size();
    // Three rows of the table: i - 2, i - 1 and i.
    std::vector<int> before(m + 1), last(m + 1), row(m + 1);
    for (size_t j = 0; j <= m; ++j)
        last[j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= m; ++j) {
            const int replace = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            int best = std::min({last[j] + 1, row[j - 1] + 1, replace});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, before[j - 2] + 1);
            row[j] = best;
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[m];
}

namespace {

// How far the key of `typed` is from `accepted` under the forgiving rule: 0 for the same key, 1 for
// one slip where the name is long enough, and nothing when it is not the name.
std::optional<int> Slips(const std::u32string& typedKey, std::string_view accepted) {
    const std::u32string key = SpellingKey(accepted);
    if (key.empty())
        return std::nullopt;
    if (typedKey == key)
        return 0;
    if (NameLetters(accepted) < kSlipMinLetters)
        return std::nullopt;
    // Keys whose lengths differ by more than one are more than one slip apart.
    const size_t longer = std::max(typedKey.size(), key.size());
    const size_t shorter = std::min(typedKey.size(), key.size());
    if (longer - shorter > 1)
        return std::nullopt;
    if (SpellingDistance(typedKey, key) == 1)
        return 1;
    return std::nullopt;
}

} // namespace

bool SpellsName(std::string_view typed, std::string_view accepted) {
    return Slips(SpellingKey(typed), accepted).has_value();
}

std::optional<std::string> ForgivenSpelling(std::string_view typed,
                                            const std::vector<std::string>& accepted,
                                            const std::vector<std::string>& others) {
    const std::u32string typedKey = SpellingKey(typed);
    const std::string* nearest = nullptr;
    int nearestSlips = std::numeric_limits<int>::max();
    for (const std::string& name : accepted) {
        const std::optional<int> slips = Slips(typedKey, name);
        if (slips && *slips < nearestSlips) {
            nearest = &name;
            nearestSlips = *slips;
        }
    }
    if (!nearest)
        return std::nullopt;
    // The player may mean another flower.
    for (const std::string& other : others)
        if (SpellingKey(other) == typedKey)
            return std::nullopt;
    return WithoutOuterBlanks(*nearest);
}

std::vector<std::string> OtherFlowersAnswers(const QuizState& state) {
    const KindRules& rules = state.Rules();
    std::vector<std::string> others;
    if (!rules.acceptedNames)
        return others;
    std::vector<std::string> own;
    if (state.iFlower >= 0)
        for (const std::string& name : rules.acceptedNames(state.Flower(), state.sNameForm))
            own.push_back(WithoutOuterBlanks(name));
    for (size_t f = 0; f < state.aFlowers.size(); ++f) {
        const TFlower& flower = state.aFlowers[f];
        if (static_cast<int>(f) == state.iFlower ||
            !Qualifies(flower, state.iQuiz, state.iFlowerList))
            continue;
        for (const std::string& name : rules.acceptedNames(flower, state.sNameForm))
            if (std::find(own.begin(), own.end(), WithoutOuterBlanks(name)) == own.end())
                others.push_back(name);
    }
    return others;
}

std::optional<std::string> ForgivenAnswer(const QuizState& state, std::string_view typed) {
    const KindRules& rules = state.Rules();
    if (!rules.acceptedNames || state.iFlower < 0)
        return std::nullopt;
    const std::vector<std::string> accepted = rules.acceptedNames(state.Flower(), state.sNameForm);
    // The other flowers only matter for a spelling that would be forgiven.
    if (!ForgivenSpelling(typed, accepted, {}))
        return std::nullopt;
    return ForgivenSpelling(typed, accepted, OtherFlowersAnswers(state));
}

std::string SpellingNote(std::string_view writtenAs) {
    return "Richtig – geschrieben: " + std::string(writtenAs);
}
