#include "ui/common/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>

AccessibleComboBox::AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* AccessibleComboBox::Box() const {
    return static_cast<QComboBox*>(widget());
}

QAccessible::Role AccessibleComboBox::role() const {
    return QAccessible::ComboBox;
}

QAccessible::State AccessibleComboBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    QAbstractItemView* list = Box()->view();
    state.expandable = true;
    state.expanded = list && list->isVisible();
    state.collapsed = !state.expanded;
    state.editable = Box()->isEditable();
    state.readOnly = !Box()->isEditable();
    return state;
}

QString AccessibleComboBox::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return Box()->accessibleName();
    case QAccessible::Value:
        return Box()->currentIndex() < 0 ? QString() : Box()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

int AccessibleComboBox::childCount() const {
    return Box()->view() ? 1 : 0;
}

QAccessibleInterface* AccessibleComboBox::child(int index) const {
    if (index != 0 || !Box()->view())
        return nullptr;
    return QAccessible::queryAccessibleInterface(Box()->view());
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
    return child && Box()->view() && child->object() == Box()->view() ? 0 : -1;
}

QAccessibleInterface* AccessibleComboBox::focusChild() const {
    // While the list is open, the focus is on its current item.
    QAbstractItemView* list = Box()->view();
    if (list && list->isVisible())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list))
            return face->focusChild();
    return nullptr;
}

QStringList AccessibleComboBox::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString& actionName) {
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (Box()->view() && Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString&) const {
    return {};
}
