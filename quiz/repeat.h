#pragma once

#include "quiz/kinds.h"
#include "quiz/record.h"

#include <vector>

// What "Falsche wiederholen" asks again of a finished run: what was answered wrongly. A kind that
// asks about one flower asks the flower again; kinds 4 and 6, which ask about a colour or a season
// among six flowers, ask the colour or season of each missed question again, with the flowers the
// player ticked wrongly or left out among the six.

// One question asked again by kind 4 or 6.
struct RepeatQuestion {
    int color = -1;           // the colour asked (kind 4), else -1
    int season = -1;          // the season asked (kind 6), else -1
    std::vector<int> offered; // the flowers to stand among the six choices

    bool operator==(const RepeatQuestion&) const = default;
};

struct RepeatPlan {
    std::vector<int> flowers;              // kinds about one flower: the flowers missed
    std::vector<RepeatQuestion> questions; // kinds 4 and 6: the questions missed

    bool Empty() const { return flowers.empty() && questions.empty(); }
};

// The plan for the questions of `record` answered wrongly, in the order they were asked, for a
// run of the kind `kind`.
RepeatPlan PlanRepeat(const RunRecord& record, QuizKind kind);
