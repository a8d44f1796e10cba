#pragma once

#include "catalogue/facts.h"
#include "catalogue/flower.h"
#include "quiz/kinds.h"
#include "quiz/random.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class ErrorReporter;
class HelpOpener;
class QWidget;
class TfCards;

// Opens the flash cards over the main window, one deck at a time: cards asked for anew replace the
// open ones (a deck remembers nothing worth keeping). The window deletes itself when closed; F1 in
// it shows help. "Schwierige abfragen" goes to the main window.
class CardsOpener {
public:
    // What the main window does for the cards: a run of its kind over some flowers of a list.
    using AskHard = std::function<void(const std::vector<int>& flowers, FlowerList list)>;

    // `errors`, `help` and `random` are handed to the window and must outlive it.
    CardsOpener(QWidget* main, ErrorReporter& errors, HelpOpener& help, RandomSource& random,
                AskHard askHard);

    // Shows the cards of `cards` (catalogue indexes of `flowers`) from the list `list`, telling
    // the kind `kindTitle`; `flowers` and `facts` (may be null) must outlive the window.
    void Open(const TFlowers& flowers, const TFlowerFactsList* facts,
              const std::vector<int>& cards, FlowerList list, const QString& kindTitle);
    // The kind "Schwierige abfragen" plays has changed.
    void ShowKind(const QString& kindTitle);
    // The open window, if any.
    TfCards* Window() const { return cards_; }

private:
    QWidget* main_;
    ErrorReporter& errors_;
    HelpOpener& help_;
    RandomSource& random_;
    AskHard askHard_;
    QPointer<TfCards> cards_;
};
