#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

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
class ScreenPlacer : public QObject {
public:
    ScreenPlacer(QWidget* window, QPoint wanted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    // Whether the window system now reports a frame other than the one of the last placement.
    bool IsNewFrame() const;

    QWidget* window_;
    QPoint wanted_;
    // From the window's showing until the window manager is done with it.
    bool awaitingFrame_ = false;
    bool activated_ = false;
    bool checkPending_ = false;
    QMargins placedWith_;
};
