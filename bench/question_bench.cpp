// The work of one question: the engine's draws and decoding the six pictures it shows.
#include "quiz/choices.h"
#include "quiz/cycle.h"
#include "quiz/run.h"
#include "quiz/spelling.h"
#include "support/sample_catalogue.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// Six photo-like 200 × 150 JPEGs (gradients and noise, so the decoder has real work).
std::vector<std::string> WritePictures(const TempDir& dir) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        QImage image(200, 150, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(
                    x, y, qRgb((x * 7 + i * 40) % 256, (y * 5 + x) % 256, (x * y + i * 13) % 256));
        const std::string path = (dir.path() / ("bild" + std::to_string(i) + ".jpg")).string();
        image.save(QString::fromStdString(path), "JPEG", 85);
        paths.push_back(path);
    }
    return paths;
}

} // namespace

static void DecodeSixPictures(benchmark::State& state) {
    TempDir dir;
    const std::vector<std::string> paths = WritePictures(dir);
    for (auto _ : state) {
        for (const std::string& path : paths) {
            QImage image(QString::fromStdString(path));
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(DecodeSixPictures);

static void DrawSixChoices(benchmark::State& state) {
    const TFlowers flowers = SampleFlowers();
    TwisterRandom random(1);
    int fixed = 0;
    for (auto _ : state) {
        auto choices =
            PickSixChoices(flowers, QuizKind::PictureOfName, FlowerList::Twenty, fixed, random);
        benchmark::DoNotOptimize(choices);
        fixed = (fixed + 1) % 20;
    }
}
BENCHMARK(DrawSixChoices);

static void FillTenNames(benchmark::State& state) {
    const TFlowers flowers = SampleFlowers();
    TwisterRandom random(1);
    int asked = 0;
    for (auto _ : state) {
        auto names = NameListEntries(flowers, NameForm::Simple, QuizKind::NameOfPicture,
                                     FlowerList::All, asked, random);
        benchmark::DoNotOptimize(names.data());
        asked = (asked + 1) % 90;
    }
}
BENCHMARK(FillTenNames);

// A whole run of 90 questions of kind 1 with the name list: drawing among the flowers not asked
// yet gets harder towards the end.
static void DrawWholeRun(benchmark::State& state) {
    TwisterRandom random(1);
    QuizRun run(random);
    run.SetCatalogue(SampleFlowers(), "Blumen.txt");
    run.SetFlowerList(FlowerList::All);
    run.SetQuestionsWanted(90);
    for (auto _ : state) {
        run.SelectKind(QuizKind::NameOfPicture);
        run.Start();
        while (run.Phase() != RunPhase::Over) {
            benchmark::DoNotOptimize(run.NextQuestion());
            run.Judge(Answer{});
        }
        benchmark::DoNotOptimize(run.State().iFlower);
    }
}
BENCHMARK(DrawWholeRun);

// A typed name judged with forgiving spelling, in a catalogue of 90 or 10 000 flowers: the typed
// text in lower case is the asked flower's name, so every other flower's answers are looked at for
// the spelling that would be another's.
static void JudgeTypedForgivingly(benchmark::State& state) {
    QuizState s;
    s.aFlowers = SampleFlowers(static_cast<int>(state.range(0)));
    s.iQuiz = QuizKind::NameOfPicture;
    s.iFlowerList = FlowerList::All;
    s.sNameForm = NameForm::Short;
    s.iFlower = 7;
    const std::string typed = "testblume 08";
    for (auto _ : state)
        benchmark::DoNotOptimize(ForgivenAnswer(s, typed));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(JudgeTypedForgivingly)->Arg(90)->Arg(10'000)->Unit(benchmark::kMicrosecond);
