#pragma once

#include "quiz/random.h"
#include "quiz/state.h"

#include <optional>
#include <string>
#include <vector>

// The question cycle, as decisions over the quiz state: each reads the state and returns what it
// decided or drew; only the run (QuizRun) changes the state with it.

// Name form of a run from the two name options: simple before short before long.
NameForm NameFormFor(bool simpleNames, bool shortNames);

// Number of questions of a run: the list's greatest total, lowered by the list's flowers that
// lack what the kind asks about, capped by the wanted number and by the flowers that really
// qualify, so that every draw of the run finds a flower.
int RunTotal(const TFlowers& flowers, QuizKind kind, FlowerList list, int questionsWanted);

// Why a run of this kind cannot start in this list (German, for a message box), or nothing when
// it can: the catalogue (named by `catalogueFile`) holds no flower or none in any list, no flower
// of the list qualifies, or fewer than six for the kinds that offer six choices.
std::optional<std::string> RunRefusal(const TFlowers& flowers, QuizKind kind, FlowerList list,
                                      const std::string& catalogueFile = "Blumen.txt");

// Draws the flower of a new question among those not asked yet (`aAsked`) that qualify for the
// kind in the run's list, and only among the flowers marked in `pool` when one is given (one entry
// per flower); returns its index. The caller marks it asked and counts the question. Throws
// std::runtime_error when no flower is left to draw. `aAsked` (and `pool`) must have one entry per
// flower: anything else is a programming fault (quiz/contract.h).
int DrawQuestion(const QuizState& state, RandomSource& random,
                 const std::vector<bool>* pool = nullptr);

// The kind-specific draws made while a question is presented.
int DrawColor(RandomSource& random);  // kind 4: colour index 0 to 5
int DrawSeason(RandomSource& random); // kind 6: winter weighs 1/10, the others 3/10
int DrawAltName(const TFlower& flower, RandomSource& random); // kind 8

// "Frage 3/20."
std::string CounterText(int question, int total);
