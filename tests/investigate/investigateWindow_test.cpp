// The window build on SDL's dummy drivers: the training range played with the mouse. A click on the reticle's
// aim point is a shot that hits; once the lane is over, a click on the door walks on.
#include <SDL.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/factory/makeEngine.h"
#include "game/flow/sceneRegistry.h"
#include "game/investigate/investigateManager.h"
#include "game/state/GameContext.h"
#include "tests/support/TempFolder.h"

namespace tamsel::testing {
namespace {

class Window {
public:
    Window() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::EngineOptions o;
        o.headless = false;
        o.resourceDir = TAMSEL_RESOURCE_DIR;
        o.documentsDir = docs_.path().string();
        o.seed = 3;
        engine_ = engine::makeEngine(o);
        engine_->console().setEcho(false);
        ctx_ = std::make_unique<GameContext>(*engine_);
        registerScenes(*ctx_);
    }
    ~Window() {
        ctx_.reset();
        engine_.reset();
    }
    engine::Engine& engine() { return *engine_; }
    GameContext& ctx() { return *ctx_; }
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) engine_->step(now_ += 10);
    }
    void click(double x, double y) {
        for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(std::lround(x)), e.button.y = int(std::lround(y));
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
        }
        run(10);
    }

private:
    TempFolder docs_{"invest-window"};
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<GameContext> ctx_;
    int64_t now_ = 0;
};

TEST(InvestigationInTheWindow, TheRangeIsPlayedWithTheMouse) {
    Window w;
    ASSERT_FALSE(w.engine().isHeadless());
    w.ctx().passedData.currentInvestigate = "shootingTraining";
    w.ctx().passedData.currentScene = "investigateScene";
    w.engine().scenes().gotoScene("investigateScene");
    w.run(100);
    auto& m = *w.ctx().investigateManager;
    EXPECT_TRUE(m.sequenceWaiting()) << "the lane waits for the player's first look";
    w.run(1500);
    ASSERT_TRUE(m.shooting());

    // Clicks at the aim point whenever it rests inside the target, until the lane is over.
    int shots = 0;
    for (int t = 0; t < 16000 && m.shooting(); t += 50) {
        const auto p = m.aimPoint();
        const auto& target = m.targets().at(0);
        if (m.reticle()->alpha >= 1 && target.left + 4 < p.x && p.x < target.right - 4 && target.top + 4 < p.y &&
            p.y < target.bottom - 4) {
            w.click(p.x, p.y);
            ++shots;
        }
        w.run(50);
    }
    EXPECT_FALSE(m.shooting());
    EXPECT_GT(shots, 0);
    EXPECT_EQ(m.totalBodyHits(), shots) << "every click on the aim point was a body hit";

    // The door of lane one, by its hot spot.
    const HotSpot* door = nullptr;
    for (const auto& h : m.hotSpots())
        if (h.id == 1 && h.nextId == 2) door = &h;
    ASSERT_TRUE(door);
    w.click((door->x + door->x1) / 2, (door->y + door->y1) / 2);
    w.run(800);
    EXPECT_EQ(m.currentView(), 2);
}

} // namespace
} // namespace tamsel::testing
