#pragma once

#include "catalogue/flower.h"
#include "catalogue/names.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct QuizState;

// The eight quiz kinds. The numbers 1 to 8 are those of the menu items mQuiz1 to mQuiz8.
enum class QuizKind {
    NameOfPicture = 1, // the name of the flower in the picture
    PictureOfName,     // which of six pictures shows the named flower
    ColorsOfFlower,    // the colours of a named flower's blossoms
    FlowersOfColor,    // which of six flowers bloom in a given colour
    SeasonsOfFlower,   // the seasons in which a named flower blooms
    FlowersOfSeason,   // which of six flowers bloom in a given season
    ScientificName,    // the scientific name of a named flower
    AlternativeName,   // which flower bears an alternative name
};
inline constexpr int kQuizKindCount = 8;

// The kind's number, 1 to 8.
constexpr int KindNumber(QuizKind kind) {
    return static_cast<int>(kind);
}
// The kind with number 1 to 8; throws std::out_of_range for any other number.
QuizKind KindFromNumber(int number);
// Every kind, in menu order.
std::array<QuizKind, kQuizKindCount> AllKinds();

// The three flower lists that the catalogue marks per flower (columns 31 to 33).
enum class FlowerList { Twenty = 0, Fifty = 1, All = 2 };
inline constexpr int kFlowerListCount = 3;

constexpr int ListIndex(FlowerList list) {
    return static_cast<int>(list);
}
// The list with index 0 to 2; throws std::out_of_range for any other index.
FlowerList ListFromIndex(int index);

// A list's menu caption and the greatest number of questions of a run in it.
struct FlowerListInfo {
    std::string_view menuCaption;
    int greatestTotal;
};
const FlowerListInfo& ListInfo(FlowerList list);

// How the player answers a kind.
enum class AnswerControl {
    Name,    // a name: chosen from the list or typed (kinds 1, 7), typed (kind 8)
    Flowers, // six flowers, in the six-picture window or by the main window's flower boxes
    Colors,  // the six colour boxes
    Seasons, // the four season boxes
};

// Which picture type a picture of the kind uses.
enum class PictureTypeRule {
    Setting, // the player's setting ("S/w Bilder")
    Gray,    // always black and white
};

// The main window's picture while a question of the kind is open.
enum class QuestionPicture {
    Title,    // the title picture stays (the six choices carry the pictures)
    Always,   // the asked flower's picture, whatever " Bilder anzeigen" says
    IfWanted, // the asked flower's picture when " Bilder anzeigen" is ticked, else none
};

// Where the six choices of a kind are answered.
enum class SixWindow {
    Never,      // the kind has no six choices
    Always,     // in the six-picture window
    IfPictures, // in the six-picture window with pictures, else by the main window's boxes
};

// What a question of the kind draws besides its flower.
enum class ExtraDraw {
    None,
    Color,   // the colour asked about (iColor)
    Season,  // the season asked about (iSeason)
    AltName, // which of the flower's alternative names is shown (iAltName)
};

// The texts of a question: the main window's question field and, for the kinds answered among six
// flowers, the question line of the six-picture window.
struct QuestionTexts {
    std::string question;
    std::string sixWindowQuestion;
};

// What answers the open question rightly; the verdict and the right answer shown to the player
// both come from it.
struct RightAnswer {
    // Name kinds: every name that is judged right, the one asked for first.
    std::vector<std::string> names;
    // Tick kinds: the boxes of the right answer, in place order (colour index, season index or
    // choice place); `boxes` says how many of the six places the answer has.
    std::array<bool, 6> ticks{};
    int boxes = 0;
};

