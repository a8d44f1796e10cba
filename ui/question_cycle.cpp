// The question cycle of the main window. The button's step follows the run's phase: before a run
// it starts one and puts the first question, between questions it puts the next one, while a
// question is open it hands the answer in. The caption shows the phase.

#include "errors.h"
#include "flowers.h"
#include "petalix.h"
#include "pictures.h"
#include "ui_petalix.h"

#include <QMessageBox>

namespace {

QString Qt8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void TfPetalix::btQuestionClick() {
    Guarded([this] {
        switch (run_.Phase()) {
        case RunPhase::Ready:
            if (StartOfRun())
                AskNextQuestion();
            break;
        case RunPhase::Judged:
            AskNextQuestion();
            break;
        case RunPhase::Asking:
            AnswerStep(AnswerInMainWindow());
            break;
        case RunPhase::Over:
            break;
        }
    });
}

// The caption and state of btQuestion for the run's phase.
void TfPetalix::ShowRunPhase() {
    switch (run_.Phase()) {
    case RunPhase::Ready:
        ui->btQuestion->setText(QStringLiteral("Start"));
        ui->btQuestion->setEnabled(true);
        break;
    case RunPhase::Asking:
        ui->btQuestion->setText(QStringLiteral("Antwort"));
        break;
    case RunPhase::Judged:
    case RunPhase::Over:
        ui->btQuestion->setText(QStringLiteral("Frage"));
        break;
    }
}

// Returns false, with a message and nothing changed, when the kind cannot be played in the list.
bool TfPetalix::StartOfRun() {
    RunOptions options;
    options.simpleNames = ui->mOptionsNamesSimple->isChecked();
    options.shortNames = ui->mOptionsNamesShort->isChecked();
    options.nameList = ui->cbList->isChecked();
    options.pictures = ui->cbPicture->isChecked();
    if (const auto refusal = run_.Start(options)) {
        QMessageBox::information(this, QStringLiteral("Petalix"), Qt8(*refusal));
        return false;
    }
    // The options stay as they are for the whole run.
    ui->mOptions->setEnabled(false);
    ui->cbList->hide();
    ui->cbPicture->hide();
    ShowRunPhase();
    return true;
}

void TfPetalix::AskNextQuestion() {
    const Question question = run_.NextQuestion();
    ClearSolution();
    ui->laQuestion->setText(Qt8(question.counter));
    try {
        ShowQuestion(question);
    } catch (const std::exception& error) {
        // A picture that cannot be loaded: the question is not counted, and its flower is not
        // drawn again in this run.
        ui->laQuestion->setText(Qt8(run_.AbandonQuestion()));
        ReportError(QString::fromUtf8(error.what()));
        ShowRunPhase();
        if (run_.Phase() == RunPhase::Over)
            FinishRun();
        return;
    }
    ui->imEval->hide();
    ShowRunPhase();
    // Questions answered in the six-picture window are judged as soon as it closes.
    if (question.inSixWindow)
        AskInSixPictureWindow();
}

void TfPetalix::ShowQuestion(const Question& question) {
    ui->edQuestion->setText(Qt8(question.text));
    if (!question.sixWindowText.empty())
        flowers_->SetQuestion(Qt8(question.sixWindowText));

    if (run_.Kind().answer == AnswerControl::Name) {
        if (question.fillNameList)
            FillNameList(question.nameList);
        else
            ui->edName->clear();
    }
    if (run_.Kind().answer == AnswerControl::Colors)
        for (QCheckBox* box : cbColors)
            box->setChecked(false);
    if (run_.Kind().answer == AnswerControl::Seasons)
        for (QCheckBox* box : cbSeasons)
            box->setChecked(false);

    switch (question.picture) {
    case PictureAction::Untouched:
        break;
    case PictureAction::Hide:
        // The old picture stays in the control.
        ui->imFlower->hide();
        break;
    case PictureAction::Show:
        ui->imFlower->show();
        LoadPicture(ui->imFlower, question.pictureFile);
        break;
    }
    if (question.hasChoices)
        PickSixFlowers(question);
}

// The drop-down list of names: the run's entries in their order, no entry selected.
void TfPetalix::FillNameList(const std::vector<std::string>& names) {
    ui->cobNames->clear();
    ui->cobNames->setCurrentIndex(-1);
    QStringList entries;
    for (const std::string& name : names)
        entries << Qt8(name);
    ui->cobNames->addItems(entries);
    // Adding entries selects the first one; the player must choose for himself.
    ui->cobNames->setCurrentIndex(-1);
    FitNameListPopup();
}

// The six places of a question: pictures in the six-picture window (when it is used), captions,
// and unticked boxes in both windows. Without the six-picture window the main window's boxes carry
// the names.
void TfPetalix::PickSixFlowers(const Question& question) {
    for (int place = 0; place < 6; ++place) {
        const auto p = static_cast<size_t>(place);
        if (question.choicePictures)
            flowers_->ShowPicture(place, question.choicePictureFiles[p]);
        const QString caption = Qt8(question.choiceCaptions[p]);
        if (!question.inSixWindow && run_.Kind().choiceNames)
            cbFlowers[p]->setText(caption);
        flowers_->SetCaption(place, caption);
        cbFlowers[p]->setChecked(false);
        flowers_->SetTicked(place, false);
    }
}

// The player ticks in the six-picture window; when it closes, the answer is judged at once. The
// main window takes over its captions and ticks where its own boxes are the kind's answer boxes.
void TfPetalix::AskInSixPictureWindow() {
    flowers_->ClearTicks();
    flowers_->exec();
    Answer answer;
    answer.ticks = flowers_->Ticks();
    if (run_.Kind().sixWindow == SixWindow::IfPictures) {
        for (int place = 0; place < 6; ++place) {
            const auto p = static_cast<size_t>(place);
            cbFlowers[p]->setText(flowers_->Caption(place));
            cbFlowers[p]->setChecked(answer.ticks[p]);
        }
    }
    AnswerStep(answer);
}
