#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window whose frame is `frameSize` goes when it should stand at `wanted`: there, where it
// fits into the screen's `available` area, otherwise moved just enough to lie inside it (a window
// larger than the area keeps to its top-left corner).
QPoint PlaceInside(QPoint wanted, QSize frameSize, const QRect& available);

// Moves the top-level `window` to `wanted`, or just inside the available area of the screen that
// shows it. Call it once the window is shown, when its frame is known.
void PlaceOnScreen(QWidget* window, QPoint wanted);
