#pragma once

#include <array>
#include <string>

class QCheckBox;

// Sets the main window (fPetalix) up for quiz kind `kind` (1 to 8): heading, description, the
// kind's answer controls, the title picture in `picType` ("gray" for kinds 3 and 4 whatever is
// passed), an empty evaluation column, no mark, options menu enabled, "Start" enabled.
// The picture type is taken by value: the caller's setting is never changed.
// Throws std::runtime_error when the title picture cannot be loaded; the steps before the loading
// have then taken effect and the later ones (grid, mark, menu, button) have not.
void NewQuiz(int kind, std::string picType, const std::array<QCheckBox*, 4>& seasonBoxes,
             const std::array<QCheckBox*, 6>& colorBoxes,
             const std::array<QCheckBox*, 6>& flowerBoxes);
