#pragma once

#include "quiz/contract.h"
#include "quiz/kinds.h"
#include "quiz/random.h"
#include "quiz/record.h"
#include "quiz/repeat.h"
#include "quiz/scoring.h"
#include "quiz/state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// One run of the quiz, from its start to its last answer. The run owns the quiz state, the
// player's settings and every rule of a run; the windows read it, ask it what to show and hand it
// the player's answers.
//
//   Ready ──Start──► AwaitingQuestion ──NextQuestion──► Asking ──Judge──► AwaitingQuestion ──► …
//                                                         │         └── after the last answer: Over
//                                                         └── PictureFailed (question dropped) ──►
//                                                             AwaitingQuestion, or Over
//
// SelectKind returns to Ready from any phase, abandoning a run without asking.
enum class RunPhase {
    Ready,            // a kind is chosen, the run has not begun; the settings can change
    AwaitingQuestion, // the run has begun and waits for its next question
    Asking,           // a question is open
    Over,             // every question of the run is asked and judged
};

// The player's settings, as the options menu and the two check boxes of the main window show
// them. A run takes them when it starts and keeps them to its end.
struct RunSettings {
    FlowerList list = FlowerList::Twenty; // "Blumenliste"
    int questionsWanted = 20;             // "Quizfragen ..."
    PicType picType = PicType::Color;     // "S/w Bilder" marked: gray
    bool shortNames = true;               // "Kurze Namen" marked
    bool simpleNames = true;              // "Vereinfachte Namen" marked (kinds 1 and 2 only)
    bool nameList = true;                 // " Auswahlliste" ticked
    bool pictures = true;                 // " Bilder anzeigen" ticked
    bool forgivingSpelling = false;       // "Schreibweise nachsichtig prüfen" marked
};

// How the player answers the open question.
enum class AnswerWay {
    ChooseName,  // picks one of the names offered
    TypeName,    // types a name
    Colors,      // ticks the six colour boxes
    Seasons,     // ticks the four season boxes
    FlowerBoxes, // ticks six flowers named in the main window
    SixPictures, // ticks among six pictures in the six-picture window
};

// What the main window's picture shows while the question is open.
enum class QuestionPictureShown {
    Title,  // the title picture of the kind stays
    None,   // no picture
    Flower, // the asked flower's picture
};

// One of the six answer places.
struct Choice {
    std::string caption;     // " " + the flower's name, or " Blume 1" … " Blume 6"
    std::string pictureFile; // the flower's picture, when the choices are shown as pictures
};

// What one question asks.
struct Question {
    std::string text;          // the question
    std::string sixWindowText; // the question line of the six-picture window (six choices)
    AnswerWay answerWay = AnswerWay::TypeName;
    QuestionPictureShown picture = QuestionPictureShown::Title;
    std::string pictureFile;           // the asked flower's picture (QuestionPictureShown::Flower)
    std::vector<std::string> nameList; // the names offered (ChooseName)
    std::array<Choice, 6> choices;     // the six places (FlowerBoxes, SixPictures)
};

// The verdict on one answer.
struct Verdict {
    bool right = false;
    Score score; // the run's counts after this answer
    bool runOver = false;
    std::string rightAnswer;          // the right answer, as a player reads it
    std::array<bool, 6> rightTicks{}; // the boxes that answer the question rightly
    // The asked flower's picture where the question showed it only among six (kind 2), so that
    // it can be shown with the right answer.
    std::string rightPicture;
    // A typed name counted right only because the run forgives spelling
    // (RunSettings::forgivingSpelling, quiz/spelling.h): the accepted name as it is written,
    // without outer blanks ("Rot-Klee"), and the line to show with the verdict, "Richtig –
    // geschrieben: Rot-Klee". False and empty for every other answer, also one right as typed.
    bool spellingForgiven = false;
    std::string writtenAs;
    std::string spellingNote;
};

// What a run over chosen flowers (QuizRun::StartWith) makes of them with the chosen kind and the
// settings as they are.
struct ChosenFlowers {
    int chosen = 0;    // the different flowers given
    int asked = 0;     // those the run asks about, each once
    int notInList = 0; // left out: not in the flower list of the settings
    int unfit = 0;     // left out: in the list, but the kind cannot ask about them
    // The line that tells the player which flowers are left out, empty when none is: "2 der 12
    // Blumen werden nicht gefragt, weil das Quiz „Blütenfarben (Farbe)“ nicht nach ihnen fragen
    // kann."
    std::string note;

    int LeftOut() const { return notInList + unfit; }
};

// A finished run as the windows for learning show it and as "Falsche wiederholen" repeats it.
struct FinishedRun {
    QuizKind kind = QuizKind::NameOfPicture;
    RunSettings settings; // the settings the run started with
    RunRecord record;
};

class QuizRun {
public:
    explicit QuizRun(RandomSource& random) : random_(random) {}

    // Read-only views: the quiz state of the run and the settings for the next run.
    const QuizState& State() const { return state_; }
    const RunSettings& Settings() const { return settings_; }
    RunPhase Phase() const { return phase_; }
    const KindRules& Rules() const { return state_.Rules(); }

    // The catalogue, and its file as refusals name it. Only while the run waits for its start.
    void SetCatalogue(TFlowers flowers, std::string file);

    // Chooses the kind and returns to Ready; a run in progress is abandoned. Kinds without
    // simplified names take the mark off "Vereinfachte Namen"; kind 8 unticks " Bilder anzeigen".
    void SelectKind(QuizKind kind);

