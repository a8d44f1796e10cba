// The eight quiz kinds: for each, how it looks and is answered, which flowers it can use, the
// question it puts and the answer it judges right, side by side.

#include "quiz/kinds.h"

#include "quiz/state.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr char kQuote = '"';

std::string Quoted(const std::string& text) {
    return kQuote + text + kQuote;
}

bool AnyFlower(const TFlower&) {
    return true;
}
bool WithColors(const TFlower& f) {
    return f.ColorsKnown;
}
bool WithSeason(const TFlower& f) {
    return f.SeasonKnown;
}
bool WithSciName(const TFlower& f) {
    return f.HasSciName;
}
bool WithAltName(const TFlower& f) {
    return !f.AltNames.empty();
}

// The boxes of the six choices that `has` marks.
template <typename Has> RightAnswer ChoicesThat(const QuizState& s, Has has) {
    RightAnswer right;
    right.boxes = 6;
    for (size_t place = 0; place < s.aChoices.size(); ++place)
        right.ticks[place] = has(s.Choice(place), s.aChoices[place]);
    return right;
}

template <size_t N> RightAnswer Boxes(const std::array<bool, N>& truth) {
    RightAnswer right;
    right.boxes = static_cast<int>(N);
    for (size_t i = 0; i < N; ++i)
        right.ticks[i] = truth[i];
    return right;
}

RightAnswer Names(std::vector<std::string> names) {
    RightAnswer right;
    right.names = std::move(names);
    return right;
}

std::string SeasonCaption(int season) {
    return std::string(kSeasonCaptions.at(static_cast<size_t>(season)));
}

// Kind 1: the name of the flower in the picture, in the run's form or the long one.
QuestionTexts NameOfPictureTexts(const QuizState&) {
    return {"Wie heißt die Blume auf dem Bild?", ""};
}
std::vector<std::string> NameOfPictureNames(const TFlower& flower, NameForm form) {
    return {FlowerName(flower, form), FlowerName(flower, NameForm::Long)};
}
RightAnswer NameOfPictureRight(const QuizState& s) {
    return Names(NameOfPictureNames(s.Flower(), s.sNameForm));
}

// Kind 2: the picture of the named flower among six.
QuestionTexts PictureOfNameTexts(const QuizState& s) {
    const std::string name = Quoted(FlowerName(s.Flower(), s.sNameForm));
    return {"Welche der Blumen auf den 6 Bildern heißt " + name + "?",
            "Welche dieser Blumen heißt " + name + "?"};
}
RightAnswer PictureOfNameRight(const QuizState& s) {
    return ChoicesThat(s, [&](const TFlower&, int flower) { return flower == s.iFlower; });
}

// Kind 3: the colours of the named flower.
QuestionTexts ColorsOfFlowerTexts(const QuizState& s) {
    return {"Welche Farbe haben die Blüten der Blume " + Quoted(s.Flower().Name) + "?", ""};
}
RightAnswer ColorsOfFlowerRight(const QuizState& s) {
    return Boxes(s.Flower().Colors);
}

// Kind 4: the flowers among six that bloom in the drawn colour.
QuestionTexts FlowersOfColorTexts(const QuizState& s) {
    const std::string word = ColorWord(s.iColor);
    return {"Welche der 6 angegebenen Blumen hat " + word + " Blüten?",
            "Welche dieser Blumen hat " + word + " Blüten?"};
}
RightAnswer FlowersOfColorRight(const QuizState& s) {
    return ChoicesThat(
        s, [&](const TFlower& f, int) { return f.Colors.at(static_cast<size_t>(s.iColor)); });
}

// Kind 5: the seasons of the named flower.
QuestionTexts SeasonsOfFlowerTexts(const QuizState& s) {
    return {"In welcher Jahreszeit blüht die Blume " + Quoted(s.Flower().Name) + "?", ""};
}
RightAnswer SeasonsOfFlowerRight(const QuizState& s) {
    return Boxes(s.Flower().Seasons);
}

