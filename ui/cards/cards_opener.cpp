#include "ui/cards/cards_opener.h"

#include "ui/cards/cards_window.h"
#include "ui/common/errors.h"
#include "ui/help/help_opener.h"

#include <utility>

CardsOpener::CardsOpener(QWidget* main, ErrorReporter& errors, HelpOpener& help,
                         RandomSource& random, AskHard askHard)
    : main_(main), errors_(errors), help_(help), random_(random), askHard_(std::move(askHard)) {}

void CardsOpener::Open(const TFlowers& flowers, const TFlowerFactsList* facts,
                       const std::vector<int>& cards, FlowerList list, const QString& kindTitle) {
    if (cards_) {
        cards_->close();
        delete cards_.data();
    }
    cards_ = new TfCards(flowers, facts, cards, list, random_, errors_, main_);
    cards_->setAttribute(Qt::WA_DeleteOnClose);
    cards_->ShowKind(kindTitle);
    help_.InstallKey(cards_);
    QObject::connect(cards_, &TfCards::hardCardsRequested, main_,
                     [this](const QList<int>& hard, FlowerList from) {
                         Guarded(errors_, [&] {
                             askHard_(std::vector<int>(hard.begin(), hard.end()), from);
                         });
                     });
    cards_->show();
    cards_->raise();
    cards_->activateWindow();
}

void CardsOpener::ShowKind(const QString& kindTitle) {
    if (cards_)
        cards_->ShowKind(kindTitle);
}
