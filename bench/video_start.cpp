// The start of a video in the window (SDL's dummy drivers, the real clock): each iteration plays a
// generated 1280 x 720 film and runs the loop for its first second, timing every frame of the main thread.
// Counters: the longest frame (target under the 66.7 ms of a 15 fps frame), the mean frame and the time
// until the first picture is on screen. Run from the build folder: build/bench/video_start
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/factory/makeEngine.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::filesystem::path resourceDir() {
    if (const char* dir = std::getenv("TAMSEL_RESOURCES")) return dir;
    return std::filesystem::path(TAMSEL_RESOURCE_DIR);
}

void BM_VideoStart(benchmark::State& state, const char* video) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const tamsel::testing::TempFolder documents("bench-video");
    engine::EngineOptions o;
    o.headless = false;
    o.resourceDir = resourceDir().string();
    o.documentsDir = documents.path().string();
    o.seed = 1;
    auto e = engine::makeEngine(o);
    e->console().setEcho(false);
    if (!e->resources().exists(video)) {
        state.SkipWithError("the generated video is missing: build the assets first");
        return;
    }
    double longest = 0, total = 0, firstPicture = 0;
    int64_t frames = 0;
    const auto origin = Clock::now();
    auto now = [&] { return int64_t(msSince(origin)); };
    for (auto _ : state) {
        bool ended = false;
        const auto started = Clock::now();
        double pictureAt = -1;
        auto t0 = Clock::now();
        e->video().play(video, [&](const engine::VideoEvent&) { ended = true; });
        double first = msSince(t0); // the call itself is part of the first frame
        bool firstFrame = true;
        while (msSince(started) < 1000 && !ended) {
            const int64_t before = e->frameCount();
            t0 = Clock::now();
            e->step(now());
            double took = msSince(t0);
            if (firstFrame) took += first, firstFrame = false;
            if (e->frameCount() != before) {
                longest = std::max(longest, took);
                total += took;
                ++frames;
            }
            if (pictureAt < 0)
                for (const auto& c : e->stage().overlay("video").children())
                    if (c->name == "video frame" && c->isVisible) pictureAt = msSince(started);
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max<int64_t>(0, e->nextWakeMs() - now())));
        }
        firstPicture = std::max(firstPicture, pictureAt);
        state.PauseTiming();
        e->video().stop();
        e->step(now());
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = frames ? total / double(frames) : 0;
    state.counters["first_picture_ms"] = firstPicture;
}

BENCHMARK_CAPTURE(BM_VideoStart, credits, "Ending/CreditsEnd.mp4")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_VideoStart, sprinklers, "Hotel/WallySprinklers.mp4")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
