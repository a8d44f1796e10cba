#include "ui/common/held_keys.h"

#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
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

class ReturnClickFilter : public QObject {
public:
    explicit ReturnClickFilter(QPushButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QObject::eventFilter(watched, event);
        if (!key->isAutoRepeat() && button_->isEnabled())
            button_->click();
        return true;
    }

private:
    QPushButton* button_;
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

void ClickOnReturn(QPushButton* button) {
    // Owned by the button.
    button->installEventFilter(new ReturnClickFilter(button));
}
