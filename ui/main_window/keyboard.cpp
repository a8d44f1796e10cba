// Playing the whole quiz by keyboard. Alt (or F10) opens the menu bar without access letters in
// the captions; the name list and the two check boxes of the options follow the answer controls in
// the Tab order; Return on the answer controls and on the question button gives the button's step.
// The name list's popup is as wide as its longest entry.

#include "ui/main_window/petalix.h"
#include "ui_petalix.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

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

void TfPetalix::SetUpKeyboard() {
    // The style lives as long as the menu bar, which holds it in a guarded pointer.
    auto* style = new MenuKeyStyle;
    style->setParent(ui->mMenu);
    ui->mMenu->setStyle(style);

    // F10 opens the first menu that can be used.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* menu : ui->mMenu->actions())
            if (menu->isEnabled() && menu->isVisible()) {
                ui->mMenu->setActiveAction(menu);
                return;
            }
    });

    // After the answer controls: the name list, then the two options of the run.
    for (QWidget* control : {static_cast<QWidget*>(ui->cobNames), static_cast<QWidget*>(ui->cbList),
                             static_cast<QWidget*>(ui->cbPicture)})
        control->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(ui->cbFlower6, ui->cobNames);
    setTabOrder(ui->cobNames, ui->cbList);
    setTabOrder(ui->cbList, ui->cbPicture);

    // Return gives the button's step wherever the player answers.
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->btQuestion, ui->edName,    ui->cobNames,  ui->cbList,    ui->cbPicture,
             ui->cbSeason1,  ui->cbSeason2, ui->cbSeason3, ui->cbSeason4, ui->cbColor1,
             ui->cbColor2,   ui->cbColor3,  ui->cbColor4,  ui->cbColor5,  ui->cbColor6,
             ui->cbFlower1,  ui->cbFlower2, ui->cbFlower3, ui->cbFlower4, ui->cbFlower5,
             ui->cbFlower6})
        control->installEventFilter(this);
}

bool TfPetalix::KeyboardFilter(QObject* watched, QEvent* event) {
    if (!IsReturn(event) || watched == ui->centralwidget || !watched->isWidgetType())
        return false;
    if (!ui->btQuestion->isEnabled())
        return false;
    ui->btQuestion->click();
    return true;
}

void TfPetalix::FitNameListPopup() {
    QAbstractItemView* view = ui->cobNames->view();
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int i = 0; i < ui->cobNames->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(ui->cobNames->itemText(i)));
    // Room for the entry's margins and the popup's frame, and the scroll bar of a long list.
    int width = widest + 4 * metrics.averageCharWidth() + 2 * view->frameWidth();
    if (ui->cobNames->count() > ui->cobNames->maxVisibleItems())
        width += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(width);
}
