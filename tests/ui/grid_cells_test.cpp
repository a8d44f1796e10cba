// The cells of the evaluation grid: numbers right-aligned for the grid's fixed-pitch font.
#include "ui/main_window/grid_cells.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

TEST(GridCells, FormatCount) {
    const std::vector<std::tuple<int, const char*, std::string>> cases = {
        {7, "", "    7"},     {42, "", "   42"},   {100, "", "  100"},      {5, "%", "   5%"},
        {50, "%", "  50%"},   {100, "%", " 100%"}, {0, "", "    0"},        {0, "%", "   0%"},
        {1000, "", "  1000"}, {999, "", "  999"},  {12345, "%", " 12345%"},
    };
    for (const auto& [value, suffix, text] : cases)
        EXPECT_EQ(FormatCount(value, suffix), text) << value << suffix;
}

TEST(GridCells, ColumnAfterAnswers) {
    EXPECT_EQ(GridCells(ScoreOf(1, 1)),
              (std::array<std::string, 4>{"    1", "    1", "    0", " 100%"}));
    EXPECT_EQ(GridCells(ScoreOf(8, 1)),
              (std::array<std::string, 4>{"    8", "    1", "    7", "  12%"}));
}
