#include "ui/main_window/keyboard_play.h"

#include "ui/common/held_keys.h"
#include "ui/main_window/answer_controls.h"
#include "ui_petalix.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>

namespace {

// The desktop's style, with the menu bar reachable by Alt as on other desktops.
class MenuKeyStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

bool IsReturn(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

KeyboardPlay::KeyboardPlay(QMainWindow* window, const Ui::TfPetalix& ui,
                           const AnswerControls& answers)
    : QObject(window), button_(ui.btQuestion) {
    // The style lives as long as the menu bar, which holds it in a guarded pointer.
    QMenuBar* menu = ui.mMenu;
    auto* style = new MenuKeyStyle;
    style->setParent(menu);
    menu->setStyle(style);

    // F10 opens the first menu that can be used.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setAutoRepeat(false);
    connect(f10, &QShortcut::activated, window, [menu] {
        for (QAction* item : menu->actions())
            if (item->isEnabled() && item->isVisible()) {
                menu->setActiveAction(item);
                return;
            }
    });

    // After the answer controls: the name list, then the two options of the run.
    for (QWidget* control : {static_cast<QWidget*>(ui.cobNames), static_cast<QWidget*>(ui.cbList),
                             static_cast<QWidget*>(ui.cbPicture)})
        control->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(ui.cbFlower6, ui.cobNames);
    QWidget::setTabOrder(ui.cobNames, ui.cbList);
    QWidget::setTabOrder(ui.cbList, ui.cbPicture);

    // Return gives the button's step wherever the player answers.
    button_->installEventFilter(this);
    for (const AnswerControls::Control& control : answers.All())
        control.widget->installEventFilter(this);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // A held Return is one step: its repeats neither step nor reach the control.
    if (IsHeldReturn(event))
        return true;
    if (!IsReturn(event) || !button_->isEnabled())
        return QObject::eventFilter(watched, event);
    button_->click();
    return true;
}
