// The window's measured paths on the real backend over SDL's dummy video and audio drivers, with the
// generated resources: starting the largest chapter, a music change, a voice clip, an idle frame and a full
// redraw.
// Each figure is main-thread time, the one a frame has to fit in.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/backend/common/SdlGraphics.h"
#include "engine/backend/common/SoundData.h"
#include "engine/backend/sdl/ClipDecode.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "game/conversation/conversationScene.h"
#include "game/flow/storyDriverCommands.h"
#include "game/state/storyNames.h"
#include "tests/support/TestGame.h"

namespace {

using tamsel::testing::TestGame;
using tamsel::testing::TestGameOptions;

constexpr int64_t kFrameMs = 1000 / engine::kFramesPerSecond;

std::unique_ptr<TestGame> windowGame() {
    TestGameOptions o;
    o.window = true;
    auto game = std::make_unique<TestGame>(o);
    if (game->engine().isHeadless()) return nullptr;
    return game;
}

// Frames with real time between them, until every picture asked for is on the renderer (or 10 s passed).
void settlePictures(TestGame& game) {
    auto& window = dynamic_cast<engine::WindowBackend&>(game.engine().backend());
    auto& graphics = dynamic_cast<engine::SdlGraphics&>(game.engine().graphics());
    for (int i = 0; i < 1000; ++i) {
        game.advance(kFrameMs);
        if (window.lastFrameComplete() && graphics.picturesInFlight() == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The step in which the story starts HollyConversation (its 18 pictures) and the frame after it.
void BM_ChapterStartHolly(benchmark::State& state) {
    auto game = windowGame();
    if (!game) return state.SkipWithError("no window backend");
    for (auto _ : state) {
        if (auto error = tamsel::startChapterAt(game->ctx(), "HollyConversation", "1"); !error.empty())
            return state.SkipWithError(error.c_str());
        game->advance(kFrameMs);
        state.PauseTiming();
        settlePictures(*game);
        game->gotoScene(tamsel::names::kStartMenu); // the chapter's pictures are let go
        game->advance(kFrameMs);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChapterStartHolly)->Unit(benchmark::kMillisecond)->UseRealTime();

// playMusicTrack between two of the game's 30-second tracks, as the router does at a chapter change.
void BM_MusicChange(benchmark::State& state) {
    auto game = windowGame();
    if (!game) return state.SkipWithError("no window backend");
    const char* tracks[] = {"Music/MysteryTone_Pt1.ogg", "Music/TenseMysteryTone.ogg"};
    int i = 0;
    for (auto _ : state) {
        tamsel::playMusicTrack(game->ctx(), tracks[i++ % 2]);
        game->engine().audio().update(game->engine().nowMs());
    }
    if (game->globals().musicHandle == 0) state.SkipWithError("the music did not start");
}
BENCHMARK(BM_MusicChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main thread's part of loading a scene's voice clip (the longest, OGG Vorbis) for the mixer, as a
// conversation scene starts it; the decoding itself runs aside.
void BM_VoiceLoad(benchmark::State& state) {
    auto game = windowGame();
    if (!game) return state.SkipWithError("no window backend");
    auto& audio = game->engine().audio();
    int64_t lengthMs = 0;
    for (auto _ : state) {
        auto voice = audio.loadSound("Voice/WilliamsConversation/12.ogg");
        if (!voice) return state.SkipWithError("no voice clip");
        lengthMs = audio.durationMs(voice);
        state.PauseTiming();
        while (voice->decode && !voice->decode->done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        audio.release(voice);
        state.ResumeTiming();
    }
    state.counters["clipMs"] = double(lengthMs);
}
BENCHMARK(BM_VoiceLoad)->Unit(benchmark::kMillisecond);

// A chapter's picture shown with its lines revealed, nothing moving: one frame.
std::unique_ptr<TestGame> revealedChapter(int width, int height) {
    auto game = windowGame();
    if (!game) return nullptr;
    auto& window = dynamic_cast<engine::WindowBackend&>(game->engine().backend());
    SDL_SetWindowSize(window.window(), width, height);
    if (!tamsel::startChapterAt(game->ctx(), "HollyConversation", "1").empty()) return nullptr;
    settlePictures(*game);
    game->advance(20000); // the reveal is over
    return game;
}

void BM_IdleFrame(benchmark::State& state) {
    auto game = revealedChapter(1280, 720);
    if (!game) return state.SkipWithError("no window backend or no chapter");
    auto& window = dynamic_cast<engine::WindowBackend&>(game->engine().backend());
    int64_t drawn = 0;
    for (auto _ : state) {
        game->advance(kFrameMs);
        drawn += window.drewLastFrame();
    }
    state.counters["drawn"] = double(drawn);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// The same stage drawn and presented every frame (a line's alpha moves), at the window size given.
void BM_RedrawFrame(benchmark::State& state) {
    auto game = revealedChapter(int(state.range(0)), int(state.range(1)));
    if (!game) return state.SkipWithError("no window backend or no chapter");
    auto* scene = dynamic_cast<tamsel::ConversationScene*>(game->engine().scenes().currentScene());
    if (!scene) return state.SkipWithError("not in the chapter");
    auto& window = dynamic_cast<engine::WindowBackend&>(game->engine().backend());
    state.SetLabel(window.rendererName());
    int64_t drawn = 0, frame = 0;
    for (auto _ : state) {
        scene->line(0)->alpha = (++frame % 2) ? 0.99 : 1.0;
        game->advance(kFrameMs);
        drawn += window.drewLastFrame();
    }
    state.counters["drawn"] = double(drawn);
}
BENCHMARK(BM_RedrawFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
