#include "ui/big_picture/picture_enlarger.h"

#include "ui/common/errors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// Room between a picture and its focus ring, and the ring's width.
constexpr int kRingGap = 1;
constexpr int kRingWidth = 2;


// A ring around a picture with the focus, drawn over the picture's parent; clicks go through it.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void Surround(const QWidget* picture) {
        const int outside = kRingGap + kRingWidth;
        setGeometry(picture->geometry().adjusted(-outside, -outside, outside, outside));
        // Only the ring itself covers the parent; inside it the picture shows and takes clicks.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(kRingWidth, kRingWidth,
                                                                   -kRingWidth, -kRingWidth))));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
    }
};

} // namespace

QString EnlargeKeysText() {
    return QStringLiteral("Doppelklick oder Taste „+“: das Bild groß anzeigen.");
}

bool IsEnlargeKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const auto commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key->key() == Qt::Key_Plus && !(key->modifiers() & commands);
}

PictureEnlarger::PictureEnlarger(QWidget* window, ErrorReporter& errors, Describe describe)
    : QObject(window), errors_(errors), describe_(std::move(describe)) {}

void PictureEnlarger::Watch(QLabel* picture, bool tabStop) {
    pictures_.push_back(picture);
    picture->installEventFilter(this);
    if (tabStop)
        picture->setFocusPolicy(Qt::TabFocus);
    // Told to screen readers; a window that wants it as a tooltip sets one.
    const QString keys = EnlargeKeysText();
    const QString description = picture->accessibleDescription();
    if (!description.contains(keys))
        picture->setAccessibleDescription(description.isEmpty() ? keys
                                                                : description + u' ' + keys);
}

TfBigPicture* PictureEnlarger::Enlarge(const QLabel* picture) {
    std::optional<BigPictureRequest> request;
    Guarded(errors_, [&] { request = describe_(picture); });
    if (!request || request->file.empty())
        return nullptr;
    return OpenBigPicture(const_cast<QLabel*>(picture), *request, errors_);
}

QLabel* PictureEnlarger::Watched(QObject* object) const {
    const auto found = std::find(pictures_.begin(), pictures_.end(), object);
    return found == pictures_.end() ? nullptr : *found;
}

void PictureEnlarger::ShowRing(QLabel* picture, bool shown) {
    if (!shown) {
        if (ring_)
            ring_->hide();
        return;
    }
    if (!picture->parentWidget())
        return;
    if (!ring_ || ring_->parentWidget() != picture->parentWidget()) {
        delete ring_;
        ring_ = new FocusRing(picture->parentWidget());
    }
    static_cast<FocusRing*>(ring_.data())->Surround(picture);
}

bool PictureEnlarger::eventFilter(QObject* watched, QEvent* event) {
    QLabel* picture = Watched(watched);
    if (!picture)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Others watching the picture see the double click as well (the six-picture window undoes
        // the tick of its first click).
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Enlarge(picture);
        break;
    case QEvent::KeyPress:
        if (IsEnlargeKey(event)) {
            Enlarge(picture);
            return true;
        }
        break;
    case QEvent::FocusIn:
        ShowRing(picture, true);
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        ShowRing(picture, false);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (picture->hasFocus())
            ShowRing(picture, true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
