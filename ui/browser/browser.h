#pragma once

#include "catalogue/flower.h"
#include "quiz/kinds.h"
#include "ui/browser/flower_filter.h"

#include <QDialog>
#include <QList>
#include <QString>

class ErrorReporter;
class FlowerListModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The flower browser ("Blumen ansehen"), a window to study the flowers before or after a quiz.
// On the left: the flower list to show (cobList), a search field (edSearch), filters by colour
// (cobColor) and season (cobSeason), and the flowers found (lbFlowers, a view of FlowerListModel),
// sorted as a German reader expects; on the right the selected flower: its colour picture
// (imPicture; cbGray shows the black-and-white one), every name form the quiz asks, its colours,
// blooming months and seasons. Arrow keys move through the flowers; typing in the list goes to the
// search field. Escape and "Schließen" (btClose) close the window. It is not modal, reads only the
// catalogue it is given (which must outlive it, as must the error reporter) and writes nothing.
class TfBrowser : public QDialog {
    Q_OBJECT

public:
    TfBrowser(const TFlowers& flowers, FlowerList list, ErrorReporter& errors,
              QWidget* parent = nullptr);
    ~TfBrowser() override;

    // Selects catalogue flower `index` and shows it. Where the chosen list does not hold it, the
    // smallest list that does is chosen; a search or filter that hides it is cleared. An index
    // outside the catalogue, or of a flower in no list, changes nothing.
    void ShowFlower(int index);

    // The list shown.
    FlowerList List() const { return list_; }
    // Catalogue indexes of the flowers in the list, top to bottom.
    QList<int> ShownFlowers() const;
    // Catalogue index of the selected flower; -1 when none is selected.
    int CurrentFlower() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Connect();
    // Fills the list from the chosen list, search and filters and selects `wanted` where it is
    // shown, else the first flower.
    void Refill(int wanted);
    void ShowDetails();
    void ShowPicture();
    // What the chosen list, the search and the filters let through.
    FlowerFilter Filter() const;

    const TFlowers& flowers_;
    ErrorReporter& errors_;
    FlowerList list_;
    FlowerListModel* model_ = nullptr;
    bool refilling_ = false; // the list's rows are being made anew

    QComboBox* cobList = nullptr;
    QLineEdit* edSearch = nullptr;
    QComboBox* cobColor = nullptr;
    QComboBox* cobSeason = nullptr;
    QListView* lbFlowers = nullptr;
    QLabel* laCount = nullptr;
    QLabel* imPicture = nullptr;
    QCheckBox* cbGray = nullptr;
    QLabel* laName = nullptr;
    QLabel* laShort = nullptr;
    QLabel* laSimple = nullptr;
    QLabel* laSci = nullptr;
    QLabel* laAltNames = nullptr;
    QLabel* laColors = nullptr;
    QLabel* laMonths = nullptr;
    QLabel* laSeasons = nullptr;
    QPushButton* btClose = nullptr;
};
