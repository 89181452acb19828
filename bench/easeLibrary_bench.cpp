// One frame of the tween library with 10,000 running tweens (two properties each, an eased curve).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/factory/makeEngine.h"
#include "game/toolkit/easeLibrary.h"
#include "tests/support/TempFolder.h"

namespace {

// Times EaseLibrary::advance alone: the engine, the objects and their tweens are all made before
// the loop, and each iteration only moves a clock of its own on by one frame and hands it over.
// The engine itself is not stepped, so neither drawing nor waiting enters the figure.
void BM_AdvanceTenThousandTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const tamsel::testing::TempFolder documents("ease-bench");
    engine::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    options.documentsDir = documents.path().string();
    auto engine = engine::makeEngine(options);
    engine->console().setEcho(false);
    tamsel::toolkit::EaseLibrary ease(*engine);
    for (int i = 0; i < count; ++i) {
        auto obj = std::make_shared<engine::Group>();
        engine->stage().root().insert(obj);
        // Long enough that no tween ends while the benchmark runs.
        ease.to(obj, {.x = 1000.0 + i, .alpha = 0, .time = 1e12, .transition = "inOutQuad"});
    }
    int64_t now = engine->nowMs();
    for (auto _ : state) {
        // Whole milliseconds: at 15 frames a second the division gives 66.
        now += 1000 / engine::kFramesPerSecond;
        ease.advance(now);
    }
    // A tween that ended would make the later iterations cheaper, so a lower count voids the
    // result.
    if (ease.runningCount() != static_cast<size_t>(count)) state.SkipWithError("tweens ended early");
    // The rate counts single tween advances: 3 iterations over 10000 tweens are 30000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AdvanceTenThousandTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
