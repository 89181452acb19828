// The screen base: cover arrival and departure hold the input busy, a dim keeps its place under a dialog,
// guarded callbacks die with the screen, and ending a screen stops what it started.
#include "game/screen/Screen.h"

#include <algorithm>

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
    screen.arrive(*layer, {.delay = 500, .then = [&] { arrived = true; }});
    EXPECT_FALSE(screen.input.isFree());
    EXPECT_EQ(screen.cover(*layer)->alpha, 1);
    game.advance(900);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(screen.input.take());
    game.advance(200);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(screen.cover(*layer)->isVisible);
    EXPECT_TRUE(screen.input.take());
    EXPECT_FALSE(screen.input.take()) << "a second touch while busy is refused";
}

TEST_F(ScreenBase, DepartureCoversTheStageThenGoesOn) {
    bool gone = false;
    screen.depart(*layer, {.then = [&] { gone = true; }});
    EXPECT_EQ(screen.input.value(), InputState::kBusy);
    game.advance(400);
    EXPECT_FALSE(gone);
    game.advance(200);
    EXPECT_TRUE(gone);
    EXPECT_EQ(screen.cover(*layer)->alpha, 1);
}

// A press while the arrival still fades (the Kyler case takes presses at once): the arrival's end must not
// hide the cover the departure fades in, nor free the input, or the lit screen flashes before leaving.
TEST_F(ScreenBase, DepartureDuringTheArrivalCancelsTheArrivalsFade) {
    bool arrived = false, gone = false;
    screen.arrive(*layer, {.keepsInput = true, .then = [&] { arrived = true; }});
    screen.input.release(); // a voice line freed it early
    game.advance(200);
    ASSERT_TRUE(screen.input.take(2));
    const double reached = screen.cover(*layer)->alpha;
    EXPECT_LT(reached, 1);
    screen.depart(*layer, {.then = [&] { gone = true; }});
    EXPECT_EQ(screen.input.value(), 2) << "the state the handler took stays";
    double lowest = 1;
    for (int ms = 0; ms < 600; ms += 20) {
        game.advance(20);
        const auto& cover = screen.cover(*layer);
        ASSERT_TRUE(cover->isVisible) << "at " << ms << " ms";
        lowest = std::min(lowest, cover->alpha);
    }
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(gone);
    EXPECT_GE(lowest, reached - 1e-9) << "the cover only darkens once the departure started";
    EXPECT_EQ(screen.cover(*layer)->alpha, 1);
}

// A dim under a dialog: the cover keeps its depth, stops short of black, and lifts from where it stands
// (an arrival that started from black would flash the menu dark before clearing it).
TEST_F(ScreenBase, DimInPlaceStaysUnderTheDialogAndLiftsFromWhereItStands) {
    const auto& cover = screen.cover(*layer);
    auto dialog = game.engine().graphics().newRect(0, 0, 10, 10);
    layer->insert(dialog);
    cover->alpha = 0;
    bool dimmed = false;
    screen.depart(*layer, {.alpha = 0.75, .inPlace = true, .then = [&] { dimmed = true; }});
    game.advance(600);
    ASSERT_TRUE(dimmed);
    EXPECT_DOUBLE_EQ(cover->alpha, 0.75);
    EXPECT_EQ(layer->children().back(), dialog) << "the dialog stays above the dim";
    screen.arrive(*layer, {.inPlace = true});
    double highest = 0;
    for (int ms = 0; ms < 600; ms += 20) {
        game.advance(20);
        highest = std::max(highest, cover->alpha);
    }
    EXPECT_LE(highest, 0.75);
    EXPECT_FALSE(cover->isVisible);
    EXPECT_TRUE(screen.input.isFree());
    EXPECT_EQ(layer->children().back(), dialog);
}

// Two layers, two covers: a second black layer lower down fades with the first and neither moves the other.
TEST_F(ScreenBase, EachLayerHasItsOwnCover) {
    auto lower = std::make_shared<engine::Group>();
    game.engine().stage().sceneLayer().insert(lower);
    const auto top = screen.cover(*layer);
    const auto low = screen.cover(*lower);
    ASSERT_NE(top, low);
    EXPECT_EQ(top->parent(), layer.get());
    EXPECT_EQ(low->parent(), lower.get());
    low->alpha = 0;
    screen.depart(*lower);
    screen.depart(*layer);
    game.advance(600);
    EXPECT_EQ(top->alpha, 1);
    EXPECT_EQ(low->alpha, 1);
    EXPECT_EQ(screen.cover(*layer), top) << "asking again gives the same cover";
}

TEST_F(ScreenBase, EndingStopsTweensTimersAndLateCallbacks) {
    auto box = game.engine().graphics().newRect(0, 0, 10, 10);
    layer->insert(box);
    int calls = 0;
    screen.tween(box, {.x = 100, .alpha = 0, .time = 1000, .onComplete = [&] { ++calls; }});
    screen.after(500, [&] { ++calls; });
    auto late = screen.alive([&] { ++calls; });
    game.advance(200);
    screen.end();
    late();
    game.advance(2000);
    EXPECT_EQ(calls, 0);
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
