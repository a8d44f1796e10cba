#pragma once

#include "quiz/scoring.h"

class QPalette;
class QTableWidget;

// The evaluation grid sgEval: column 0 holds the fixed labels "Fragen", "Richtig", "Falsch",
// "Erfolg", drawn like a header; column 1 the counts of the run (grid_cells.h), in a fixed-pitch
// font so that the numbers stand right-aligned. It refers to the window's grid and never owns it.
class EvaluationGrid {
public:
    // Sets the grid up: its font, columns of 82 and 66 pixels, four equal rows, the labels drawn
    // in the colours of `window`'s buttons, and empty cells.
    EvaluationGrid(QTableWidget* grid, const QPalette& window);

    // Empties column 1; column 0 keeps its labels.
    void Clear() const;
    void Show(const Score& score) const;

private:
    QTableWidget* grid_;
};
