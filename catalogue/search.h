#pragma once

#include "catalogue/flower.h"

#include <string>
#include <string_view>
#include <vector>

// Finding flowers by name the way people type them: without regard to case, and with "ae", "oe",
// "ue" and "ss" standing for "ä", "ö", "ü" and "ß", so "maigloeckchen" finds "Maiglöckchen".

// The UTF-8 text folded for comparison: letters in lower case (A–Z, the capitals of Latin-1, "ẞ"),
// "ä", "ö", "ü" written "ae", "oe", "ue" (also when the dots come as a combining U+0308), "ß"
// written "ss", runs of blanks and tabs made one blank and blanks at both ends dropped. Every
// other character stays as it is; malformed bytes become U+FFFD.
std::string FoldForSearch(std::string_view utf8);

// Every name the quiz knows a flower by: the full, short and simplified forms, the scientific name
// where the quiz can ask it, the scientific name as the catalogue writes it (also a hybrid or a
// section) and the alternative names; without outer blanks, in that order, each once.
std::vector<std::string> SearchNames(const TFlower& flower);

// True when the folded `query` stands somewhere in the folded form of one of the flower's names.
// A query that folds to nothing finds every flower.
bool FlowerMatches(const TFlower& flower, std::string_view query);
