#pragma once

#include <array>
#include <string_view>

// The eight quiz kinds, numbered 1 to 8 as iQuiz counts them.
inline constexpr int kQuizKindCount = 8;

// How the player answers a kind in the main window.
enum class AnswerControl {
    Name,    // a name: chosen from the list or typed (kinds 1, 7), typed (kind 8)
    Flowers, // six flowers, in the six-picture window or by the main window's flower boxes
    Colors,  // the six colour boxes
    Seasons, // the four season boxes
};

// Which picture type a picture of the kind uses.
enum class PictureType {
    Setting, // the player's setting ("S/w Bilder")
    Gray,    // always black and white
};

// The main window's picture while a question of the kind is open.
enum class QuestionPicture {
    Untouched, // the title picture stays (the six choices carry the pictures)
    Always,    // the asked flower's picture, whatever " Bilder anzeigen" says
    IfWanted,  // the asked flower's picture when " Bilder anzeigen" is ticked, else hidden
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

// Everything the program knows about one quiz kind.
struct QuizKind {
    std::string_view menuCaption; // caption of the menu item mQuiz1..mQuiz8
    std::string_view title;       // shown in the heading: "Petalix: " + title + "."
    std::string_view description; // shown in the question field before a run starts
    AnswerControl answer = AnswerControl::Name;
    ExtraDraw extraDraw = ExtraDraw::None;
    bool nameListOffered = false;    // " Auswahlliste" chooses between the list and typing
    bool picturesOffered = true;     // " Bilder anzeigen" is shown before a run
    bool picturesOffAtSetUp = false; // choosing the kind unticks " Bilder anzeigen"
    bool simpleNamesApply = false;   // "Vereinfachte Namen" can be chosen
    bool scientificNames = false;    // names are asked and listed in the form "sci"
    PictureType titlePicture = PictureType::Setting; // the title picture shown before a run
    QuestionPicture questionPicture = QuestionPicture::IfWanted;
    PictureType questionPictureType = PictureType::Setting;
    SixWindow sixWindow = SixWindow::Never;
    PictureType choicePictureType = PictureType::Setting;
    bool fixedChoice = false; // the asked flower is one of the six choices
    bool choiceNames = false; // the six boxes are captioned with the flowers' names
};

inline constexpr std::array<QuizKind, kQuizKindCount> kQuizKinds = {{
    {.menuCaption = "Blumen-Bilder Quiz (Name)",
     .title = "Blumen-Bilder (Name)",
     .description = "Raten, wie eine bestimmte Blume heißt.",
     .answer = AnswerControl::Name,
     .nameListOffered = true,
     .picturesOffered = false,
     .simpleNamesApply = true,
     .questionPicture = QuestionPicture::Always},
    {.menuCaption = "Blumen-Bilder Quiz (Blumen)",
     .title = "Blumen-Bilder (Auswahl)",
     .description = "Raten, welche Blume einen bestimmten Namen hat.",
     .answer = AnswerControl::Flowers,
     .picturesOffered = false,
     .simpleNamesApply = true,
     .questionPicture = QuestionPicture::Untouched,
     .sixWindow = SixWindow::Always,
     .fixedChoice = true},
    {.menuCaption = "Blütenfarben Quiz (Farbe)",
     .title = "Blütenfarben (Farbe)",
     .description = "Raten, welche Farbe die Blüte einer bestimmten Blume hat.",
     .answer = AnswerControl::Colors,
     .titlePicture = PictureType::Gray,
     .questionPictureType = PictureType::Gray},
    {.menuCaption = "Blütenfarben Quiz (Blumen)",
     .title = "Blütenfarben (Blumen)",
     .description = "Raten, welche Blumen Blüten von einer bestimmten Farbe haben.",
     .answer = AnswerControl::Flowers,
     .extraDraw = ExtraDraw::Color,
     .titlePicture = PictureType::Gray,
     .questionPicture = QuestionPicture::Untouched,
     .sixWindow = SixWindow::IfPictures,
     .choicePictureType = PictureType::Gray,
     .choiceNames = true},
    {.menuCaption = "Blütezeit Quiz (Jahreszeit)",
     .title = "Blütezeit (Jahreszeit)",
     .description = "Raten, in welcher Jahreszeit eine bestimmte Blumen blüht.",
     .answer = AnswerControl::Seasons},
    {.menuCaption = "Blütezeit Quiz (Blumen)",
     .title = "Blütezeit (Blumen)",
     .description = "Raten, welche Blumen in einer bestimmten Jahreszeit blühen.",
     .answer = AnswerControl::Flowers,
     .extraDraw = ExtraDraw::Season,
     .questionPicture = QuestionPicture::Untouched,
     .sixWindow = SixWindow::IfPictures,
     .choiceNames = true},
    {.menuCaption = "Systematik Quiz (wissenschaftlich)",
     .title = "Systematik (wissenschaftlich)",
     .description = "Raten, wie der wissenschaftliche Name einer Blume lautet.",
     .answer = AnswerControl::Name,
     .nameListOffered = true,
     .scientificNames = true},
    {.menuCaption = "Systematik Quiz (Alternativnamen)",
     .title = "Systematik (Alternativnamen)",
     .description = "Raten, welche Blume mit einem bestimmten Namen bezeichnet wird.",
     .answer = AnswerControl::Name,
     .extraDraw = ExtraDraw::AltName,
     .picturesOffAtSetUp = true},
}};

// The kind with number iQuiz (1 to 8).
constexpr const QuizKind& QuizKindOf(int iQuiz) {
    return kQuizKinds.at(iQuiz - 1);
}

// Captions of the colour and season check boxes; each begins with a blank.
inline constexpr std::array<std::string_view, 6> kColorCaptions = {" Weiß",    " Gelb", " Blau",
                                                                   " Violett", " Rot",  " Orange"};
inline constexpr std::array<std::string_view, 4> kSeasonCaptions = {" Frühling", " Sommer",
                                                                    " Herbst", " Winter"};

// The three flower lists: menu caption and greatest number of questions of a run.
struct FlowerList {
    std::string_view menuCaption;
    int greatestTotal;
};
inline constexpr std::array<FlowerList, 3> kFlowerLists = {{
    {"20 Blumen", 20},
    {"50 Blumen", 50},
    {"Alle Blumen (90)", 90},
}};
