// Game time: the hour that runs to 24, the clock texts, and the overlay above every scene.
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

using testing::TestGame;

struct Advance {
    int day, hour, minutes, by;
    int day2, hour2, minutes2;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const Advance& a) {
    return os << "day " << a.day << " " << a.hour << ":" << a.minutes << " + " << a.by << " -> " << a.text;
}

class ClockAdvance : public ::testing::TestWithParam<Advance> {};

TEST_P(ClockAdvance, RollsOverAndReads) {
    const Advance& c = GetParam();
    PassedData d;
    d.day = c.day;
    d.time24Hour = c.hour;
    d.minutes = c.minutes;
    EXPECT_EQ(advanceClock(d, c.by), c.minutes2);
    EXPECT_EQ(d.day, c.day2);
    EXPECT_EQ(d.time24Hour, c.hour2);
    EXPECT_EQ(d.minutes, c.minutes2);
    EXPECT_EQ(formatClock(*d.day, *d.time24Hour, *d.minutes), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockAdvance,
    ::testing::Values(Advance{3, 23, 45, 30, 3, 24, 15, "Weds. 12:15 PM"},   // hour 24 is still the same day
                      Advance{3, 24, 15, 50, 4, 1, 5, "Thurs. 01:05 AM"},    // only above 24 rolls over
                      Advance{7, 24, 58, 5, 1, 1, 3, "Monday 01:03 AM"},     // and the week wraps
                      Advance{9, 10, 0, 0, 1, 10, 0, "Monday 10:00 AM"},     // 0 minutes still mends the day
                      Advance{1, 11, 59, 1, 1, 12, 0, "Monday 12:00 PM"},
                      Advance{2, 12, 59, 1, 2, 13, 0, "Tuesday 01:00 PM"},
                      Advance{5, 8, 0, 185, 5, 11, 5, "Friday 11:05 AM"},
                      Advance{6, 22, 30, 150, 7, 1, 0, "Sunday 01:00 AM"},
                      Advance{4, 19, 0, 0, 4, 19, 0, "Thurs. 07:00 PM"},
                      Advance{6, 0, 0, 0, 6, 0, 0, "Sat. 00:00 AM"}));

// A saved record may hold any whole number in each clock field: the arithmetic stays defined (the sanitizer
// build checks that), an hour far above 24 rolls into later days, and the result can always be shown.
TEST(ClockAdvance, AnyStoredValueIsSafe) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    struct Case { int day, hour, minutes, by; int day2, hour2, minutes2; };
    const Case cases[] = {
        {kMin, 8, 0, 10, kMin, 8, 10},  // a day below the week is left to the clock text to show
        {3, 8, kMax, kMax, 1, 12, 14},  // minutes: 2 * kMax in all, hours and days carried in 64 bits
        {3, kMax, 0, 60, 1, 8, 0},      // an hour past the largest int rolls over many days
        {3, kMin, 0, 0, 3, kMin, 0},
        {kMax, 24, 59, 1, 1, 1, 0},     // a day above the week becomes Monday
        {2, 8, kMin, 5, 2, 8, kMin + 5},
    };
    for (const Case& c : cases) {
        PassedData d;
        d.day = c.day;
        d.time24Hour = c.hour;
        d.minutes = c.minutes;
        EXPECT_EQ(advanceClock(d, c.by), c.minutes2) << c.day << " " << c.hour << ":" << c.minutes << " + " << c.by;
        EXPECT_EQ(d.day, c.day2);
        EXPECT_EQ(d.time24Hour, c.hour2);
        EXPECT_EQ(d.minutes, c.minutes2);
        EXPECT_FALSE(formatClock(weekdayOf(*d.day), *d.time24Hour, *d.minutes).empty());
    }
    EXPECT_EQ(weekdayOf(kMin), 5); // -2147483648 falls on a Friday, counting back from Monday = 1
    EXPECT_EQ(weekdayOf(static_cast<long long>(kMax) + 1), 2);
}

