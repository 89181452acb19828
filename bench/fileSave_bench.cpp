// Loading a flag file of N distinct lines (a tampered or runaway save): the load must grow linearly with N.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/factory/makeEngine.h"
#include "game/save/fileSave.h"
#include "game/state/GameContext.h"
#include "tests/support/TempFolder.h"

namespace {

// Writes N distinct flag lines to the save file once, then times loadData on one GameContext again
// and again. The file has to be in place before the loop, and the engine's documents folder has to
// be the folder it was written to.
void BM_LoadDistinctFlags(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const tamsel::testing::TempFolder temp("flags-bench");
    const std::string folder = temp.path().string();
    {
        std::ofstream out(std::filesystem::path(folder) / tamsel::FileSave::kSaveFile);
        for (int i = 0; i < count; ++i) out << "Flag" << i << "\n";
    }
    engine::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    options.documentsDir = folder;
    auto engine = engine::makeEngine(options);
    engine->console().setEcho(false);
    tamsel::GameContext ctx(*engine);
    for (auto _ : state) {
        ctx.fileSave->loadData();
        benchmark::DoNotOptimize(ctx.fileSave->flags().size());
    }
    state.SetComplexityN(count);
}

// Runs N = 1024, 4096, 16384 and 100000; the fit to a straight line uses the N given to
// SetComplexityN.
BENCHMARK(BM_LoadDistinctFlags)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