// Kind 6: the flowers among six that bloom in the drawn season.
QuestionTexts FlowersOfSeasonTexts(const QuizState& s) {
    const std::string season = SeasonCaption(s.iSeason);
    return {"Welche der 6 angegebenen Blumen blühen im" + season + "?",
            "Welche dieser Blumen blühen im" + season + "?"};
}
RightAnswer FlowersOfSeasonRight(const QuizState& s) {
    return ChoicesThat(
        s, [&](const TFlower& f, int) { return f.Seasons.at(static_cast<size_t>(s.iSeason)); });
}

// Kind 7: the scientific name of the named flower.
QuestionTexts ScientificNameTexts(const QuizState& s) {
    return {"Wie lautet der wissenschaftliche Name der Blume " + Quoted(s.Flower().Name) + "?", ""};
}
std::vector<std::string> ScientificNameNames(const TFlower& flower, NameForm) {
    return {FlowerName(flower, NameForm::Sci)};
}
RightAnswer ScientificNameRight(const QuizState& s) {
    return Names(ScientificNameNames(s.Flower(), s.sNameForm));
}

// Kind 8: the flower that bears the drawn alternative name, in the run's form only.
QuestionTexts AlternativeNameTexts(const QuizState& s) {
    return {"Welche Blume bezeichnet man auch als " +
                Quoted(s.Flower().AltNames.at(static_cast<size_t>(s.iAltName))) + "?",
            ""};
}
std::vector<std::string> AlternativeNameNames(const TFlower& flower, NameForm form) {
    return {FlowerName(flower, form)};
}
RightAnswer AlternativeNameRight(const QuizState& s) {
    return Names(AlternativeNameNames(s.Flower(), s.sNameForm));
}

const std::array<KindRules, kQuizKindCount> kKinds = {{
    {.kind = QuizKind::NameOfPicture,
     .menuCaption = "Blumen-Bilder Quiz (Name)",
     .title = "Blumen-Bilder (Name)",
     .description = "Raten, wie eine bestimmte Blume heißt.",
     .answer = AnswerControl::Name,
     .nameListOffered = true,
     .picturesOffered = false,
     .simpleNamesApply = true,
     .questionPicture = QuestionPicture::Always,
     .fits = AnyFlower,
     .texts = NameOfPictureTexts,
     .right = NameOfPictureRight,
     .acceptedNames = NameOfPictureNames},
    {.kind = QuizKind::PictureOfName,
     .menuCaption = "Blumen-Bilder Quiz (Blumen)",
     .title = "Blumen-Bilder (Auswahl)",
     .description = "Raten, welche Blume einen bestimmten Namen hat.",
     .answer = AnswerControl::Flowers,
     .picturesOffered = false,
     .simpleNamesApply = true,
     .questionPicture = QuestionPicture::Title,
     .sixWindow = SixWindow::Always,
     .fixedChoice = true,
     .fits = AnyFlower,
     .texts = PictureOfNameTexts,
     .right = PictureOfNameRight},
    {.kind = QuizKind::ColorsOfFlower,
     .menuCaption = "Blütenfarben Quiz (Farbe)",
     .title = "Blütenfarben (Farbe)",
     .description = "Raten, welche Farbe die Blüte einer bestimmten Blume hat.",
     .answer = AnswerControl::Colors,
     .titlePicture = PictureTypeRule::Gray,
     .questionPictureType = PictureTypeRule::Gray,
     .fits = WithColors,
     .texts = ColorsOfFlowerTexts,
     .right = ColorsOfFlowerRight},
    {.kind = QuizKind::FlowersOfColor,
     .menuCaption = "Blütenfarben Quiz (Blumen)",
     .title = "Blütenfarben (Blumen)",
     .description = "Raten, welche Blumen Blüten von einer bestimmten Farbe haben.",
     .answer = AnswerControl::Flowers,
     .extraDraw = ExtraDraw::Color,
     .titlePicture = PictureTypeRule::Gray,
     .questionPicture = QuestionPicture::Title,
     .sixWindow = SixWindow::IfPictures,
     .choicePictureType = PictureTypeRule::Gray,
     .choiceNames = true,
     .fits = WithColors,
     .texts = FlowersOfColorTexts,
     .right = FlowersOfColorRight},
    {.kind = QuizKind::SeasonsOfFlower,
     .menuCaption = "Blütezeit Quiz (Jahreszeit)",
     .title = "Blütezeit (Jahreszeit)",
     .description = "Raten, in welcher Jahreszeit eine bestimmte Blumen blüht.",
     .answer = AnswerControl::Seasons,
     .fits = WithSeason,
     .texts = SeasonsOfFlowerTexts,
     .right = SeasonsOfFlowerRight},
    {.kind = QuizKind::FlowersOfSeason,
     .menuCaption = "Blütezeit Quiz (Blumen)",
     .title = "Blütezeit (Blumen)",
     .description = "Raten, welche Blumen in einer bestimmten Jahreszeit blühen.",
     .answer = AnswerControl::Flowers,
     .extraDraw = ExtraDraw::Season,
     .questionPicture = QuestionPicture::Title,
     .sixWindow = SixWindow::IfPictures,
     .choiceNames = true,
     .fits = WithSeason,
     .texts = FlowersOfSeasonTexts,
     .right = FlowersOfSeasonRight},
    {.kind = QuizKind::ScientificName,
     .menuCaption = "Systematik Quiz (wissenschaftlich)",
     .title = "Systematik (wissenschaftlich)",
     .description = "Raten, wie der wissenschaftliche Name einer Blume lautet.",
     .answer = AnswerControl::Name,
     .nameListOffered = true,
     .scientificNames = true,
     .fits = WithSciName,
     .texts = ScientificNameTexts,
     .right = ScientificNameRight,
     .acceptedNames = ScientificNameNames},
    {.kind = QuizKind::AlternativeName,
     .menuCaption = "Systematik Quiz (Alternativnamen)",
     .title = "Systematik (Alternativnamen)",
     .description = "Raten, welche Blume mit einem bestimmten Namen bezeichnet wird.",
     .answer = AnswerControl::Name,
     .extraDraw = ExtraDraw::AltName,
     .picturesOffAtSetUp = true,
     .fits = WithAltName,
     .texts = AlternativeNameTexts,
     .right = AlternativeNameRight,
     .acceptedNames = AlternativeNameNames},
}};

