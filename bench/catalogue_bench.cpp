// Reading the catalogue: the one piece of start-up work that grows with the data.
#include "reader.h"
#include "support/sample_catalogue.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

static void ReadCatalogue(benchmark::State& state) {
    TempDir dir;
    const std::string path =
        dir.Write("Blumen.txt", SampleCatalogue(static_cast<int>(state.range(0))));
    TFlowers flowers;
    for (auto _ : state) {
        ReadFlowersFrom(path, flowers);
        benchmark::DoNotOptimize(flowers.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadCatalogue)->Arg(90)->Arg(10000);
