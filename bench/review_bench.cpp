// The review ("Auswertung") of a run of 90 questions on the shipped data (kind 1, every flower
// once, each row with its flower's thumbnail): opening it until it is drawn, the first time (every
// thumbnail decoded) and again (as the player opens it from the closing message and later from the
// menu), and the review of the next run over the same flowers.
#include "catalogue/reader.h"
#include "quiz/run.h"
#include "fail_on_error.h"
#include "ui/common/errors.h"
#include "ui/help/help_opener.h"
#include "ui/review/review_opener.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace {

// The shipped data as the working directory, its catalogue read.
class ShippedData {
public:
    ShippedData() : previous_(QDir::currentPath()) {
        QDir::setCurrent(QStringLiteral(PETALIX_DATA_DIR));
        ReadFlowers(flowers);
    }
    ~ShippedData() { QDir::setCurrent(previous_); }

    TFlowers flowers;

private:
    QString previous_;
};

// A finished run of kind 1 over all flowers, every answer left empty (so every row is marked
// wrong, as the review shows it most elaborately).
FinishedRun WholeRun(const TFlowers& flowers, std::uint32_t seed) {
    TwisterRandom random(seed);
    QuizRun run(random);
    run.SetCatalogue(flowers, "Blumen.txt");
    run.SetFlowerList(FlowerList::All);
    run.SetQuestionsWanted(static_cast<int>(flowers.size()));
    run.SelectKind(QuizKind::NameOfPicture);
    if (run.Start())
        throw std::runtime_error("the run did not start");
    while (run.Phase() != RunPhase::Over) {
        run.NextQuestion();
        run.Judge(Answer{});
    }
    return *run.LastFinished();
}

// The review window now open.
QDialog* OpenReview() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("fReview") && window->isVisible())
            return qobject_cast<QDialog*>(window);
    return nullptr;
}

// Lets the window lay out and draw what changed.
void Drawn() {
    QCoreApplication::processEvents();
}

// Closes the open review; it deletes itself.
void CloseReview() {
    if (QDialog* review = OpenReview())
        review->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Drawn();
}

} // namespace

// The first opening of a review: a new opener each time, which has decoded no thumbnail yet.
static void OpenReviewFirstTime(benchmark::State& state) {
    ShippedData data;
    FailOnError errors;
    HelpOpener help(errors);
    QWidget main;
    const FinishedRun run = WholeRun(data.flowers, 1);
    for (auto _ : state) {
        state.PauseTiming();
        auto opener = std::make_unique<ReviewOpener>(&main, errors, help,
                                                     ReviewOpener::Requests{[] {}, [](int) {}});
        state.ResumeTiming();
        opener->Open(run, data.flowers);
        Drawn();
        state.PauseTiming();
        CloseReview();
        opener.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenReviewFirstTime)->Unit(benchmark::kMillisecond);

// The review of the same run opened again.
static void OpenReviewAgain(benchmark::State& state) {
    ShippedData data;
    FailOnError errors;
    HelpOpener help(errors);
    QWidget main;
    ReviewOpener opener(&main, errors, help, {[] {}, [](int) {}});
    const FinishedRun run = WholeRun(data.flowers, 1);
    opener.Open(run, data.flowers);
    Drawn();
    CloseReview();
    for (auto _ : state) {
        opener.Open(run, data.flowers);
        Drawn();
        state.PauseTiming();
        CloseReview();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenReviewAgain)->Unit(benchmark::kMillisecond);

// The review of each next run, asked in another order over the same 90 flowers.
static void OpenReviewOfNextRun(benchmark::State& state) {
    ShippedData data;
    FailOnError errors;
    HelpOpener help(errors);
    QWidget main;
    ReviewOpener opener(&main, errors, help, {[] {}, [](int) {}});
    std::uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const FinishedRun run = WholeRun(data.flowers, seed++);
        state.ResumeTiming();
        opener.Open(run, data.flowers);
        Drawn();
        state.PauseTiming();
        CloseReview();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenReviewOfNextRun)->Unit(benchmark::kMillisecond);
