// The question cycle of the main window. The button's step follows the run's phase: before a run
// it starts one and puts the first question, between questions it puts the next one, while a
// question is open it hands the answer in; the run judges it and the window shows the mark, the
// evaluation grid and, after the last question, the closing message. The caption shows the phase.

#include "ui/big_picture/shown_picture.h"
#include "ui/common/errors.h"
#include "ui/common/message_box.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"
#include "ui/main_window/answer_controls.h"
#include "ui/main_window/closing_message.h"
#include "ui/main_window/evaluation_grid.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/petalix.h"
#include "ui/main_window/solution_line.h"
#include "ui/six_pictures/flowers.h"
#include "ui_petalix.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kRightIcon = "correct.png";
constexpr const char* kWrongIcon = "false.png";

} // namespace

void TfPetalix::btQuestionClick() {
    Guarded(errors_, [this] {
        switch (run_.Phase()) {
        case RunPhase::Ready:
            if (StartOfRun())
                AskNextQuestion();
            break;
        case RunPhase::AwaitingQuestion:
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
    case RunPhase::AwaitingQuestion:
    case RunPhase::Over:
        ui->btQuestion->setText(QStringLiteral("Frage"));
        break;
    }
}

// Returns false, with a message and nothing changed, when the kind cannot be played in the list.
// A repeat asks only about what the last finished run got wrong.
bool TfPetalix::StartOfRun(bool repeatMissed) {
    return BeginRun(repeatMissed ? run_.StartRepeat() : run_.Start());
}

// The window after the run's start, or the message why it did not start (then nothing changes).
bool TfPetalix::BeginRun(const std::optional<std::string>& refusal) {
    if (refusal) {
        ShowInformation(this, QStringLiteral("Petalix"), Qt8(*refusal));
        return false;
    }
    // The options stay as they are for the whole run.
    ui->mOptions->setEnabled(false);
    ui->cbList->hide();
    ui->cbPicture->hide();
    return true;
}

// "Falsche wiederholen": a run of the last finished run's kind, with its options, over what it got
// wrong. The window is set up for the kind as when it is chosen, then the run starts at once.
void TfPetalix::RepeatMissedFlowers() {
    run_.SelectLastRun();
    solution_->Clear();
    ShowSettings();
    NewQuiz(run_.State().iQuiz, run_.Settings().picType);
    if (StartOfRun(true))
        AskNextQuestion();
}

void TfPetalix::PractiseFlowers(const std::vector<int>& flowers, FlowerList list) {
    // The kind the main window has chosen, set up as when it is chosen from the menu, in the list
    // the flowers were chosen from, so that only the kind decides which of them are asked.
    SelectQuiz(run_.State().iQuiz);
    run_.SetFlowerList(list);
    ShowSettings();
    raise();
    activateWindow();
    const ChosenFlowers chosen = run_.CountChosen(flowers);
    std::optional<std::string> refusal = run_.StartWith(flowers);
    // Where none can be asked, the note says why in the player's terms.
    if (refusal && chosen.asked == 0 && !chosen.note.empty())
        refusal = chosen.note;
    if (!BeginRun(refusal))
        return;
    // The flowers left out, before the first question.
    if (!chosen.note.empty())
        ShowInformation(this, QStringLiteral("Petalix"), Qt8(chosen.note));
    AskNextQuestion();
}

void TfPetalix::AskNextQuestion() {
    const Question question = run_.NextQuestion();
    solution_->Clear();
    ui->laQuestion->setText(Qt8(run_.Counter()));
    const bool shown = ShowQuestion(question);
    // Failed pictures may have shortened the run: the counter shows its true numbers.
    ui->laQuestion->setText(Qt8(run_.Counter()));
    if (!shown) {
        DropQuestion(question);
        return;
    }
    ui->imEval->hide();
    ShowRunPhase();
    // A question answered in the six-picture window was answered when the window closed: it is
    // judged at once.
    if (question.answerWay == AnswerWay::SixPictures)
        AnswerStep(sixWindowAnswer_);
}

// A question whose picture could not be loaded is not asked: nothing on screen describes it.
void TfPetalix::DropQuestion(const Question& question) {
    ui->edQuestion->clear();
    ui->cobNames->clear();
    ui->cobNames->setCurrentIndex(-1);
    if (question.picture == QuestionPictureShown::Flower) {
        ui->imFlower->clear();
        ForgetShownPicture(ui->imFlower);
        solution_->PictureShown({});
    }
    ShowRunPhase();
    if (run_.Phase() == RunPhase::Over)
        FinishRun();
}

// Reports a picture of the open question that cannot be loaded, the asked flower's own (place -1)
// or a choice's, once; its flower is not used again in this run. Returns the choice the run puts
// in its place, or nothing when the question is dropped.
std::optional<Choice> TfPetalix::PictureFailed(const std::exception& error, int place) {
    errors_.Report(ErrorText(error));
    return run_.PictureFailed(place);
}

// Shows the question and, where the six-picture window takes the answer, lets the player answer
// there. Returns false when it had to be dropped because a picture of its own flower could not be
// loaded (or no flower was left to stand in for a failed choice).
bool TfPetalix::ShowQuestion(const Question& question) {
    ui->edQuestion->setText(Qt8(question.text));

    switch (question.picture) {
    case QuestionPictureShown::Title:
        break;
    case QuestionPictureShown::None:
        // The old picture stays in the control.
        ui->imFlower->hide();
        break;
    case QuestionPictureShown::Flower:
        ui->imFlower->show();
        try {
            LoadPicture(ui->imFlower, question.pictureFile);
            NoteShownPicture(ui->imFlower, question.pictureFile);
            solution_->PictureShown(question.pictureFile);
        } catch (const std::exception& error) {
            PictureFailed(error, -1);
            return false;
        }
        break;
    }

    switch (question.answerWay) {
    case AnswerWay::ChooseName:
        FillNameList(question.nameList);
        break;
    case AnswerWay::TypeName:
        ui->edName->clear();
        break;
    case AnswerWay::Colors:
        for (QCheckBox* box : answers_->cbColors)
            box->setChecked(false);
        break;
    case AnswerWay::Seasons:
        for (QCheckBox* box : answers_->cbSeasons)
            box->setChecked(false);
        break;
    case AnswerWay::FlowerBoxes:
        flowers_->SetQuestion(Qt8(question.sixWindowText));
        return PickSixFlowers(question);
    case AnswerWay::SixPictures:
        flowers_->SetQuestion(Qt8(question.sixWindowText));
        if (!PickSixFlowers(question))
            return false;
        AskInSixPictureWindow();
        break;
    }
    return true;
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
    answers_->FitNameListPopup();
}

// The six places of a question: pictures in the six-picture window (when it is used), captions,
// and unticked boxes in both windows. Without the six-picture window the main window's boxes carry
// the names. A choice whose picture fails is replaced; returns false when the question is dropped.
bool TfPetalix::PickSixFlowers(const Question& question) {
    const bool pictures = question.answerWay == AnswerWay::SixPictures;
    // The six pictures are read at once, while this window draws the question; they are shown,
    // and failures dealt with, place by place.
    std::vector<PictureRead> reads;
    if (pictures) {
        std::array<std::string, 6> files;
        for (size_t p = 0; p < files.size(); ++p)
            files[p] = question.choices[p].pictureFile;
        reads = flowers_->ReadPictures(
            files, [this] { QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest); });
    }
    for (int place = 0; place < 6; ++place) {
        const auto p = static_cast<size_t>(place);
        Choice choice = question.choices[p];
        for (bool first = true; pictures; first = false) {
            try {
                if (first)
                    flowers_->ShowPicture(place, std::move(reads[p]));
                else
                    flowers_->ShowPicture(place, choice.pictureFile);
                break;
            } catch (const std::exception& error) {
                std::optional<Choice> replacement = PictureFailed(error, place);
                if (!replacement)
                    return false;
                choice = std::move(*replacement);
            }
        }
        const QString caption = Qt8(choice.caption);
        if (!pictures)
            SetButtonCaption(answers_->cbFlowers[p], caption);
        flowers_->SetCaption(place, caption);
        answers_->cbFlowers[p]->setChecked(false);
        flowers_->SetTicked(place, false);
    }
    return true;
}

// The player ticks in the six-picture window; the main window takes over its captions and ticks
// where its own boxes are the kind's answer boxes. The answer is judged once the question is
// shown.
void TfPetalix::AskInSixPictureWindow() {
    flowers_->ClearTicks();
    flowers_->exec();
    sixWindowAnswer_ = Answer{};
    sixWindowAnswer_.ticks = flowers_->Ticks();
    if (run_.Rules().MainWindowFlowerBoxes()) {
        for (int place = 0; place < 6; ++place) {
            const auto p = static_cast<size_t>(place);
            SetButtonCaption(answers_->cbFlowers[p], flowers_->Caption(place));
            answers_->cbFlowers[p]->setChecked(sixWindowAnswer_.ticks[p]);
        }
    }
}

// The answer as the windows hold it, for the way the open question is answered.
Answer TfPetalix::AnswerInMainWindow() const {
    const AnswerWay way = run_.CurrentAnswerWay();
    if (way != AnswerWay::SixPictures)
        return answers_->Read(way);
    Answer answer;
    answer.ticks = flowers_->Ticks();
    return answer;
}

void TfPetalix::AnswerStep(const Answer& answer) {
    const Verdict verdict = run_.Judge(answer);
    ShowMark(verdict.right);
    solution_->Show(verdict, ui->mOptionsSolution->isChecked(),
                    answers_->RightAnswerBoxes(run_.Rules()));
    grid_->Show(verdict.score);
    ShowRunPhase();
    if (verdict.runOver)
        FinishRun();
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

// The closing message; the review or the new run it asks for comes once the message has closed.
void TfPetalix::FinishRun() {
    menu_->Review()->setEnabled(run_.LastFinished().has_value());
    const ClosingChoice choice = ShowClosingMessage(this, run_);
    ui->btQuestion->setEnabled(false);
    switch (choice) {
    case ClosingChoice::Review:
        QTimer::singleShot(0, this, [this] { Guarded(errors_, [this] { OpenReview(); }); });
        break;
    case ClosingChoice::NewRun:
        // The same kind again, as if chosen from the menu.
        QTimer::singleShot(0, this, [this] {
            Guarded(errors_, [this] {
                if (QAction* item = menu_->Kind(KindNumber(run_.State().iQuiz)))
                    item->trigger();
            });
        });
        break;
    case ClosingChoice::Nothing:
        break;
    }
}
