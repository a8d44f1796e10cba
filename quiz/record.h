#pragma once

#include "quiz/kinds.h"
#include "quiz/scoring.h"
#include "quiz/state.h"

#include <string>
#include <vector>

// The record of a run's answers: for each judged question what it asked, the player's answer and
// the right one, as the windows for learning show them and as "Falsche wiederholen" asks them
// again. Everything is read from the quiz state while the question is still the open one (before
// the next draw).

// The right answer of the open question as a player reads it, naming exactly what is judged
// right: the names accepted ("Gänseblümchen (Gewöhnliches Gänseblümchen)" where the run's form
// and the long name are both right), the colours or seasons ("Weiß, Gelb"), the right picture
// ("Bild 3: Rose (Garten-Rose)") or the right flowers of the six choices. Names stand without
// outer blanks.
std::string RightAnswerText(const QuizState& state, const RightAnswer& right);

// The player's answer as a player reads it: the name given, or the ticked colours, seasons,
// pictures or flowers.
std::string AnswerText(const QuizState& state, const Answer& answer);

// One judged question of a run.
struct RecordEntry {
    int number = 0;          // 1 for the first question of the run
    int flower = -1;         // the flower the question was about
    std::string question;    // the question field's text
    std::string answer;      // the player's answer
    std::string rightAnswer; // the right answer
    bool right = false;
};

// The judged questions of one run, in the order they were asked.
class RunRecord {
public:
    void Clear() { entries_.clear(); }
    void Add(RecordEntry entry) { entries_.push_back(std::move(entry)); }

    const std::vector<RecordEntry>& Entries() const { return entries_; }
    int Correct() const;
    // The flowers answered wrongly, in the order they were asked.
    std::vector<int> MissedFlowers() const;

    // "14 von 18 richtig (78 %)", rounded as the evaluation grid rounds.
    std::string ResultLine() const;

private:
    std::vector<RecordEntry> entries_;
};
