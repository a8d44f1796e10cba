#pragma once

#include <QAccessibleWidget>

class QComboBox;

// The accessibility interface of a drop-down list that has an accessible name: the name is the
// list's own ("Namensliste"), the entry chosen is its value and the selected item of its list.
// Without an entry chosen the value is empty and no item is selected.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QComboBox* Box() const;
};