TEST(ClockText, DayNamesAreExact) {
    const char* names[] = {"Monday", "Tuesday", "Weds.", "Thurs.", "Friday", "Sat.", "Sunday"};
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(dayName(day), names[day - 1]);
    EXPECT_EQ(formatClock(1, 9, 5), "Monday 09:05 AM");
    EXPECT_EQ(formatClock(4, 19, 0), "Thurs. 07:00 PM");
}

TEST(ClockText, AnAbsentHourFirstSetsEightOnMonday) {
    TestGame g;
    g.data().day = 5;
    g.data().time24Hour.reset();
    g.data().minutes = 40;
    EXPECT_EQ(g.clock().clockText(), "Monday 08:00 AM");
    EXPECT_EQ(g.data().day, 1);
    EXPECT_EQ(g.data().minutes, 0);
}

TEST(ClockText, ADayOutsideTheWeekStillShowsATime) {
    TestGame g;
    g.data().day = 0;
    g.data().time24Hour = 8;
    g.data().minutes = 15;
    g.console().clear();
    EXPECT_EQ(g.clock().clockText(), "Sunday 08:15 AM");
    EXPECT_EQ(g.console().lines().size(), 1u);
    EXPECT_EQ(g.data().day, 0); // the router's rules keep the day; the clock only shows it
}

struct Placement {
    double iconX, textX;
};

void expectPlaced(TestGame& g, Placement p) {
    auto& c = g.clock();
    EXPECT_EQ(c.icon()->x, p.iconX);
    EXPECT_EQ(c.iconShadow()->x, p.iconX + 1);
    EXPECT_EQ(c.text()->x, p.textX);
    EXPECT_EQ(c.textShadow()->x, p.textX + 1);
    EXPECT_EQ(c.icon()->y, 45);
    EXPECT_EQ(c.iconShadow()->y, 46);
    EXPECT_EQ(c.text()->y, 30);
    EXPECT_EQ(c.textShadow()->y, 31);
}

TEST(ClockOverlay, IsBuiltHiddenInItsOwnLayerWithBlackShadows) {
    TestGame g;
    auto& c = g.clock();
    expectPlaced(g, {898, 928});
    EXPECT_EQ(c.text()->text(), "Monday 08:00 AM");
    EXPECT_EQ(c.text()->fontSize(), 24);
    EXPECT_EQ(c.textShadow()->color, (engine::Color{0, 0, 0, 255}));
    EXPECT_EQ(c.iconShadow()->tint, (engine::Color{0, 0, 0, 255}));
    EXPECT_EQ(c.icon()->sheetFrame, g.ctx().sheets->get("UI.UISprites").getFrameIndex("ClockIcon").value_or(-1));
    EXPECT_FALSE(c.isShown());
    g.advance(200);
    for (auto* o : {(engine::DisplayObject*)c.icon().get(), (engine::DisplayObject*)c.text().get(),
                    (engine::DisplayObject*)c.iconShadow().get(), (engine::DisplayObject*)c.textShadow().get()}) {
        EXPECT_EQ(o->alpha, 0);
    }
    // Not part of any scene: the overlay survives scene changes.
    const engine::Group* layer = c.icon()->parent()->parent();
    EXPECT_EQ(layer, &g.engine().stage().overlay(DisplayClock::kLayerName));
}

TEST(ClockOverlay, EventsMoveFadeAndHideIt) {
    TestGame g;
    auto& c = g.clock();
    g.data().day = 4;
    g.data().time24Hour = 19;
    g.data().minutes = 0;
    g.advance(200); // the start-up hide is over

    g.sendEvent("updateClockPDA");
    expectPlaced(g, {928, 1048});
    EXPECT_EQ(c.text()->text(), "Thurs. 07:00 PM");
    const auto box = c.text()->stageBounds(); // the place is the text's centre and its top edge
    EXPECT_NEAR(box.x + box.width / 2, 1048, 0.5);
    EXPECT_NEAR(box.y, 30, 0.5);
    const auto icon = c.icon()->stageBounds(); // a sheet frame is placed by its centre
    EXPECT_NEAR(icon.x + icon.width / 2, 928, 0.5);
    EXPECT_NEAR(icon.y + icon.height / 2, 45, 0.5);
    EXPECT_EQ(c.textShadow()->text(), "Thurs. 07:00 PM");
    g.advance(70); // the normal copies are on their way, the shadows wait 60 ms
    EXPECT_GT(c.text()->alpha, 0);
    EXPECT_LT(c.textShadow()->alpha, c.text()->alpha);
    g.advance(100);
    EXPECT_EQ(c.text()->alpha, 1);
    EXPECT_EQ(c.textShadow()->alpha, 1);
    EXPECT_TRUE(c.isShown());

    g.sendEvent("updateClockEvent");
    expectPlaced(g, {1048, 1168});
    g.sendEvent("updateClockPDA");
    expectPlaced(g, {928, 1048});

    g.sendEvent("hideClockEvent");
    g.advance(300);
    EXPECT_FALSE(c.isShown());
    EXPECT_EQ(c.text()->alpha, 0);
    EXPECT_EQ(c.iconShadow()->alpha, 0);
}

