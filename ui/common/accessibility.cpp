#include "ui/common/accessibility.h"

#include "ui/common/accessible_combo_box.h"
#include "ui/common/accessible_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSizeGrip>
#include <QVariant>

namespace {

// The property of a picture that holds the control labelling it.
constexpr const char* kLabelProperty = "petalixAccessibleLabel";

// A widget of Qt's own that Qt gives no name, named here (a window's size grip, the container of
// a scroll bar); an accessible name set on it still goes first.
class NamedPart : public QAccessibleWidget {
public:
    NamedPart(QWidget* widget, QAccessible::Role role, QString name)
        : QAccessibleWidget(widget, role), name_(std::move(name)) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? name_ : widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

private:
    QString name_;
};

// The name of a message box's icon: what kind of message it marks.
QString IconName(const QWidget* icon) {
    const auto* box = qobject_cast<const QMessageBox*>(icon->window());
    switch (box ? box->icon() : QMessageBox::NoIcon) {
    case QMessageBox::Information:
        return QStringLiteral("Hinweis");
    case QMessageBox::Warning:
        return QStringLiteral("Warnung");
    case QMessageBox::Critical:
        return QStringLiteral("Fehler");
    case QMessageBox::Question:
        return QStringLiteral("Frage");
    default:
        return QStringLiteral("Symbol");
    }
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QComboBox")) {
        auto* box = static_cast<QComboBox*>(widget);
        return box->accessibleName().isEmpty() ? nullptr : new AccessibleComboBox(box);
    }
    if (className == QLatin1String("QLabel")) {
        if (AccessibleLabel(widget))
            return new AccessiblePicture(static_cast<QLabel*>(widget));
        // A message box's icon.
        if (widget->objectName() == QLatin1String("qt_msgboxex_icon_label"))
            return new NamedPart(widget, QAccessible::Graphic, IconName(widget));
        return nullptr;
    }
    if (className == QLatin1String("QDialogButtonBox"))
        return new NamedPart(widget, QAccessible::Grouping, QStringLiteral("Schaltflächen"));
    if (className == QLatin1String("QSizeGrip"))
        return new NamedPart(widget, QAccessible::Grip, QStringLiteral("Fenstergröße ändern"));
    if (className == QLatin1String("QWidget")) {
        // The boxes QAbstractScrollArea keeps its scroll bars in.
        if (widget->objectName() == QLatin1String("qt_scrollarea_vcontainer"))
            return new NamedPart(widget, QAccessible::Pane,
                                 QStringLiteral("Senkrechte Bildlaufleiste"));
        if (widget->objectName() == QLatin1String("qt_scrollarea_hcontainer"))
            return new NamedPart(widget, QAccessible::Pane,
                                 QStringLiteral("Waagrechte Bildlaufleiste"));
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void SetAccessibleLabel(QWidget* picture, QWidget* label) {
    picture->setProperty(kLabelProperty, QVariant::fromValue(QPointer<QWidget>(label)));
    // An interface Qt has made for the picture before (a change of its name makes one while a
    // screen reader listens) is dropped, so that the next one is the labelled picture's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(picture))
        if (!dynamic_cast<AccessiblePicture*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QWidget* AccessibleLabel(const QWidget* picture) {
    return picture->property(kLabelProperty).value<QPointer<QWidget>>().data();
}
