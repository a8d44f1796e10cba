#pragma once

#include <QFont>

#include <vector>

class QWidget;

// Keeps the captions of labels and check boxes whole in a layout of fixed positions, as controls
// that size themselves to their text: each registered control is as wide as its text needs, never
// narrower than its layout width and never wider than its limit. It grows to the right, or to both
// sides when it is centred. A text that does not fit within the limit is set in a smaller font,
// step by step, so that it still shows whole.
class CaptionFitter {
public:
    enum class Growth { Right, Centred };

    // Registers `control` with its present geometry and font as layout width and normal font.
    void Add(QWidget* control, int maxWidth, Growth growth = Growth::Right);

    // Sizes every registered control to its present text.
    void Fit() const;

private:
    struct Entry {
        QWidget* control;
        int left;
        int minWidth;
        int maxWidth;
        Growth growth;
        QFont font;
    };
    std::vector<Entry> entries_;
};

// Smallest pixel size the fitter shrinks a caption to.
inline constexpr int kSmallestCaptionPixels = 10;
