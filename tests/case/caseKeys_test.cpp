// The case screens played with keys: the focus visits what a finger could touch now, in reading order,
// and Activate and Back do what the touches do.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "tests/case/caseScreenFixture.h"

namespace tamsel::testing {
namespace {

using engine::Key;
using Names = std::vector<std::string>;

void key(CaseScreenGame& g, Key k) { g.key(k); }

// The focused control's name, or for a bare box (a checklist row) the text written on it.
std::string focused(ScreenKeys* keys) {
    // Both a missing key handler and a focus that rests on nothing give an empty string, which
    // tour() takes as its end.
    auto now = keys ? keys->focus().current() : nullptr;
    if (!now) return "";
    if (!now->name.empty()) return now->name;
    const auto box = now->stageBounds();
    // Looks among everything under the box's parent for the first text whose top left corner,
    // moved one pixel inwards, lies within the box. The focused object must have a parent. The
    // kind is tested first, which is what makes the cast below valid.
    auto* text = TestGame::findIn(*now->parent(), [&](const engine::DisplayObject& o) {
        const auto b = o.stageBounds();
        return o.kind() == engine::DisplayObject::Kind::Text && box.contains(b.x + 1, b.y + 1);
    });
    // A box without a text gets a name that is not empty, so a tour goes on past it and the odd
    // entry shows up in the comparison.
    return text ? static_cast<const engine::Text*>(text)->text() : "(unnamed)";
}

// Steps round every control once with Down and returns the names visited.
Names tour(CaseScreenGame& g, ScreenKeys* keys) {
    Names names;
    // Clearing the focus makes the first Down land on the first control, wherever the focus stood
    // before.
    if (keys) keys->focus().clear();
    for (int i = 0; i < 30; ++i) {
        key(g, Key::Down);
        const auto name = focused(keys);
        // Coming back to the first name ends the round. With Kyler alone, the first Down records
        // him, the second finds him again and the list stays at one entry. A later control with
        // the same name as the first would cut the tour short, and the limit of 30 ends one that
        // never comes round.
        if (name.empty() || (!names.empty() && name == names.front())) break;
        names.push_back(name);
    }
    return names;
}

// Moves the focus onto the control named `name`; false when the arrows never reach it.
bool focusOn(CaseScreenGame& g, ScreenKeys* keys, const std::string& name) {
    // The name is compared before a key is pressed, so a control that already has the focus costs
    // no step. Down wraps round, so controls before the current one are reached too.
    for (int i = 0; i < 30; ++i) {
        if (focused(keys) == name) return true;
        key(g, Key::Down);
    }
    return false;
}

// --- the case screen ------------------------------------------------------------------------------------

struct CaseTourCase {
    const char* label;
    std::vector<const char*> flags;
    // Sets both the home location and the leave to quit, since Stop Working needs the two
    // together.
    bool atHomeMayStop;
    bool kylerCase;
    int settleMs;
    Names expected;
};

class CaseScreenTour : public ::testing::TestWithParam<CaseTourCase> {};

TEST_P(CaseScreenTour, VisitsTheShownPeopleAndButtonsInReadingOrder) {
    const auto& c = GetParam();
    CaseScreenGame g;
    for (const char* f : c.flags) g.flag(f);
    if (c.atHomeMayStop) {
        g.save().saveLocation("TamselHome");
        g.data().canQuitWork = true;
    }
    if (c.kylerCase) g.data().currentInvestigate = "KylerCase";
    g.open("PDACaseView", c.settleMs);
    // The reference is taken before the tour and read again after it, so both checks look at the
    // same outline. It needs a screen that has a key handler.
    const auto& outline = g.pda().keys()->focus().outline();
    EXPECT_FALSE(outline->isVisible) << "no outline until a key is used";
    EXPECT_EQ(tour(g, g.pda().keys()), c.expected);
    EXPECT_TRUE(outline->isVisible);
}

// The order follows places on the screen, not layer numbers: Moore is layer 4 yet comes before
// Williams on layer 3. MacKay takes no touch and is in no list. Travel is hidden in the Kyler
// case, while Kyler himself is visited even though he is locked. Evidence joins only once it has
// faded in, which is why the last row waits 5200 ms.
const CaseTourCase kCaseTours[] = {
    {"EveryoneAtTheOffice", {"MooreActive", "HollyActive", "WilliamsActive"}, false, false, 600,
     {"Travel", "Holly", "Moore", "Williams", "Evidence"}},
    {"MooreAloneAtHomeMayStopWorking", {"MooreActive"}, true, false, 600, {"Travel", "Moore", "Evidence", "StopWorking"}},
    {"NewEvidence", {"MooreActive", "EvidenceNew"}, false, false, 600, {"Travel", "Moore", "EvidenceNew"}},
    {"KylerBeforeThePhotoWhileEvidenceFadesIn", {}, false, true, 600, {"Kyler"}},
    {"KylerBeforeThePhotoOnceEvidenceShows", {}, false, true, 5200, {"Kyler", "Evidence"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, CaseScreenTour, ::testing::ValuesIn(kCaseTours),
                         [](const auto& info) { return std::string(info.param.label); });

class CaseScreenKeys : public ::testing::Test {
protected:
    CaseScreenGame g{{"MooreActive", "HollyActive", "WilliamsActive"}};
    void SetUp() override { g.open("PDACaseView"); }
    // Fetched anew from the current scene on each call. pda() casts by reference and throws once
    // another scene is showing, so use this only while the case screen is up.
    ScreenKeys* keys() { return g.pda().keys(); }
};

TEST_F(CaseScreenKeys, ActivateOnAPersonUnfoldsTheTabsWhichJoinTheTour) {
    // With no focus yet, Activate puts it on the first control, Travel, without pressing it;
    // otherwise the game would leave for the map.
    key(g, Key::Activate); // the first press only shows the focus
    EXPECT_EQ(focused(keys()), "Travel");
    EXPECT_EQ(g.sceneName(), "PDACaseView");
    ASSERT_TRUE(focusOn(g, keys(), "Moore"));
    key(g, Key::Activate);
    EXPECT_EQ(g.pda().manager().chosenTab(), 2);
    EXPECT_EQ(g.pda().manager().inputState(), 1) << "busy while unfolding, as after a touch";
    g.advance(2500);
    // TabInterview comes before TabSearch although the search tab unfolds first, and the name tab
    // is not a stop. The extra brackets keep the macro from splitting the list at its commas.
    EXPECT_EQ(tour(g, keys()), (Names{"Travel", "Holly", "Moore", "Williams", "TabInterview", "TabSearch", "Evidence"}));
}

TEST_F(CaseScreenKeys, TheChecklistTakesTheKeysAndBackClosesIt) {
    // The screen is already open by now, but the checklist is not. The Select:HollyHouse flag
    // checked at the end belongs to this one.
    g.flag("HollyHouse");
    ASSERT_TRUE(focusOn(g, keys(), "Holly"));
    key(g, Key::Activate);
    g.advance(2500);
    const int minutesBefore = g.data().minutes.value_or(0);
    ASSERT_TRUE(focusOn(g, keys(), "TabInterview"));
    key(g, Key::Activate);
    ASSERT_TRUE(g.pda().manager().checklistOpen());
    EXPECT_EQ(g.data().minutes.value_or(0), minutesBefore + 5) << "the key costs what the touch costs";
    // The list gets the same 6 seconds as in the touch test before its rows and its Back are
    // looked for.
    g.advance(6000);
    EXPECT_EQ(tour(g, keys()), (Names{"Ask Holly how she met Moore and how long they have been together.",
                                      "Ask Holly how a teacher's pay covers a house by the sea in Muir Beach.", "Back"}))
        << "the rows, then the list's Back; nothing under the list";
    // Activate ticks the focused row as a touch does.
    ASSERT_TRUE(focusOn(g, keys(), "Ask Holly how a teacher's pay covers a house by the sea in Muir Beach."));
    key(g, Key::Activate);
    g.advance(500);
    key(g, Key::Back);
    g.advance(3000);
    EXPECT_FALSE(g.pda().manager().checklistOpen());
    EXPECT_EQ(g.pda().manager().inputState(), 0);
    EXPECT_TRUE(g.hasFlag("Select:HollyHouse")) << "Back wrote the row Activate chose";
}

TEST_F(CaseScreenKeys, BackWithoutTheChecklistStaysOnTheCase) {
    // Down gives the focus a place first, so the Back that follows is not the first key used.
    key(g, Key::Down);
    key(g, Key::Back);
    g.advance(1500);
    EXPECT_EQ(g.sceneName(), "PDACaseView");
    EXPECT_EQ(g.pda().manager().inputState(), 0);
}

struct CaseButtonCase {
    const char* button;
    const char* scene;
};

class CaseScreenButtons : public ::testing::TestWithParam<CaseButtonCase> {};

// Home and the leave to quit are set for all rows, though only StopWorking needs them. That row
// names gameLoop because runUntilScene stops as soon as the scene is reached; the touch test looks
// 700 ms later and finds conversationScene.
TEST_P(CaseScreenButtons, ActivateLeavesAsTheTouchDoes) {
    CaseScreenGame g{{"MooreActive"}};
    g.save().saveLocation("TamselHome");
    g.data().canQuitWork = true;
    g.open("PDACaseView");
    ASSERT_TRUE(focusOn(g, g.pda().keys(), GetParam().button));
    key(g, Key::Activate);
    EXPECT_TRUE(g.runUntilScene(GetParam().scene, 1500));
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseScreenButtons,
                         ::testing::Values(CaseButtonCase{"Evidence", "evidenceCaseReview"},
                                           CaseButtonCase{"Travel", "displayMap"},
                                           CaseButtonCase{"StopWorking", "gameLoop"}),
                         [](const auto& info) { return std::string(info.param.button); });

// --- the evidence review --------------------------------------------------------------------------------

EvidenceRecord page(const char* sprite, bool waiting = false) {
    EvidenceRecord r;
    r.spriteName = sprite;
    r.text = std::string("About ") + sprite;
    // These fields together make a page wait: the review then shows Unlock in place of EXIT, and
    // the conversation name is what Unlock starts.
    if (waiting) {
        r.unlock = 1;
        r.code = 1;
        r.notConfirmed = true;
        r.conversationName = "CallJonathanScotch";
    }
    return r;
}

class ReviewKeys : public ::testing::Test {
protected:
    CaseScreenGame g{{"MooreActive"}};
    // Fills in by hand the fields the case screen would pass on, so the review can be opened
    // directly with made-up pages. first counts from 1.
    void open(std::vector<EvidenceRecord> pages, int first) {
        g.data().evidenceData = std::move(pages);
        g.data().evidenceId = first;
        g.data().evidenceSpriteData = "evidenceUI/CaseBurningMacK.png";
        // The global holds only a pointer, so the sheet must outlive the scene; it comes from the
        // game's own sheets, not from a local copy.
        g.globals().evidencesheetData = &g.ctx().sheets->get("evidenceUI.CaseBurningMacK");
        g.open("evidenceCaseReview", 1400);
    }
    ScreenKeys* keys() { return g.review().keys(); }
};

struct ReviewTourCase {
    const char* label;
    int first;
    bool waiting; // the page's next step waits: Unlock in place of EXIT
    Names expected;
};

// ReviewKeys already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ReviewTour : public ReviewKeys, public ::testing::WithParamInterface<ReviewTourCase> {};

TEST_P(ReviewTour, VisitsTheArrowsShownThenTheButton) {
    const auto& c = GetParam();
    // Only the second of the three pages can wait, so a waiting row has to open on page 2 to meet
    // it.
    std::vector<EvidenceRecord> pages = {page("Evidence1"), page("Evidence2", c.waiting), page("Evidence3")};
    open(pages, c.first);
    EXPECT_EQ(tour(g, keys()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReviewTour,
    ::testing::Values(ReviewTourCase{"FirstPage", 1, false, {"ArrowRight", "EXIT"}},
                      ReviewTourCase{"MiddlePage", 2, false, {"ArrowLeft", "ArrowRight", "EXIT"}},
                      ReviewTourCase{"LastPage", 3, false, {"ArrowLeft", "EXIT"}},
                      ReviewTourCase{"WaitingPage", 2, true, {"ArrowLeft", "ArrowRight", "Unlock"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReviewKeys, ActivateTurnsThePageAndBackReturnsToTheCase) {
    open({page("Evidence1"), page("Evidence2")}, 1);
    ASSERT_TRUE(focusOn(g, keys(), "ArrowRight"));
    key(g, Key::Activate);
    EXPECT_EQ(g.review().currentPage(), 2);
    // The page number changes at the key press, but the turn gets 1400 ms to finish before Back is
    // pressed.
    g.advance(1400);
    key(g, Key::Back);
    EXPECT_TRUE(g.runUntilScene("PDACaseView", 1000));
}

TEST_F(ReviewKeys, ActivateOnUnlockStartsTheChapterAndBackHasNoWayOut) {
    open({page("Evidence1", true)}, 1);
    key(g, Key::Back);
    // One second is the limit within which Back reaches the case screen in the test above, so
    // staying here means the key was refused.
    g.advance(1000);
    EXPECT_EQ(g.sceneName(), "evidenceCaseReview") << "a waiting page offers no EXIT";
    ASSERT_TRUE(focusOn(g, keys(), "Unlock"));
    key(g, Key::Activate);
    ASSERT_TRUE(g.runUntilScene("conversationScene", 1000));
    // The name comes from the waiting page's conversationName, set in page().
    EXPECT_EQ(g.data().currentScene, "CallJonathanScotch");
}

} // namespace
} // namespace tamsel::testing
