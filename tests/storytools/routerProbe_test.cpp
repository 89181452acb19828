// The router's map read from the router itself: the probe tries every flag the router tests, and it finds
// the branches that need a pair of flags, the night, an override or the dispatch.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/storytools/storyToolsFixture.h"

namespace storytools::testing {
namespace {

// The probe learns the router's flags from the router's own record of what it tested, following each
// test both ways; these are the flags tested only behind others, which a probe that set one flag at a
// time would never reach.
TEST(RouterProbe, ReachesTheFlagsTestedOnlyBehindOthers) {
    const auto& tested = routerMap().flagsTested;
    for (const char* flag : {"HeadShotFail",     // after TrainPerfectHits
                             "TrainInvest3",     // after TrainInvest1 and TrainInvest2
                             "KylerRompScold",   // after MooreGoodFriends or HollyGoodFriend
                             "KylerCMError",     // after MooreQuestionSupplierComplete, on a return to the case
                             "HollyActive",      // after MooreHollyVisitComplete, on a return to the case
                             "LOC:TamselHome"})  // at bed time only
        EXPECT_TRUE(tested.count(flag)) << flag;
}

struct Seen {
    const char* from;
    const char* rule; // "" for any
    const char* scene;
    const char* chapter;
    int step;
};

TEST(RouterProbe, FindsBranchesOfPairsNightOverridesAndDispatch) {
    const Seen cases[] = {
        {"NewGame", "1", "conversationScene", "RameshMorningCall", 1},
        {"ForkLiftRunIn", "26", "conversationScene", "WrapUp", 46},          // without HollyLives
        {"ForkLiftRunIn", "26", "conversationScene", "WrapUp", 1},           // with it
        {"MooreConversation", "37a", "conversationScene", "KylerRomp", 1},   // needs two flags
        {"MooreConversation", "37f", "conversationScene", "KylerCafeSexWithMoore", 1},
        {"HollyConversation", "40c", "conversationScene", "KylerHollyWarning", 1},
        {"TrainingFinish", "9", "conversationScene", "TrainingConversation", 10},
        {"TrainingFinish", "9", "DrivingDay", "", 0},
        {"stopWorking", "", "conversationScene", "endOfDayA", 10},           // at night
        {"stopWorking", "", "conversationScene", "KylerGotoHollyCall", 1},
        {"ResumeCase", "", "conversationScene", "SleepTamselHome", 1},       // at night, at home
        {"ResumeCase", "", "conversationScene", "KylerCallWilliamsFree", 1}, // the first override
        {"ResumeCase", "", "PDACaseView", "", 0},
        {"KylerMorningHelp", "46", "conversationScene", "NewCaseCoffeeShop", 1},
        {"investigate:shootingWally", "24", "conversationScene", "WarehouseHollyKilled", 1},
        {"failed:shootingHotel", "4", "conversationScene", "TamselAfterHotel", 1}, // WallyPassed
        {"SleepTamselOffice", "49a", "conversationScene", "KylerFieldMeetingB", 1},
    };
    const auto& outcomes = routerOutcomes();
    for (const auto& c : cases) {
        const bool found = std::any_of(outcomes.begin(), outcomes.end(), [&](const RouterOutcome& o) {
            return o.from == c.from && (!*c.rule || o.rule == c.rule) && o.scene == c.scene && o.chapter == c.chapter &&
                   (!*c.chapter || o.step == c.step);
        });
        EXPECT_TRUE(found) << c.from << " -> " << c.scene << " " << c.chapter << " " << c.step;
    }
    const auto drive = std::find_if(outcomes.begin(), outcomes.end(), [](const RouterOutcome& o) { return o.scene == "DrivingDay"; });
    ASSERT_NE(drive, outcomes.end());
    EXPECT_EQ(drive->drive, "DriveMeetKylerA");
}

} // namespace
} // namespace storytools::testing
