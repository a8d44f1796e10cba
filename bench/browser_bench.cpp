// The flower browser over 90, 10 000 and 100 000 flowers: opening it (sorting the names, filling
// the list, showing the first flower), one key in the search field and one colour filter, each
// until the window is drawn again. The work should grow linearly with the catalogue: 100 000
// flowers within twelve times the time of 10 000.
#include "support/sample_catalogue.h"
#include "support/temp_dir.h"
#include "ui/browser/browser.h"
#include "fail_on_error.h"
#include "ui/common/errors.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <map>
#include <stdexcept>

namespace {

// The sample catalogue of `count` flowers, made once per size.
const TFlowers& Catalogue(int64_t count) {
    static std::map<int64_t, TFlowers> made;
    auto [place, added] = made.try_emplace(count);
    if (added)
        place->second = SampleFlowers(static_cast<int>(count));
    return place->second;
}

// The browser's working directory holds no pictures: each shown flower says so in its frame, at
// the same small cost for every size.
class EmptyWorkDir {
public:
    EmptyWorkDir() : previous_(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdString(dir_.path().string()));
    }
    ~EmptyWorkDir() { QDir::setCurrent(previous_); }

private:
    TempDir dir_;
    QString previous_;
};

// Lets the window lay out and draw what changed.
void Drawn() {
    QCoreApplication::processEvents();
}

} // namespace

static void OpenBrowser(benchmark::State& state) {
    const TFlowers& flowers = Catalogue(state.range(0));
    EmptyWorkDir dir;
    FailOnError errors;
    for (auto _ : state) {
        TfBrowser browser(flowers, FlowerList::All, errors);
        browser.show();
        Drawn();
        benchmark::DoNotOptimize(browser.CurrentFlower());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenBrowser)->Arg(90)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One key typed into the empty search field: "7", which about a third of the large catalogues'
// names hold.
static void SearchKey(benchmark::State& state) {
    const TFlowers& flowers = Catalogue(state.range(0));
    EmptyWorkDir dir;
    FailOnError errors;
    TfBrowser browser(flowers, FlowerList::All, errors);
    browser.show();
    Drawn();
    auto* search = browser.findChild<QLineEdit*>(QStringLiteral("edSearch"));
    for (auto _ : state) {
        search->setText(QStringLiteral("7"));
        Drawn();
        state.PauseTiming();
        search->clear();
        Drawn();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SearchKey)->Arg(90)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The colour filter set from "Alle Farben" to "Weiß", which a sixth of the flowers pass.
static void ColourFilter(benchmark::State& state) {
    const TFlowers& flowers = Catalogue(state.range(0));
    EmptyWorkDir dir;
    FailOnError errors;
    TfBrowser browser(flowers, FlowerList::All, errors);
    browser.show();
    Drawn();
    auto* colour = browser.findChild<QComboBox*>(QStringLiteral("cobColor"));
    for (auto _ : state) {
        colour->setCurrentIndex(1);
        Drawn();
        state.PauseTiming();
        colour->setCurrentIndex(0);
        Drawn();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ColourFilter)->Arg(90)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
