// The case screens in the window, played with the mouse: a click chooses Moore and unfolds his tabs, the
// evidence review is paged and left, and the map sends the agent on a drive back to the router.
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/display/Affine.h"
#include "tests/case/caseScreenFixture.h"

namespace tamsel::testing {
namespace {

TestGameOptions inTheWindow() {
    TestGameOptions o;
    o.window = true;
    return o;
}

class WindowCase : public CaseScreenGame {
public:
    WindowCase() : CaseScreenGame(inTheWindow(), {"MooreActive", "MWInvest2"}) {}
    // A left click, as SDL reports it, then a frame for the engine to take it.
    void click(double x, double y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<int>(x);
            e.button.y = static_cast<int>(y);
            SDL_PushEvent(&e);
        }
        advance(70);
    }
    void click(const engine::DisplayObject& o) {
        const auto p = paintedCentre(o);
        click(p.x, p.y);
    }
    bool clickNamed(const std::string& name) {
        auto* o = find(name);
        if (!o) return false;
        click(*o);
        return true;
    }
};

TEST(CaseScreensInTheWindow, WorkWithTheMouse) {
    WindowCase g;
    ASSERT_FALSE(g.engine().isHeadless());
    g.save().saveLocation("FBIOffice");
    g.data().time24Hour = 10;
    g.open("PDACaseView");

    g.click(*g.layer(4));
    EXPECT_EQ(g.pda().manager().chosenTab(), 2);
    g.advance(1500);
    EXPECT_EQ(g.pda().manager().inputState(), 0);
    EXPECT_DOUBLE_EQ(g.tab(2).interviewTab->alpha, 1);

    ASSERT_TRUE(g.clickNamed("EvidenceNew"));
    ASSERT_TRUE(g.runUntilScene("evidenceCaseReview", 1000));
    g.advance(1400);
    g.click(*g.review().rightArrow());
    g.advance(1400);
    EXPECT_EQ(g.review().currentPage(), 2);
    ASSERT_TRUE(g.clickNamed("EXIT"));
    ASSERT_TRUE(g.runUntilScene("PDACaseView", 1000));
    g.advance(600);

    ASSERT_TRUE(g.clickNamed("Travel"));
    ASSERT_TRUE(g.runUntilScene("displayMap", 1000));
    g.advance(1700);
    ASSERT_TRUE(g.clickNamed("TamselsHome"));
    ASSERT_TRUE(g.runUntilScene("DrivingDay", 1500));
    EXPECT_EQ(g.save().getLocation(), "TamselHome");
    ASSERT_TRUE(g.runUntilScene("gameLoop", 7000));
}

} // namespace
} // namespace tamsel::testing
