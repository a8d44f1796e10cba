#pragma once

#include "quiz/scoring.h"

#include <array>
#include <string>
#include <string_view>

// The cells of the evaluation grid's second column. The grid is set in a fixed-pitch font, so the
// numbers are padded with blanks to stand right-aligned.

// A cell: the number right-aligned in five characters (wider numbers are never cut), with the
// suffix ("%") in the last place or one more blank without one.
std::string FormatCount(int value, std::string_view suffix);

// Column 1 of the grid: questions, right, wrong, success rate.
std::array<std::string, 4> GridCells(const Score& score);
