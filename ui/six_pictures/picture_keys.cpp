#include "ui/six_pictures/picture_keys.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>

PictureKeys::PictureKeys(QWidget* window, const std::array<QLabel*, 6>& pictures,
                         const std::array<QCheckBox*, 6>& boxes)
    : QObject(window), pictures_(pictures), boxes_(boxes) {
    for (size_t place = 0; place < boxes_.size(); ++place) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + static_cast<int>(place)), window);
        // A held key ticks once; its repeats would tick and untick on and on.
        key->setAutoRepeat(false);
        connect(key, &QShortcut::activated, boxes_[place], &QCheckBox::toggle);
        pictures_[place]->installEventFilter(this);
        pictures_[place]->setCursor(Qt::PointingHandCursor);
    }
}

bool PictureKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        skipRelease_ = false;
        return QObject::eventFilter(watched, event);
    case QEvent::MouseButtonDblClick:
        // A double click opens the picture large (PictureEnlarger) and leaves the box as it was:
        // the tick of its first click is taken back, and its second release ticks nothing.
        for (size_t place = 0; place < pictures_.size(); ++place)
            if (watched == pictures_[place] &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                if (lastToggled_ == int(place))
                    boxes_[place]->toggle();
                lastToggled_ = -1;
                skipRelease_ = true;
            }
        return QObject::eventFilter(watched, event);
    case QEvent::MouseButtonRelease:
        if (skipRelease_) {
            skipRelease_ = false;
            return true;
        }
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    const auto* click = static_cast<QMouseEvent*>(event);
    for (size_t place = 0; place < pictures_.size(); ++place) {
        QLabel* picture = pictures_[place];
        if (watched != picture)
            continue;
        if (click->button() != Qt::LeftButton ||
            !picture->rect().contains(click->position().toPoint()))
            break;
        boxes_[place]->toggle();
        lastToggled_ = int(place);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