    // The settings. Each may change only while the run waits for its start (Ready), since a run
    // keeps the settings it started with; a change at any other time is a programming fault
    // (quiz/contract.h), as is every step below called out of its phase.
    void SetFlowerList(FlowerList list);
    // Returns why the number is refused (German), leaving the setting as it was.
    std::optional<std::string> SetQuestionsWanted(int count);
    void SetPictureType(PicType type);
    void SetShortNames(bool marked);
    // Simplified names can be marked only for the kinds that have them.
    void SetSimpleNames(bool marked);
    void SetNameList(bool ticked);
    void SetPictures(bool ticked);
    // Typed names are judged forgivingly (quiz/spelling.h): off at start. It applies only to the
    // questions answered by typing a name (AnswerWay::TypeName: kind 1 without the name list, kind
    // 7 typed, kind 8); with it off every name is compared exactly.
    void SetForgivingSpelling(bool marked);

    // Starts a run of the chosen kind with the settings as they are. Returns why it cannot start
    // (German, for a message box), leaving everything as it was.
    std::optional<std::string> Start();
    // Starts a run that asks only about `flowers` (catalogue indexes; a flower given twice counts
    // once), each once and in random order, with the settings as they are; the wanted number of
    // questions does not cap it. The flowers outside the list of the settings and those the kind
    // cannot ask about are left out (CountChosen says how many); with none left the start is
    // refused. The names and choices offered are still drawn from the whole list. Kinds 4 and 6
    // put each flower among the six choices of its question (with a colour or season drawn as
    // usual, the other places drawn from the whole list and the six shuffled).
    std::optional<std::string> StartWith(const std::vector<int>& flowers);
    // What StartWith would make of `flowers` now: how many it asks, how many it leaves out and
    // why, with the line that tells the player. StartWith changes neither the kind nor the
    // settings, so the answer holds after the start as well.
    ChosenFlowers CountChosen(const std::vector<int>& flowers) const;
    // Starts a run of kind 4 or 6 that asks `questions`, each once and in random order: its colour
    // or season, with its offered flowers among the six as far as the rules of the six allow (fit
    // for the kind, in the list, no flower twice, none whose picture failed in this run), the other
    // places drawn as usual and the six shuffled. Each question still draws its flower as the
    // kind's questions do.
    std::optional<std::string> StartWithQuestions(const std::vector<RepeatQuestion>& questions);

    // Puts the next question: raises the counter, draws the flower and what the kind draws besides
    // (colour, season, alternative name, the name list, the six choices).
    Question NextQuestion();

    // Judges the answer to the open question, counts it and ends the run after its last question.
    Verdict Judge(const Answer& answer);

    // A picture of the open question could not be loaded: the asked flower's own (place -1) or that
    // of choice `place` (0 to 5). The flower whose picture it is cannot be used for the rest of the
    // run, neither as question nor as choice. A choice that is not the asked flower's own picture
    // is replaced by another drawn by the same rules; otherwise, or when no flower is left to
    // replace it, the question is dropped (not counted) and nothing is returned.
    std::optional<Choice> PictureFailed(int place);

    // How the open (or last) question is answered.
    AnswerWay CurrentAnswerWay() const;

    // Every question judged in the run so far (since the last start), with the answers.
    const RunRecord& Record() const { return record_; }

    // The last run that was played to its end, if any; choosing a kind keeps it.
    const std::optional<FinishedRun>& LastFinished() const { return lastFinished_; }
    // Chooses the kind and the settings of the last finished run again (Ready), so that its
    // missed flowers can be repeated with the options it had.
    void SelectLastRun();
    // Starts a run that asks again what the last finished run got wrong (quiz/repeat.h): the
    // flowers missed, or for kinds 4 and 6 the colours or seasons missed with the flowers ticked
    // wrongly or left out among the six.
    std::optional<std::string> StartRepeat();
    // The pictures that could not be loaded in this run, in the order they failed.
    const std::vector<std::string>& FailedPictures() const { return failedPictures_; }

    // The counter "Frage n/total." as it stands.
    std::string Counter() const;

private:
    // A step out of turn and a setting changed during a run are programming faults
    // (quiz/contract.h).
    void RequirePhase(bool allowed, const char* operation,
                      SourcePlace where = {__builtin_FILE(), __builtin_LINE()}) const;
    void RequireSettingsOpen(const char* setting,
                             SourcePlace where = {__builtin_FILE(), __builtin_LINE()}) const;
    std::optional<std::string> StartRun(const std::vector<int>* flowers,
                                        const std::vector<RepeatQuestion>* questions);
    bool MayAsk(size_t flower) const;
    int QuestionsLeft() const;
    void DropQuestion();
    void Finish();
    Choice ChoiceAt(int place, int flower) const;

    QuizState state_;
    RunSettings settings_;
    RandomSource& random_;
    RunPhase phase_ = RunPhase::Ready;
    std::vector<bool> unusable_;          // flowers whose picture failed in this run
    std::vector<bool> pool_;              // the flowers a restricted run asks about (empty: all)
    std::vector<RepeatQuestion> planned_; // the questions a run asks again (empty: none)
    std::vector<size_t> plannedLeft_;     // those of them not asked yet
    std::string catalogueFile_ = "Blumen.txt";
    RunRecord record_;
    std::vector<std::string> failedPictures_;
    std::string questionText_;  // the open question as the player reads it
    RunSettings startSettings_; // the settings the run in progress started with
    std::optional<FinishedRun> lastFinished_;
};
