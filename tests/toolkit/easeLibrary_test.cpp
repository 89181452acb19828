// The tween library driven by the headless engine: a probe frame listener, added after the library's, sees
// every frame's clock and the object's values once the tweens of that frame have run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/factory/makeEngine.h"
#include "game/toolkit/easeLibrary.h"
#include "tests/support/TempFolder.h"

namespace {

using tamsel::toolkit::EaseLibrary;
using tamsel::toolkit::Tween;
using tamsel::toolkit::TweenParams;
using tamsel::toolkit::TweenPtr;
using DO = engine::DisplayObject;
// One frame's length in ms. Callbacks run on frames, so the tests allow them to come later than
// their exact moment, but by less than this.
constexpr double kFrameMs = 1000.0 / engine::kFramesPerSecond;

// The clock handed to the frame listener and the watched field as it stood once that frame's
// tweens had run.
struct Sample {
    int64_t frameMs;
    double value;
};

class EaseLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineOptions options;
        options.headless = true;
        options.seed = 7;
        options.resourceDir = TAMSEL_FIXTURE_DIR;
        options.documentsDir = (documents_ / "documents").string();
        engine_ = engine::makeEngine(options);
        engine_->console().setEcho(false);
        ease_ = std::make_unique<EaseLibrary>(*engine_);
        // This one listener stays registered for the engine's life. Tests swap probe_ instead of
        // adding listeners, and an empty probe_ makes it do nothing.
        engine_->addFrameListener([this](int64_t now) {
            if (probe_) probe_(now);
        });
        engine_->advanceBy(1); // past the frame at 0: tweens start between frames, as in a running game
    }

    void TearDown() override {
        // The library was built on a reference to the engine, so it has to go first.
        ease_.reset();
        engine_.reset();
    }

    // A fresh object on the stage. The tests count on its defaults: x and y at 0, alpha at 1.
    engine::GroupPtr object() {
        auto g = std::make_shared<engine::Group>();
        engine_->stage().root().insert(g);
        return g;
    }

    // Records one field of an object after every frame.
    std::vector<Sample> record(const engine::DisplayObjectPtr& obj, double DO::*field, int64_t ms) {
        std::vector<Sample> samples;
        // The probe holds the locals of this call by reference. It may run only while advanceBy is
        // inside this function, which is why it is emptied before the return.
        probe_ = [&](int64_t now) { samples.push_back({now, (*obj).*field}); };
        engine_->advanceBy(ms);
        probe_ = nullptr;
        return samples;
    }

    // Counts lines equal to the whole text; a line that merely contains it does not count.
    size_t consoleCount(const std::string& line) const {
        size_t n = 0;
        for (const auto& l : engine_->console().lines()) n += l == line ? 1 : 0;
        return n;
    }

    // Declared first and so destroyed last, after the engine that was given a path inside it.
    tamsel::testing::TempFolder documents_{"ease"};
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<EaseLibrary> ease_;
    std::function<void(int64_t)> probe_;
};

