// The drive through the engine: four clock steps of the trip's minutes (across midnight too), the clock
// hidden once the caption is in and shown again from the second step, the picture loop, and a record
// without the trip's fields still driving back to the router.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/travel/DrivingDay.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

// Tests create this as a local object, which leaves the parameterised suites free to derive from
// TestWithParam alone.
class Drive : public TestGame {
public:
    // The record is filled in before the scene is entered, because the scene's complaint about a
    // missing field is expected on the console as soon as this returns.
    void start(int day, int hour, int minutes, std::optional<int> trip, std::optional<std::string> caption) {
        data().day = day;
        data().time24Hour = hour;
        data().minutes = minutes;
        data().travelMinutes = trip;
        data().travelTimeText = caption;
        gotoScene("DrivingDay");
    }
    // Call only while DrivingDay is the current scene; with another scene the reference cast
    // throws std::bad_cast.
    DrivingDay& scene() { return dynamic_cast<DrivingDay&>(*engine().scenes().currentScene()); }
    // Numbers are not padded, so ten o'clock reads "10:0" in the expected strings. An unset day
    // shows as 0, an unset hour or minute as -1.
    std::string clockNow() {
        return "d" + std::to_string(data().day.value_or(0)) + " " + std::to_string(data().time24Hour.value_or(-1)) + ":" +
               std::to_string(data().minutes.value_or(-1));
    }
    // Looks for the two scenes side by side in the history, so it holds whichever scene the router
    // has since moved on to. Writing i + 1 < size keeps an empty history from wrapping the
    // unsigned size.
    bool visitedRouterAfterDrive() {
        const auto& h = engine().scenes().history();
        for (size_t i = 0; i + 1 < h.size(); ++i)
            if (h[i] == "DrivingDay" && h[i + 1] == "gameLoop") return true;
        return false;
    }
    bool consoleSaid(const std::string& part) {
        for (const auto& l : console().lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

struct StepCase {
    const char* label;
    int day, hour, minutes, trip;
    const char* afterFirst; // the clock after the first step
    const char* atEnd;      // after all four
};

class DriveClock : public ::testing::TestWithParam<StepCase> {};

TEST_P(DriveClock, FourStepsOfTheTripsMinutes) {
    const auto& c = GetParam();
    Drive g;
    g.start(c.day, c.hour, c.minutes, c.trip, "Traveling...");
    // The advances add up: no step by 1200, the first by 1300, all four by 5050, and the router
    // reached by 6050.
    g.advance(1200);
    EXPECT_EQ(g.scene().stepsTaken(), 0);
    g.advance(100); // 1300
    EXPECT_EQ(g.scene().stepsTaken(), 1);
    EXPECT_EQ(g.clockNow(), c.afterFirst);
    g.advance(3750); // 5050
    EXPECT_EQ(g.scene().stepsTaken(), 4);
    EXPECT_EQ(g.clockNow(), c.atEnd);
    EXPECT_EQ(g.sceneName(), "DrivingDay") << "the cover is still closing";
    g.advance(1000);
    EXPECT_TRUE(g.visitedRouterAfterDrive());
}

// Each end is the start plus four trips: 14:10 plus 4 x 7 minutes is 14:38. Hour 24 still belongs
// to the old day, and the day changes when the clock would reach 25:00. From day 7, 24:45 plus 15
// minutes therefore becomes day 1, 1:00, and two more steps give 1:30.
const StepCase kStepCases[] = {
    {"FirstFieldMeeting", 4, 8, 0, 30, "d4 8:30", "d4 10:0"},
    {"SevenMinutes", 2, 14, 10, 7, "d2 14:17", "d2 14:38"},
    {"AcrossMidnight", 3, 23, 50, 20, "d3 24:10", "d4 1:10"}, // hour 24 on the way, then the next day
    {"EndOfTheWeek", 7, 24, 30, 15, "d7 24:45", "d1 1:30"},
};
INSTANTIATE_TEST_SUITE_P(Cases, DriveClock, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Samples between the steps: the caption is fully opaque at 1700, and the second step has brought
// the clock back by 2600.
TEST(DriveScreen, TheClockShowsAfterTheFirstStepHidesWithTheCaptionAndReturns) {
    Drive g;
    g.start(1, 9, 0, 10, "Traveling to Marin (Home)...");
    g.advance(1300);
    EXPECT_TRUE(g.clock().isShown()) << "after the first step";
    EXPECT_EQ(g.clock().mode(), 2);
    g.advance(400); // 1700: the caption is in
    EXPECT_FALSE(g.clock().isShown());
    EXPECT_DOUBLE_EQ(g.scene().caption()->alpha, 1);
    g.advance(900); // 2600: the second step
    EXPECT_TRUE(g.clock().isShown());
    g.advance(2500); // 5100
    EXPECT_TRUE(g.clock().isShown());
}

TEST(DriveScreen, ExactlyOneRoadPictureAtATimeInTurn) {
    Drive g;
    g.start(1, 9, 0, 10, "Traveling...");
    int seen[3] = {0, 0, 0};
    // Samples every 100 from 0 to 4400, ending before the drive leaves the scene. An even split
    // over three pictures would be 15 each, so 10 leaves some slack.
    for (int t = 0; t < 45; ++t) {
        int opaque = 0;
        // A picture that is not found counts as not showing, and so does one that is only partly
        // faded in.
        for (const char* file : DrivingDay::kFrames)
            if (auto* o = g.find(file)) opaque += o->alpha == 1 ? 1 : 0;
        EXPECT_EQ(opaque, 1) << t;
        ++seen[g.scene().shownFrame()];
        g.advance(100);
    }
    for (int n : seen) EXPECT_GE(n, 10) << "each picture takes its turn";
}

// `said` is matched as part of a console line, not as the whole line.
struct MissingCase {
    const char* label;
    std::optional<int> trip;
    std::optional<std::string> caption;
    const char* said;
    const char* atEnd;
};

class DriveWithoutTripFields : public ::testing::TestWithParam<MissingCase> {};

TEST_P(DriveWithoutTripFields, StillPlaysAndReturnsWithOneLine) {
    const auto& c = GetParam();
    Drive g;
    g.start(2, 10, 0, c.trip, c.caption);
    EXPECT_TRUE(g.consoleSaid(c.said));
    g.advance(5100);
    EXPECT_EQ(g.clockNow(), c.atEnd);
    g.advance(1000);
    EXPECT_TRUE(g.visitedRouterAfterDrive());
}

// Without minutes the four steps leave the clock at 10:00. Without a caption the time still moves,
// 4 x 5 minutes to 10:20.
const MissingCase kMissingCases[] = {
    {"NoMinutes", std::nullopt, "Traveling...", "no travelMinutes", "d2 10:0"},
    {"NoCaption", 5, std::nullopt, "no travelTimeText", "d2 10:20"},
};
INSTANTIATE_TEST_SUITE_P(Cases, DriveWithoutTripFields, ::testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace tamsel::testing
