#include "ui/common/accessible_picture.h"

#include "ui/common/accessibility.h"

#include <QLabel>
#include <QPixmap>

AccessiblePicture::AccessiblePicture(QLabel* picture)
    : QAccessibleWidget(picture, QAccessible::Graphic) {}

QLabel* AccessiblePicture::Picture() const {
    return static_cast<QLabel*>(widget());
}

void* AccessiblePicture::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::Role AccessiblePicture::role() const {
    return QAccessible::Graphic;
}

QString AccessiblePicture::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return Picture()->accessibleName();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessiblePicture::relations(QAccessible::Relation match) const {
    auto relations = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label)
        if (QWidget* label = AccessibleLabel(Picture()))
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label))
                relations.append({face, QAccessible::Label});
    return relations;
}

QString AccessiblePicture::imageDescription() const {
    return Picture()->accessibleDescription();
}

QSize AccessiblePicture::imageSize() const {
    const QPixmap shown = Picture()->pixmap();
    return shown.isNull() ? QSize() : shown.deviceIndependentSize().toSize();
}

QPoint AccessiblePicture::imagePosition() const {
    // Drawn from the label's top-left corner (as the six-picture window shows its pictures).
    return Picture()->mapToGlobal(QPoint(0, 0));
}
