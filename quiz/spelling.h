#pragma once

#include "quiz/kinds.h"
#include "quiz/state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Forgiving spelling ("Schreibweise nachsichtig prüfen"): a typed name counts as right when it
// differs from an accepted answer only in how it is written, not in which flower it names.
//
// Two spellings are the same name when they differ only
//   - by letter case ("tulpe" for "Tulpe"),
//   - by a blank, a hyphen or nothing between the parts ("Rotklee", "rot klee" for "Rot-Klee"),
//   - by "ae", "oe", "ue", "ss" for "ä", "ö", "ü", "ß" ("Loewenzahn" for "Löwenzahn"),
// and, for an accepted name of six letters or more, also by one slip: one letter wrong, missing or
// added, or two neighbouring letters swapped ("Klatschmhon" for "Klatschmohn"), counted on the text
// as the first three rules leave it (so "Lowenzahn", without the "e" of the dots, is one slip from
// "Löwenzahn").
//
// A typed spelling that reads as (has the key of) another flower's accepted answer is never
// forgiven: the player may mean that flower. The other flowers are those the run can ask about –
// of the run's list and fit for the kind, also in a run over chosen flowers, whose names come from
// the whole list – with the answers the kind accepts for them in the run's name form (kind 1 that
// form and the long name, kind 7 the scientific name, kind 8 only the run's form). Another
// flower's name that is byte for byte one of the asked flower's accepted answers is not another
// answer.

// The text as the comparison sees it, its key: letters in lower case (the Latin letters of
// Unicode's first 384 code points, and "ẞ"), "ä", "ö", "ü" written "ae", "oe", "ue" (also when
// typed as a, o or u followed by a combining diaeresis U+0308), "ß" and "ẞ" written "ss", and the
// parts' separators left out wherever they stand: blanks (U+0020, tab, no-break blanks U+00A0 and
// U+202F), hyphens (U+002D, U+2010, U+2011) and the soft hyphen U+00AD. Every other character
// stays as it is. Malformed bytes become U+FFFD.
std::u32string SpellingKey(std::string_view utf8);

// The letters of a name, as the six-letter rule counts them: its code points without the
// separators above; "ä" and "ß" count one each ("Möhre" has five).
int NameLetters(std::string_view utf8);

// The optimal string alignment distance of two keys: the fewest letters replaced, left out, added
// or swapped with their neighbour that turn `a` into `b`, no letter edited twice.
int SpellingDistance(std::u32string_view a, std::u32string_view b);

// Names of this many letters or more forgive one slip.
inline constexpr int kSlipMinLetters = 6;

// True when `typed` is the name `accepted` spelt forgivingly: the same key, or for an accepted
// name of at least kSlipMinLetters letters keys one slip apart. An accepted name whose key is empty
// is never matched this way.
bool SpellsName(std::string_view typed, std::string_view accepted);

// The accepted answer (one of `accepted`, the one asked for first) that `typed` spells forgivingly,
// without its outer blanks; nothing when it spells none, or when its key is that of one of
// `others`, the other flowers' accepted answers. Where it spells several, the nearest one, of equal
// ones the first.
std::optional<std::string> ForgivenSpelling(std::string_view typed,
                                            const std::vector<std::string>& accepted,
                                            const std::vector<std::string>& others);

// The accepted answers of the flowers other than the open question's that the run can ask about
// (see above), in catalogue order; empty for the kinds not answered by a name. A name shared with
// the open question's accepted answers (byte for byte) is left out.
std::vector<std::string> OtherFlowersAnswers(const QuizState& state);

// The open question's typed answer judged forgivingly: the accepted answer it counts for, or
// nothing. For the run to call after the exact comparison found the answer wrong.
std::optional<std::string> ForgivenAnswer(const QuizState& state, std::string_view typed);

// The line shown with an answer counted right only by forgiving spelling:
// "Richtig – geschrieben: Rot-Klee".
std::string SpellingNote(std::string_view writtenAs);
