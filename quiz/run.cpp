#include "quiz/run.h"

#include "quiz/choices.h"
#include "quiz/contract.h"
#include "quiz/cycle.h"
#include "quiz/repeat.h"
#include "quiz/spelling.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

const char* PhaseName(RunPhase phase) {
    switch (phase) {
    case RunPhase::Ready:
        return "Ready";
    case RunPhase::AwaitingQuestion:
        return "AwaitingQuestion";
    case RunPhase::Asking:
        return "Asking";
    case RunPhase::Over:
        return "Over";
    }
    return "?";
}

} // namespace

void QuizRun::RequirePhase(bool allowed, const char* operation, SourcePlace where) const {
    if (!allowed)
        ProgrammingFault(std::string("QuizRun::") + operation + " in der Phase " +
                             PhaseName(phase_) + " aufgerufen",
                         where);
}

void QuizRun::RequireSettingsOpen(const char* setting, SourcePlace where) const {
    if (phase_ != RunPhase::Ready)
        ProgrammingFault(std::string("die Einstellung \"") + setting +
                             "\" während eines Durchgangs geändert (Phase " + PhaseName(phase_) +
                             ")",
                         where);
}

void QuizRun::SetCatalogue(TFlowers flowers, std::string file) {
    RequireSettingsOpen("Blumenkatalog");
    state_.aFlowers = std::move(flowers);
    state_.aAsked.assign(state_.aFlowers.size(), false);
    catalogueFile_ = std::move(file);
}

void QuizRun::SelectKind(QuizKind kind) {
    const KindRules& rules = RulesOf(kind);
    state_.iQuiz = kind;
    if (!rules.simpleNamesApply)
        settings_.simpleNames = false;
    if (rules.picturesOffAtSetUp)
        settings_.pictures = false;
    record_.Clear();
    phase_ = RunPhase::Ready;
}

void QuizRun::SetFlowerList(FlowerList list) {
    RequireSettingsOpen("Blumenliste");
    settings_.list = list;
}

std::optional<std::string> QuizRun::SetQuestionsWanted(int count) {
    RequireSettingsOpen("Quizfragen");
    if (count < 1)
        return "Ein Quiz braucht mindestens eine Frage; " + std::to_string(count) +
               " ist als Anzahl der Fragen nicht möglich. Es bleibt bei " +
               std::to_string(settings_.questionsWanted) + " Fragen.";
    settings_.questionsWanted = count;
    return std::nullopt;
}

void QuizRun::SetPictureType(PicType type) {
    RequireSettingsOpen("S/w Bilder");
    settings_.picType = type;
}

void QuizRun::SetShortNames(bool marked) {
    RequireSettingsOpen("Kurze Namen");
    settings_.shortNames = marked;
}

void QuizRun::SetSimpleNames(bool marked) {
    RequireSettingsOpen("Vereinfachte Namen");
    Expects(!marked || Rules().simpleNamesApply,
            "\"Vereinfachte Namen\" für eine Quizart ohne vereinfachte Namen gesetzt");
    settings_.simpleNames = marked;
}

void QuizRun::SetNameList(bool ticked) {
    RequireSettingsOpen("Auswahlliste");
    settings_.nameList = ticked;
}

void QuizRun::SetPictures(bool ticked) {
    RequireSettingsOpen("Bilder anzeigen");
    settings_.pictures = ticked;
}

void QuizRun::SetForgivingSpelling(bool marked) {
    RequireSettingsOpen("Schreibweise nachsichtig prüfen");
    settings_.forgivingSpelling = marked;
}

std::optional<std::string> QuizRun::Start() {
    return StartRun(nullptr, nullptr);
}

std::optional<std::string> QuizRun::StartWith(const std::vector<int>& flowers) {
    return StartRun(&flowers, nullptr);
}

std::optional<std::string>
QuizRun::StartWithQuestions(const std::vector<RepeatQuestion>& questions) {
    return StartRun(nullptr, &questions);
}

