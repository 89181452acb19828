// The engine clock: frames at 15 per second, timers at their exact due times, tweens and sprites on frames.
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {

using ClockTest = enginetest::EngineTest;

// Frame n is worked out from n itself, not by adding a rounded step: six steps of 66 would give
// 396, while frame 6 belongs at 400. Frame 0 runs too, and so does a frame that falls exactly on
// the end of the advance.
TEST_F(ClockTest, FramesHappenAtFloorOfNTimes1000Over15) {
    std::vector<int64_t> at;
    eng->addFrameListener([&](int64_t now) { at.push_back(now); });
    eng->advanceBy(400);
    EXPECT_EQ(at, (std::vector<int64_t>{0, 66, 133, 200, 266, 333, 400}));
    EXPECT_EQ(eng->nowMs(), 400);
}

TEST_F(ClockTest, TimersFireAtTheirDueTimesInOrder) {
    std::vector<std::string> log;
    auto note = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(eng->nowMs())); };
    eng->timers().performWithDelay(100, [&] { note("b"); });
    eng->timers().performWithDelay(35, [&] { note("a"); });
    eng->timers().performWithDelay(100, [&] { note("c"); }); // same time: in the order made
    // The last argument is the number of calls, and the callback gets its call number, counted
    // from 1. Due times such as 35 and 40 lie between frames, so timers do not wait for one.
    eng->timers().performWithDelay(40, [&](int n) { note("r" + std::to_string(n)); }, 3);
    auto cancelled = eng->timers().performWithDelay(50, [&] { note("never"); });
    EXPECT_TRUE(eng->timers().cancel(cancelled));
    // A second cancel of the same timer finds nothing and returns false.
    EXPECT_FALSE(eng->timers().cancel(cancelled));
    eng->advanceBy(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"a@35", "r1@40", "r2@80", "b@100", "c@100", "r3@120"}));
    EXPECT_EQ(eng->timers().pendingCount(), 0u);
}

TEST_F(ClockTest, RepeatingTimerCanCancelItselfAndTimersMadeWhileFiringRunWhenDue) {
    std::vector<std::string> log;
    // The id is declared ahead so that the callback can capture it by reference; it is filled in
    // before the clock moves and the callback can run.
    TimerId rep = 0;
    rep = eng->timers().performWithDelay(
        10,
        [&](int n) {
            log.push_back("rep" + std::to_string(n));
            if (n == 2) eng->timers().cancel(rep);
        },
        0);
    // The inner timer is made at 5 ms with no delay and must run within the same advance, still at
    // 5. The repeating one is due at 10 and 20 and then cancels itself; left alone it would go on
    // to 100.
    eng->timers().performWithDelay(5, [&] {
        eng->timers().performWithDelay(0, [&] { log.push_back("chained@" + std::to_string(eng->nowMs())); });
    });
    eng->advanceBy(100);
    EXPECT_EQ(log, (std::vector<std::string>{"chained@5", "rep1", "rep2"}));
}

TEST_F(ClockTest, ForEverTimerWithZeroIntervalDoesNotHangTheClock) {
    int calls = 0;
    eng->timers().performWithDelay(0, [&](int) { ++calls; }, 0);
    eng->advanceBy(10);
    EXPECT_GT(calls, 0);
    // Eleven allows one call for each whole millisecond from 0 to 10.
    EXPECT_LE(calls, 11);
}

