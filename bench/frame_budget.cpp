// Every frame's main-thread work against a phone's budget, on the real window backend over SDL's dummy
// drivers (software renderer) with the generated resources: the search run, and the first frames of the scan
// screen, the case screen, the evidence review, the map, the drive, a crime-scene view, a chapter start and a
// video start. Each case runs the window's own loop on the real clock (frames on their deadlines, sleeping
// between), and reports the engine's own frame figures: work (drawing included), draw
// (drawing and presenting alone) and gap, max and 99th percentile, in milliseconds. Targets: work <= 16 ms
// on two cores, gap <= 70 ms. Run pinned, e.g.
//   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c 0,1 build/bench/frame_budget
// TAMSEL_FRAME_STATS=FILE also writes every frame as --frame-stats does. BM_SearchRunFrame steps one frame of the run on the virtual clock per iteration, for profilers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/backend/common/SdlGraphics.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "game/flow/storyDriverCommands.h"
#include "game/search/scanScreen.h"
#include "game/state/storyNames.h"
#include "tests/support/TestGame.h"

namespace {

using tamsel::testing::TestGame;
using Clock = std::chrono::steady_clock;
constexpr int64_t kFrameMs = 1000 / engine::kFramesPerSecond;

TestGame* sharedGame() {
    static std::unique_ptr<TestGame> game = [] {
        tamsel::testing::TestGameOptions o;
        o.window = true;
        auto g = std::make_unique<TestGame>(o);
        if (g->engine().isHeadless()) g.reset();
        // Every frame of the run into a file as well, to see which frames cost what.
        if (const char* file = std::getenv("TAMSEL_FRAME_STATS"); g && file) g->engine().frameStats().writeTo(file, false);
        return g;
    }();
    return game.get();
}

// The window's own loop on the real clock for `ms`.
void runRealTime(engine::Engine& e, int64_t ms) { dynamic_cast<engine::WindowBackend&>(e.backend()).runFor(ms); }

// Frames with time between them until every picture asked for is on the renderer (or 5 s passed).
void settle(TestGame& game) {
    auto& graphics = dynamic_cast<engine::SdlGraphics&>(game.engine().graphics());
    auto& window = dynamic_cast<engine::WindowBackend&>(game.engine().backend());
    for (int i = 0; i < 100; ++i) {
        runRealTime(game.engine(), 50);
        if (window.lastFrameComplete() && graphics.picturesInFlight() == 0) return;
    }
}

void report(benchmark::State& state, const engine::FrameSummary& s) {
    state.counters["frames"] = double(s.frames);
    state.counters["workMax"] = s.workMaxMs;
    state.counters["workP99"] = s.workP99Ms;
    state.counters["drawMax"] = s.drawMaxMs;
    state.counters["gapMax"] = s.gapMaxMs;
    state.counters["gapP99"] = s.gapP99Ms;
}

// Each iteration: back to the menu, then `enter` and 2 s of frames on the real clock; the figures are the
// worst over those frames. The frame before the entry counts in (its gap is the entry's).
void screenStart(benchmark::State& state, const std::function<void(TestGame&)>& enter) {
    TestGame* game = sharedGame();
    if (!game) return state.SkipWithError("no window backend");
    engine::FrameSummary worst;
    for (auto _ : state) {
        state.PauseTiming();
        game->gotoScene(tamsel::names::kStartMenu);
        settle(*game);
        game->engine().frameStats().takeSummary();
        state.ResumeTiming();
        // From a timer, as a touch or a timer of the game would: the entry's own work is the frame's.
        game->engine().timers().performWithDelay(0, [&] { enter(*game); });
        runRealTime(game->engine(), 2000);
        const engine::FrameSummary s = game->engine().frameStats().takeSummary();
        if (s.workMaxMs >= worst.workMaxMs) worst = s;
    }
    report(state, worst);
}

void go(TestGame& g, const char* scene) { g.engine().scenes().gotoScene(scene); }

void openScan(TestGame& g) {
    g.save().saveData(std::string("MooreActive"));
    g.data().searchTarget = "TabMoore";
    g.data().currentInvestigate = "mooreWarehouse";
    g.data().day = 2, g.data().time24Hour = 10, g.data().minutes = 0;
    go(g, tamsel::names::kB3scanATest);
}

void BM_ScanScreenStart(benchmark::State& state) { screenStart(state, openScan); }

void BM_CaseScreenStart(benchmark::State& state) {
    screenStart(state, [](TestGame& g) {
        g.save().saveData(std::string("MooreActive"));
        g.data().currentInvestigate = "mooreWarehouse";
        g.data().day = 2, g.data().time24Hour = 10, g.data().minutes = 0;
        go(g, tamsel::names::kPDACaseView);
    });
}

void BM_EvidenceReviewStart(benchmark::State& state) {
    screenStart(state, [](TestGame& g) {
        g.save().saveData(std::string("MooreActive"));
        g.data().currentInvestigate = "mooreWarehouse";
        g.data().evidenceData = g.ctx().iData->getMooreWarehouseEvidenceData();
        g.data().evidenceId = 1;
        g.data().evidenceSpriteData = "evidenceUI/CaseBurningMacK.png";
        g.globals().evidencesheetData = &g.ctx().sheets->get("evidenceUI.CaseBurningMacK");
        go(g, tamsel::names::kEvidenceCaseReview);
    });
}

void BM_MapStart(benchmark::State& state) {
    screenStart(state, [](TestGame& g) {
        for (const char* f : {"MooreActive", "HollyActive", "HAClinicActive", "LOC:FBIOffice"})
            g.save().saveData(std::string(f));
        g.data().time24Hour = 10;
        g.data().mapId = 3;
        go(g, tamsel::names::kDisplayMap);
    });
}

void BM_DriveStart(benchmark::State& state) {
    screenStart(state, [](TestGame& g) {
        g.data().day = 2, g.data().time24Hour = 10, g.data().minutes = 0;
        g.data().travelMinutes = 20;
        g.data().travelTimeText = std::string("Twenty minutes");
        go(g, tamsel::names::kDrivingDay);
    });
}

void BM_CrimeSceneStart(benchmark::State& state) {
    screenStart(state, [](TestGame& g) {
        g.data().currentInvestigate = "mooreWarehouse";
        g.data().currentScene = "investigateScene";
        go(g, tamsel::names::kInvestigateScene);
    });
}

void BM_ChapterStart(benchmark::State& state) {
    screenStart(state, [&state](TestGame& g) {
        if (auto error = tamsel::startChapterAt(g.ctx(), "HollyConversation", "1"); !error.empty())
            state.SkipWithError(error.c_str());
    });
}

void BM_VideoStart(benchmark::State& state) {
    screenStart(state, [](TestGame& g) { g.engine().video().play("Hotel/WallySprinklers.mp4", nullptr); });
}

// The scan screen with the bank and the criminal database at full depth (all six rings), its start pressed
// and the intro over: the run at its busiest. On the virtual clock once the pictures are in, every run
// draws the same frames.
bool startRun(TestGame& g, bool virtualClock) {
    g.gotoScene(tamsel::names::kStartMenu);
    settle(g);
    openScan(g);
    g.engine().scenes().processPending();
    settle(g);
    auto wait = [&](int64_t ms) { virtualClock ? g.advance(ms) : runRealTime(g.engine(), ms); };
    const std::pair<int, int> taps[] = {{368, 580}, {448, 580}, {308, 380}, {388, 380}};
    for (auto [x, y] : taps) {
        g.tap(x, y);
        wait(1500);
    }
    wait(3200); // the meter's rings come one after another
    g.tap(tamsel::B3scanATest::kStart.x, tamsel::B3scanATest::kStart.y);
    wait(2200);
    auto* scan = dynamic_cast<tamsel::B3scanATest*>(g.engine().scenes().currentScene());
    return scan && scan->running();
}

// Six seconds of the run on the real clock, speeding up once a second.
void BM_SearchRun(benchmark::State& state) {
    TestGame* game = sharedGame();
    if (!game) return state.SkipWithError("no window backend");
    engine::FrameSummary worst;
    for (auto _ : state) {
        state.PauseTiming();
        if (!startRun(*game, false)) return state.SkipWithError("the run did not start");
        game->engine().frameStats().takeSummary();
        state.ResumeTiming();
        for (int i = 0; i < 6; ++i) {
            game->tap(tamsel::B3scanATest::kStart.x, tamsel::B3scanATest::kStart.y);
            runRealTime(game->engine(), 1000);
        }
        const engine::FrameSummary s = game->engine().frameStats().takeSummary();
        if (s.workMaxMs >= worst.workMaxMs) worst = s;
    }
    report(state, worst);
}

// One frame of the run, speeding up every 4 s. Apart, so a profiler can count it alone:
//   valgrind --tool=callgrind --toggle-collect='*runFrame*' build/bench/frame_budget --benchmark_filter=RunFrame
[[gnu::noinline]] void runFrame(TestGame& game, int64_t frame) {
    game.advance(kFrameMs);
    if (frame % 60 == 0) game.tap(tamsel::B3scanATest::kStart.x, tamsel::B3scanATest::kStart.y);
}

// One frame of the run per iteration on the virtual clock (no sleeping): for perf and callgrind.
void BM_SearchRunFrame(benchmark::State& state) {
    TestGame* game = sharedGame();
    if (!game) return state.SkipWithError("no window backend");
    if (!startRun(*game, true)) return state.SkipWithError("the run did not start");
    int64_t frames = 0;
    for (auto _ : state) runFrame(*game, ++frames);
    // The window's own pixels after the frames, to compare drawings: TAMSEL_WINDOW_SHOT=FILE.png
    if (const char* file = std::getenv("TAMSEL_WINDOW_SHOT")) {
        auto& window = dynamic_cast<engine::WindowBackend&>(game->engine().backend());
        if (!window.saveWindowPixels(file)) state.SkipWithError("the window's pixels could not be written");
    }
}

BENCHMARK(BM_SearchRunFrame)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_SearchRun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ScanScreenStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CaseScreenStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_EvidenceReviewStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_MapStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DriveStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CrimeSceneStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ChapterStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_VideoStart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