TEST_F(EaseLibraryTest, DelayThenLinearFadeEndsExactlyOnTargetWithOneCompletion) {
    auto obj = object();
    int starts = 0, completions = 0;
    int64_t completedAt = -1;
    const int64_t t0 = engine_->nowMs();
    // Designated initialisers must follow the member order of TweenParams; members left out keep
    // their defaults, and a property left out is not tweened.
    ease_->to(obj, {.alpha = 0, .time = 200, .delay = 400,
                    .onStart = [&](const engine::DisplayObjectPtr&) { ++starts; },
                    .onComplete = [&](const engine::DisplayObjectPtr& o) {
                        ++completions;
                        completedAt = engine_->nowMs();
                        EXPECT_EQ(o->alpha, 0.0); // end values are set before the completion
                    }});
    const auto samples = record(obj, &DO::alpha, 1500);
    // Without this an empty recording would pass the loop below with nothing checked.
    ASSERT_FALSE(samples.empty());
    for (const Sample& s : samples) {
        // Time since the call, which covers the delay as well. At 500 the fade is (500 - 400) /
        // 200 = 0.5 done and alpha is 0.5; at exactly 400 it has not begun.
        const double passed = static_cast<double>(s.frameMs - t0);
        if (passed <= 400) EXPECT_EQ(s.value, 1.0) << "during the delay, at " << passed;
        else if (passed < 600) EXPECT_NEAR(s.value, 1 - (passed - 400) / 200, 1e-12) << "at " << passed;
        else EXPECT_EQ(s.value, 0.0) << "after the end, at " << passed;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
    // The completion belongs to the first frame at or past 400 + 200 ms, so it may be late by less
    // than one frame but never early.
    EXPECT_GE(completedAt - t0, 600);
    EXPECT_LT(completedAt - t0, 600 + kFrameMs);
    EXPECT_EQ(ease_->runningCount(), 0u);
}

TEST_F(EaseLibraryTest, DefaultTimeIs500AndUnknownCurveIsLinear) {
    auto obj = object();
    const int64_t t0 = engine_->nowMs();
    // No time is given, and the name matches no curve. The call must neither fail nor leave x
    // alone, but run evenly over the default duration.
    ease_->to(obj, {.x = 100, .transition = "noSuchCurve"});
    for (const Sample& s : record(obj, &DO::x, 800)) {
        const double passed = static_cast<double>(s.frameMs - t0);
        // 100 units in 500 ms is a fifth of a unit per ms: at 250 ms x is 50.
        EXPECT_NEAR(s.value, passed < 500 ? passed / 5 : 100.0, 1e-12) << "at " << passed;
    }
}

TEST_F(EaseLibraryTest, NamedCurveShapesTheValues) {
    auto obj = object();
    obj->y = 10;
    const int64_t t0 = engine_->nowMs();
    ease_->to(obj, {.y = 30, .time = 600, .transition = "inQuad"});
    for (const Sample& s : record(obj, &DO::y, 700)) {
        // Capped at 1 so that frames after the end expect the end value. At 300 ms u is 0.5 and y
        // is 10 + 20 * 0.25 = 15, where a linear tween would stand at 20.
        const double u = std::min(1.0, static_cast<double>(s.frameMs - t0) / 600);
        EXPECT_NEAR(s.value, 10 + 20 * u * u, 1e-9);
    }
}

// A delayed tween takes its start values when it is made; a tween that moves the object meanwhile does not
// shift its curve, and until the delay has passed the object keeps whatever the other tween left.
TEST_F(EaseLibraryTest, StartValuesAreCapturedAtCreationNotAfterTheDelay) {
    auto obj = object();
    obj->x = 100;
    const int64_t t0 = engine_->nowMs();
    ease_->to(obj, {.x = 200, .time = 200, .delay = 300});
    ease_->to(obj, {.x = 50, .time = 100}); // the meddler, advanced after the delayed one
    for (const Sample& s : record(obj, &DO::x, 700)) {
        // At 400 ms the delayed tween is half done and must read 100 + 100 * 0.5 = 150. Had it
        // taken its start after the delay, from the 50 left by the other tween, it would read 125.
        const double passed = static_cast<double>(s.frameMs - t0);
        if (passed < 100) continue; // the meddler is still moving
        if (passed <= 300) EXPECT_EQ(s.value, 50.0) << "at " << passed;
        else if (passed < 500) EXPECT_NEAR(s.value, 100 + 100 * (passed - 300) / 200, 1e-12) << "at " << passed;
        else EXPECT_EQ(s.value, 200.0);
    }
}

TEST_F(EaseLibraryTest, ShakeReturnsToTheRestPositionOfCreation) {
    auto obj = object();
    obj->x = 640;
    // Start and end are both 640, a change of zero, yet the tween still writes 640 once its delay
    // has passed. That write is what undoes the offset of the next tween.
    ease_->to(obj, {.x = 640, .time = 100, .delay = 200}); // back to rest after the shake
    ease_->to(obj, {.x = 10, .time = 100, .delta = true});
    // At 150 ms the offset tween has ended (at 100) and the delayed one has not begun (at 200), so
    // x rests at 640 + 10. The next 300 ms carry the clock past the delayed tween's end at 300.
    engine_->advanceBy(150);
    EXPECT_EQ(obj->x, 650.0);
    engine_->advanceBy(300);
    EXPECT_EQ(obj->x, 640.0);
}

// Every property, alone: the named one reaches its target (zero included) or its offset; the other twelve
// are never touched, even while they hold values of their own.
struct PropertyCase {
    const char* key;
    // An optional, so that a target of 0 is told apart from a property that was not given.
    std::optional<double> TweenParams::*param;
    double DO::*field;
    double Tween::*start;
    double Tween::*end;
    // The signed distance from start to end, checked for targets and offsets alike.
    double Tween::*change;
};

// Each row ties one parameter to the object's field and to the tween's start, end and change. A
// new tweened property needs a row here, both to be driven itself and to be watched while the
// others are driven.
const PropertyCase kPropertyCases[] = {
    {"x", &TweenParams::x, &DO::x, &Tween::x, &Tween::endX, &Tween::dX},
    {"y", &TweenParams::y, &DO::y, &Tween::y, &Tween::endY, &Tween::dY},
    {"width", &TweenParams::width, &DO::width, &Tween::width, &Tween::endWidth, &Tween::dWidth},
    {"height", &TweenParams::height, &DO::height, &Tween::height, &Tween::endHeight, &Tween::dHeight},
    {"xScale", &TweenParams::xScale, &DO::xScale, &Tween::xScale, &Tween::endxS, &Tween::dxS},
    {"yScale", &TweenParams::yScale, &DO::yScale, &Tween::yScale, &Tween::endyS, &Tween::dyS},
    {"alpha", &TweenParams::alpha, &DO::alpha, &Tween::alpha, &Tween::endAlpha, &Tween::dA},
    {"rotation", &TweenParams::rotation, &DO::rotation, &Tween::rotation, &Tween::endRot, &Tween::dRot},
    {"maskX", &TweenParams::maskX, &DO::maskX, &Tween::maskX, &Tween::endmX, &Tween::dmX},
    {"maskY", &TweenParams::maskY, &DO::maskY, &Tween::maskY, &Tween::endmY, &Tween::dmY},
    {"maskScaleX", &TweenParams::maskScaleX, &DO::maskScaleX, &Tween::maskScaleX, &Tween::endmxS, &Tween::dmxS},
    {"maskScaleY", &TweenParams::maskScaleY, &DO::maskScaleY, &Tween::maskScaleY, &Tween::endmyS, &Tween::dmyS},
    {"maskRotation", &TweenParams::maskRotation, &DO::maskRotation, &Tween::maskRotation, &Tween::endmRot,
     &Tween::dmRot},
};

// Gives the fields 1.5, 2.5 and so on up to 13.5 in table order. No two are alike and none equals
// the targets 0 and 7, so a write to the wrong field shows. Halves are exact in a double, which
// allows the exact comparisons later.
void fillDistinct(DO& obj) {
    double v = 1;
    for (const auto& c : kPropertyCases) obj.*c.field = 0.5 + v++;
}

TEST_F(EaseLibraryTest, EachPropertyDrivesOnlyItsOwnField) {
    struct Mode {
        bool delta;
        double given;
    };
    // A target of zero, a target other than zero, and an offset.
    for (const Mode mode : {Mode{false, 0.0}, Mode{false, 7.0}, Mode{true, 7.0}}) {
        for (const auto& c : kPropertyCases) {
            SCOPED_TRACE(std::string(c.key) + (mode.delta ? " delta " : " target ") + std::to_string(mode.given));
            auto obj = object();
            fillDistinct(*obj);
            // A twin with the same values that no tween is given; it serves as the record of what
            // the untouched fields must still hold.
            auto before = std::make_shared<engine::Group>();
            fillDistinct(*before);
            const double start = (*obj).*c.field;
            // For x, which starts at 1.5, an offset of 7 ends at 8.5. The 1000 added below must
            // not turn that into 1008.5.
            const double end = mode.delta ? start + mode.given : mode.given;

            TweenParams params{.time = 100, .delta = mode.delta};
            params.*c.param = mode.given;
            const TweenPtr t = ease_->to(obj, params);
            // The handle carries the computed values as soon as to() returns, before any frame has
            // run.
            EXPECT_EQ((*t).*c.start, start);
            EXPECT_EQ((*t).*c.end, end);
            EXPECT_EQ((*t).*c.change, end - start);
            if (mode.delta) (*obj).*c.field += 1000; // meddling does not move a delta tween's end
            engine_->advanceBy(200);

            for (const auto& other : kPropertyCases) {
                if (other.field == c.field) EXPECT_EQ((*obj).*other.field, end);
                else EXPECT_EQ((*obj).*other.field, (*before).*other.field) << other.key << " was touched";
            }
        }
    }
}

TEST_F(EaseLibraryTest, FromJumpsAtOnceAndEasesBack) {
    struct Case {
        const char* name;
        double DO::*field;
        double initial;
        TweenParams params;
        // The value from() must set within the call: the target itself, or the initial value plus
        // the offset, as in 10 + 80 = 90 for the mask rotation.
        double jumped;
    };
    const Case cases[] = {
        {"alpha to 0 fades in", &DO::alpha, 1.0, {.alpha = 0, .time = 300}, 0.0},
        {"x target", &DO::x, 40, {.x = 90, .time = 300}, 90},
        {"x offset", &DO::x, 40, {.x = -15, .time = 300, .delta = true}, 25},
        {"mask rotation offset", &DO::maskRotation, 10, {.maskRotation = 80, .time = 300, .delta = true}, 90},
        {"mask scale y offset", &DO::maskScaleY, 1, {.maskScaleY = 2, .time = 300, .delta = true}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto obj = object();
        (*obj).*c.field = c.initial;
        const int64_t t0 = engine_->nowMs();
        ease_->from(obj, c.params);
        EXPECT_EQ((*obj).*c.field, c.jumped) << "before any frame";
        for (const Sample& s : record(obj, c.field, 400)) {
            // The tween runs backwards from the usual sense, from the jumped value to the initial
            // one. For alpha at 150 ms, u is 0.5 and the value is 0 + (1 - 0) * 0.5 = 0.5.
            const double u = std::min(1.0, static_cast<double>(s.frameMs - t0) / 300);
            EXPECT_NEAR(s.value, c.jumped + (c.initial - c.jumped) * u, 1e-12);
        }
        // The tolerance above covers rounding on the way; the last value must be the initial one
        // exactly.
        EXPECT_EQ((*obj).*c.field, c.initial);
    }
}

TEST_F(EaseLibraryTest, PausingForThreeSecondsEndsThreeSecondsLaterWithoutCallbacksMeanwhile) {
    auto paused = object(), free = object();
    std::vector<std::string> log;
    // The returned callback copies its text, because the argument is gone by the time a frame
    // calls it, but refers to the log, which outlives the frames run here.
    auto note = [&](std::string what) { return [&log, what](const engine::DisplayObjectPtr&) { log.push_back(what); }; };
    int64_t endPaused = -1, endFree = -1;
    // endAt is bound to the caller's variable, so the completion writes there long after this
    // lambda has returned. Passing a temporary or a shorter-lived variable would leave it
    // dangling.
    auto params = [&](const char* who, int64_t& endAt) {
        return TweenParams{.x = 100, .time = 500,
                           .onStart = note(std::string(who) + " start"),
                           .onFrac = tamsel::toolkit::TweenFrac{0.2, note(std::string(who) + " frac")},
                           .onComplete = [&endAt, this](const engine::DisplayObjectPtr&) { endAt = engine_->nowMs(); }};
    };
    const TweenPtr p = ease_->to(paused, params("paused", endPaused));
    ease_->to(free, params("free", endFree));
    // Paused before its first frame, so even the start callback has to wait for the resume.
    ease_->pause(p);
    engine_->advanceBy(3000);
    EXPECT_EQ(paused->x, 0.0);
    // The free tween has run through by now: its share of 0.2 * 500 = 100 ms was passed and it
    // ended at 500. The paused one has logged nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"free start", "free frac"}));
    EXPECT_FALSE(p->isActive);
    ease_->resume(p);
    engine_->advanceBy(1000);
    ASSERT_GE(endPaused, 0);
    ASSERT_GE(endFree, 0);
    // The paused tween ends near 3000 + 500 and the free one near 500. Each end falls on a frame,
    // so the difference may be off by a frame, and 1 ms more is allowed for clock values in whole
    // ms.
    EXPECT_NEAR(static_cast<double>(endPaused - endFree), 3000.0, kFrameMs + 1);
    EXPECT_EQ(paused->x, 100.0);
    // The completion writes no log entry, so the share callback is the last one.
    EXPECT_EQ(log.back(), "paused frac");
}

TEST_F(EaseLibraryTest, PauseAllAndResumeAllActOnEveryRunningTween) {
    auto a = object(), b = object();
    ease_->to(a, {.x = 100, .time = 300});
    ease_->to(b, {.y = 100, .time = 300});
    engine_->advanceBy(100);
    // Taken a third of the way through, so a tween that still moved, or jumped to its end, would
    // change them.
    const double ax = a->x, by = b->y;
    ease_->pauseAll();
    engine_->advanceBy(2000);
    EXPECT_EQ(a->x, ax);
    EXPECT_EQ(b->y, by);
    ease_->resumeAll();
    // 100 ms before the pause and 400 after it exceed the 300 ms duration; the 2000 ms between
    // must not count.
    engine_->advanceBy(400);
    EXPECT_EQ(a->x, 100.0);
    EXPECT_EQ(b->y, 100.0);
}

TEST_F(EaseLibraryTest, OnFracFiresOnceAtItsShareOrAtTheEndOrNever) {
    struct Case {
        double fraction;
        bool fires;
        bool atEnd;
    };
    // Of 600 ms, 0.5 is due at 300 and 1.0 only at the end. 1.5 lies beyond the end and is never
    // reached, while 0.0 is due on the first frame.
    for (const Case c : {Case{0.5, true, false}, Case{1.0, true, true}, Case{1.5, false, false},
                         Case{0.0, true, false}}) {
        SCOPED_TRACE("fraction " + std::to_string(c.fraction));
        auto obj = object();
        std::vector<std::string> log;
        std::vector<double> fracAt;
        const int64_t t0 = engine_->nowMs();
        ease_->to(obj, {.x = 100, .time = 600,
                        .onFrac = tamsel::toolkit::TweenFrac{c.fraction,
                                                             [&](const engine::DisplayObjectPtr&) {
                                                                 log.push_back("frac");
                                                                 fracAt.push_back(double(engine_->nowMs() - t0));
                                                             }},
                        .onComplete = [&](const engine::DisplayObjectPtr&) { log.push_back("complete"); }});
        engine_->advanceBy(1000);
        if (!c.fires) {
            EXPECT_EQ(log, std::vector<std::string>{"complete"});
            continue;
        }
        // The order holds for a fraction of 1.0 too, where both callbacks come at the end: the
        // share first, then the completion.
        EXPECT_EQ(log, (std::vector<std::string>{"frac", "complete"}));
        ASSERT_EQ(fracAt.size(), 1u);
        if (c.atEnd) {
            EXPECT_GE(fracAt[0], 600);
        } else {
            EXPECT_GE(fracAt[0], 600 * c.fraction);
            EXPECT_LT(fracAt[0], 600 * c.fraction + kFrameMs);
            // This matters for fraction 0, where the bound above would also accept a callback made
            // inside to() itself, at 0 ms.
            EXPECT_GT(fracAt[0], 0);
        }
    }
}

TEST_F(EaseLibraryTest, ElasticWithNoChangeStaysConstant) {
    for (const char* curve : {"inElastic", "outElastic", "inOutElastic"}) {
        SCOPED_TRACE(curve);
        auto obj = object();
        obj->rotation = 45;
        ease_->to(obj, {.rotation = 45, .time = 500, .transition = curve});
        // The exact comparison catches a swing around 45 as well as a NaN from dividing by a zero
        // change, since a NaN equals nothing.
        for (const Sample& s : record(obj, &DO::rotation, 600)) EXPECT_EQ(s.value, 45.0);
    }
}

TEST_F(EaseLibraryTest, InOutBackSwingsBelowThenBeyondAndSettlesOnTheEnd) {
    auto obj = object();
    obj->rotation = 180;
    ease_->to(obj, {.rotation = 360, .time = 1000, .transition = "inOutBack"});
    const auto samples = record(obj, &DO::rotation, 1200);
    auto low = std::min_element(samples.begin(), samples.end(),
                                [](const Sample& a, const Sample& b) { return a.value < b.value; });
    auto high = std::max_element(samples.begin(), samples.end(),
                                 [](const Sample& a, const Sample& b) { return a.value < b.value; });
    EXPECT_LT(low->value, 180.0);
    EXPECT_GT(high->value, 360.0);
    // The dip below the start has to come in an earlier frame than the swing past the end.
    EXPECT_LT(low->frameMs, high->frameMs);
    EXPECT_EQ(samples.back().value, 360.0);
}

TEST_F(EaseLibraryTest, CancelAllInsideAFrameStopsEveryTweenWhereItStands) {
    auto a = object(), b = object(), c = object();
    int completions = 0;
    auto done = [&](const engine::DisplayObjectPtr&) { ++completions; };
    ease_->to(a, {.x = 300, .time = 600, .onComplete = done});
    ease_->to(b, {.x = 300, .time = 600,
                  .onFrac = tamsel::toolkit::TweenFrac{0.5, [&](const engine::DisplayObjectPtr&) { ease_->cancelAll(); }},
                  .onComplete = done});
    ease_->to(c, {.x = 300, .time = 600, .onComplete = done});
    double lastC = -1;
    probe_ = [&](int64_t) {
        // Once cancelAll has run the count is 0 and this stops updating, so lastC keeps c's place
        // from the frame before the cancelling one.
        if (ease_->runningCount() > 0) lastC = c->x;
    };
    // b's share is due at 0.5 * 600 = 300 ms, so the cancelling frame falls within these 340 ms
    // and well before the ends at 600.
    engine_->advanceBy(340);
    probe_ = nullptr;
    ASSERT_EQ(ease_->runningCount(), 0u) << "cancelAll ran";
    // Tweens advance in the order they were made. a has moved when b's share callback cancels
    // everything; b's own values would be written only after that callback, so b stays one step
    // behind a.
    const double ax = a->x, bx = b->x, cx = c->x;
    EXPECT_GT(ax, bx) << "a was advanced in the cancelling frame, b not";
    EXPECT_EQ(cx, lastC) << "c was not advanced in the cancelling frame";
    engine_->advanceBy(1000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(a->x, ax);
    EXPECT_EQ(b->x, bx);
    EXPECT_EQ(c->x, cx);
}

TEST_F(EaseLibraryTest, RemovedObjectWarnsOnceAndSkipsCompletion) {
    const std::string warning = "Transition Warning: Object Missing. Cancelling transition.";
    auto gone = object(), kept = object();
    int goneDone = 0, keptDone = 0;
    ease_->to(gone, {.x = 50, .time = 300, .onComplete = [&](const engine::DisplayObjectPtr&) { ++goneDone; }});
    ease_->to(kept, {.x = 50, .time = 300, .onComplete = [&](const engine::DisplayObjectPtr&) { ++keptDone; }});
    engine_->advanceBy(100);
    // Part of the way to 50. The object must keep this value, neither finishing its move nor going
    // back.
    const double goneX = gone->x;
    gone->removeSelf();
    engine_->advanceBy(1000);
    // One warning in all, not one per frame: the tween leaves the list when its object is found
    // missing, and the other tween carries on.
    EXPECT_EQ(consoleCount(warning), 1u);
    EXPECT_EQ(goneDone, 0);
    EXPECT_EQ(gone->x, goneX);
    EXPECT_EQ(keptDone, 1);
    EXPECT_EQ(kept->x, 50.0);
    EXPECT_EQ(ease_->runningCount(), 0u);
}

TEST_F(EaseLibraryTest, NullObjectIsTreatedAsMissing) {
    int done = 0;
    ease_->to(nullptr, {.x = 5, .onComplete = [&](const engine::DisplayObjectPtr&) { ++done; }});
    // from() normally writes to the object within the call, so it meets the null earlier than to()
    // does.
    ease_->from(nullptr, {.x = 5});
    // Longer than the default 500 ms, so a completion that was wrongly kept would have come by
    // now.
    engine_->advanceBy(700);
    EXPECT_EQ(consoleCount("Transition Warning: Object Missing. Cancelling transition."), 2u);
    EXPECT_EQ(done, 0);
}

TEST_F(EaseLibraryTest, ZeroTimeEndsOnTheFirstAdvancePastTheDelay) {
    for (const double delay : {0.0, 100.0}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        auto obj = object();
        int64_t doneAt = -1;
        const int64_t t0 = engine_->nowMs();
        ease_->to(obj, {.x = 9, .time = 0, .delay = delay,
                        .onComplete = [&](const engine::DisplayObjectPtr&) { doneAt = engine_->nowMs(); }});
        // With a delay of 100, a frame at exactly 100 still shows 0 and the next one shows 9. With
        // no delay and no time, the value still waits for a frame later than the call.
        for (const Sample& s : record(obj, &DO::x, 300))
            EXPECT_EQ(s.value, s.frameMs - t0 > delay ? 9.0 : 0.0);
        EXPECT_GT(doneAt - t0, delay);
        EXPECT_LE(doneAt - t0, delay + kFrameMs + 1);
    }
}

// Frame clocks chosen by hand (the library's advance, as the frame listener calls it): the delay must be
// passed strictly, the duration only reached.
TEST_F(EaseLibraryTest, DelayIsPassedStrictlyAndTheEndReachedInclusively) {
    auto obj = object();
    int done = 0;
    const int64_t t0 = engine_->nowMs();
    ease_->to(obj, {.x = 80, .time = 100, .delay = 400,
                    .onComplete = [&](const engine::DisplayObjectPtr&) { ++done; }});
    obj->x = -1; // the delay leaves whatever is there
    // Hand-made clocks run ahead of the engine's own, which stands still here, so the boundaries
    // can be hit to the millisecond whatever the frame rate.
    ease_->advance(t0 + 400);
    EXPECT_EQ(obj->x, -1.0);
    ease_->advance(t0 + 425);
    // (425 - 400) / 100 is a quarter of the way from 0 to 80. The start is the 0 found at
    // creation, not the -1 written since.
    EXPECT_DOUBLE_EQ(obj->x, 20.0);
    ease_->advance(t0 + 499);
    EXPECT_DOUBLE_EQ(obj->x, 79.2);
    EXPECT_EQ(done, 0);
    ease_->advance(t0 + 500);
    // Exact here, unlike the values on the way, because the end value is set rather than computed
    // from the share.
    EXPECT_EQ(obj->x, 80.0);
    EXPECT_EQ(done, 1);
}

TEST_F(EaseLibraryTest, CancelStopsSilentlyAndHandlesOfEndedTweensAreInert) {
    auto obj = object();
    int calls = 0;
    auto count = [&](const engine::DisplayObjectPtr&) { ++calls; };
    // The share is due at 270 ms and the end at 300. Cancelling at 150 comes before both, so
    // neither callback may ever run.
    const TweenPtr t = ease_->to(obj, {.x = 100, .time = 300, .onFrac = tamsel::toolkit::TweenFrac{0.9, count},
                                       .onComplete = count});
    engine_->advanceBy(150);
    const double x = obj->x;
    ease_->cancel(t);
    EXPECT_FALSE(t->running);
    engine_->advanceBy(500);
    EXPECT_EQ(obj->x, x);
    EXPECT_EQ(calls, 0);

    // A second tween runs to its end; the old handles then change nothing.
    const TweenPtr done = ease_->to(obj, {.y = 10, .time = 100});
    engine_->advanceBy(200);
    // Resuming a cancelled tween must not bring it back. If it did, the 500 ms below would move x
    // on towards 100 and raise the call count.
    ease_->resume(t);
    ease_->cancel(t);
    ease_->cancel(done);
    ease_->pause(done);
    ease_->resume(done);
    ease_->cancel(nullptr);
    ease_->pause(nullptr);
    engine_->advanceBy(500);
    EXPECT_EQ(obj->x, x);
    EXPECT_EQ(obj->y, 10.0);
    EXPECT_EQ(ease_->runningCount(), 0u);
    EXPECT_EQ(calls, 0);
}

// Callbacks run inside the frame: a completion that chains the next tween, a start that cancels a tween
// further down the list, and a completion that cancels its own (already ending) tween.
TEST_F(EaseLibraryTest, CallbacksMayStartAndCancelTweensDuringTheFrame) {
    auto obj = object(), other = object();
    std::vector<std::string> log;
    // Empty when the callback that refers to it is made, and filled further down before any frame
    // runs.
    TweenPtr victim;
    ease_->to(obj, {.x = 100, .time = 200, .onComplete = [&](const engine::DisplayObjectPtr& o) {
                        log.push_back("first done");
                        // Adds to the list of tweens while the library is going through it. The
                        // new tween must neither upset that pass nor be advanced in it.
                        ease_->to(o, {.x = 0, .time = 200, .onComplete = [&](const engine::DisplayObjectPtr&) {
                                          log.push_back("second done");
                                      }});
                        EXPECT_EQ(o->x, 100.0);
                    }});
    // The callbacks refer to the handle itself, which exists only once to() has returned; they
    // read it on later frames.
    TweenPtr self;
    self = ease_->to(other, {.y = 5, .time = 100, .onStart = [&](const engine::DisplayObjectPtr&) {
                                 // The victim stands after this tween in the list and is due in
                                 // the same frame. It is cancelled before its turn, so its start
                                 // callback never runs and the other object's x stays 0.
                                 ease_->cancel(victim);
                             },
                             .onComplete = [&](const engine::DisplayObjectPtr&) {
                                 ease_->cancel(self);
                                 log.push_back("self done");
                             }});
    victim = ease_->to(other, {.x = 999, .time = 100, .onStart = [&](const engine::DisplayObjectPtr&) {
                                   log.push_back("victim ran");
                               }});
    bool chainedFrameSeen = false;
    probe_ = [&](int64_t) {
        // The probe runs after the tweens of the frame in which the first one ended. The chained
        // tween has the same x, so any step it took in that frame would show here.
        if (!chainedFrameSeen && !log.empty() && log.back() == "first done") {
            chainedFrameSeen = true;
            EXPECT_EQ(obj->x, 100.0) << "chained tween waits a frame";
        }
    };
    engine_->advanceBy(1000);
    probe_ = nullptr;
    EXPECT_TRUE(chainedFrameSeen);
    // In order of time: 100 ms, 200 ms, then 200 ms after the frame in which the chained tween was
    // made.
    EXPECT_EQ(log, (std::vector<std::string>{"self done", "first done", "second done"}));
    EXPECT_EQ(obj->x, 0.0);
    EXPECT_EQ(other->x, 0.0);
    EXPECT_EQ(other->y, 5.0);
    EXPECT_EQ(ease_->runningCount(), 0u);
}

TEST_F(EaseLibraryTest, LaterTweenOfTheSamePropertyWinsTheFrame) {
    auto obj = object();
    ease_->to(obj, {.x = 100, .time = 300});
    // Both write x in every frame, in the order they were made, so the last write stays. Half way
    // that is near -50, not 50 and not their sum of 0.
    ease_->to(obj, {.x = -100, .time = 300});
    engine_->advanceBy(150);
    EXPECT_LT(obj->x, 0.0);
    engine_->advanceBy(300);
    // Both reach their end in the same frame, and there too the later one writes last.
    EXPECT_EQ(obj->x, -100.0);
}

} // namespace
