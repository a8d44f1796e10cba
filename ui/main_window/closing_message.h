#pragma once

class QuizRun;
class QWidget;

// The closing message of a run over `parent`: "Alle Fragen gestellt. Ende des Quizes." with the
// result and a button "Auswertung…" (btReview), or, where every question was dropped, the pictures
// that could not be loaded. Returns true when the player asked for the review; the caller opens it
// once the message has closed, so that the message stays as it is.
bool ShowClosingMessage(QWidget* parent, const QuizRun& run);