std::optional<std::string> QuizRun::StartRun(const std::vector<int>* flowers,
                                             const std::vector<RepeatQuestion>* questions) {
    RequirePhase(phase_ == RunPhase::Ready, "Start");
    const QuizKind kind = state_.iQuiz;
    const FlowerList list = settings_.list;
    if (auto refusal = RunRefusal(state_.aFlowers, kind, list, catalogueFile_))
        return refusal;

    std::vector<bool> pool;
    int total = 0;
    if (questions) {
        const KindRules& rules = RulesOf(kind);
        Expects(!rules.AboutOneFlower(),
                "StartWithQuestions für eine Quizart, die nach einer Blume fragt");
        for (const RepeatQuestion& q : *questions) {
            Expects(rules.extraDraw != ExtraDraw::Color || (q.color >= 0 && q.color < kColorCount),
                    "StartWithQuestions mit einer Farbe, die es nicht gibt");
            Expects(rules.extraDraw != ExtraDraw::Season ||
                        (q.season >= 0 && q.season < kSeasonCount),
                    "StartWithQuestions mit einer Jahreszeit, die es nicht gibt");
        }
        // Each question draws its flower as every question of the kind does, so no more
        // questions than qualifying flowers.
        total = std::min(static_cast<int>(questions->size()),
                         CountQualifying(state_.aFlowers, kind, list));
        if (total == 0)
            return "Es gibt keine Frage, die sich im Quiz „" + std::string(rules.title) +
                   "“ wiederholen lässt.";
    } else if (!flowers) {
        total = RunTotal(state_.aFlowers, kind, list, settings_.questionsWanted);
    } else {
        // One question for each of the flowers that the kind can ask about.
        const ChosenFlowers chosen = CountChosen(*flowers);
        total = chosen.asked;
        if (total == 0) {
            std::string refusal =
                "Keine der Blumen lässt sich im Quiz „" + std::string(RulesOf(kind).title) + "“";
            if (chosen.notInList > 0)
                refusal += " in der Blumenliste „" + std::string(ListInfo(list).menuCaption) + "“";
            return refusal + " fragen.";
        }
        pool.assign(state_.aFlowers.size(), false);
        for (int f : *flowers)
            pool[static_cast<size_t>(f)] = true;
    }
    // A refusal tells the player why; a total below one would be a fault of the rules above.
    Expects(total >= 1, "ein Durchgang ohne Fragen sollte beginnen");

    // The run keeps the settings it started with.
    state_.iFlowerList = list;
    state_.iQuestionsWanted = settings_.questionsWanted;
    state_.sPicType = settings_.picType;
    state_.sNameForm =
        NameFormFor(settings_.simpleNames && Rules().simpleNamesApply, settings_.shortNames);
    state_.nameList = settings_.nameList;
    state_.pictures = settings_.pictures;
    state_.forgivingSpelling = settings_.forgivingSpelling;
    state_.iQuestionsTotal = total;
    state_.iQuestion = 0;
    state_.iCorrect = 0;
    state_.aAsked.assign(state_.aFlowers.size(), false);
    unusable_.assign(state_.aFlowers.size(), false);
    pool_ = std::move(pool);
    planned_ = questions ? *questions : std::vector<RepeatQuestion>{};
    plannedLeft_.clear();
    for (size_t q = 0; q < planned_.size(); ++q)
        plannedLeft_.push_back(q);
    record_.Clear();
    failedPictures_.clear();
    startSettings_ = settings_;
    phase_ = RunPhase::AwaitingQuestion;
    return std::nullopt;
}

namespace {

// "2 der 12 Blumen werden nicht gefragt", "Eine der 12 Blumen wird nicht gefragt", "Keine der 2
// Blumen wird gefragt", "Die Blume wird nicht gefragt".
std::string LeftOutSubject(int leftOut, int chosen) {
    if (chosen == 1)
        return "Die Blume wird nicht gefragt";
    const std::string of = " der " + std::to_string(chosen) + " Blumen ";
    if (leftOut == chosen)
        return "Keine" + of + "wird gefragt";
    return leftOut == 1 ? "Eine" + of + "wird nicht gefragt"
                        : std::to_string(leftOut) + of + "werden nicht gefragt";
}

std::string LeftOutNote(const ChosenFlowers& c, QuizKind kind, FlowerList list) {
    if (c.LeftOut() == 0)
        return {};
    const std::string quiz = "das Quiz „" + std::string(RulesOf(kind).title) + "“";
    const std::string listName =
        "der Blumenliste „" + std::string(ListInfo(list).menuCaption) + "“";
    const std::string subject = LeftOutSubject(c.LeftOut(), c.chosen);
    if (c.notInList == 0)
        return subject + ", weil " + quiz + " nicht nach " + (c.unfit == 1 ? "ihr" : "ihnen") +
               " fragen kann.";
    if (c.unfit == 0)
        return subject + ", weil sie nicht in " + listName +
               (c.notInList == 1 ? " steht." : " stehen.");
    return subject + ": " + std::to_string(c.notInList) +
           (c.notInList == 1 ? " steht" : " stehen") + " nicht in " + listName + ", nach " +
           std::to_string(c.unfit) + " kann " + quiz + " nicht fragen.";
}

} // namespace

