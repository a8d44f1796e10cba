#pragma once

#include "catalogue/facts.h"
#include "catalogue/flower.h"
#include "quiz/cards.h"
#include "quiz/kinds.h"
#include "quiz/random.h"

#include <QDialog>
#include <QList>

#include <optional>
#include <vector>

class ErrorReporter;
class FlowerDetails;
class PictureEnlarger;
class QCheckBox;
class QFrame;
class QLabel;
class QScrollArea;
class QPushButton;

// The flash cards ("Karteikarten") of some flowers. The card (frCard) shows on its front the
// flower's picture at 400 × 300 (imCard, from the @2x file); "Aufdecken" (btTurn, Space) turns it
// to its back: the picture with the flower's name and details (FlowerDetails: every name form,
// colours, blooming months and seasons, the facts of the file beside the catalogue, poisonous and
// protected standing out) and the note on the picture (laCardNote). Then the player sorts it:
// "Gewusst" (btKnown, →) or "Nicht gewusst" (btNotKnown, ←); the deck (CardDeck) brings a card not
// known back a few cards later and counts a card known twice in a row as learnt. How many are
// learnt of how many stands above the card (laProgress). "Name zuerst" (cbNameFirst) turns the
// cards around: the front shows the name, the back the picture and the rest. When every card is
// learnt, the window says so (laDone) and offers "Schwierige abfragen" (btHard): a run of the main
// window's quiz kind (laKind) over the cards that were not known at least once; "Noch einmal"
// (btAgain) deals the same cards afresh. A double click on the picture, or "+" on the card, shows
// the picture large (without the name while the front hides it). The window is keyboard-complete
// and every control and the card's text have German accessible names; it is not modal and
// remembers nothing once closed.
class TfCards : public QDialog {
    Q_OBJECT

public:
    // The cards of `cards` (catalogue indexes of `flowers`, from the list `list`), dealt from
    // `random`; `facts` may be null (none known). The catalogue, the facts, the random source and
    // the error reporter must outlive the window.
    TfCards(const TFlowers& flowers, const TFlowerFactsList* facts, const std::vector<int>& cards,
            FlowerList list, RandomSource& random, ErrorReporter& errors,
            QWidget* parent = nullptr);
    ~TfCards() override;

    // The title of the quiz kind that "Schwierige abfragen" plays ("Blütenfarben (Farbe)").
    void ShowKind(const QString& title);

    const CardDeck& Deck() const { return *deck_; }
    // The card shows its back.
    bool Turned() const { return turned_; }
    FlowerList List() const { return list_; }

public slots:
    void btTurnClick();
    void btKnownClick();
    void btNotKnownClick();
    void btHardClick();
    void btAgainClick();

signals:
    // "Schwierige abfragen": a run of the main window's kind over `cards` in the list `list`. The
    // window has closed (it would cover the run).
    void hardCardsRequested(const QList<int>& cards, FlowerList list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Connect();
    void Deal();
    // Shows the card on show (front, or back when turned), or the end of the deck.
    void ShowCard();
    void ShowEnd();
    void ShowProgress();
    void Sort(bool known);
    const TFlowerFacts* FactsOf(int flower) const;

    const TFlowers& flowers_;
    const TFlowerFactsList* facts_;
    std::vector<int> cards_;
    FlowerList list_;
    RandomSource& random_;
    ErrorReporter& errors_;
    std::optional<CardDeck> deck_;
    bool turned_ = false;
    QString kindTitle_;
    PictureEnlarger* enlarger_ = nullptr;
    QSize pictureFrame_; // the picture's frame, 400 × 300 where the screen has the room

    QLabel* laProgress = nullptr;
    QCheckBox* cbNameFirst = nullptr;
    QFrame* frCard = nullptr;
    QLabel* imCard = nullptr;
    QScrollArea* saCardText = nullptr; // the card's text, scrolled where the card is too low
    QLabel* laCardName = nullptr;
    QLabel* laCardHint = nullptr;
    FlowerDetails* details_ = nullptr;
    QLabel* laCardNote = nullptr;
    QLabel* laDone = nullptr;
    QLabel* laKeys = nullptr;
    QPushButton* btNotKnown = nullptr;
    QPushButton* btTurn = nullptr;
    QPushButton* btKnown = nullptr;
    QLabel* laKind = nullptr;
    QPushButton* btHard = nullptr;
    QPushButton* btAgain = nullptr;
    QPushButton* btClose = nullptr;
};
