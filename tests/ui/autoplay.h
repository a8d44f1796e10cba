#pragma once

// An automated player for the window tests: it plays whole runs through the real windows, answers
// the six-picture window and closes message boxes as they open, without polling.

#include "support.h"

#include "quiz/random.h"
#include "ui/program/program.h"

#include <QStringList>

#include <functional>

class QWidget;

// Plays runs of the program's main window: starts a run, answers every question (half of them
// rightly, the rest at random or wrongly, by its own seeded draws) in the main window or in the
// six-picture window, and closes the message boxes, which it keeps as "title|text".
class WindowPlayer {
public:
    WindowPlayer(Program& program, std::uint32_t seed);

    // Chooses `kind` (1 to 8) from the menu, sets " Auswahlliste" and " Bilder anzeigen" where the
    // kind shows them, and plays one run to its end. Returns the questions answered; a start that
    // is refused answers none. Gives up (and returns -1) after `maxSteps` clicks of the button.
    int PlayRun(int kind, bool nameList = true, bool pictures = true, int maxSteps = 1000);

    // One click of btQuestion with the open question answered first (if one is open).
    void Step();

    // Called after every answered question with the number answered so far by this player.
    std::function<void(int answered)> onAnswered;

    int Answered() const { return answered_; }
    // The message boxes closed so far ("title|text"); TakeMessages empties the list.
    QStringList TakeMessages();

private:
    void AnswerInMainWindow();
    void Respond(QWidget* modal);
    bool AnswerRightly();
    void Count();

    Program& program_;
    TwisterRandom draws_;
    ModalResponder responder_;
    QStringList messages_;
    int answered_ = 0;
};

// The ticks that answer the open question rightly, in place order, built from the run's state.
std::array<bool, 6> RightTicks(const TfPetalix& window);
// The name that answers the open question of kinds 1, 7 and 8 rightly.
QString RightName(const TfPetalix& window);
