#pragma once

struct KindRules;
class QAction;
class QActionGroup;
class QMainWindow;
struct RunSettings;
namespace Ui {
class TfPetalix;
}

// What the menu bar holds beyond its layout: the eight kind items of "Quiz", mQuiz1 to mQuiz8,
// made from the kinds table in one group, with the keys Ctrl+1 to Ctrl+8 (in every window of the
// program that is not blocked by a modal one); the three items for learning, "Auswertung des
// letzten Durchgangs…" (mQuizReview), "Blumen ansehen…" (mQuizBrowse) and "Karteikarten…"
// (mQuizCards); the option "Schreibweise nachsichtig prüfen" (mOptionsSpelling) after the
// layout's options; and the three flower-list items in one exclusive group. It shows the settings
// as the items' marks. The window connects the items to its handlers; the items belong to the
// window.
class MainMenu {
public:
    MainMenu(QMainWindow* window, const Ui::TfPetalix& ui);

    // mQuiz1 to mQuiz8, each with its kind's number as data.
    QActionGroup* Kinds() const { return kinds_; }
    // "20 Blumen", "50 Blumen", "Alle Blumen (90)": marking one unmarks the others.
    QActionGroup* FlowerLists() const { return flowerLists_; }
    QAction* Review() const { return mQuizReview; }
    QAction* Browse() const { return mQuizBrowse; }
    QAction* Cards() const { return mQuizCards; }
    QAction* Spelling() const { return mOptionsSpelling; }
    // The item of the kind numbered `number` (1 to 8).
    QAction* Kind(int number) const;

    // The marks of the options menu as the settings are, in the menu's order; "Vereinfachte
    // Namen" is enabled where `kind` has simplified names.
    void ShowSettings(const RunSettings& settings, const KindRules& kind) const;

    // Without a catalogue: no kind can be chosen, no flower looked at, no option set.
    void OfferNothingToStart() const;

private:
    const Ui::TfPetalix& ui_;
    QActionGroup* kinds_ = nullptr;
    QActionGroup* flowerLists_ = nullptr;
    QAction* mQuizReview = nullptr;
    QAction* mQuizBrowse = nullptr;
    QAction* mQuizCards = nullptr;
    QAction* mOptionsSpelling = nullptr;
};
