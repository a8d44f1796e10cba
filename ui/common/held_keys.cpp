#include "ui/common/held_keys.h"

#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

class HeldReturnFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return IsHeldReturn(event) || QObject::eventFilter(watched, event);
    }
};

} // namespace

bool IsHeldReturn(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

void IgnoreHeldReturn(QWidget* window) {
    // Owned by the window.
    auto* filter = new HeldReturnFilter(window);
    window->installEventFilter(filter);
    for (QWidget* widget : window->findChildren<QWidget*>())
        widget->installEventFilter(filter);
}
