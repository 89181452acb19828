// The search screens played with keys: the focus visits what can be touched now, in reading order, and
// Activate and Back do what the touches do.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "tests/search/ScanFixture.h"

namespace tamsel::searchtest {
namespace {

using engine::Key;
using Names = std::vector<std::string>;

// Plays both search screens through one ScanFixture by sending key presses and reading back the
// name of the focused object. keys() picks the key handler of whichever screen is up, so the same
// helpers serve the scan and the results. tour() records the order in which Down moves the focus,
// and focusOn() walks to one name so that a following Activate acts on it. Time has to be advanced
// after an Activate that opens a node or turns a page, before the next step relies on the outcome.
class SearchKeys : public ::testing::Test {
protected:
    void key(Key k) { f.game.key(k); }
    // Null when neither search screen is current. focused() turns that into an empty name, but
    // tour() uses the pointer unchecked, so it needs a screen to be up.
    ScreenKeys* keys() {
        if (f.scan()) return f.scan()->keys();
        return f.results() ? f.results()->keys() : nullptr;
    }
    std::string focused() {
        auto now = keys() ? keys()->focus().current() : nullptr;
        return now ? now->name : "";
    }
    // Clearing the focus first makes the walk start from the top wherever an earlier step left it.
    // The walk ends when the first name comes round again, which is not added twice: with
    // RightArrow alone, the second Down finds it again and the list keeps one name. The limit of
    // 40 presses stops a focus that never wraps.
    Names tour() {
        Names names;
        keys()->focus().clear();
        for (int i = 0; i < 40; ++i) {
            key(Key::Down);
            const auto n = focused();
            if (n.empty() || (!names.empty() && n == names.front())) break;
            names.push_back(n);
        }
        return names;
    }
    // Presses nothing if the name already has the focus. After 40 presses without finding it the
    // result is false, so callers assert it before Activate, which would otherwise act on another
    // object.
    bool focusOn(const std::string& name) {
        for (int i = 0; i < 40 && focused() != name; ++i) key(Key::Down);
        return focused() == name;
    }
    void openResults(const std::string& target, std::vector<std::string> ids) { f.openResults(target, ids); }
    ScanFixture f;
};

TEST_F(SearchKeys, TheScanScreenVisitsNodesStartHelpAndExitAndAnOpenNodesSlices) {
    f.open("TabMoore");
    EXPECT_EQ(tour(), (Names{"circleb1", "circleb4", "circleb2", "startButton", "circleb5", "circleb3", "circleb6",
                             "xHelp", "Exit"}));
    f.openNode(1);
    // The open node adds its quick, full and cancel slices, 9 names becoming 12. They are mixed in
    // among the other nodes by their place on the screen, not grouped behind circleb1.
    EXPECT_EQ(tour(), (Names{"quickb1", "circleb1", "fullb1", "circleb4", "cancelb1", "circleb2", "startButton",
                             "circleb5", "circleb3", "circleb6", "xHelp", "Exit"}));
}

TEST_F(SearchKeys, ActivateOpensANodeAndChoosesItsDepthAsTouchesDo) {
    f.open("TabMoore");
    key(Key::Activate); // the first press only shows the focus
    EXPECT_EQ(f.scan()->openNode(), 0);
    ASSERT_TRUE(focusOn("circleb2"));
    key(Key::Activate);
    EXPECT_EQ(f.scan()->openNode(), 2);
    // The slices need time to open before fullb2 can take the focus.
    f.game.advance(1400);
    ASSERT_TRUE(focusOn("fullb2"));
    key(Key::Activate);
    f.game.advance(3000);
    EXPECT_TRUE(f.scan()->selection().hasNode(2));
    EXPECT_TRUE(f.shows("fullb2"));
    // Choosing a depth closes the node, yet its chosen slice stays visible and the selection keeps
    // it.
    EXPECT_EQ(f.scan()->openNode(), 0);
}

TEST_F(SearchKeys, BackLeavesTheScanAsExitDoesButNotDuringARun) {
    f.open("TabMoore");
    f.choose(3, 'q');
    f.startRun();
    key(Key::Back);
    // Applies any scene change that was asked for. Without it the name below would still be the
    // old one even if Back had wrongly left the run.
    f.game.engine().scenes().processPending();
    EXPECT_EQ(f.game.sceneName(), "B3scanATest") << "a run cannot be left";

    // A second fixture, because the first is still in its run. key() is bound to f, so the press
    // and release are sent to this engine directly.
    ScanFixture g;
    g.open("TabMoore");
    g.choose(3, 'q');
    const int before = g.clockMinutes();
    g.game.engine().keyEvent(Key::Back, true);
    g.game.engine().keyEvent(Key::Back, false);
    g.game.engine().scenes().processPending();
    EXPECT_EQ(g.game.sceneName(), "PDACaseView");
    EXPECT_TRUE(g.game.save().searchFlags().empty());
    EXPECT_EQ(g.clockMinutes(), before);
}

struct ResultsTourCase {
    const char* label;
    int turns; // pages turned with the right arrow first
    Names expected;
};

// SearchKeys is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ResultsTour : public SearchKeys, public ::testing::WithParamInterface<ResultsTourCase> {};

TEST_P(ResultsTour, VisitsTheArrowsShownAndExitOnceTheLastPageWasSeen) {
    openResults("TabHolly", {"Hollyf3", "Hollyq1", "Hollyq2"});
    for (int i = 0; i < GetParam().turns; ++i) {
        ASSERT_TRUE(focusOn("RightArrow"));
        key(Key::Activate);
        // Lets the page change finish, since the screen is busy until then.
        f.game.advance(900);
    }
    EXPECT_EQ(f.results()->page(), 1 + GetParam().turns);
    EXPECT_EQ(tour(), GetParam().expected);
}

// Three results make three pages, so 0, 1 and 2 turns reach the first, a middle and the last page.
// The label becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, ResultsTour,
                         ::testing::Values(ResultsTourCase{"FirstPage", 0, {"RightArrow"}},
                                           ResultsTourCase{"MiddlePage", 1, {"LeftArrow", "RightArrow"}},
                                           ResultsTourCase{"LastPage", 2, {"LeftArrow", "Exit"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SearchKeys, ResultsBackWaitsForExitThenGrantsAndResumesTheCase) {
    openResults("TabMoore", {"Mooreq1", "Mooref5"});
    key(Key::Back);
    f.game.engine().scenes().processPending();
    EXPECT_EQ(f.game.sceneName(), "searchScanResults") << "no Exit before the last page";
    ASSERT_TRUE(focusOn("RightArrow"));
    key(Key::Activate);
    f.game.advance(900);
    key(Key::Back);
    f.game.engine().scenes().processPending();
    // The pending change leads to gameLoop, with nextSceneType telling it to resume the case.
    EXPECT_EQ(f.game.sceneName(), "gameLoop");
    EXPECT_TRUE(f.game.save().checkVariable(std::string("TabMooreBonus10")));
    EXPECT_EQ(f.game.data().nextSceneType, std::optional<std::string>("ResumeCase"));
}

} // namespace
} // namespace tamsel::searchtest
