#pragma once

// The values of a flower table's columns as people type them: list names, colour words and
// letters, blooming periods with month numbers or names. Plain functions, German faults.

#include "catalogue/flower.h"

#include <QString>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A value that cannot be read; what() is the German reason.
class ValueFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Room for colour letters in the catalogue's columns 61 to 64.
inline constexpr int kColorLetters = 4;

// Case-folded, blanks at the ends and runs of blanks inside made one, for comparing words that
// people type.
QString FoldedWord(std::string_view text);

// Splits `text` at every one of the given separator characters; the pieces trimmed as the
// catalogue reader trims, empty ones left out.
std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separators);

// The list marks of columns 31 to 33 for a value of the column "Liste": "20" gives "123" (also in
// the lists of 50 and of all flowers), "50" gives " 23", "alle" gives "  3", nothing gives "123";
// any other value gives nothing.
std::optional<std::string> ListMarks(const std::string& value);

// The colours of the column "Farben": the catalogue's letters, or the words weiß, gelb, blau,
// violett, rot, rosa and orange (and weiss, lila, pink), separated by commas, semicolons, slashes,
// blanks or "und". More than four letters are put into the fewest that say the same (blue and
// violet as "b"); where that is still more than four, or an item is unknown, ValueFault.
struct ColorField {
    std::string letters;                    // empty: the colours are not given
    std::array<bool, kColorCount> colors{}; // as the catalogue's table of letters sets them
};
ColorField ReadColorField(const std::string& value);

// The blooming periods of the column "Blütezeit" as start and end month: one or two periods,
// separated by commas, semicolons or "und", each "3-5", "März-Mai", "Juni bis August" (also with
// an en or em dash) or one month; months as 1 to 12 or as German names and their short forms.
// A period over the turn of the year (November to February) becomes two, one to December and one
// from January, because the reader's seasons take a period as running forward within one year.
// Empty or "-": no period. Throws ValueFault.
std::vector<std::array<int, 2>> BloomPeriods(const std::string& value);
