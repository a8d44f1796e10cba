#pragma once

#include "catalogue/flower.h"
#include "catalogue/names.h"
#include "quiz/kinds.h"
#include "quiz/random.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The names offered in the drop-down list of kinds 1 and 7: the asked flower's name and up to nine
// names of other flowers of the list (kind 7: with a scientific name), in the given name form,
// sorted by plain byte order, names that two flowers share listed once. When the list holds fewer
// than ten such flowers, the names of those that exist are offered.
std::vector<std::string> NameListEntries(const TFlowers& flowers, NameForm nameForm, QuizKind kind,
                                         FlowerList list, int askedFlower, RandomSource& random);

// The six flowers of a question answered among six (kinds 2, 4 and 6). A fixed flower (not -1)
// ends in one of places 0 to 4, never in place 5; without one the places keep the order of the
// draws. Throws std::runtime_error when the list holds too few flowers to draw from.
// Flowers marked in `unusable` (when given; one entry per flower) are never drawn.
std::array<int, 6> PickSixChoices(const TFlowers& flowers, QuizKind kind, FlowerList list,
                                  int fixedFlower, RandomSource& random,
                                  const std::vector<bool>* unusable = nullptr);

// The six flowers of a question asked again by kind 4 or 6: the flowers of `offered` that the kind
// can use in the list and that are not unusable (the first six such, each once), the other places
// drawn as PickSixChoices draws them, then the six places shuffled, every order equally likely.
// Throws std::runtime_error when the list holds too few flowers to draw from.
std::array<int, 6> PickSixChoicesOffering(const TFlowers& flowers, QuizKind kind, FlowerList list,
                                          const std::vector<int>& offered, RandomSource& random,
                                          const std::vector<bool>& unusable);

// A flower to replace one of `choices`, drawn by the same rules: of the list, fit for the kind,
// not among the six and not unusable. Returns -1 when there is none.
int DrawReplacementChoice(const TFlowers& flowers, QuizKind kind, FlowerList list,
                          const std::array<int, 6>& choices, const std::vector<bool>& unusable,
                          RandomSource& random);

// Caption of the check box at `place` (0 to 5): " " + the flower's name in the name form, or
// " Blume 1" … " Blume 6" when no names are wanted.
std::string ChoiceCaption(const TFlower& flower, NameForm nameForm, bool namesWanted, int place);
