// A question answered in the six-picture window, through the real windows on the shipped data:
// kind 2 (which of six pictures shows a named flower), and kinds 4 and 6 with " Bilder anzeigen".
// Measured from the click on "Frage" until the six-picture window has drawn its six pictures,
// against decoding the same six picture files at the size shown right after it; the median of
// these ratios over the questions is the figure. Goal: a question takes at most twice the decoding
// of its own pictures. The windows are shown on an X server of the benchmark's own (Xvfb, no
// window manager), as on a desktop: the six-picture window is a window of the X server's, mapped
// and drawn at each question.
#include "virtual_desktop.h"

#include "catalogue/names.h"
#include "fail_on_error.h"
#include "ui/common/errors.h"
#include "ui/common/pictures.h"
#include "ui/help/help_opener.h"
#include "ui/program/program.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The shipped data as the working directory while the object lives.
class ShippedData {
public:
    ShippedData() : previous_(QDir::currentPath()) {
        QDir::setCurrent(QStringLiteral(PETALIX_DATA_DIR));
    }
    ~ShippedData() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

// Answers the six-picture window once it has drawn itself (noting when), and closes the closing
// message of each run.
class Player : public QObject {
public:
    explicit Player(QWidget* sixPictures) : sixPictures_(sixPictures) {
        qApp->installEventFilter(this);
    }
    ~Player() override { qApp->removeEventFilter(this); }

    std::optional<Clock::time_point> drawn;
    WId shownIn = 0; // the native window it was drawn in

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == sixPictures_ && event->type() == QEvent::Paint && !drawn) {
            // After the whole window has been drawn.
            shownIn = sixPictures_->internalWinId();
            QTimer::singleShot(0, this, [this] {
                drawn = Clock::now();
                sixPictures_->findChild<QPushButton*>(QStringLiteral("btAnswer"))->click();
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(watched);
                   box && event->type() == QEvent::Show) {
            QTimer::singleShot(0, box, [box] { box->done(0); });
        }
        return false;
    }

private:
    QWidget* sixPictures_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Since(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

namespace {

// The program on the shipped data, its main window shown, made once for all kinds (without a
// window manager, a later program's request to be activated may come with an older time than the
// last change and be ignored).
struct Setup {
    Setup() : help(errors), program(CreateProgram(errors, &help)), player(program.flowers.get()) {
        program.main->show();
    }

    // Activates the main window, as the player's click does (without a window manager nothing
    // else does, after the closing message of a run say); true once it is active, within two
    // seconds.
    bool Activated() {
        TfPetalix& w = *program.main;
        if (!w.isActiveWindow())
            w.activateWindow();
        for (int i = 0; i < 200 && !w.isActiveWindow(); ++i) {
            QEventLoop wait;
            QTimer::singleShot(10, &wait, &QEventLoop::quit);
            wait.exec();
        }
        return w.isActiveWindow();
    }

    ShippedData data;
    FailOnError errors;
    HelpOpener help;
    Program program;
    Player player;
};

// Made at the first benchmark, ended before the application.
std::unique_ptr<Setup> theSetup;

Setup& TheProgram() {
    if (!theSetup)
        theSetup = std::make_unique<Setup>();
    return *theSetup;
}

} // namespace

static void PictureQuestion(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    Setup& setup = TheProgram();
    Program& program = setup.program;
    Player& player = setup.player;
    TfPetalix& w = *program.main;
    if (!setup.Activated()) {
        state.SkipWithError("the main window did not become active");
        return;
    }
    auto* kindItem = w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind));
    auto* pictures = w.findChild<QCheckBox*>(QStringLiteral("cbPicture"));
    auto* button = w.findChild<QPushButton*>(QStringLiteral("btQuestion"));
    kindItem->trigger(); // a new run of this kind
    std::vector<double> questions, decodes, ratios;
    std::set<WId> sixPictureWindows; // the six-picture window's native windows, one if it is kept
    for (auto _ : state) {
        state.PauseTiming();
        if (w.Run().Phase() == RunPhase::Over || w.Run().Phase() == RunPhase::Ready) {
            kindItem->trigger();
            if (kind != 2)
                pictures->setChecked(true);
        }
        if (!setup.Activated()) {
            state.SkipWithError("the main window did not become active");
            break;
        }
        // The windows show the last answer, as they have long done when the player asks again.
        QCoreApplication::processEvents();
        player.drawn.reset();
        state.ResumeTiming();
        const auto asked = Clock::now();
        button->click(); // asks, shows the six pictures and, once answered, judges
        state.PauseTiming();
        if (!player.drawn) {
            state.SkipWithError("the six-picture window was not drawn");
            break;
        }
        questions.push_back(Since(asked, *player.drawn));
        sixPictureWindows.insert(player.shownIn);
        // The same six pictures decoded at the size they are shown in.
        const QuizState& s = w.Run().State();
        const auto decoding = Clock::now();
        for (size_t place = 0; place < 6; ++place)
            benchmark::DoNotOptimize(
                ReadPictureToFit(PictureFile(s.Choice(place).Name, s.sPicType), {200, 150}));
        decodes.push_back(Since(decoding, Clock::now()));
        ratios.push_back(questions.back() / decodes.back());
        state.ResumeTiming();
    }
    state.counters["question_ms"] = Median(questions);
    state.counters["decode_ms"] = Median(decodes);
    // Each question against the decoding of its own pictures, measured right after it.
    state.counters["ratio"] = Median(ratios);
    state.counters["native_windows"] = static_cast<double>(sixPictureWindows.size());
}
BENCHMARK(PictureQuestion)->ArgName("kind")->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    std::unique_ptr<VirtualDesktop> desktop;
    try {
        desktop = std::make_unique<VirtualDesktop>(true);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picture_question_bench: %s\n", error.what());
        return 1;
    }
    desktop->Enter();
    qputenv("QT_QPA_PLATFORM", "xcb");
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        theSetup.reset(); // the windows end before the application
    }
    return 0;
}