ChosenFlowers QuizRun::CountChosen(const std::vector<int>& flowers) const {
    const TFlowers& catalogue = state_.aFlowers;
    const QuizKind kind = state_.iQuiz;
    const FlowerList list = settings_.list;
    std::vector<bool> given(catalogue.size(), false);
    ChosenFlowers c;
    for (int f : flowers) {
        Expects(f >= 0 && static_cast<size_t>(f) < catalogue.size(),
                "StartWith mit einer Blume, die der Katalog nicht hat");
        const auto flower = static_cast<size_t>(f);
        if (given[flower])
            continue;
        given[flower] = true;
        ++c.chosen;
        if (!catalogue[flower].InList.at(static_cast<size_t>(ListIndex(list))))
            ++c.notInList;
        else if (!Qualifies(catalogue[flower], kind, list))
            ++c.unfit;
        else
            ++c.asked;
    }
    c.note = LeftOutNote(c, kind, list);
    return c;
}

void QuizRun::SelectLastRun() {
    Expects(lastFinished_.has_value(), "SelectLastRun ohne beendeten Durchgang aufgerufen");
    SelectKind(lastFinished_->kind);
    settings_ = lastFinished_->settings;
}

std::optional<std::string> QuizRun::StartRepeat() {
    Expects(lastFinished_.has_value(), "StartRepeat ohne beendeten Durchgang aufgerufen");
    Expects(state_.iQuiz == lastFinished_->kind,
            "StartRepeat für eine andere Quizart als die des letzten Durchgangs aufgerufen");
    const RepeatPlan plan = PlanRepeat(lastFinished_->record, lastFinished_->kind);
    if (plan.Empty())
        return "Im letzten Durchgang wurde keine Frage falsch beantwortet.";
    if (!plan.questions.empty())
        return StartWithQuestions(plan.questions);
    return StartWith(plan.flowers);
}

void QuizRun::Finish() {
    phase_ = RunPhase::Over;
    lastFinished_ = FinishedRun{state_.iQuiz, startSettings_, record_};
}

AnswerWay QuizRun::CurrentAnswerWay() const {
    const KindRules& rules = Rules();
    switch (rules.answer) {
    case AnswerControl::Name:
        return rules.nameListOffered && state_.nameList ? AnswerWay::ChooseName
                                                        : AnswerWay::TypeName;
    case AnswerControl::Colors:
        return AnswerWay::Colors;
    case AnswerControl::Seasons:
        return AnswerWay::Seasons;
    case AnswerControl::Flowers:
        break;
    }
    return rules.AnsweredInSixWindow(state_.pictures) ? AnswerWay::SixPictures
                                                      : AnswerWay::FlowerBoxes;
}

Choice QuizRun::ChoiceAt(int place, int flower) const {
    const KindRules& rules = Rules();
    const TFlower& choice = state_.aFlowers.at(static_cast<size_t>(flower));
    Choice c;
    c.caption = ChoiceCaption(choice, state_.sNameForm, rules.choiceNames, place);
    if (CurrentAnswerWay() == AnswerWay::SixPictures)
        c.pictureFile =
            PictureFile(choice.Name, PictureTypeFor(rules.choicePictureType, state_.sPicType));
    return c;
}

bool QuizRun::MayAsk(size_t flower) const {
    return pool_.empty() || pool_.at(flower);
}

