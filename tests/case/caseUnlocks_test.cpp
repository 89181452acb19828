// Two paid rapport unlocks in one visit of the case screen: each person's checklist and its unlock popup
// share the screen's groups and the manager's one checklist, so the second unlock must find them clean
// and the screen must answer touches afterwards.
#include <string>

#include <gtest/gtest.h>

#include "tests/case/caseScreenFixture.h"

namespace tamsel::testing {
namespace {

constexpr const char* kMooreRow = "Talk motorcycles with Moore; he rides every weekend. (Rapport)";
constexpr const char* kHollyRow = "Talk with Holly about her class and the school she loves. (Rapport)";

int minutesOfWeek(const PassedData& d) {
    return (d.day.value_or(0) * 24 + d.time24Hour.value_or(0)) * 60 + d.minutes.value_or(0);
}

TEST(CaseUnlocks, TwoPeopleUnlockedInOneVisitLeaveTheScreenAnswering) {
    CaseScreenGame g{{"MooreActive", "HollyActive", "WilliamsActive", "LOC:FBIOffice", "MooreQuestion1Complete",
                      "MooreRapportBike", "HollyRapportTeacher"}};
    g.open("PDACaseView");
    auto& manager = g.pda().manager();
    const int start = minutesOfWeek(g.data());

    // Layer and tab of each person, the rapport row, and whether Back is tapped while the research runs
    // (the popup must keep it from the checklist below).
    struct Unlock {
        int layer, tab;
        const char* row;
        bool impatient;
    };
    for (const Unlock& u : {Unlock{4, 2, kMooreRow, false}, Unlock{2, 1, kHollyRow, true}}) {
        SCOPED_TRACE(u.row);
        g.touch(*g.layer(u.layer));
        g.advance(2500);
        g.touch(*g.tab(u.tab).interviewTab);
        g.advance(6000);
        ASSERT_TRUE(g.tapText(u.row));
        g.advance(600);
        ASSERT_TRUE(g.tapText("Confirm"));
        g.advance(2000);
        if (u.impatient) ASSERT_TRUE(g.tapText("Back"));
        g.advance(4500);
        EXPECT_TRUE(manager.checklistOpen()) << "Back during the research does not close the checklist";
        ASSERT_TRUE(g.tapText("Back"));
        g.advance(3000);
        EXPECT_FALSE(manager.checklistOpen());
        EXPECT_EQ(manager.inputState(), 0);
    }
    EXPECT_TRUE(g.hasFlag("MooreRapportBike:Unlocked"));
    EXPECT_TRUE(g.hasFlag("HollyRapportTeacher:Unlocked"));
    EXPECT_TRUE(g.hasFlag("Select:MooreRapportBike"));
    EXPECT_TRUE(g.hasFlag("Select:HollyRapportTeacher"));
    EXPECT_EQ(minutesOfWeek(g.data()), start + 2 * (5 + 60)) << "each visit: five minutes to open, an hour of research";

    // The portraits, their tabs and the buttons still take touches.
    g.touch(*g.layer(3));
    g.advance(2500);
    EXPECT_EQ(manager.chosenTab(), 3);
    g.touch(*g.tab(3).interviewTab);
    EXPECT_TRUE(manager.checklistOpen());
    g.advance(6000);
    ASSERT_TRUE(g.tapText("Back"));
    g.advance(3000);
    ASSERT_TRUE(g.touchNamed("Travel"));
    g.advance(1000);
    EXPECT_EQ(g.sceneName(), "displayMap");
}

} // namespace
} // namespace tamsel::testing
