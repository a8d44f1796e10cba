// The question cycle of the main window: the caption of btQuestion is the state of a run, and each
// click starts a run, puts the next question or judges the open one.
#include "cycle.h"
#include "choice_controls.h"
#include "eligibility.h"
#include "errors.h"
#include "flowers.h"
#include "globals.h"
#include "names.h"
#include "petalix.h"
#include "pictures.h"
#include "scoring.h"

#include <QMessageBox>

namespace {

const QString kStart = QStringLiteral("Start");
const QString kQuestion = QStringLiteral("Frage");
const QString kAnswer = QStringLiteral("Antwort");

constexpr const char* kRightIcon = "correct.png";
constexpr const char* kWrongIcon = "false.png";

QString Qt8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void TfPetalix::btQuestionClick() {
    Guarded([this] {
        const QString caption = btQuestion->text();
        if (caption == kStart) {
            if (StartOfRun())
                NewQuestion();
        } else if (caption == kQuestion) {
            NewQuestion();
        } else {
            AnswerStep();
        }
    });
}

// Returns false, with a message and nothing changed, when the kind cannot be played in the list.
bool TfPetalix::StartOfRun() {
    if (const auto refusal =
            StartRun(*this, mOptionsNamesSimple->isChecked(), mOptionsNamesShort->isChecked())) {
        QMessageBox::information(this, QStringLiteral("Petalix"), Qt8(*refusal));
        return false;
    }
    // The options stay as they are for the whole run.
    mOptions->setEnabled(false);
    cbList->hide();
    cbPicture->hide();
    return true;
}

void TfPetalix::NewQuestion() {
    DrawQuestion(*this, Rng());
    laQuestion->setText(Qt8(CounterText(iQuestion, iQuestionsTotal)));
    try {
        PresentQuestion();
    } catch (const std::exception& error) {
        // A picture that cannot be loaded: the question is not counted, and its flower is not
        // drawn again in this run.
        ForgetFailedQuestion();
        ReportError(QString::fromUtf8(error.what()));
        if (iQuestion > 0 && iQuestion == iQuestionsTotal)
            FinishRun();
        return;
    }
    imEval->hide();
    btQuestion->setText(kAnswer);
    // Questions answered in the six-picture window are judged as soon as it closes.
    if (iQuiz == 2 || ((iQuiz == 4 || iQuiz == 6) && cbPicture->isChecked()))
        btQuestion->click();
}

void TfPetalix::ForgetFailedQuestion() {
    --iQuestion;
    laQuestion->setText(Qt8(CounterText(iQuestion, iQuestionsTotal)));
    // The run must still be able to end: it asks no more questions than flowers are left.
    int left = 0;
    for (size_t i = 0; i < aFlowers.size(); ++i)
        left += !aAsked[i] && QualifiesForQuestion(aFlowers[i], iQuiz, iFlowerList) ? 1 : 0;
    iQuestionsTotal = std::min(iQuestionsTotal, iQuestion + left);
}

void TfPetalix::PresentQuestion() {
    switch (iQuiz) {
    case 4:
        iColor = DrawColor(Rng());
        break;
    case 6:
        iSeason = DrawSeason(Rng());
        break;
    case 8:
        iAltName = DrawAltName(aFlowers.at(static_cast<size_t>(iFlower)), Rng());
        break;
    }
    const QuestionTexts texts = QuestionTextsFor(*this);
    edQuestion->setText(Qt8(texts.question));
    if (!texts.sixWindowQuestion.empty())
        fFlowers->laQuestion->setText(Qt8(texts.sixWindowQuestion));

    switch (iQuiz) {
    case 1:
    case 7:
        if (cbList->isChecked())
            FillNameList(aFlowers, iQuiz == 7 ? std::string(kFormSci) : sNameForm, iQuiz,
                         iFlowerList, iFlower);
        else
            edName->clear();
        // Kind 1 asks about the picture, so it is shown whatever cbPicture says.
        ShowQuestionPicture(sPicType, iQuiz == 1 || cbPicture->isChecked());
        break;
    case 2:
        PickSixFlowers(aFlowers, sNameForm, sPicType, 2, iFlowerList, iFlower, true, false,
                       aChoices);
        fFlowers->exec();
        break;
    case 3:
        for (QCheckBox* box : cbColors)
            box->setChecked(false);
        // Colours are asked with the gray picture, so the picture does not tell them.
        ShowQuestionPicture(std::string(kPicGray), cbPicture->isChecked());
        break;
    case 5:
        for (QCheckBox* box : cbSeasons)
            box->setChecked(false);
        ShowQuestionPicture(sPicType, cbPicture->isChecked());
        break;
    case 4:
    case 6:
        PickSixFlowers(aFlowers, sNameForm, iQuiz == 4 ? std::string(kPicGray) : sPicType, iQuiz,
                       iFlowerList, -1, cbPicture->isChecked(), true, aChoices);
        if (cbPicture->isChecked())
            AskInSixPictureWindow();
        break;
    case 8:
        edName->clear();
        ShowQuestionPicture(sPicType, cbPicture->isChecked());
        break;
    }
}

// Shows the picture of the question's flower, or hides the picture control (its old picture stays).
void TfPetalix::ShowQuestionPicture(const std::string& picType, bool wanted) {
    if (!wanted) {
        imFlower->hide();
        return;
    }
    imFlower->show();
    LoadPicture(imFlower, PictureFile(aFlowers.at(static_cast<size_t>(iFlower)).Name, picType));
}

// Kinds 4 and 6 with pictures: the player ticks in the six-picture window, and the main window
// takes over its captions and ticks when it closes.
void TfPetalix::AskInSixPictureWindow() {
    for (QCheckBox* box : fFlowers->cbFlowers)
        box->setChecked(false);
    fFlowers->exec();
    for (size_t place = 0; place < cbFlowers.size(); ++place) {
        cbFlowers[place]->setText(fFlowers->cbFlowers[place]->text());
        cbFlowers[place]->setChecked(fFlowers->cbFlowers[place]->isChecked());
    }
}

void TfPetalix::AnswerStep() {
    Answer answer;
    switch (iQuiz) {
    case 1:
    case 7:
    case 8:
        // The typed name where the field is in use, otherwise the chosen entry (empty if none).
        answer.text = (edName->isHidden() ? cobNames->currentText() : edName->text()).toStdString();
        break;
    case 2:
        for (size_t place = 0; place < 6; ++place)
            answer.ticks[place] = fFlowers->cbFlowers[place]->isChecked();
        break;
    case 3:
        for (size_t i = 0; i < cbColors.size(); ++i)
            answer.ticks[i] = cbColors[i]->isChecked();
        break;
    case 5:
        for (size_t i = 0; i < cbSeasons.size(); ++i)
            answer.ticks[i] = cbSeasons[i]->isChecked();
        break;
    case 4:
    case 6:
        for (size_t place = 0; place < cbFlowers.size(); ++place)
            answer.ticks[place] = cbFlowers[place]->isChecked();
        break;
    }
    const bool right = IsAnswerRight(*this, answer);
    if (right)
        ++iCorrect;
    ShowMark(right);

    const std::array<std::string, 4> cells = EvaluationTexts(iQuestion, iCorrect);
    for (int row = 0; row < 4; ++row)
        sgEval->item(row, 1)->setText(Qt8(cells[static_cast<size_t>(row)]));

    btQuestion->setText(kQuestion);
    if (iQuestion == iQuestionsTotal)
        FinishRun();
}

// The mark of the last answer. An icon that cannot be loaded is reported, and the step goes on
// without it, so that the answer is counted once and the run goes on.
void TfPetalix::ShowMark(bool right) {
    try {
        LoadPicture(imEval, right ? kRightIcon : kWrongIcon);
    } catch (const std::exception& error) {
        imEval->clear();
        ReportError(QString::fromUtf8(error.what()));
    }
    imEval->setAccessibleName(right ? QStringLiteral("Richtig") : QStringLiteral("Falsch"));
    imEval->show();
}

void TfPetalix::FinishRun() {
    QMessageBox::information(this, QStringLiteral("Petalix"),
                             QStringLiteral("Alle Fragen gestellt. Ende des Quizes."));
    btQuestion->setEnabled(false);
}
