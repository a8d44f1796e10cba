#pragma once

#include <QAccessibleWidget>

class QLabel;

// The accessibility interface of a picture (a QLabel showing a pixmap) that a control labels
// (SetAccessibleLabel): a graphic with its own name ("Bild 1"), labelled by the control, so that a
// screen reader reads it with the control's caption.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessiblePicture(QLabel* picture);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    QLabel* Picture() const;
};
