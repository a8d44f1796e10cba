#pragma once

#include "quiz/kinds.h"
#include "quiz/scoring.h"
#include "quiz/state.h"

#include <array>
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

// One judged question of a run: what it asked, what the player answered and what was right.
struct RecordEntry {
    int number = 0;          // 1 for the first question of the run
    int flower = -1;         // the flower the question was about; -1 for kinds 4 and 6
    int color = -1;          // the colour asked (kind 4), else -1
    int season = -1;         // the season asked (kind 6), else -1
    std::string question;    // the question field's text
    std::string answer;      // the player's answer
    std::string rightAnswer; // the right answer
    bool right = false;
    // The accepted name as written where a typed answer was right only by forgiving spelling
    // (quiz/spelling.h); `answer` keeps what was typed. Empty otherwise.
    std::string writtenAs;
    // The six choices in place order (kinds 2, 4 and 6), else -1.
    std::array<int, 6> choices{-1, -1, -1, -1, -1, -1};
    // The boxes the player ticked and those of the right answer, in place order (colour index,
    // season index or choice place); all false for the kinds answered by a name.
    std::array<bool, 6> ticks{};
    std::array<bool, 6> rightTicks{};

    // The choices the player ticked wrongly or left out, in place order; empty without choices.
    std::vector<int> MissedChoices() const;
};

// The entry of the open question, judged `right`, asked as `question` reads.
RecordEntry RecordQuestion(const QuizState& state, std::string question, const Answer& answer,
                           const RightAnswer& rightAnswer, bool right);

// The judged questions of one run, in the order they were asked.
class RunRecord {
public:
    void Clear() { entries_.clear(); }
    void Add(RecordEntry entry) { entries_.push_back(std::move(entry)); }

    const std::vector<RecordEntry>& Entries() const { return entries_; }
    int Correct() const;
    // Some question was answered wrongly.
    bool AnyWrong() const { return Correct() < static_cast<int>(entries_.size()); }

    // "14 von 18 richtig (78 %)", rounded as the evaluation grid rounds.
    std::string ResultLine() const;

private:
    std::vector<RecordEntry> entries_;
};
