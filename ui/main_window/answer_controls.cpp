#include "ui/main_window/answer_controls.h"

#include "ui/common/fitting.h"
#include "ui/common/text.h"
#include "ui_petalix.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Character height of the flower boxes, in pixels.
constexpr int kFlowerBoxPixels = 15;

// Entries of the drop-down list of names, each of the same height.
constexpr int kNameEntryHeight = 23;

class NameEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kNameEntryHeight);
        return size;
    }
};

// The boxes of a group, shown unticked.
template <size_t N> void ShowUnticked(const std::array<QCheckBox*, N>& boxes) {
    for (QCheckBox* box : boxes) {
        box->setChecked(false);
        box->show();
    }
}

template <size_t N> void ReadTicks(const std::array<QCheckBox*, N>& boxes, Answer& answer) {
    for (size_t i = 0; i < boxes.size(); ++i)
        answer.ticks[i] = boxes[i]->isChecked();
}

} // namespace

AnswerControls::AnswerControls(const Ui::TfPetalix& ui)
    : cbFlowers{ui.cbFlower1, ui.cbFlower2, ui.cbFlower3, ui.cbFlower4, ui.cbFlower5, ui.cbFlower6},
      cbColors{ui.cbColor1, ui.cbColor2, ui.cbColor3, ui.cbColor4, ui.cbColor5, ui.cbColor6},
      cbSeasons{ui.cbSeason1, ui.cbSeason2, ui.cbSeason3, ui.cbSeason4}, ui_(ui),
      // Control, top after the start-up, end of its column: each caption may grow up to the next
      // control of the layout.
      all_{
          {ui.cbSeason1, -1, 131},  {ui.cbSeason2, -1, 256},  {ui.cbSeason3, -1, 367},
          {ui.cbSeason4, -1, 472},  {ui.cbColor1, 128, 131},  {ui.cbColor2, 128, 256},
          {ui.cbColor3, 128, 472},  {ui.cbColor4, 168, 131},  {ui.cbColor5, 168, 256},
          {ui.cbColor6, 168, 472},  {ui.cbFlower1, 128, 256}, {ui.cbFlower2, 128, 472},
          {ui.cbFlower3, 168, 256}, {ui.cbFlower4, 168, 472}, {ui.cbFlower5, 208, 256},
          {ui.cbFlower6, 208, 472}, {ui.cobNames, 128, 0},    {ui.edName, 128, 0},
          {ui.cbList, 130, 472},    {ui.cbPicture, -1, 762},
      } {
    for (QCheckBox* box : cbFlowers) {
        QFont font = box->font();
        font.setPixelSize(kFlowerBoxPixels);
        box->setFont(font);
    }
    ui.cobNames->setItemDelegate(new NameEntryDelegate(ui.cobNames));
}

void AnswerControls::FitCaptionsWith(CaptionFitter& fitter) const {
    constexpr int gap = 4;
    for (const Control& control : all_)
        if (control.columnEnd > 0)
            fitter.Add(control.widget, control.columnEnd - control.widget->x() - gap);
}

void AnswerControls::MoveToSharedArea() const {
    for (const Control& control : all_)
        if (control.sharedTop >= 0)
            control.widget->move(control.widget->x(), control.sharedTop);
}

void AnswerControls::HideAll() const {
    for (QCheckBox* box : cbSeasons)
        box->hide();
    for (size_t p = 0; p < cbFlowers.size(); ++p) {
        cbFlowers[p]->hide();
        cbColors[p]->hide();
    }
    ui_.cobNames->hide();
    ui_.edName->hide();
    ui_.cbList->hide();
    ui_.cbPicture->hide();
}

void AnswerControls::ShowFor(const KindRules& kind, bool nameList) const {
    switch (kind.answer) {
    case AnswerControl::Name:
        if (kind.nameListOffered) {
            ui_.cbList->show();
            if (nameList) {
                ui_.cobNames->clear();
                ui_.cobNames->setCurrentIndex(-1);
                ui_.cobNames->show();
                break;
            }
        }
        ui_.edName->clear();
        ui_.edName->show();
        break;
    case AnswerControl::Flowers:
        // With the six-picture window always in use, the main window shows no answer control.
        if (kind.MainWindowFlowerBoxes()) {
            // Captioned "Blume 1" to "Blume 6", without the layout's leading blank.
            for (size_t p = 0; p < cbFlowers.size(); ++p) {
                cbFlowers[p]->setChecked(false);
                SetButtonCaption(cbFlowers[p], QStringLiteral("Blume %1").arg(p + 1));
                cbFlowers[p]->show();
            }
        }
        break;
    case AnswerControl::Colors:
        ShowUnticked(cbColors);
        break;
    case AnswerControl::Seasons:
        ShowUnticked(cbSeasons);
        break;
    }
    if (kind.picturesOffered)
        ui_.cbPicture->show();
}

Answer AnswerControls::Read(AnswerWay way) const {
    Answer answer;
    switch (way) {
    case AnswerWay::ChooseName:
        answer.text = ui_.cobNames->currentText().toStdString();
        break;
    case AnswerWay::TypeName:
        answer.text = ui_.edName->text().toStdString();
        break;
    case AnswerWay::FlowerBoxes:
        ReadTicks(cbFlowers, answer);
        break;
    case AnswerWay::Colors:
        ReadTicks(cbColors, answer);
        break;
    case AnswerWay::Seasons:
        ReadTicks(cbSeasons, answer);
        break;
    case AnswerWay::SixPictures:
        break; // answered in the six-picture window
    }
    return answer;
}

std::vector<QCheckBox*> AnswerControls::RightAnswerBoxes(const KindRules& kind) const {
    if (kind.answer == AnswerControl::Colors)
        return {cbColors.begin(), cbColors.end()};
    if (kind.answer == AnswerControl::Seasons)
        return {cbSeasons.begin(), cbSeasons.end()};
    if (kind.MainWindowFlowerBoxes())
        return {cbFlowers.begin(), cbFlowers.end()};
    return {};
}

void AnswerControls::FitNameListPopup() const {
    QComboBox* names = ui_.cobNames;
    QAbstractItemView* view = names->view();
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int i = 0; i < names->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(names->itemText(i)));
    // Room for the entry's margins and the popup's frame, and the scroll bar of a long list.
    int width = widest + 4 * metrics.averageCharWidth() + 2 * view->frameWidth();
    if (names->count() > names->maxVisibleItems())
        width += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(width);
}
