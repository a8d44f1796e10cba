#pragma once

#include "catalogue/facts.h"
#include "quiz/random.h"
#include "quiz/run.h"
#include "ui/common/fitting.h"
#include "ui/main_window/forwarding_random.h"

#include <QMainWindow>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnswerControls;
struct BigPictureRequest;
class BrowserOpener;
class CardsOpener;
class ErrorReporter;
class EvaluationGrid;
class HelpOpener;
class KeyboardPlay;
class MainMenu;
class PictureEnlarger;
class QAction;
class ReviewOpener;
class SolutionLine;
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
//
// The window is defined in two files: petalix.cpp builds it (FormCreate), sets it up for a kind
// (NewQuiz) and holds the menu's handlers; question_cycle.cpp holds the question button's steps,
// from the start of a run to its closing message. The window owns the parts it wires: the answer
// controls, the evaluation grid, the menu's own items, the solution line, the keyboard play and
// the openers of the review, the browser and the flash cards. A double click on the picture, or "+"
// on it (it is reached by Tab after the specified controls), shows it large; while a question is
// open without the flower's name.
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
    void mQuizCardsClick();
    void mQuizExitClick();
    void mOptionsQuestionsClick();
    void mOptionsFlowers20Click();
    void mOptionsFlowers50Click();
    void mOptionsFlowersAllClick();
    void mOptionsNamesShortClick();
    void mOptionsNamesSimpleClick();
    void mOptionsGrayClick();
    void mOptionsSolutionClick();
    void mOptionsSpellingClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up (petalix.cpp).
    void SetUpControls();
    void ConnectHandlers();
    void FormCreate();
    void OfferNothingToStart();
    void FitQuestionText();
    void FitCaptions() { fitter_.Fit(); }

    // Setting the window up for a quiz kind (petalix.cpp).
    void SelectQuiz(QuizKind kind);
    void NewQuiz(QuizKind kind, PicType picType);

    // Options (petalix.cpp): the menu's marks and the two check boxes show the settings.
    void ShowSettings();
    void ChooseFlowerList(FlowerList list);

    // The windows for learning (petalix.cpp).
    void OpenReview();
    void OpenBrowser(int flower);
    void OpenCards(const std::vector<int>& flowers, FlowerList list);
    // The facts of the file beside the catalogue, read when first asked for; a faulty file is
    // reported once, and the facts read before the fault are kept.
    const TFlowerFactsList* Facts();
    // What the big picture window tells of the window's picture.
    std::optional<BigPictureRequest> DescribePicture();

    // The question cycle (question_cycle.cpp): the button's step follows the run's phase.
    bool StartOfRun(bool repeatMissed = false);
    bool BeginRun(const std::optional<std::string>& refusal);
    // "Diese Blumen üben", "Schwierige abfragen": a run of the chosen kind over `flowers` of the
    // list `list`, set up as when the kind is chosen from the menu, started at once.
    void PractiseFlowers(const std::vector<int>& flowers, FlowerList list);
    void AskNextQuestion();
    bool ShowQuestion(const Question& question);
    void DropQuestion(const Question& question);
    std::optional<Choice> PictureFailed(const std::exception& error, int place);
    void FillNameList(const std::vector<std::string>& names);
    bool PickSixFlowers(const Question& question);
    void AskInSixPictureWindow();
    void ShowRunPhase();
    void RepeatMissedFlowers();

    // The answer step (question_cycle.cpp).
    void AnswerStep(const Answer& answer);
    Answer AnswerInMainWindow() const;
    void ShowMark(bool right);
    void FinishRun();

    ErrorReporter& errors_;
    HelpOpener& help_;
    std::unique_ptr<Ui::TfPetalix> ui;
    TfFlowers* flowers_ = nullptr;

    // The parts of the window, made once its controls exist.
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<AnswerControls> answers_;
    std::unique_ptr<EvaluationGrid> grid_;
    std::unique_ptr<SolutionLine> solution_;
    KeyboardPlay* keyboard_ = nullptr; // owned by the window as its child
    std::unique_ptr<BrowserOpener> browser_;
    std::unique_ptr<ReviewOpener> review_;
    std::unique_ptr<CardsOpener> cards_;
    PictureEnlarger* enlarger_ = nullptr; // owned by the window as its child

    TFlowerFactsList facts_;
    bool factsRead_ = false;

    Answer sixWindowAnswer_; // the ticks handed in by the six-picture window

    TwisterRandom twister_;
    ForwardingRandom random_{&twister_};
    QuizRun run_{random_};
    CaptionFitter fitter_;
};
