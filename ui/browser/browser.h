#pragma once

#include "catalogue/facts.h"
#include "catalogue/flower.h"
#include "quiz/kinds.h"
#include "ui/browser/flower_filter.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

class ErrorReporter;
class FlowerDetails;
class FlowerListModel;
class PictureEnlarger;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The flower browser ("Blumen ansehen"), a window to study the flowers before or after a quiz.
// On the left: the flower list to show (cobList), a search field (edSearch), filters by colour
// (cobColor) and season (cobSeason), and the flowers found (lbFlowers, a view of FlowerListModel),
// sorted as a German reader expects, each with a box to tick; below them how many are found and
// ticked (laCount) and "Häkchen entfernen" (btClearTicks). On the right the selected flower: its
// picture at 400 × 300 (imPicture, from the @2x file; cbGray shows the black-and-white one), the
// note on the picture (laPictureNote: what a plate is, where its colours mislead), and its details
// (FlowerDetails: every name form, the scientific name as written, colours, blooming months and
// seasons, and the facts of the file beside the catalogue). At the bottom the quiz kind the main
// window has chosen (laKind), "Diese Blumen üben" (btPractise) and "Karteikarten…" (btCards) for
// the ticked flowers, or where none is ticked for the flowers found, and "Schließen" (btClose).
// Arrow keys move through the flowers, Space ticks one; typing in the list goes to the search
// field; a double click on the picture, or "+" on it, shows it large. Escape and "Schließen" close
// the window. It is not modal, reads only the catalogue and facts it is given (which must outlive
// it, as must the error reporter) and writes nothing.
class TfBrowser : public QDialog {
    Q_OBJECT

public:
    TfBrowser(const TFlowers& flowers, FlowerList list, ErrorReporter& errors,
              QWidget* parent = nullptr);
    ~TfBrowser() override;

    // The facts of the file beside the catalogue, which must outlive the window; none until set.
    void SetFacts(const TFlowerFactsList* facts);
    // The title of the quiz kind that "Diese Blumen üben" plays ("Blütenfarben (Farbe)").
    void ShowKind(const QString& title);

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
    // The ticked flowers (catalogue indexes, in the list's order), shown or not.
    QList<int> TickedFlowers() const;
    // What "Diese Blumen üben" and "Karteikarten…" take: the ticked flowers where any is ticked,
    // otherwise the flowers shown.
    QList<int> FlowersToPractise() const;

signals:
    // "Diese Blumen üben": a run of the main window's kind over `flowers` in the list `list`. The
    // window has hidden itself, so that it does not cover the run; it keeps its state.
    void practiseRequested(const QList<int>& flowers, FlowerList list);
    // "Karteikarten…": the cards of `flowers` of the list `list`.
    void cardsRequested(const QList<int>& flowers, FlowerList list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Connect();
    // Fills the list from the chosen list, search and filters and selects `wanted` where it is
    // shown, else the first flower.
    void Refill(int wanted);
    void ShowCount();
    void ShowDetails();
    void ShowPicture();
    // What the chosen list, the search and the filters let through.
    FlowerFilter Filter() const;
    const TFlowerFacts* FactsOf(int flower) const;

    const TFlowers& flowers_;
    const TFlowerFactsList* facts_ = nullptr;
    ErrorReporter& errors_;
    FlowerList list_;
    FlowerListModel* model_ = nullptr;
    PictureEnlarger* enlarger_ = nullptr;
    bool refilling_ = false; // the list's rows are being made anew
    QSize pictureFrame_;     // the picture's frame, 400 × 300 where the screen has the room

    QComboBox* cobList = nullptr;
    QLineEdit* edSearch = nullptr;
    QComboBox* cobColor = nullptr;
    QComboBox* cobSeason = nullptr;
    QListView* lbFlowers = nullptr;
    QLabel* laCount = nullptr;
    QPushButton* btClearTicks = nullptr;
    QLabel* imPicture = nullptr;
    QCheckBox* cbGray = nullptr;
    QLabel* laPictureNote = nullptr;
    FlowerDetails* details_ = nullptr;
    QLabel* laKind = nullptr;
    QPushButton* btPractise = nullptr;
    QPushButton* btCards = nullptr;
    QPushButton* btClose = nullptr;
};
