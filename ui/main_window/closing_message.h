#pragma once

class QuizRun;
class QWidget;

// What the player asked for in the closing message.
enum class ClosingChoice {
    Nothing,   // "OK"
    Review,    // "Auswertung…": the review of the run
    NewRun,    // "Neuer Durchgang": the same kind again, ready to start
};

// The closing message of a run over `parent`: "Alle Fragen gestellt. Ende des Quizes." with the
// result, "OK" and beside it "Auswertung…" (btReview) and "Neuer Durchgang" (btNewRun), or, where
// every question was dropped, the pictures that could not be loaded. Returns what the player asked
// for; the caller does it once the message has closed, so that the message stays as it is.
ClosingChoice ShowClosingMessage(QWidget* parent, const QuizRun& run);
