#pragma once

#include <QFont>
#include <QRect>
#include <QString>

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

    // Registers `control` with its present geometry and font as layout width and normal font
    // (the layout's values, at factor 1).
    void Add(QWidget* control, int maxWidth, Growth growth = Growth::Right);

    // The factor the window is scaled by as a whole (scaling.h): left edge, widths and font
    // sizes are the layout's at this factor. 1 at first. A new factor fits every control anew.
    void SetScale(double factor);

    // Sizes every registered control to its present text. A control whose caption, font and
    // place are still those of its last fitting is passed over: measuring a caption lays its text
    // out anew, and Qt asks for a fitting after every change of a caption.
    void Fit();

private:
    struct Entry {
        QWidget* control;
        int left;
        int minWidth;
        int maxWidth;
        Growth growth;
        QFont font;
        // What the last fitting gave the control.
        QString fittedCaption;
        QFont fittedFont;
        QRect fittedPlace;
        bool fitted = false;
    };
    std::vector<Entry> entries_;
    double factor_ = 1;
};

// Smallest pixel size the fitter shrinks a caption to.
inline constexpr int kSmallestCaptionPixels = 10;
