// The run, driven through the engine: the estimate after speed-ups and cancels, the minutes advanced, heat
// and the overheat count, presses within one tick and at level 6, and the two outcomes with what each stores.
#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "tests/search/ScanFixture.h"

namespace tamsel::searchtest {
namespace {

// The load is 50 + 10 = 60, so the estimate starts at 60 / 15 = 4 hours. The press at tick 3 cuts
// it to 194 minutes and the one at tick 5 to 152, which is what the clock moves by at the end.
TEST(ScanRun, SpeedUpsLowerTheEstimateAndTheSuccessStoresInOrder) {
    ScanFixture f;
    f.open("TabMoore");
    f.choose(3, 'q');
    f.choose(1, 'q');
    EXPECT_EQ(f.pairsShown(), 3);
    const int before = f.clockMinutes();
    f.startRun();
    EXPECT_EQ(f.scan()->minutesToAdvance(), 240);
    EXPECT_EQ(f.scan()->estimateText(), "Est. 4 hours");
    f.untilTick(3);
    f.pressStart();
    EXPECT_EQ(f.scan()->speedLevelNow(), 2);
    EXPECT_EQ(f.scan()->minutesToAdvance(), 194);
    EXPECT_EQ(f.scan()->estimateText(), "Est. 3 hours - 14 minutes");
    f.untilTick(5);
    f.pressStart();
    EXPECT_EQ(f.scan()->minutesToAdvance(), 152);
    f.untilTick(6);
    // Heat is the total times the speed level times 0.15: 60 * 3 * 0.15 = 27. It is read at tick 6
    // because a level raised at tick 5 enters the heat at the next tick.
    EXPECT_DOUBLE_EQ(f.scan()->heat(), 27);
    f.untilTick(11);
    // The running level starts at 10 and climbs 5 a tick towards the total: 10 + 5 * 10 = 60 at
    // tick 11. Heat comes on top, 60 + 27 = 87.
    EXPECT_DOUBLE_EQ(f.scan()->runningLevel(), 60);
    f.untilTick(14);
    EXPECT_EQ(f.scan()->overheatCount(), 0) << "87 stays below 100";
    ASSERT_TRUE(f.game.runUntilScene("searchScanResults", 20000));
    EXPECT_EQ(f.game.save().searchFlags(), (std::vector<std::string>{"Mooreq3", "Mooreq1"}));
    ASSERT_TRUE(f.game.data().searchData);
    EXPECT_EQ(*f.game.data().searchData, (std::vector<SearchResultRecord>{{"Mooreq3"}, {"Mooreq1"}}));
    EXPECT_EQ(f.clockMinutes() - before, 152);
    EXPECT_EQ(*f.game.readDocument("mySearchSaveData.txt"), "Mooreq3\nMooreq1\n");
}

// Level 1 adds no heat, so the running level has to reach 100 by itself: 10 + 5 * 18 = 100 at tick
// 19. Ticks at 100 or more are counted, and the fourth of them, tick 22, ends the run.
TEST(ScanRun, AHeavyLoadOverheatsWithoutSpeedUpsAndStoresNothing) {
    ScanFixture f(quietOptions({"Hollyq2"}));
    f.open("TabHolly");
    // Put there beforehand so that the check at the end can tell an untouched record from one
    // overwritten by the failed run.
    f.game.data().searchData = std::vector<SearchResultRecord>{{"Hollyq2"}};
    f.choose(3, 'f'); // actual 90
    f.choose(5, 'q'); // 15: total 105
    const int before = f.clockMinutes();
    f.startRun();
    f.untilTick(18);
    EXPECT_EQ(f.scan()->overheatCount(), 0);
    f.untilTick(19);
    EXPECT_DOUBLE_EQ(f.scan()->runningLevel(), 100);
    EXPECT_EQ(f.scan()->overheatCount(), 1);
    EXPECT_TRUE(f.playing("SFX/ALARM-HI TECH.ogg"));
    f.untilTick(21);
    EXPECT_EQ(f.scan()->overheatCount(), 3);
    EXPECT_TRUE(f.playing("SFX/StartSearch.ogg"));
    f.untilTick(22);
    EXPECT_EQ(f.scan()->overheatCount(), 4);
    EXPECT_FALSE(f.playing("SFX/StartSearch.ogg")) << "the overheat stops the start sound";
    EXPECT_TRUE(f.playing("SFX/Arcade Alarm 01.wav"));
    ASSERT_TRUE(f.game.runUntilScene("gameLoop", 4000));
    EXPECT_EQ(f.game.data().currentScene, std::optional<std::string>("CallHelpDesk"));
    EXPECT_EQ(f.clockMinutes(), before) << "no time passes on the overheat itself";
    EXPECT_EQ(f.game.save().searchFlags(), (std::vector<std::string>{"Hollyq2"}));
    EXPECT_EQ(*f.game.data().searchData, (std::vector<SearchResultRecord>{{"Hollyq2"}}));
    // The overheat leads on in two steps: gameLoop with CallHelpDesk, then conversationScene with
    // HelpDeskNew.
    ASSERT_TRUE(f.game.runUntilScene("conversationScene", 3000));
    EXPECT_EQ(f.game.data().currentScene, std::optional<std::string>("HelpDeskNew"));
}

// The outer ring shakes the screen at every spin step; a run that stops in the middle of a shake puts every
// part back where it rests.
TEST(ScanRun, AShakeCutShortByTheStopLeavesNothingOffItsPlace) {
    ScanFixture f;
    f.open("TabMoore");
    f.choose(2, 'f'); // actual 40
    f.choose(3, 'f'); // 90: total 130
    f.startRun();
    // Level 4 by tick count 4: the sixth ring is up at tick count 4 and the fourth hot tick, 7, falls on
    // the first spin step, whose shake has just begun.
    for (int tick = 2; tick <= 4; ++tick) {
        // Each press comes before the wait, so the new level heats the very next tick. Tick 3
        // stays cool at 20 + 130 * 3 * 0.15 = 78.5, and tick 4 is the first hot one at 25 + 130 *
        // 4 * 0.15 = 103.
        f.pressStart();
        f.untilTick(tick);
    }
    ASSERT_EQ(f.scan()->speedLevelNow(), 4);
    // Counts the drawn circles that are not exactly on their node's centre; a circle that is not
    // drawn is passed over.
    auto offRest = [&] {
        int off = 0;
        for (int n = 1; n <= 6; ++n) {
            const auto* circle = f.game.find("circleb" + std::to_string(n));
            const auto c = ScanFixture::centre(n);
            if (circle && (circle->x != c.x || circle->y != c.y)) ++off;
        }
        return off;
    };
    // Steps of 10 ms stop close to the fourth hot tick, before the shake could move on. The guard
    // gives up after 40 seconds of game time, and the assert below then fails.
    for (int guard = 0; f.scan()->overheatCount() < 4 && guard < 4000; ++guard) f.game.advance(10);
    ASSERT_EQ(f.scan()->overheatCount(), 4);
    // Left to run on, that shake's first move would carry the circles off and nothing would bring them back.
    for (int t = 0; t < 400; t += 20) {
        f.game.advance(20);
        ASSERT_EQ(offRest(), 0) << t << " ms after the stop";
    }
}

TEST(ScanRun, OnePressATickAndNoneAtLevelSix) {
    ScanFixture f;
    f.open("TabMoore");
    // A load of 10 keeps the run cool even at level 6, 10 + 9 = 19, so no overheat can end it
    // between the presses.
    f.choose(1, 'q');
    f.startRun();
    f.untilTick(2);
    f.pressStart();
    f.pressStart();
    EXPECT_EQ(f.scan()->speedLevelNow(), 2) << "two presses in one tick raise the level once";
    // Level 2 was reached at tick 2, so one press a tick keeps the level equal to the tick number
    // up to 6.
    for (int tick = 3; tick <= 6; ++tick) {
        f.untilTick(tick);
        f.pressStart();
        EXPECT_EQ(f.scan()->speedLevelNow(), tick);
    }
    const int minutes = f.scan()->minutesToAdvance();
    f.untilTick(8);
    f.pressStart();
    EXPECT_EQ(f.scan()->speedLevelNow(), 6);
    EXPECT_EQ(f.scan()->minutesToAdvance(), minutes) << "a press at level 6 does nothing";
    EXPECT_DOUBLE_EQ(f.scan()->heat(), 10 * 6 * 0.15) << "taken again at every tick at level 6";
}

TEST(ScanRun, ATotalBetweenStepsMakesTheLevelSwing) {
    ScanFixture f;
    f.open("TabMoore", {"TabMooreBonus10"});
    f.choose(5, 'q'); // 15 * 0.9 = 13.5
    f.startRun();
    EXPECT_DOUBLE_EQ(f.scan()->runningLevel(), 10);
    std::vector<double> levels;
    for (int tick = 2; tick <= 5; ++tick) {
        f.untilTick(tick);
        levels.push_back(f.scan()->runningLevel());
    }
    // The level moves in steps of 5, up while below the total and down while above it. It cannot
    // land on 13.5, so it swings between 10 and 15.
    EXPECT_EQ(levels, (std::vector<double>{15, 10, 15, 10}));
}

// Four hot ticks end the run even with cool ones between them: here 14, 15, 18 and 19 count, while
// 16 and 17 do not.
TEST(ScanRun, OverheatTicksAddUpWhenNotConsecutive) {
    ScanFixture f;
    f.open("TabMoore");
    f.choose(3, 'q'); // 50
    f.choose(1, 'q'); // 10
    f.choose(6, 'q'); // 30: total 90
    f.startRun();
    f.untilTick(2);
    f.pressStart(); // level 2: heat 27 from tick 3
    f.untilTick(15);
    EXPECT_EQ(f.scan()->overheatCount(), 2) << "75 + 27 and 80 + 27";
    // The level stands at 80 and now sinks 5 a tick towards the new total of 60, while each
    // further press adds 60 * 0.15 = 9 to the heat.
    f.tapCancel(6); // total 60: heat 18 at the next tick
    EXPECT_EQ(f.scan()->selection().size(), 2u);
    f.untilTick(16);
    EXPECT_EQ(f.scan()->overheatCount(), 2) << "75 + 18 is below 100";
    f.pressStart(); // level 3: 70 + 27 at tick 17
    f.untilTick(17);
    EXPECT_EQ(f.scan()->overheatCount(), 2);
    f.pressStart(); // level 4: 65 + 36 at tick 18
    f.untilTick(18);
    EXPECT_EQ(f.scan()->overheatCount(), 3);
    f.pressStart(); // level 5: 60 + 45 at tick 19
    f.untilTick(19);
    EXPECT_EQ(f.scan()->overheatCount(), 4);
    ASSERT_TRUE(f.game.runUntilScene("gameLoop", 4000));
    EXPECT_TRUE(f.game.save().searchFlags().empty());
}

struct CancelCase {
    // The tick at which node 3 is cancelled; it sets how much of the old estimate is kept.
    int tick;
    int minutes; // to advance after the cancel
};

class ScanRunCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(ScanRunCancel, ACancelWeighsLessTheLaterItComes) {
    ScanFixture f;
    f.open("TabWilliams");
    f.choose(3, 'q'); // 50
    f.choose(6, 'q'); // 30
    f.startRun();
    EXPECT_EQ(f.scan()->minutesToAdvance(), 320) << "80 / 15 hours";
    f.untilTick(GetParam().tick);
    f.tapCancel(3);
    // At tick 10 a third of the old estimate is kept: 5.333 / 3 + 2 * 2 / 3 = 3.111 hours, or
    // 186.67 minutes, cut down to 186.
    EXPECT_EQ(f.scan()->minutesToAdvance(), GetParam().minutes);
    f.tapCancel(6);
    EXPECT_EQ(f.scan()->selection().size(), 1u) << "one cancel a run";
    ASSERT_TRUE(f.game.runUntilScene("searchScanResults", 20000));
    EXPECT_EQ(f.game.save().searchFlags(), (std::vector<std::string>{"Williamsq6"}));
}

// hours = 80/15 * w + 30/15 * (1 - w), w = tick / 30.
INSTANTIATE_TEST_SUITE_P(Ticks, ScanRunCancel,
                         ::testing::Values(CancelCase{2, 133}, CancelCase{10, 186}, CancelCase{25, 286}),
                         [](const auto& info) { return "tick" + std::to_string(info.param.tick); });

TEST(ScanRun, CancelSlicesShowOnlyWithTwoSearchesAndNotBeforeTheRunBegins) {
    ScanFixture f;
    f.open("TabMoore");
    f.choose(1, 'q');
    f.choose(2, 'q');
    f.pressStart();
    // Still within the intro, as startRun() waits 2000 ms for the first tick. The further 1600 ms
    // below takes the test past that point, so the node tap then meets a begun run.
    f.game.advance(500);
    EXPECT_TRUE(f.shows("cancelb1"));
    EXPECT_FALSE(f.shows("Exit"));
    EXPECT_FALSE(f.shows("xHelp"));
    f.tapCancel(1);
    EXPECT_EQ(f.scan()->selection().size(), 2u) << "no cancel during the intro";
    f.game.advance(1600);
    f.openNode(4);
    EXPECT_EQ(f.scan()->openNode(), 0) << "node circles are ignored during the run";

    // With a single search a cancel would leave the run empty, so no cancel slice is offered.
    ScanFixture single;
    single.open("TabMoore");
    single.choose(1, 'q');
    single.pressStart();
    single.game.advance(500);
    EXPECT_FALSE(single.shows("cancelb1"));
}

} // namespace
} // namespace tamsel::searchtest
