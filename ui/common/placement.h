#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Where a window whose frame is `frameSize` goes when it should stand at `wanted`: there, where it
// fits into the screen's `available` area, otherwise moved just enough to lie inside it (a window
// larger than the area keeps to its top-left corner).
QPoint PlaceInside(QPoint wanted, QSize frameSize, const QRect& available);

// The frame around the top-level `window`'s client area, as far as the window system has reported
// it (none before a window manager has framed the window).
QMargins WindowFrameMargins(const QWidget* window);

// Moves the top-level `window` to `wanted`, or just inside the available area of the screen that
// shows it, counted with the frame as far as the window system has reported it.
void PlaceOnScreen(QWidget* window, QPoint wanted);

// Keeps a top-level window at its place on the screen (see PlaceOnScreen) whenever it is shown.
// A window manager adds its frame (title bar, borders) only after the window has been mapped, so
// a placement at show() counts the client area alone. The placer places the window again whenever
// the window system reports another frame, until the window manager has activated the window, the
// player has pressed a key or a mouse button in it, or its state (maximised, minimised) has
// changed; then the window is left to the player. It belongs to the window and watches it through
// an event filter.
//
// A window that scales as a whole (scaling.h) gives the placer its `fit`: before each placement
// the placer hands it the available area of the window's screen and the frame, and `fit` sizes
// the window for them and returns where the window should stand.
class ScreenPlacer : public QObject {
public:
    using Fit = std::function<QPoint(const QRect& available, const QMargins& frame)>;

    ScreenPlacer(QWidget* window, QPoint wanted, Fit fit = {});

    // Fits and places the window now (for a change of its size while it is shown).
    void PlaceNow();

    // A placer for a window that stands where it is put (a dialog over its parent, by Qt or the
    // window manager), only kept inside the available area of its screen, frame included.
    static ScreenPlacer* KeepInside(QWidget* window);
    // Sizes `window` to `wanted`, no larger than `share` of the available area of its screen (its
    // parent's, where it has one; the rest is room for the frame), and keeps it inside that area
    // as KeepInside does.
    static ScreenPlacer* SizeAndKeepInside(QWidget* window, QSize wanted, double share = 0.95);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    // Whether the window system now reports a frame other than the one of the last placement.
    bool IsNewFrame() const;

    QWidget* window_;
    QPoint wanted_;
    Fit fit_;
    // From the window's showing until the window manager is done with it.
    bool awaitingFrame_ = false;
    bool activated_ = false;
    bool checkPending_ = false;
    QMargins placedWith_;
};
