// Start-up of the windows on the shipped data: reading the catalogue, building both windows from
// their layouts and loading the title picture.
#include "ui/common/error_dialog.h"
#include "ui/program/program.h"

#include <benchmark/benchmark.h>

#include <QDir>

static void StartWindows(benchmark::State& state) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(PETALIX_DATA_DIR);
    for (auto _ : state) {
        ErrorDialog errors;
        const Program program = CreateProgram(errors);
        benchmark::DoNotOptimize(program.main->Run().State().aFlowers.data());
    }
    QDir::setCurrent(previous);
}
BENCHMARK(StartWindows)->Unit(benchmark::kMillisecond);
