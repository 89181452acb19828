// Engine throughput: headless frames over a busy stage (tweens, sprites, timers) and software screenshots.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/factory/makeEngine.h"
#include "tests/support/TempFolder.h"

namespace {

// One folder of the run's own for every engine the benchmarks make, removed at exit.
const std::filesystem::path& benchFolder() {
    static const tamsel::testing::TempFolder folder("bench");
    return folder.path();
}

std::unique_ptr<engine::Engine> busyEngine() {
    const auto& dir = benchFolder();
    engine::EngineOptions o;
    o.headless = true;
    o.resourceDir = dir.string();
    o.documentsDir = (dir / "documents").string();
    o.seed = 1;
    auto e = engine::makeEngine(o);
    e->console().setEcho(false);
    auto sheet = std::make_shared<engine::ImageSheet>();
    // Eight 16 x 16 frames side by side, the last at x = 112. Only the rectangles are filled in
    // here, with no picture file named.
    for (int i = 0; i < 8; ++i) sheet->sheet.frames.push_back({i * 16, 0, 16, 16});
    auto& layer = e->stage().sceneLayer();
    for (int i = 0; i < 300; ++i) {
        // Forty to a row, 32 apart across and 40 down: i = 299 gives column 19 of row 7, so x =
        // 608 and y = 280.
        auto r = e->graphics().newRoundedRect(i % 40 * 32, i / 40 * 40, 30, 30, 6);
        r->setTouchListener([](const engine::TouchEvent&) { return true; });
        layer.insert(r);
        engine::TransitionParams p;
        p.x = r->x + 10;
        // As long as 100 iterations of BM_HeadlessSecond, which advance 1000 ms each.
        p.timeMs = 100000;
        e->transitions().to(r, p);
        auto sp = e->graphics().newSprite(sheet, {{"run", 1, 8, {}, 500, 0}}, i * 4, 600);
        sp->play();
        layer.insert(sp);
        engine::TextOptions t;
        t.text = "Label " + std::to_string(i);
        // The labels share one line of 40 positions, so seven or eight of them lie on each other
        // at every x.
        t.x = i % 40 * 32;
        t.y = 680;
        t.fontSize = 12;
        layer.insert(e->graphics().newText(t));
    }
    return e;
}

// The stage is built once, outside the timing, and carries its state from one iteration to the
// next. Each iteration is a second of engine time followed by one tap.
void BM_HeadlessSecond(benchmark::State& state) {
    auto e = busyEngine();
    for (auto _ : state) {
        e->advanceBy(1000);
        e->touchBegan(640, 100);
        e->touchEnded(640, 100);
    }
}
BENCHMARK(BM_HeadlessSecond)->Unit(benchmark::kMillisecond);

// The clock stands still between shots, so each iteration captures the same stage and writes to
// the same path.
void BM_Screenshot(benchmark::State& state) {
    auto e = busyEngine();
    const auto file = (benchFolder() / "shot.png").string();
    for (auto _ : state) e->screenshot(file);
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
