#include "ui/main_window/main_menu.h"

#include "quiz/kinds.h"
#include "quiz/run.h"
#include "ui/common/text.h"
#include "ui_petalix.h"

#include <QActionGroup>

MainMenu::MainMenu(QMainWindow* window, const Ui::TfPetalix& ui) : ui_(ui) {
    // The kind items stand before "Verlassen"; one handler serves them all.
    kinds_ = new QActionGroup(window);
    kinds_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QuizKind kind : AllKinds()) {
        auto* item = new QAction(Qt8(RulesOf(kind).menuCaption), window);
        item->setObjectName(QStringLiteral("mQuiz%1").arg(KindNumber(kind)));
        item->setData(KindNumber(kind));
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
    ui.mQuiz->insertSeparator(ui.mQuizExit);
}

void MainMenu::ShowSettings(const RunSettings& settings, const KindRules& kind) const {
    ui_.mOptionsFlowers20->setChecked(settings.list == FlowerList::Twenty);
    ui_.mOptionsFlowers50->setChecked(settings.list == FlowerList::Fifty);
    ui_.mOptionsFlowersAll->setChecked(settings.list == FlowerList::All);
    ui_.mOptionsNamesShort->setChecked(settings.shortNames);
    ui_.mOptionsNamesSimple->setChecked(settings.simpleNames);
    ui_.mOptionsNamesSimple->setEnabled(kind.simpleNamesApply);
    ui_.mOptionsGray->setChecked(settings.picType == PicType::Gray);
}

void MainMenu::OfferNothingToStart() const {
    kinds_->setEnabled(false);
    mQuizBrowse->setEnabled(false);
    ui_.mOptions->setEnabled(false);
}
