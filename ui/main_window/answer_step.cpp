// The answer step of the main window: the run judges the answer, the window shows the mark and the
// evaluation grid, and the closing message after the last question.

#include "ui/common/errors.h"
#include "ui/six_pictures/flowers.h"
#include "ui/main_window/grid_cells.h"
#include "ui/main_window/petalix.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"
#include "ui_petalix.h"

namespace {

constexpr const char* kRightIcon = "correct.png";
constexpr const char* kWrongIcon = "false.png";

} // namespace

// The answer as the main window holds it, for the way the open question is answered: the name
// chosen (empty if none) or typed, or the ticks of the kind's answer boxes.
Answer TfPetalix::AnswerInMainWindow() const {
    Answer answer;
    switch (run_.CurrentAnswerWay()) {
    case AnswerWay::ChooseName:
        answer.text = ui->cobNames->currentText().toStdString();
        break;
    case AnswerWay::TypeName:
        answer.text = ui->edName->text().toStdString();
        break;
    case AnswerWay::FlowerBoxes:
        for (size_t place = 0; place < cbFlowers.size(); ++place)
            answer.ticks[place] = cbFlowers[place]->isChecked();
        break;
    case AnswerWay::SixPictures:
        answer.ticks = flowers_->Ticks();
        break;
    case AnswerWay::Colors:
        for (size_t i = 0; i < cbColors.size(); ++i)
            answer.ticks[i] = cbColors[i]->isChecked();
        break;
    case AnswerWay::Seasons:
        for (size_t i = 0; i < cbSeasons.size(); ++i)
            answer.ticks[i] = cbSeasons[i]->isChecked();
        break;
    }
    return answer;
}

void TfPetalix::AnswerStep(const Answer& answer) {
    const Verdict verdict = run_.Judge(answer);
    ShowMark(verdict.right);
    ShowRightAnswer(verdict);
    ShowScore(verdict.score);
    ShowRunPhase();
    if (verdict.runOver)
        FinishRun();
}

void TfPetalix::ShowScore(const Score& score) {
    const std::array<std::string, 4> cells = GridCells(score);
    for (int row = 0; row < 4; ++row)
        ui->sgEval->item(row, 1)->setText(Qt8(cells[static_cast<size_t>(row)]));
}

// The mark of the last answer. An icon that cannot be loaded is reported, and the step goes on
// without it, so that the answer is counted once and the run goes on.
void TfPetalix::ShowMark(bool right) {
    try {
        LoadPicture(ui->imEval, right ? kRightIcon : kWrongIcon);
    } catch (const std::exception& error) {
        ui->imEval->clear();
        errors_.Report(ErrorText(error));
    }
    ui->imEval->setAccessibleName(right ? QStringLiteral("Richtig") : QStringLiteral("Falsch"));
    ui->imEval->show();
}

void TfPetalix::FinishRun() {
    mQuizReview->setEnabled(run_.LastFinished().has_value());
    ShowClosingMessage();
    ui->btQuestion->setEnabled(false);
}
