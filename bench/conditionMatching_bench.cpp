// Matching a "Condition" scene whose table holds N records (a runaway or tampered chapter) where none
// matches: every record is tried once, so the time must grow with N and not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/Console.h"
#include "game/conversation/chapterFile.h"

namespace {

void BM_MatchConditionWithoutAMatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string text = R"({"scenes": [{"id": 1, "sceneType": "Condition", "conditionTable": [)";
    for (int i = 0; i < count; ++i) {
        text += i ? "," : "";
        text += R"({"qID": )" + std::to_string(count - i) + R"(, "equalsVars": [{"var": "Never"}], "gotoId": 2})";
    }
    text += "]}]}";
    engine::Console console;
    console.setEcho(false);
    const tamsel::Chapter chapter = tamsel::decodeChapter("bench.json", text, console);
    const tamsel::FlagTest isSet = [](const tamsel::FlagEntry& flag) { return !flag; };
    for (auto _ : state) benchmark::DoNotOptimize(tamsel::matchCondition(chapter.scenes.at(0), isSet));
    state.SetComplexityN(count);
}

BENCHMARK(BM_MatchConditionWithoutAMatch)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);

} // namespace

BENCHMARK_MAIN();
