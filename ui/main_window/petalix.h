#pragma once

#include "quiz/random.h"
#include "quiz/run.h"
#include "ui/common/fitting.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ErrorReporter;
class HelpOpener;
class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class TfBrowser;
class TfFlowers;
namespace Ui {
class TfPetalix;
}

// The main window. It holds the run (which owns the quiz state, the settings and every rule of a
// run), shows what the run says (heading, question, answer controls, pictures, mark and
// evaluation grid) and hands it the player's settings and answers. Its controls carry the names
// of the layout as object names (stTitle, laQuestion, btQuestion, edQuestion, cbSeason1..4,
// cbColor1..6, imFlower, cobNames, edName, cbList, cbPicture, sgEval, Label1, imEval,
// cbFlower1..6, the menu bar mMenu with mQuiz, mOptions, mOptionsFlowers, mHelp and their items;
// the kind items mQuiz1..mQuiz8 are made from the kinds table).
class TfPetalix : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window from its layout and runs the start-up (FormCreate): the catalogue is read
    // and quiz kind 1 is set up. Failures go to `errors`, help is shown through `help`; the window
    // hands both on to the windows it opens. Both must outlive the window.
    TfPetalix(ErrorReporter& errors, HelpOpener& help, QWidget* parent = nullptr);
    ~TfPetalix() override;

    // The window in which questions with six choices are answered.
    void SetAnswerWindow(TfFlowers* window) { flowers_ = window; }

    // The run, read-only: its phase, settings, state and review.
    const QuizRun& Run() const { return run_; }

    // The program's random draws come from the window's own generator, seeded at start-up, unless
    // another source is handed in; SetRandom(nullptr) returns to the window's own.
    void SetRandom(RandomSource* source) { random_.Use(source ? source : &twister_); }

public slots:
    void btQuestionClick();
    void cbListChange();
    void cbPictureChange();

    void mQuizClick(QAction* item);
    void mQuizReviewClick();
    void mQuizBrowseClick();
    void mQuizExitClick();
    void mOptionsQuestionsClick();
    void mOptionsFlowers20Click();
    void mOptionsFlowers50Click();
    void mOptionsFlowersAllClick();
    void mOptionsNamesShortClick();
    void mOptionsNamesSimpleClick();
    void mOptionsGrayClick();
    void mOptionsSolutionClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Forwards the draws to the source in use.
    class ForwardingRandom : public RandomSource {
    public:
        explicit ForwardingRandom(RandomSource* source) : source_(source) {}
        void Use(RandomSource* source) { source_ = source; }
        int Random(int n) override { return source_->Random(n); }

    private:
        RandomSource* source_;
    };

    // Start-up (petalix.cpp).
    void SetUpControls();
    void SetUpQuizMenu();
    void ConnectHandlers();
    void FormCreate();
    void OfferNothingToStart();
    void FitQuestionText();
    void FitCaptions() { fitter_.Fit(); }

    // Setting the window up for a quiz kind (newquiz.cpp).
    void SelectQuiz(QuizKind kind);
    void NewQuiz(QuizKind kind, PicType picType);
    void ShowNameAnswer();
    void ShowFlowerBoxes();

    // Options (menu_commands.cpp): the menu's marks and the two check boxes show the settings.
    void ShowSettings();

    // The question cycle (question_cycle.cpp): the button's step follows the run's phase.
    bool StartOfRun(bool repeatMissed = false);
    void AskNextQuestion();
    bool ShowQuestion(const Question& question);
    void DropQuestion(const Question& question);
    std::optional<Choice> PictureFailed(const std::exception& error, int place);
    void FillNameList(const std::vector<std::string>& names);
    bool PickSixFlowers(const Question& question);
    void AskInSixPictureWindow();
    void ShowRunPhase();

    // The answer step (answer_step.cpp).
    void AnswerStep(const Answer& answer);
    Answer AnswerInMainWindow() const;
    void ShowMark(bool right);
    void ShowScore(const Score& score);
    void FinishRun();

    // Learning from answers (solution.cpp): the right answer after a wrong one, and the review of
    // a run in the closing message.
    void SetUpSolution();
    void ShowRightAnswer(const Verdict& verdict);
    void ClearSolution();
    void ShowClosingMessage();

    // The review of the last finished run and the repeat of its missed flowers (review.cpp).
    void OpenReview();
    void RepeatMissedFlowers();
    void OpenBrowser(int flower);

    // Playing by keyboard (keyboard.cpp).
    void SetUpKeyboard();
    bool KeyboardFilter(QObject* watched, QEvent* event);
    void FitNameListPopup();

    ErrorReporter& errors_;
    HelpOpener& help_;
    std::unique_ptr<Ui::TfPetalix> ui;
    TfFlowers* flowers_ = nullptr;

    // The eight kind items of the "Quiz" menu, mQuiz1 to mQuiz8, and the items of the review and
    // the browser.
    QActionGroup* quizKinds_ = nullptr;
    QAction* mQuizReview = nullptr;
    QAction* mQuizBrowse = nullptr;
    QPointer<TfBrowser> browser_; // the flower browser, while it is open

    // Check boxes of the answer groups, in control order: place i of cbColors is colour index i,
    // place i of cbSeasons season index i. They refer to controls of this window.
    std::array<QCheckBox*, 6> cbFlowers{};
    std::array<QCheckBox*, 6> cbColors{};
    std::array<QCheckBox*, 4> cbSeasons{};

    Answer sixWindowAnswer_; // the ticks handed in by the six-picture window

    TwisterRandom twister_;
    ForwardingRandom random_{&twister_};
    QuizRun run_{random_};
    CaptionFitter fitter_;

    // The solution line below the answer controls, and what showing a solution changed.
    QLabel* laSolution = nullptr;
    std::vector<QCheckBox*> markedBoxes_; // captions drawn in the colour of right answers
    bool pictureReplaced_ = false; // imFlower shows the asked flower instead of savedPicture_
    QPixmap savedPicture_;
};
