#include "ui/main_window/main_menu.h"

#include "quiz/kinds.h"
#include "quiz/run.h"
#include "ui/common/text.h"
#include "ui_petalix.h"

#include <QActionGroup>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The desktop's style, except that the items of an exclusive group carry check marks like the
// other options, not the round marks of radio buttons.
class CheckMarkStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && item->checkType == QStyleOptionMenuItem::Exclusive) {
            QStyleOptionMenuItem marked = *item;
            marked.checkType = QStyleOptionMenuItem::NonExclusive;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

MainMenu::MainMenu(QMainWindow* window, const Ui::TfPetalix& ui) : ui_(ui) {
    // The kind items stand before "Verlassen"; one handler serves them all.
    kinds_ = new QActionGroup(window);
    kinds_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QuizKind kind : AllKinds()) {
        auto* item = new QAction(Qt8(RulesOf(kind).menuCaption), window);
        item->setObjectName(QStringLiteral("mQuiz%1").arg(KindNumber(kind)));
        item->setData(KindNumber(kind));
        // Ctrl+1 to Ctrl+8 choose the kind also from the browser and the cards, which show it.
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + KindNumber(kind))));
        item->setShortcutContext(Qt::ApplicationShortcut);
        kinds_->addAction(item);
        ui.mQuiz->insertAction(ui.mQuizExit, item);
    }
    // For learning: the review of the last run and the flowers to look at.
    ui.mQuiz->insertSeparator(ui.mQuizExit);
    mQuizReview = new QAction(QStringLiteral("Auswertung des letzten Durchgangs…"), window);
    mQuizReview->setObjectName(QStringLiteral("mQuizReview"));
    mQuizReview->setEnabled(false);
    ui.mQuiz->insertAction(ui.mQuizExit, mQuizReview);
    mQuizBrowse = new QAction(QStringLiteral("Blumen ansehen…"), window);
    mQuizBrowse->setObjectName(QStringLiteral("mQuizBrowse"));
    ui.mQuiz->insertAction(ui.mQuizExit, mQuizBrowse);
    mQuizCards = new QAction(QStringLiteral("Karteikarten…"), window);
    mQuizCards->setObjectName(QStringLiteral("mQuizCards"));
    ui.mQuiz->insertAction(ui.mQuizExit, mQuizCards);
    ui.mQuiz->insertSeparator(ui.mQuizExit);

    // Typed names judged forgivingly, after the layout's options; its mark is set by its handler.
    mOptionsSpelling = new QAction(QStringLiteral("Schreibweise nachsichtig prüfen"), window);
    mOptionsSpelling->setObjectName(QStringLiteral("mOptionsSpelling"));
    mOptionsSpelling->setCheckable(true);
    const QString spelling = QStringLiteral(
        "Getippte Namen zählen auch mit anderer Groß- und Kleinschreibung, ohne Bindestrich oder "
        "Leerzeichen, mit ae, oe, ue, ss und – ab sechs Buchstaben – mit einem Tippfehler als "
        "richtig, außer die Schreibweise ist die Antwort einer anderen Blume. Die richtige "
        "Schreibweise steht dann unter der Antwort, auch ohne „Lösung zeigen“.");
    mOptionsSpelling->setToolTip(ToolTipText(spelling));
    mOptionsSpelling->setStatusTip(spelling);
    mOptionsSpelling->setWhatsThis(spelling);
    ui.mOptions->addAction(mOptionsSpelling);
    ui.mOptions->setToolTipsVisible(true);

    // Qt marks the clicked item and unmarks the others before it reports the click; the handlers
    // then set all three marks from the setting.
    flowerLists_ = new QActionGroup(window);
    flowerLists_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* item : {ui.mOptionsFlowers20, ui.mOptionsFlowers50, ui.mOptionsFlowersAll})
        flowerLists_->addAction(item);
    // The style lives as long as the menu, which holds it in a guarded pointer.
    auto* style = new CheckMarkStyle;
    style->setParent(ui.mOptionsFlowers);
    ui.mOptionsFlowers->setStyle(style);
}

void MainMenu::ShowSettings(const RunSettings& settings, const KindRules& kind) const {
    ui_.mOptionsFlowers20->setChecked(settings.list == FlowerList::Twenty);
    ui_.mOptionsFlowers50->setChecked(settings.list == FlowerList::Fifty);
    ui_.mOptionsFlowersAll->setChecked(settings.list == FlowerList::All);
    ui_.mOptionsNamesShort->setChecked(settings.shortNames);
    ui_.mOptionsNamesSimple->setChecked(settings.simpleNames);
    ui_.mOptionsNamesSimple->setEnabled(kind.simpleNamesApply);
    ui_.mOptionsGray->setChecked(settings.picType == PicType::Gray);
    mOptionsSpelling->setChecked(settings.forgivingSpelling);
}

QAction* MainMenu::Kind(int number) const {
    const QList<QAction*> items = kinds_->actions();
    return number >= 1 && number <= items.size() ? items[number - 1] : nullptr;
}

void MainMenu::OfferNothingToStart() const {
    kinds_->setEnabled(false);
    mQuizBrowse->setEnabled(false);
    mQuizCards->setEnabled(false);
    ui_.mOptions->setEnabled(false);
}
