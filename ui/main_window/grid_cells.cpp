#include "ui/main_window/grid_cells.h"

std::string FormatCount(int value, std::string_view suffix) {
    std::string text = " " + std::to_string(value);
    if (value < 10)
        text = "  " + text;
    else if (value < 100)
        text = " " + text;
    if (suffix.empty())
        text = " " + text;
    else
        text += suffix;
    return text;
}

std::array<std::string, 4> GridCells(const Score& score) {
    return {FormatCount(score.asked, ""), FormatCount(score.correct, ""),
            FormatCount(score.wrong, ""), FormatCount(score.rate, "%")};
}
