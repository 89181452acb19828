// The router's map read from the router itself: the probe must try every flag the router tests, and it
// finds the branches that need a pair of flags, the night, an override or the dispatch.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/storytools/storyToolsFixture.h"

namespace storytools::testing {
namespace {

std::string source(const std::string& relative) {
    std::ifstream in(fs::path(TAMSEL_SOURCE_DIR) / relative);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RouterProbe, TriesEveryFlagTheRouterTests) {
    static const std::regex tested(R"re(flag\((?:ctx, )?"([^"]+)"\))re");
    std::set<std::string> inSource;
    for (const char* file : {"game/flow/storyRules.cpp", "game/flow/gameLoop.cpp"}) {
        const std::string text = source(file);
        ASSERT_FALSE(text.empty()) << file;
        for (std::sregex_iterator it(text.begin(), text.end(), tested), end; it != end; ++it) inSource.insert((*it)[1]);
    }
    const std::set<std::string> probed(routerFlags().begin(), routerFlags().end());
    EXPECT_EQ(probed, inSource) << "keep routerFlags() in step with the flags the router tests";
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
