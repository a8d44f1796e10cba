#include "ui/review/review_opener.h"

#include "ui/common/errors.h"
#include "ui/review/review_window.h"

#include <utility>

ReviewOpener::ReviewOpener(QWidget* main, ErrorReporter& errors, HelpOpener& help,
                           Requests requests)
    : main_(main), errors_(errors), help_(help), requests_(std::move(requests)),
      pictures_(TfReview::kThumbnail) {}

void ReviewOpener::Open(const FinishedRun& run, const TFlowers& flowers,
                        const TFlowerFactsList* facts) {
    auto* review = new TfReview(run, flowers, pictures_, errors_, help_, main_);
    review->SetFacts(facts);
    QObject::connect(review, &TfReview::repeatRequested, main_,
                     [this] { Guarded(errors_, [this] { requests_.repeat(); }); });
    QObject::connect(review, &TfReview::flowerRequested, main_, [this](int flower) {
        Guarded(errors_, [this, flower] { requests_.showFlower(flower); });
    });
    review->show();
    review->raise();
    review->activateWindow();
}
