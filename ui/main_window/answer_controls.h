#pragma once

#include "quiz/kinds.h"
#include "quiz/run.h"

#include <array>
#include <vector>

class CaptionFitter;
class QCheckBox;
class QWidget;
namespace Ui {
class TfPetalix;
}

// The main window's answer controls: the four season boxes, the six colour boxes, the six flower
// boxes, the drop-down list of names, the typed-name field, and the run's two options
// " Auswahlliste" and " Bilder anzeigen". In the layout they lie in separate bands; after the
// start-up they share the area left of the picture, and only the group of the kind is shown.
// The object keeps the one list of them (with where each stands after the start-up and how far
// its caption may grow) and the three arrays of boxes; it refers to the window's controls and
// never owns them.
class AnswerControls {
public:
    // Gives the flower boxes their font and the name list its entry height.
    explicit AnswerControls(const Ui::TfPetalix& ui);

    struct Control {
        QWidget* widget;
        int sharedTop; // its top edge after the start-up; -1 where the layout's stays
        int columnEnd; // how far its caption may grow to the right; 0 for the name fields
    };
    // Every answer control, in the order of the layout.
    const std::vector<Control>& All() const { return all_; }

    // Place i of cbColors is colour index i, place i of cbSeasons season index i, place p of
    // cbFlowers answer place p.
    std::array<QCheckBox*, 6> cbFlowers{};
    std::array<QCheckBox*, 6> cbColors{};
    std::array<QCheckBox*, 4> cbSeasons{};

    // Lets each caption grow within its column.
    void FitCaptionsWith(CaptionFitter& fitter) const;
    // Moves the controls into the shared area (the start-up's step).
    void MoveToSharedArea() const;

    // Hides every group, the options included.
    void HideAll() const;
    // Shows the answer group of `kind`, unticked or emptied: for a kind that offers the name list
    // " Auswahlliste", then the list when `nameList` is ticked, else the typed-name field.
    void ShowFor(const KindRules& kind, bool nameList) const;

    // The answer as the controls hold it, for an answer given in the main window: the name chosen
    // (empty if none) or typed, or the ticks of the boxes.
    Answer Read(AnswerWay way) const;

    // The boxes of `kind`'s group on show whose captions tell the right answer: colours, seasons
    // or, where the main window's boxes answer the six choices, the flower boxes; none otherwise.
    std::vector<QCheckBox*> RightAnswerBoxes(const KindRules& kind) const;

    // The name list's popup as wide as its longest entry.
    void FitNameListPopup() const;

private:
    const Ui::TfPetalix& ui_;
    std::vector<Control> all_;
};
