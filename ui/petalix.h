#pragma once

#include "fitting.h"
#include "random.h"
#include "state.h"
#include "ui_petalix.h"

#include <QMainWindow>

#include <array>
#include <string>

class QCheckBox;

// The main window. It carries the one quiz state of the program (its fields are the window's
// fields) and every control of the layout as a public member named as in the layout: stTitle,
// laQuestion, btQuestion, edQuestion, cbSeason1..4, cbColor1..6, imFlower, cobNames, edName,
// cbList, cbPicture, sgEval (column 1 rows 0-3 hold the cells the answer step writes), Label1,
// imEval, cbFlower1..6, the menu bar mMenu with the menus mQuiz, mOptions, mOptionsFlowers, mHelp
// and the items mQuiz1..mQuiz8, mQuizExit, mOptionsQuestions, mOptionsFlowers20/50/All,
// mOptionsNamesShort, mOptionsNamesSimple, mOptionsGray, mHelpHelp, mHelpAbout.
class TfPetalix : public QMainWindow, public QuizState, public Ui::TfPetalix {
    Q_OBJECT

public:
    // Builds the window from its layout and runs the start-up (FormCreate). Sets fPetalix first.
    explicit TfPetalix(QWidget* parent = nullptr);
    ~TfPetalix() override;

    // Check boxes of the answer groups, in control order: place i of cbColors is colour index i,
    // place i of cbSeasons season index i. They refer to controls of this window.
    std::array<QCheckBox*, 6> cbFlowers{};
    std::array<QCheckBox*, 6> cbColors{};
    std::array<QCheckBox*, 4> cbSeasons{};

    // The program's random draws. Rng() is the window's own generator, seeded at start-up, unless
    // a test has handed in another source; SetRandom(nullptr) returns to the window's own.
    RandomSource& Rng() { return *random_; }
    void SetRandom(RandomSource* source) { random_ = source ? source : &twister_; }

    // Sizes labels and check boxes to their captions (they grow to the right, within their column).
    // Runs by itself whenever a caption of the visible window changes.
    void FitCaptions() { fitter_.Fit(); }

public slots:
    void btQuestionClick();
    void cbListChange();

    void mQuiz1Click();
    void mQuiz2Click();
    void mQuiz3Click();
    void mQuiz4Click();
    void mQuiz5Click();
    void mQuiz6Click();
    void mQuiz7Click();
    void mQuiz8Click();
    void mQuizExitClick();
    void mOptionsQuestionsClick();
    void mOptionsFlowers20Click();
    void mOptionsFlowers50Click();
    void mOptionsFlowersAllClick();
    void mOptionsNamesShortClick();
    void mOptionsNamesSimpleClick();
    void mOptionsGrayClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpControls();
    void ConnectHandlers();
    void FormCreate();
    void OfferNothingToStart();
    void FitQuestionText();
    void SelectQuiz(int kind);
    void SelectFlowerList(int list);

    // The question cycle (btQuestionClick).
    bool StartOfRun();
    void NewQuestion();
    void PresentQuestion();
    void ShowQuestionPicture(const std::string& picType, bool wanted);
    void AskInSixPictureWindow();
    void AnswerStep();
    void ShowMark(bool right);
    void FinishRun();
    void ForgetFailedQuestion();

    TwisterRandom twister_;
    RandomSource* random_ = &twister_;
    CaptionFitter fitter_;
};
