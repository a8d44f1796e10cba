// Reading the catalogue: the one piece of start-up work that grows with the data. The reader must
// stay linear in the size of the file, however it is cut into lines. And the search of the flower
// browser, which matches every flower at each key.
#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "catalogue/search.h"
#include "support/record_line.h"
#include "support/sample_catalogue.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace {

// `count` record lines, the sample catalogue's 90 lines over and over.
std::string ManyLines(int64_t count) {
    const std::vector<std::string> sample = SampleCatalogueLines(90);
    std::string text;
    for (int64_t i = 0; i < count; ++i)
        text += sample[static_cast<size_t>(i % 90)] + "\n";
    return text;
}

// One record line of about `bytes` bytes: a whole record whose alternative names fill the rest,
// which is the field the reader splits up.
std::string OneLongLine(int64_t bytes) {
    std::string line = MakeLine(Record{.name = "Echte Kamille",
                                       .simple = "Kamille",
                                       .colors = "Wg",
                                       .period1 = "0509",
                                       .sci = "Matricaria chamomilla",
                                       .alt = "Feldkamille"});
    while (static_cast<int64_t>(line.size()) < bytes)
        line += ", Apothekerkamille";
    return line + "\n";
}

void ReadFile(benchmark::State& state, const std::string& text) {
    TempDir dir;
    const std::string path = dir.Write("Blumen.txt", text);
    TFlowers flowers;
    for (auto _ : state) {
        ReadFlowersFrom(path, flowers);
        benchmark::DoNotOptimize(flowers.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

} // namespace

static void ReadCatalogue(benchmark::State& state) {
    ReadFile(state, SampleCatalogue(static_cast<int>(state.range(0))));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadCatalogue)->Arg(90)->Arg(10000);

// 10 000 and 100 000 lines (11 MB, below the size limit) from a file: the time should grow
// tenfold.
static void ReadManyLines(benchmark::State& state) {
    ReadFile(state, ManyLines(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadManyLines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A line of 1 MB and of 10 MB, far beyond the line limit, after a sound record: the reader holds
// no more of it than the limit, passes over the rest and refuses the line. The time should grow
// tenfold, the memory not at all.
static void RefuseOneLongLine(benchmark::State& state) {
    TempDir dir;
    const std::string path = dir.Write("Blumen.txt", OneLongLine(200) + OneLongLine(state.range(0)));
    TFlowers flowers;
    for (auto _ : state) {
        try {
            ReadFlowersFrom(path, flowers);
            state.SkipWithError("line not refused");
        } catch (const CatalogueError& e) {
            benchmark::DoNotOptimize(e.line());
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RefuseOneLongLine)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// The same 100 000 lines from memory, as the fuzzer and the tests read them.
static void ReadManyLinesFromMemory(benchmark::State& state) {
    const std::string text = ManyLines(state.range(0));
    TFlowers flowers;
    for (auto _ : state) {
        ReadFlowersFromBytes(text, "Blumen.txt", flowers);
        benchmark::DoNotOptimize(flowers.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(ReadManyLinesFromMemory)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Name forms and picture paths of a long name: linear as well.
static void NameFormsOfALongName(benchmark::State& state) {
    TFlower flower;
    flower.Name =
        std::string(static_cast<size_t>(state.range(0)), 'a') + "Gewöhnlicher Löwenzahn ß";
    flower.SimpleName = flower.Name;
    for (auto _ : state) {
        for (std::string_view form : {kFormLong, kFormShort, kFormSimple, kFormSci})
            benchmark::DoNotOptimize(FlowerName(flower, form));
        for (std::string_view type : {kPicColor, kPicGray})
            benchmark::DoNotOptimize(PictureFile(flower.Name, type));
    }
}
BENCHMARK(NameFormsOfALongName)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// One key typed in the search of the flower browser: every flower of a catalogue of 90 or 10 000
// matched against the query, its names folded at each key (FlowerMatches) or folded once before
// (NamesMatch).
static void SearchFoldingEachKey(benchmark::State& state) {
    const TFlowers flowers = SampleFlowers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int found = 0;
        for (const TFlower& flower : flowers)
            found += FlowerMatches(flower, "Blume 4") ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SearchFoldingEachKey)->Arg(90)->Arg(10'000)->Unit(benchmark::kMicrosecond);

static void SearchFoldedOnce(benchmark::State& state) {
    const TFlowers flowers = SampleFlowers(static_cast<int>(state.range(0)));
    std::vector<std::vector<FoldedText>> names;
    for (const TFlower& flower : flowers)
        names.push_back(FoldedSearchNames(flower));
    for (auto _ : state) {
        const FoldedText query = FoldText("Blume 4");
        int found = 0;
        for (const auto& flowerNames : names)
            found += NamesMatch(flowerNames, query) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SearchFoldedOnce)->Arg(90)->Arg(10'000)->Unit(benchmark::kMicrosecond);
