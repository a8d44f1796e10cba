#include "ui/common/message_box.h"

#include "ui/common/held_keys.h"

#include <QLabel>
#include <QMessageBox>

void PrepareMessageBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    // The informative text has a label of its own, which setTextFormat need not reach.
    for (QLabel* label : box.findChildren<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    IgnoreHeldReturn(&box);
}

void ShowInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    PrepareMessageBox(box);
    box.exec();
}
