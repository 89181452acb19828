// The screen base: cover arrival and departure hold the input busy, guarded callbacks die with the screen,
// and ending a screen stops what it started.
#include "game/screen/Screen.h"

#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

// Fixture for a bare screen on one layer. The screen is built from the game's context, so it must
// be declared after the game; it is then also destroyed before it.
struct ScreenBase : ::testing::Test {
    testing::TestGame game{[] { testing::TestGameOptions o; o.startUp = false; return o; }()};
    engine::GroupPtr layer = std::make_shared<engine::Group>();
    Screen screen{game.ctx()};
    void SetUp() override { game.engine().stage().sceneLayer().insert(layer); }
};

TEST_F(ScreenBase, ArrivalKeepsTheInputBusyUntilTheCoverHasFaded) {
    bool arrived = false;
    screen.arrive(*layer, 500, [&] { arrived = true; });
    EXPECT_FALSE(screen.input.isFree());
    EXPECT_EQ(screen.cover(*layer)->alpha, 1);
    // The cover takes longer than the 500 passed in: at 900 ms the input is still held, at 1100 ms
    // the arrival is done.
    game.advance(900);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(screen.input.take());
    game.advance(200);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(screen.cover(*layer)->isVisible);
    // A successful take makes the input busy itself, so one call both asks and claims.
    EXPECT_TRUE(screen.input.take());
    EXPECT_FALSE(screen.input.take()) << "a second touch while busy is refused";
}

TEST_F(ScreenBase, DepartureCoversTheStageThenGoesOn) {
    bool gone = false;
    screen.depart(*layer, [&] { gone = true; });
    EXPECT_EQ(screen.input.value(), InputState::kBusy);
    game.advance(400);
    EXPECT_FALSE(gone);
    game.advance(200);
    EXPECT_TRUE(gone);
    // The cover stays opaque after the callback, so the change to what follows is not seen.
    EXPECT_EQ(screen.cover(*layer)->alpha, 1);
}

TEST_F(ScreenBase, EndingStopsTweensTimersAndLateCallbacks) {
    auto box = game.engine().graphics().newRect(0, 0, 10, 10);
    layer->insert(box);
    int calls = 0;
    screen.tween(box, {.alpha = 0, .x = 100, .time = 1000, .onComplete = [&] { ++calls; }});
    screen.after(500, [&] { ++calls; });
    auto late = screen.alive([&] { ++calls; });
    game.advance(200);
    screen.end();
    // The wrapped callback can still be called after the end; it then does nothing.
    late();
    game.advance(2000);
    EXPECT_EQ(calls, 0);
    // The tween stops where it was, about a fifth of the way, and does not jump to its final
    // values.
    EXPECT_GT(box->alpha, 0);
    EXPECT_LT(box->x, 100);
}

TEST_F(ScreenBase, ReplacingTweenWinsOverOneUnderWay) {
    auto box = game.engine().graphics().newRect(0, 0, 10, 10);
    layer->insert(box);
    box->alpha = 0;
    screen.fade(box, 1, 1000);
    game.advance(300);
    // The first fade would reach 1 at 1000 ms. The replacement starts at 300 and ends at 500, so
    // alpha is still 0 at 1800 only if the first fade was really dropped.
    screen.tween(box, {.alpha = 0, .time = 200, .replace = true});
    game.advance(1500);
    EXPECT_EQ(box->alpha, 0);
}

} // namespace
} // namespace tamsel