// The map's and crime scenes' place (mode 2) with the longest day names: the clock moves left to stay on
// the stage, icon and text together; a short text keeps its place.
TEST(ClockOverlay, ALongTimeStaysInsideTheStage) {
    TestGame g;
    auto& c = g.clock();
    for (int day = 1; day <= 7; ++day) {
        g.data().day = day;
        g.data().time24Hour = 9;
        g.data().minutes = 53;
        g.sendEvent("updateClockEvent");
        const auto box = c.text()->stageBounds();
        EXPECT_LE(box.x + box.width, 1280 - 8 + 0.5) << c.text()->text();
        EXPECT_NEAR(c.icon()->x - c.text()->x, 1048 - 1168, 0.01) << "the icon keeps its distance";
        EXPECT_NEAR(c.textShadow()->x, c.text()->x + 1, 0.01);
    }
    g.data().day = 4;
    g.sendEvent("updateClockEvent");
    EXPECT_EQ(c.text()->x, 1168) << c.text()->text() << " fits at its place";
}

TEST(ClockOverlay, AHideRightAfterAShowLeavesNoShadowBehind) {
    TestGame g;
    auto& c = g.clock();
    g.sendEvent("updateClockEvent");
    g.advance(20);
    g.sendEvent("hideClockEvent");
    g.advance(300);
    EXPECT_EQ(c.textShadow()->alpha, 0);
    EXPECT_EQ(c.iconShadow()->alpha, 0);
    EXPECT_EQ(c.text()->alpha, 0);
}

TEST(ClockOverlay, ShowingBringsTheClockLayerToTheFront) {
    TestGame g;
    auto& stage = g.engine().stage();
    stage.overlay("laterLayer"); // made after the clock, so above it
    g.sendEvent("updateClockPDA");
    EXPECT_EQ(stage.root().children().back().get(), &stage.overlay(DisplayClock::kLayerName));
}

TEST(ClockServices, AdjustTimeAdvancesThenShowsInModeTwo) {
    TestGame g;
    g.data().day = 2;
    g.data().time24Hour = 23;
    g.data().minutes = 45;
    g.sendEvent("updateClockPDA");
    g.globals().adjustTime(30);
    EXPECT_EQ(g.data().time24Hour, 24);
    EXPECT_EQ(g.data().minutes, 15);
    EXPECT_EQ(g.data().day, 2);
    EXPECT_EQ(g.clock().text()->text(), "Tuesday 12:15 PM");
    // Mode two's place, moved left just enough for this long text to end inside the stage.
    const double shift = 1168 - g.clock().text()->x;
    EXPECT_GT(shift, 0);
    expectPlaced(g, {1048 - shift, 1168 - shift});
    const auto box = g.clock().text()->stageBounds();
    EXPECT_NEAR(box.x + box.width, 1280 - 8, 0.5);
    g.advance(200);
    EXPECT_EQ(g.clock().text()->alpha, 1);
}

TEST(ClockServices, TimeNeverRunsBackwards) {
    TestGame g;
    g.data().time24Hour = 10;
    g.data().minutes = 30;
    EXPECT_EQ(g.clock().adjustTime(-45), 30);
    EXPECT_EQ(g.data().time24Hour, 10);
}

} // namespace
} // namespace tamsel
