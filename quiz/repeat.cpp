#include "quiz/repeat.h"

RepeatPlan PlanRepeat(const RunRecord& record, QuizKind kind) {
    const bool aboutOneFlower = RulesOf(kind).AboutOneFlower();
    RepeatPlan plan;
    for (const RecordEntry& entry : record.Entries()) {
        if (entry.right)
            continue;
        if (aboutOneFlower)
            plan.flowers.push_back(entry.flower);
        else
            plan.questions.push_back({entry.color, entry.season, entry.MissedChoices()});
    }
    return plan;
}
