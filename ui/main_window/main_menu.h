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
// made from the kinds table in one group; the two items for learning, "Auswertung des letzten
// Durchgangs…" (mQuizReview) and "Blumen ansehen…" (mQuizBrowse); and the three flower-list
// items in one exclusive group. It shows the settings as the items' marks. The window connects
// the items to its handlers; the items belong to the window.
class MainMenu {
public:
    MainMenu(QMainWindow* window, const Ui::TfPetalix& ui);

    // mQuiz1 to mQuiz8, each with its kind's number as data.
    QActionGroup* Kinds() const { return kinds_; }
    // "20 Blumen", "50 Blumen", "Alle Blumen (90)": marking one unmarks the others.
    QActionGroup* FlowerLists() const { return flowerLists_; }
    QAction* Review() const { return mQuizReview; }
    QAction* Browse() const { return mQuizBrowse; }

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
};
