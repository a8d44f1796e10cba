#pragma once

#include "catalogue/flower.h"

#include <string>
#include <string_view>
#include <vector>

// Finding flowers by name the way people type them: without regard to case or accents, and with
// "ae", "oe", "ue" and "ss" standing for "ä", "ö", "ü" and "ß", so that "maigloeckchen" and
// "maiglockchen" both find "Maiglöckchen".

// A text folded for search: its characters after Unicode case folding, canonical decomposition
// and the removal of every combining mark, "ß" written "ss", runs of blanks made one blank and
// blanks at both ends dropped. The dots of "ä", "ö" and "ü" (also typed as a combining U+0308
// after a, o or u) become an "e" after the letter that a match may leave out, so the text stands
// for both spellings, "loewenzahn" and "lowenzahn".
struct FoldedText {
    std::u32string chars;
    std::vector<bool> optional; // one per character: the "e" of dots, which a match may leave out

    bool operator==(const FoldedText&) const = default;
};
FoldedText FoldText(std::string_view utf8);

// The folded text in the German spelling, every "e" of dots written: "Löwenzahn" gives
// "loewenzahn", "ÉCLAIR" "eclair". Malformed bytes become U+FFFD.
std::string FoldForSearch(std::string_view utf8);

// True when `query` stands somewhere in `text`, character for character, where either side may
// leave out the "e" of dots: "lowen", "loewen" and "löwen" all stand in "Löwenzahn", and "löwen"
// in "Lowenzahn" too.
bool FoldedContains(const FoldedText& text, const FoldedText& query);

// Every name the quiz knows a flower by: the full, short and simplified forms, the scientific name
// where the quiz can ask it, the scientific name as the catalogue writes it (also a hybrid or a
// section) and the alternative names; without outer blanks, in that order, each once.
std::vector<std::string> SearchNames(const TFlower& flower);

// The folded search names of a flower, for a list that folds each flower once and then matches
// every query against them.
std::vector<FoldedText> FoldedSearchNames(const TFlower& flower);
// True when the query (folded) stands in one of the folded names; a query that folds to nothing
// finds every flower.
bool NamesMatch(const std::vector<FoldedText>& names, const FoldedText& query);

// True when the folded `query` stands somewhere in the folded form of one of the flower's names.
// A query that folds to nothing finds every flower.
bool FlowerMatches(const TFlower& flower, std::string_view query);
