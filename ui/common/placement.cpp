#include "ui/common/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

QPoint PlaceInside(QPoint wanted, QSize frameSize, const QRect& available) {
    if (available.isEmpty())
        return wanted;
    const int x =
        std::max(available.left(), std::min(wanted.x(), available.right() + 1 - frameSize.width()));
    const int y = std::max(available.top(),
                           std::min(wanted.y(), available.bottom() + 1 - frameSize.height()));
    return {x, y};
}

QMargins WindowFrameMargins(const QWidget* window) {
    // The window's handle asks the window system afresh once the frame has changed; the widget
    // keeps what it was told at the last move.
    if (const QWindow* handle = window->windowHandle())
        return handle->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void PlaceOnScreen(QWidget* window, QPoint wanted) {
    QScreen* screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    // The frame around the client area, as far as the window system has told it.
    const QMargins margins = WindowFrameMargins(window);
    const QSize frame = window->size().grownBy(margins);
    const QPoint place = PlaceInside(wanted, frame, screen->availableGeometry());
    // The client area is placed, not the frame: how a window manager treats a frame position
    // depends on whether it has told the toolkit its frame yet, a client position it keeps.
    const QPoint client = place + QPoint(margins.left(), margins.top());
    if (window->geometry().topLeft() != client)
        window->setGeometry(QRect(client, window->size()));
}

ScreenPlacer::ScreenPlacer(QWidget* window, QPoint wanted, Fit fit)
    : QObject(window), window_(window), wanted_(wanted), fit_(std::move(fit)) {
    window->installEventFilter(this);
}

ScreenPlacer* ScreenPlacer::KeepInside(QWidget* window) {
    // Where the frame stands now: the client area's corner less the frame's top and left.
    return new ScreenPlacer(window, {}, [window](const QRect&, const QMargins& frame) {
        return window->geometry().topLeft() - QPoint(frame.left(), frame.top());
    });
}

ScreenPlacer* ScreenPlacer::SizeAndKeepInside(QWidget* window, QSize wanted, double share) {
    const QWidget* parent = window->parentWidget();
    if (const QScreen* screen = parent ? parent->screen() : window->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * share);
    window->resize(wanted);
    return KeepInside(window);
}

void ScreenPlacer::PlaceNow() {
    Place();
}

bool ScreenPlacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Sent before the window is mapped: placed now, it appears at its place.
        awaitingFrame_ = true;
        activated_ = false;
        Place();
        return false;
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        // Hidden, maximised or minimised, or in the player's hands: left where it is.
        awaitingFrame_ = false;
        return false;
    case QEvent::WindowActivate:
        // The window manager activates a window once it has framed it: the last look.
        activated_ = true;
        break;
    default:
        break;
    }
    // The frame becomes known with whatever event follows the window manager's work: a move, the
    // activation, the pointer entering, a paint. The placement waits for the event loop, outside
    // the window's own event handling.
    if (awaitingFrame_ && !checkPending_ && (activated_ || IsNewFrame())) {
        checkPending_ = true;
        QTimer::singleShot(0, this, [this] {
            checkPending_ = false;
            if (awaitingFrame_ && IsNewFrame())
                Place();
            if (activated_)
                awaitingFrame_ = false;
        });
    }
    return false;
}

void ScreenPlacer::Place() {
    placedWith_ = WindowFrameMargins(window_);
    QPoint wanted = wanted_;
    if (fit_) {
        QScreen* screen = QGuiApplication::screenAt(wanted_);
        if (window_->isVisible() || !screen)
            screen = window_->screen();
        if (screen)
            wanted = fit_(screen->availableGeometry(), placedWith_);
    }
    PlaceOnScreen(window_, wanted);
}

bool ScreenPlacer::IsNewFrame() const {
    // While the window manager takes the window into its frame, Qt may report a geometry that is
    // half updated, a frame that does not enclose the window: not a frame to place by.
    const QMargins margins = WindowFrameMargins(window_);
    return margins != placedWith_ && margins.left() >= 0 && margins.top() >= 0 &&
           margins.right() >= 0 && margins.bottom() >= 0;
}