TEST_F(ClockTest, TransitionCapturesStartAfterDelayAndEndsExactly) {
    auto r = eng->graphics().newRect(0, 0, 10, 10);
    eng->stage().sceneLayer().insert(r);
    int completions = 0;
    TransitionParams p;
    p.x = 333.3;
    p.alpha = 0.25;
    p.timeMs = 300;
    p.delayMs = 100;
    p.easing = Easing::OutQuad;
    p.onComplete = [&](DisplayObject&) { ++completions; };
    eng->transitions().to(r, p);
    eng->advanceBy(50);
    r->x = 100; // changed during the delay: the tween starts from here
    // The clock is now at 200 ms, past the delay of 100 and before the end at 400, so x lies
    // strictly between its new start and the target.
    eng->advanceBy(150);
    EXPECT_GT(r->x, 100);
    EXPECT_LT(r->x, 333.3);
    eng->advanceBy(1000);
    // Exact equality holds only if the last step sets the target itself, without the rounding left
    // by interpolation.
    EXPECT_EQ(r->x, 333.3);
    EXPECT_EQ(r->alpha, 0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(ClockTest, CancelledOrRemovedTransitionsStopWithoutCallback) {
    auto a = eng->graphics().newRect(0, 0, 10, 10);
    auto b = eng->graphics().newRect(0, 0, 10, 10);
    eng->stage().sceneLayer().insert(a);
    eng->stage().sceneLayer().insert(b);
    int completions = 0;
    TransitionParams p;
    p.x = 100;
    p.timeMs = 200;
    p.onComplete = [&](DisplayObject&) { ++completions; };
    auto ta = eng->transitions().to(a, p);
    eng->transitions().to(b, p);
    eng->advanceBy(100);
    eng->transitions().cancel(ta);
    double stoppedAt = a->x;
    b->removeSelf();
    // The clock runs well past the 200 ms of both tweens, so one still alive would have reached
    // 100 and called back.
    eng->advanceBy(500);
    EXPECT_EQ(a->x, stoppedAt);
    EXPECT_LT(b->x, 100);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(eng->transitions().runningCount(), 0u);
}

TEST_F(ClockTest, FromJumpsNowAndTweensBackWithDeltaOption) {
    auto r = eng->graphics().newRect(50, 0, 10, 10);
    eng->stage().sceneLayer().insert(r);
    TransitionParams p;
    p.x = -40;
    p.delta = true;
    p.timeMs = 100;
    eng->transitions().from(r, p);
    // With delta, -40 is an offset: x jumps to 50 - 40 = 10 before any frame has run, then returns
    // to 50.
    EXPECT_EQ(r->x, 10);
    eng->advanceBy(200);
    EXPECT_EQ(r->x, 50);
}

TEST_F(ClockTest, EasingsStartAtZeroAndEndAtOne) {
    for (auto e : {Easing::Linear, Easing::InQuad, Easing::OutQuad, Easing::InOutQuad, Easing::OutExpo,
                   Easing::InExpo, Easing::InOutExpo}) {
        // The start has a tolerance because an exponential curve may begin at 2^-10, about
        // 0.00098. The end must be exactly 1 for tweens to land on their target.
        EXPECT_NEAR(ease(e, 0), 0, 1e-3);
        EXPECT_EQ(ease(e, 1), 1);
        EXPECT_GT(ease(e, 0.5), 0);
        EXPECT_LT(ease(e, 0.5), 1);
    }
}

TEST_F(ClockTest, SpritePlaysItsSequenceOverItsDurationAndEnds) {
    auto sheet = std::make_shared<ImageSheet>();
    for (int i = 0; i < 4; ++i) sheet->sheet.frames.push_back(FrameRect{i * 10, 0, 10, 10});
    // Frames 1 to 4 share a pass of 400 ms, 100 ms each, and two passes take 800 ms in total.
    SpriteSequence walk{"walk", 1, 4, {}, 400, 2};
    auto sp = eng->graphics().newSprite(sheet, {walk}, 100, 100);
    eng->stage().sceneLayer().insert(sp);
    std::vector<std::string> events;
    sp->setSpriteListener([&](const SpriteEvent& e) {
        // The names are indexed by the phase's number, so their order must match that of the enum.
        static const char* names[] = {"began", "next", "loop", "ended"};
        events.push_back(names[static_cast<int>(e.phase)]);
    });
    sp->play();
    eng->advanceBy(0); // the first frame starts the sprite's clock
    std::vector<int> seen;
    // Twelve steps of 67 ms reach 804, just past the engine frame at 800 on which the second pass
    // ends.
    for (int t = 0; t < 12; ++t) {
        eng->advanceBy(67);
        seen.push_back(sp->sheetFrame());
    }
    EXPECT_EQ(events.front(), "began");
    EXPECT_EQ(events.back(), "ended");
    // Two passes have one boundary between them, hence a single "loop"; the second pass finishes
    // with "ended".
    EXPECT_EQ(std::count(events.begin(), events.end(), "loop"), 1);
    EXPECT_FALSE(sp->isPlaying());
    EXPECT_EQ(sp->sheetFrame(), 4);
    EXPECT_EQ(seen[1], 2); // 133 ms into a 400 ms pass of 4 frames
}

TEST(RandomTest, SameSeedSameNumbersAndEveryValueInRange) {
    Random a(42), b(42);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 6000; ++i) {
        int v = a.between(1, 6);
        // Both generators draw once in each turn; an extra draw on one side would put them out of
        // step.
        ASSERT_EQ(v, b.between(1, 6));
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        counts[v - 1]++;
    }
    for (int c : counts) EXPECT_NEAR(c, 1000, 150);
    EXPECT_EQ(a.between(5, 5), 5);
    // With the bounds reversed, the first one is returned.
    EXPECT_EQ(a.between(5, 2), 5);
    a.between(INT32_MIN, INT32_MAX); // the full range must not overflow
    // Pinned values: a saved run replays only if the generator never changes between builds or machines.
    Random d(1);
    // The draws are pinned as a sequence: each depends on the state left by the one before, so
    // their order matters.
    EXPECT_EQ(d.between(0, 1000000), 893100);
    EXPECT_EQ(d.between(0, 1000000), 819499);
    EXPECT_EQ(d.between(1, 6), 5);
}

} // namespace