Question QuizRun::NextQuestion() {
    RequirePhase(phase_ == RunPhase::AwaitingQuestion, "NextQuestion");
    QuizState& s = state_;
    const KindRules& rules = Rules();
    const int drawn = DrawQuestion(s, random_, pool_.empty() ? nullptr : &pool_);
    ++s.iQuestion;
    s.iFlower = drawn;
    s.aAsked[static_cast<size_t>(drawn)] = true;
    const TFlower& flower = s.Flower();

    // A question asked again takes the place of the kind's own draw: one of those left, at random.
    // (A question of kinds 4 and 6 is dropped only when too few flowers are left for six choices,
    // which ends the run, so a question taken is never wanted back.)
    const RepeatQuestion* planned = nullptr;
    if (!plannedLeft_.empty()) {
        const auto pick =
            static_cast<size_t>(random_.Random(static_cast<int>(plannedLeft_.size())));
        planned = &planned_[plannedLeft_[pick]];
        plannedLeft_.erase(plannedLeft_.begin() + static_cast<long>(pick));
    }

    // The kind's own draws, before the choices are drawn.
    switch (rules.extraDraw) {
    case ExtraDraw::None:
        break;
    case ExtraDraw::Color:
        s.iColor = planned ? planned->color : DrawColor(random_);
        break;
    case ExtraDraw::Season:
        s.iSeason = planned ? planned->season : DrawSeason(random_);
        break;
    case ExtraDraw::AltName:
        s.iAltName = DrawAltName(flower, random_);
        break;
    }

    Question q;
    const QuestionTexts texts = rules.texts(s);
    q.text = texts.question;
    questionText_ = texts.question;
    q.answerWay = CurrentAnswerWay();
    q.sixWindowText = texts.sixWindowQuestion;

    if (q.answerWay == AnswerWay::ChooseName)
        q.nameList =
            NameListEntries(s.aFlowers, rules.scientificNames ? NameForm::Sci : s.sNameForm,
                            s.iQuiz, s.iFlowerList, s.iFlower, random_);

    switch (rules.questionPicture) {
    case QuestionPicture::Title:
        q.picture = QuestionPictureShown::Title;
        break;
    case QuestionPicture::Always:
    case QuestionPicture::IfWanted:
        if (rules.questionPicture == QuestionPicture::Always || s.pictures) {
            q.picture = QuestionPictureShown::Flower;
            q.pictureFile =
                PictureFile(flower.Name, PictureTypeFor(rules.questionPictureType, s.sPicType));
        } else {
            q.picture = QuestionPictureShown::None;
        }
        break;
    }

    if (planned || (!pool_.empty() && rules.HasSixChoices() && !rules.fixedChoice)) {
        // A question asked again offers the flowers it missed; a question of kind 4 or 6 in a run
        // over chosen flowers offers its flower.
        const std::vector<int> offered = planned ? planned->offered : std::vector<int>{drawn};
        s.aChoices =
            PickSixChoicesOffering(s.aFlowers, s.iQuiz, s.iFlowerList, offered, random_, unusable_);
        for (size_t place = 0; place < s.aChoices.size(); ++place)
            q.choices[place] = ChoiceAt(static_cast<int>(place), s.aChoices[place]);
    } else if (rules.HasSixChoices()) {
        s.aChoices = PickSixChoices(s.aFlowers, s.iQuiz, s.iFlowerList,
                                    rules.fixedChoice ? s.iFlower : -1, random_, &unusable_);
        for (size_t place = 0; place < s.aChoices.size(); ++place)
            q.choices[place] = ChoiceAt(static_cast<int>(place), s.aChoices[place]);
    }
    phase_ = RunPhase::Asking;
    return q;
}