// Everything the program knows about one quiz kind: how it looks and is answered, and its rules.
struct KindRules {
    QuizKind kind;
    std::string_view menuCaption; // caption of the menu item mQuiz1..mQuiz8
    std::string_view title;       // shown in the heading: "Petalix: " + title + "."
    std::string_view description; // shown in the question field before a run starts
    AnswerControl answer = AnswerControl::Name;
    ExtraDraw extraDraw = ExtraDraw::None;
    bool nameListOffered = false;    // " Auswahlliste" chooses between the list and typing
    bool picturesOffered = true;     // " Bilder anzeigen" is shown before a run
    bool picturesOffAtSetUp = false; // choosing the kind unticks " Bilder anzeigen"
    bool simpleNamesApply = false;   // "Vereinfachte Namen" can be chosen
    bool scientificNames = false;    // names are listed in the form "sci"
    PictureTypeRule titlePicture = PictureTypeRule::Setting; // the title picture before a run
    QuestionPicture questionPicture = QuestionPicture::IfWanted;
    PictureTypeRule questionPictureType = PictureTypeRule::Setting;
    SixWindow sixWindow = SixWindow::Never;
    PictureTypeRule choicePictureType = PictureTypeRule::Setting;
    bool fixedChoice = false; // the asked flower is one of the six choices
    bool choiceNames = false; // the six boxes are captioned with the flowers' names

    // What the run and the windows ask of a kind. Only these combine the fields above; nobody
    // else does.

    // The question is about the drawn flower (kinds 1, 2, 3, 5, 7, 8). Kinds 4 and 6 ask about a
    // colour or a season among six flowers, none of which is "the" flower of the question.
    bool AboutOneFlower() const { return answer != AnswerControl::Flowers || fixedChoice; }
    // The right answer is one of six pictures, which carry no names (kind 2).
    bool AnswerIsPicture() const { return answer == AnswerControl::Flowers && !choiceNames; }
    // A question draws six choices.
    bool HasSixChoices() const { return sixWindow != SixWindow::Never; }
    // The six choices can be answered by the main window's flower boxes (kinds 4 and 6): without
    // pictures directly, with pictures the boxes take over the six-picture window's ticks.
    bool MainWindowFlowerBoxes() const {
        return answer == AnswerControl::Flowers && sixWindow == SixWindow::IfPictures;
    }
    // The question is answered in the six-picture window, given the run's " Bilder anzeigen".
    bool AnsweredInSixWindow(bool pictures) const {
        return sixWindow == SixWindow::Always || (sixWindow == SixWindow::IfPictures && pictures);
    }

    // A flower that the kind can use: as the flower of a question, among the names of the list,
    // or among the six choices (beside being in the run's list and not yet asked).
    bool (*fits)(const TFlower& flower) = nullptr;
    // The question put about the open question's flower and draws.
    QuestionTexts (*texts)(const QuizState& state) = nullptr;
    // What answers the open question rightly.
    RightAnswer (*right)(const QuizState& state) = nullptr;
    // The kinds answered by a name (AnswerControl::Name): the names judged right for `flower` in a
    // run with name form `form`, the one asked for first. `right` takes its names from here, and
    // the forgiving comparison of typed names (quiz/spelling.h) asks it about the other flowers.
    std::vector<std::string> (*acceptedNames)(const TFlower& flower, NameForm form) = nullptr;
};

// The rules of a kind.
const KindRules& RulesOf(QuizKind kind);

// Which flowers a quiz kind can use in a flower list: as the flower of a question, among the ten
// names of the list, or among the six choices. The kind's own test (KindRules::fits) decides
// beside the list.

// A flower of `list` that kind `kind` can use (leaving aside whether it was asked).
bool Qualifies(const TFlower& flower, QuizKind kind, FlowerList list);
// How many flowers of the catalogue qualify.
int CountQualifying(const TFlowers& flowers, QuizKind kind, FlowerList list);

inline constexpr int kNameListSize = 10; // names offered in the list of kinds 1 and 7
inline constexpr int kChoiceCount = 6;   // the six choices of kinds 2, 4 and 6

// Captions of the colour and season check boxes; each begins with a blank.
inline constexpr std::array<std::string_view, 6> kColorCaptions = {" Weiß",    " Gelb", " Blau",
                                                                   " Violett", " Rot",  " Orange"};
inline constexpr std::array<std::string_view, 4> kSeasonCaptions = {" Frühling", " Sommer",
                                                                    " Herbst", " Winter"};

// The colour word of kind 4's question: " weiße", " gelbe", …, " orange".
std::string ColorWord(int color);

// The picture type a picture of the kind uses, given the player's setting.
PicType PictureTypeFor(PictureTypeRule rule, PicType setting);
