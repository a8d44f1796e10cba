#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Scaling a window laid out in fixed pixels as a whole: every position, size and font size of
// its layout multiplied by one factor, so that the window keeps its proportions. The layout's
// values stay the one source; each scaled value is derived from them afresh, never from an
// earlier scaled one, so that scaling up and down again returns exactly to the layout.

// The smallest factor a window is scaled down to: the 15-pixel captions of the flower boxes are
// then 10 pixels high, the smallest size the program sets text in. A screen too small even for
// that keeps the window at this factor (see FitFactor).
inline constexpr double kSmallestScale = 2.0 / 3.0;

// A value of the layout at `factor`, rounded to whole pixels.
int ScaledPixels(int value, double factor);
// A rectangle of the layout at `factor`: its edges are scaled, so that controls that touch in the
// layout touch when scaled.
QRect ScaledRect(const QRect& rect, double factor);

// The largest factor at which a window fits the screen's `available` area, counted with the
// window manager's `frame`: `content` is what scales (the client area of the layout), `fixed`
// what does not (a menu bar in the desktop's font, added to the height).
double FillFactor(QSize content, int fixedHeight, const QRect& available, const QMargins& frame);

// The factor a window is shown at, for its fill factor: with `large` ("Großansicht") the window
// fills the area; otherwise it keeps the layout's size (1) where it fits and is scaled down where
// it does not. Never below kSmallestScale.
double FitFactor(double fill, bool large);

// Where a window of frame size `frameSize` stands centred in `available`.
QPoint CentredIn(QSize frameSize, const QRect& available);

// The layout of the children of `root` (a window's client area): positions, sizes and font sizes
// as they are when the object is made, recorded as the layout's values. Apply sets them at a
// factor; at factor 1 every value is the recorded one. The object does not own the widgets; one
// destroyed meanwhile is passed over.
class PixelLayout {
public:
    explicit PixelLayout(QWidget* root);

    double Factor() const { return factor_; }
    // Sets the fonts of root and children and the children's geometry at `factor`.
    void Apply(double factor);

    // The recorded geometry of `child` (empty for a widget not recorded).
    QRect LayoutGeometry(const QWidget* child) const;

private:
    struct Item {
        QPointer<QWidget> widget;
        QRect geometry;
        int fontPixels; // 0: the font comes from the parent
    };
    QPointer<QWidget> root_;
    int rootFontPixels_ = 0;
    std::vector<Item> items_;
    double factor_ = 1;
};