Verdict QuizRun::Judge(const Answer& answer) {
    RequirePhase(phase_ == RunPhase::Asking, "Judge");
    QuizState& s = state_;
    const KindRules& rules = Rules();
    const RightAnswer right = rules.right(s);
    const bool typed = CurrentAnswerWay() == AnswerWay::TypeName;
    Verdict verdict;
    verdict.right = IsRight(right, answer, typed);
    if (!verdict.right && typed && s.forgivingSpelling) {
        if (std::optional<std::string> written = ForgivenAnswer(s, answer.text)) {
            verdict.right = true;
            verdict.spellingForgiven = true;
            verdict.spellingNote = SpellingNote(*written);
            verdict.writtenAs = std::move(*written);
        }
    }
    if (verdict.right)
        ++s.iCorrect;
    verdict.score = ScoreOf(s.iQuestion, s.iCorrect);
    RecordEntry entry = RecordQuestion(s, questionText_, answer, right, verdict.right);
    entry.writtenAs = verdict.writtenAs;
    verdict.rightAnswer = entry.rightAnswer;
    verdict.rightTicks = right.ticks;
    // The asked flower's picture stood only among the six: it is shown with the right answer.
    if (rules.AnswerIsPicture())
        verdict.rightPicture = PictureFile(s.Flower().Name, s.sPicType);
    record_.Add(std::move(entry));

    verdict.runOver = s.iQuestion >= s.iQuestionsTotal;
    if (verdict.runOver)
        Finish();
    else
        phase_ = RunPhase::AwaitingQuestion;
    return verdict;
}

// Questions the run can still put: flowers not asked yet that qualify (and of a run of questions
// asked again, its questions not asked yet), and none at all when too few usable flowers are left
// for six choices.
int QuizRun::QuestionsLeft() const {
    const QuizState& s = state_;
    if (Rules().HasSixChoices()) {
        int choices = 0;
        for (size_t i = 0; i < s.aFlowers.size(); ++i)
            if (!unusable_[i] && Qualifies(s.aFlowers[i], s.iQuiz, s.iFlowerList))
                ++choices;
        if (choices < kChoiceCount)
            return 0;
    }
    int left = 0;
    for (size_t i = 0; i < s.aFlowers.size(); ++i)
        if (!s.aAsked[i] && MayAsk(i) && Qualifies(s.aFlowers[i], s.iQuiz, s.iFlowerList))
            ++left;
    // A run of questions asked again has only those left.
    if (!planned_.empty())
        left = std::min(left, static_cast<int>(plannedLeft_.size()));
    return left;
}

std::optional<Choice> QuizRun::PictureFailed(int place) {
    RequirePhase(phase_ == RunPhase::Asking, "PictureFailed");
    Expects(place >= -1 && place < kChoiceCount &&
                (place < 0 ? Rules().questionPicture != QuestionPicture::Title
                           : Rules().HasSixChoices()),
            "PictureFailed für ein Bild, das die Frage nicht zeigt");
    QuizState& s = state_;
    const int flower = place < 0 ? s.iFlower : s.aChoices.at(static_cast<size_t>(place));
    failedPictures_.push_back(
        place < 0
            ? PictureFile(s.Flower().Name, PictureTypeFor(Rules().questionPictureType, s.sPicType))
            : ChoiceAt(place, flower).pictureFile);
    // Its picture is missing: the flower is not used again in this run.
    unusable_.at(static_cast<size_t>(flower)) = true;
    s.aAsked.at(static_cast<size_t>(flower)) = true;
    // Only the asked flower's own picture is part of the question; a choice that happens to be the
    // asked flower (kinds 4 and 6 draw their six freely) is replaced like any other.
    const bool ownPicture = place < 0 || (Rules().fixedChoice && flower == s.iFlower);
    if (ownPicture) {
        DropQuestion();
        return std::nullopt;
    }
    const int other =
        DrawReplacementChoice(s.aFlowers, s.iQuiz, s.iFlowerList, s.aChoices, unusable_, random_);
    if (other < 0) {
        DropQuestion();
        return std::nullopt;
    }
    // Fewer flowers may now be left than questions.
    s.iQuestionsTotal = std::min(s.iQuestionsTotal, s.iQuestion + QuestionsLeft());
    s.aChoices.at(static_cast<size_t>(place)) = other;
    return ChoiceAt(place, other);
}

void QuizRun::DropQuestion() {
    QuizState& s = state_;
    --s.iQuestion;
    // The run must still be able to end: it asks no more questions than flowers are left.
    s.iQuestionsTotal = std::min(s.iQuestionsTotal, s.iQuestion + QuestionsLeft());
    if (s.iQuestion >= s.iQuestionsTotal)
        Finish();
    else
        phase_ = RunPhase::AwaitingQuestion;
}

std::string QuizRun::Counter() const {
    return CounterText(state_.iQuestion, state_.iQuestionsTotal);
}
