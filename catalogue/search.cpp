#include "catalogue/search.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "catalogue/utf8.h"

#include <algorithm>

namespace {

constexpr char32_t kCombiningDiaeresis = 0x0308;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x00A0;
}

char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    // Latin-1 capitals À to Þ, except the multiplication sign.
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7)
        return c + 0x20;
    return c;
}

} // namespace

std::string FoldForSearch(std::string_view utf8) {
    std::u32string folded;
    folded.reserve(utf8.size() + 4);
    bool blankPending = false;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (IsSpace(c)) {
            blankPending = !folded.empty();
            continue;
        }
        if (blankPending) {
            folded += U' ';
            blankPending = false;
        }
        c = Lower(c);
        switch (c) {
        case U'ä':
            folded += U"ae";
            break;
        case U'ö':
            folded += U"oe";
            break;
        case U'ü':
            folded += U"ue";
            break;
        case U'ß':
        case U'ẞ':
            folded += U"ss";
            break;
        case kCombiningDiaeresis:
            // "a" followed by combining dots is "ä"; on any other letter the dots are dropped.
            if (!folded.empty() &&
                (folded.back() == U'a' || folded.back() == U'o' || folded.back() == U'u'))
                folded += U'e';
            break;
        default:
            folded += c;
            break;
        }
    }
    return EncodeUtf8(folded);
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

bool FlowerMatches(const TFlower& flower, std::string_view query) {
    const std::string folded = FoldForSearch(query);
    if (folded.empty())
        return true;
    for (const std::string& name : SearchNames(flower))
        if (FoldForSearch(name).find(folded) != std::string::npos)
            return true;
    return false;
}
