#pragma once

#include <array>
#include <string_view>

// The eight quiz kinds, numbered 1 to 8 as iQuiz counts them.
inline constexpr int kQuizKindCount = 8;

struct QuizKind {
    std::string_view menuCaption; // caption of the menu item mQuiz1..mQuiz8
    std::string_view title;       // shown in the heading: "Petalix: " + title + "."
    std::string_view description; // shown in the question field before a run starts
};

inline constexpr std::array<QuizKind, kQuizKindCount> kQuizKinds = {{
    {"Blumen-Bilder Quiz (Name)", "Blumen-Bilder (Name)", "Raten, wie eine bestimmte Blume heißt."},
    {"Blumen-Bilder Quiz (Blumen)", "Blumen-Bilder (Auswahl)",
     "Raten, welche Blume einen bestimmten Namen hat."},
    {"Blütenfarben Quiz (Farbe)", "Blütenfarben (Farbe)",
     "Raten, welche Farbe die Blüte einer bestimmten Blume hat."},
    {"Blütenfarben Quiz (Blumen)", "Blütenfarben (Blumen)",
     "Raten, welche Blumen Blüten von einer bestimmten Farbe haben."},
    {"Blütezeit Quiz (Jahreszeit)", "Blütezeit (Jahreszeit)",
     "Raten, in welcher Jahreszeit eine bestimmte Blumen blüht."},
    {"Blütezeit Quiz (Blumen)", "Blütezeit (Blumen)",
     "Raten, welche Blumen in einer bestimmten Jahreszeit blühen."},
    {"Systematik Quiz (wissenschaftlich)", "Systematik (wissenschaftlich)",
     "Raten, wie der wissenschaftliche Name einer Blume lautet."},
    {"Systematik Quiz (Alternativnamen)", "Systematik (Alternativnamen)",
     "Raten, welche Blume mit einem bestimmten Namen bezeichnet wird."},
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
