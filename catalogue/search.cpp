#include "catalogue/search.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <bitset>

namespace {

constexpr char32_t kCombiningDiaeresis = 0x0308;

bool IsMark(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

FoldedText FoldText(std::string_view utf8) {
    // Decomposed before folding, so that a capital with a mark ("İ") folds as its letter does.
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                             .normalized(QString::NormalizationForm_D)
                             .toCaseFolded();
    FoldedText folded;
    const auto add = [&folded](char32_t c, bool optional = false) {
        folded.chars += c;
        folded.optional.push_back(optional);
    };
    bool blankPending = false;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c)) {
            blankPending = !folded.chars.empty();
            continue;
        }
        if (IsMark(c)) {
            // The dots on a, o and u are the German "e"; every other mark goes.
            const char32_t base = folded.chars.empty() ? 0 : folded.chars.back();
            if (c == kCombiningDiaeresis && (base == U'a' || base == U'o' || base == U'u'))
                add(U'e', true);
            continue;
        }
        if (blankPending) {
            add(U' ');
            blankPending = false;
        }
        if (c == U'ß') {
            add(U's');
            add(U's');
        } else {
            add(c);
        }
    }
    return folded;
}

std::string FoldForSearch(std::string_view utf8) {
    const std::u32string chars = FoldText(utf8).chars;
    return QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size())).toStdString();
}

namespace {

// The positions in the query that a match reaching this far in the text can stand at, moved
// along the text one character at a time; a match may begin anywhere. `States` is a bit set of
// positions 0 to m.
template <typename States>
bool Contains(const FoldedText& text, const FoldedText& query, States at, States next) {
    const size_t m = query.chars.size();
    // Leaving out an optional query character moves on at no cost, also over several in a row.
    const auto close = [&](States& states) {
        for (size_t j = 0; j < m; ++j)
            if (states[j] && query.optional[j])
                states[j + 1] = true;
    };
    at[0] = true;
    close(at);
    if (at[m])
        return true;
    for (size_t i = 0; i < text.chars.size(); ++i) {
        next.reset();
        next[0] = true;
        for (size_t j = 0; j < m; ++j) {
            if (!at[j])
                continue;
            if (query.chars[j] == text.chars[i])
                next[j + 1] = true;
            if (text.optional[i]) // the text's optional "e" left out
                next[j] = true;
        }
        close(next);
        if (next[m])
            return true;
        std::swap(at, next);
    }
    return false;
}

// A bit set that grows, for queries longer than a name can be.
struct Bits {
    explicit Bits(size_t size) : bits(size, 0) {}
    std::vector<char>::reference operator[](size_t i) { return bits[i]; }
    void reset() { std::fill(bits.begin(), bits.end(), 0); }
    std::vector<char> bits;
};

} // namespace

bool FoldedContains(const FoldedText& text, const FoldedText& query) {
    constexpr size_t kSmall = 64;
    if (query.chars.size() < kSmall)
        return Contains(text, query, std::bitset<kSmall>(), std::bitset<kSmall>());
    return Contains(text, query, Bits(query.chars.size() + 1), Bits(query.chars.size() + 1));
}

std::vector<std::string> SearchNames(const TFlower& flower) {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        std::string trimmed = TrimUtf8(name);
        if (!trimmed.empty() && std::find(names.begin(), names.end(), trimmed) == names.end())
            names.push_back(std::move(trimmed));
    };
    add(FlowerName(flower, NameForm::Long));
    add(FlowerName(flower, NameForm::Short));
    add(FlowerName(flower, NameForm::Simple));
    if (flower.HasSciName)
        add(FlowerName(flower, NameForm::Sci));
    add(flower.WrittenSciName);
    for (const std::string& name : flower.AltNames)
        add(name);
    return names;
}

std::vector<FoldedText> FoldedSearchNames(const TFlower& flower) {
    std::vector<FoldedText> folded;
    for (const std::string& name : SearchNames(flower))
        folded.push_back(FoldText(name));
    return folded;
}

bool NamesMatch(const std::vector<FoldedText>& names, const FoldedText& query) {
    if (query.chars.empty())
        return true;
    return std::any_of(names.begin(), names.end(),
                       [&](const FoldedText& name) { return FoldedContains(name, query); });
}

bool FlowerMatches(const TFlower& flower, std::string_view query) {
    return NamesMatch(FoldedSearchNames(flower), FoldText(query));
}
