// The review of the last finished run, the repeat of its missed flowers and the browser of the
// flowers: windows for learning, opened from the "Quiz" menu and the closing message of a run.

#include "ui/browser/browser.h"
#include "ui/common/errors.h"
#include "ui/help/help_opener.h"
#include "ui/main_window/petalix.h"
#include "ui/review/review_window.h"
#include "ui_petalix.h"

#include <QAction>

void TfPetalix::mQuizReviewClick() {
    Guarded(errors_, [this] { OpenReview(); });
}

void TfPetalix::mQuizBrowseClick() {
    Guarded(errors_, [this] { OpenBrowser(-1); });
}

void TfPetalix::OpenReview() {
    const std::optional<FinishedRun>& last = run_.LastFinished();
    if (!last)
        return;
    auto* review = new TfReview(*last, run_.State().aFlowers, errors_, help_, this);
    connect(review, &TfReview::repeatRequested, this,
            [this] { Guarded(errors_, [this] { RepeatMissedFlowers(); }); });
    connect(review, &TfReview::flowerRequested, this,
            [this](int flower) { Guarded(errors_, [this, flower] { OpenBrowser(flower); }); });
    review->show();
    review->raise();
    review->activateWindow();
}

// A run of the last finished run's kind, with its options, over the flowers it got wrong: the
// window is set up for the kind as when it is chosen, then the run starts at once.
void TfPetalix::RepeatMissedFlowers() {
    run_.SelectLastRun();
    ClearSolution();
    ShowSettings();
    NewQuiz(run_.State().iQuiz, run_.Settings().picType);
    if (StartOfRun(true))
        AskNextQuestion();
}

// One browser at a time: asked again, it comes to the front, at the flower asked for.
void TfPetalix::OpenBrowser(int flower) {
    if (!browser_) {
        browser_ = new TfBrowser(run_.State().aFlowers, run_.Settings().list, errors_, this);
        browser_->setAttribute(Qt::WA_DeleteOnClose);
        help_.InstallKey(browser_);
    }
    if (flower >= 0)
        browser_->ShowFlower(flower);
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}