const std::array<FlowerListInfo, kFlowerListCount> kLists = {{
    {"20 Blumen", 20},
    {"50 Blumen", 50},
    {"Alle Blumen (90)", 90},
}};

} // namespace

QuizKind KindFromNumber(int number) {
    if (number < 1 || number > kQuizKindCount)
        throw std::out_of_range("Quizart " + std::to_string(number) + " gibt es nicht.");
    return static_cast<QuizKind>(number);
}

std::array<QuizKind, kQuizKindCount> AllKinds() {
    std::array<QuizKind, kQuizKindCount> kinds{};
    for (int n = 1; n <= kQuizKindCount; ++n)
        kinds[static_cast<size_t>(n - 1)] = static_cast<QuizKind>(n);
    return kinds;
}

FlowerList ListFromIndex(int index) {
    if (index < 0 || index >= kFlowerListCount)
        throw std::out_of_range("Blumenliste " + std::to_string(index) + " gibt es nicht.");
    return static_cast<FlowerList>(index);
}

const FlowerListInfo& ListInfo(FlowerList list) {
    return kLists.at(static_cast<size_t>(ListIndex(list)));
}

const KindRules& RulesOf(QuizKind kind) {
    return kKinds.at(static_cast<size_t>(KindNumber(kind) - 1));
}

bool Qualifies(const TFlower& flower, QuizKind kind, FlowerList list) {
    return flower.InList.at(static_cast<size_t>(ListIndex(list))) && RulesOf(kind).fits(flower);
}

int CountQualifying(const TFlowers& flowers, QuizKind kind, FlowerList list) {
    return static_cast<int>(std::count_if(flowers.begin(), flowers.end(), [&](const TFlower& f) {
        return Qualifies(f, kind, list);
    }));
}

std::string ColorWord(int color) {
    std::string word(kColorCaptions.at(static_cast<size_t>(color)));
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (word.empty() || word.back() != 'e')
        word += 'e';
    return word;
}

PicType PictureTypeFor(PictureTypeRule rule, PicType setting) {
    return rule == PictureTypeRule::Gray ? PicType::Gray : setting;
}
