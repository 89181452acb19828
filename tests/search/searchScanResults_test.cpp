// The results screen: pages and arrows, Exit once the last page has been shown, bonus lines hidden for
// flags already set, the flags granted on Exit, and bad result lists.
#include "game/search/searchScanResults.h"

#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "tests/search/ScanFixture.h"

namespace tamsel::searchtest {
namespace {

// Opens the results screen on a chosen list of result ids and pages through it with taps at fixed
// stage positions. The tests then compare the page number, the names shown and the body text. The
// flags given to open() stand for what the player had earned before, while those granted on Exit
// are read from the save afterwards. next() and previous() wait out the page change, so calls can
// follow one another.
class ResultsScreen : public ::testing::Test {
protected:
    void open(const std::string& target, std::vector<std::string> ids, std::vector<std::string> flags = {}) {
        f.openResults(target, ids, std::move(flags));
    }
    // Taps where the right arrow lies, whether or not it is shown. The 900 ms matter: a tap that
    // comes during a page change is dropped, so a second next() would otherwise do nothing.
    void next() {
        f.game.tap(870, 478);
        f.game.advance(900);
    }
    void previous() {
        f.game.tap(420, 478);
        f.game.advance(900);
    }
    bool shows(const std::string& name) { return f.shows(name); }
    // Empty when another scene has taken over, so a test then fails on its comparison instead of
    // using a null screen.
    std::string body() {
        return f.results() ? f.results()->bodyText()->text() : "";
    }
    ScanFixture f;
};

// The only page is also the last one, so Exit is there from the start.
TEST_F(ResultsScreen, ASingleResultShowsExitAndNoArrows) {
    open("TabWilliams", {"Williamsq4"});
    EXPECT_TRUE(shows("Scan Results:  Quick Email Check"));
    EXPECT_EQ(body(), "No email account.");
    EXPECT_FALSE(shows("NEXT"));
    EXPECT_FALSE(shows("PREVIOUS"));
    EXPECT_FALSE(shows("RightArrow"));
    EXPECT_FALSE(shows("LeftArrow"));
    EXPECT_TRUE(shows("Exit"));
}

TEST_F(ResultsScreen, ExitAppearsOnTheLastPageAndStays) {
    open("TabHolly", {"Hollyf3", "Hollyq1", "Hollyq2"});
    EXPECT_EQ(f.results()->page(), 1);
    EXPECT_TRUE(shows("Scan Results:  Full Financial Check"));
    EXPECT_FALSE(shows("Exit"));
    EXPECT_FALSE(shows("PREVIOUS"));
    previous(); // nothing before page 1
    EXPECT_EQ(f.results()->page(), 1);
    next();
    EXPECT_EQ(f.results()->page(), 2);
    EXPECT_TRUE(shows("PREVIOUS"));
    EXPECT_TRUE(shows("NEXT"));
    EXPECT_FALSE(shows("Exit"));
    next();
    EXPECT_EQ(f.results()->page(), 3);
    EXPECT_TRUE(shows("Exit"));
    EXPECT_FALSE(shows("NEXT"));
    EXPECT_EQ(body(), "California: no arrests, no citations.");
    previous();
    previous();
    EXPECT_EQ(f.results()->page(), 1);
    EXPECT_TRUE(shows("Exit")) << "Exit stays once the last page was seen";
}

TEST_F(ResultsScreen, TouchesDuringAPageChangeAreIgnored) {
    open("TabHolly", {"Hollyq1", "Hollyq2", "Hollyq3"});
    // Taps directly instead of calling next(), which would wait until the screen is idle again.
    // With three results, a second tap that counted would end on page 3 instead of 2.
    f.game.tap(870, 478);
    f.game.advance(100);
    EXPECT_TRUE(f.results()->busy());
    f.game.tap(870, 478);
    f.game.advance(900);
    EXPECT_EQ(f.results()->page(), 2);
    EXPECT_FALSE(f.results()->busy());
}

TEST_F(ResultsScreen, BonusLinesHideForFlagsAlreadySetButShowTwiceInOneRun) {
    // The first two results carry the same bonus line and the third one's flag is already set.
    // Showing a page grants nothing, so the second page still finds the motorcycles flag unset.
    open("TabMoore", {"Mooreq4", "Mooreq6", "Mooreq3"}, {"MooreQuestionInsurance"});
    EXPECT_TRUE(shows("Added Moore rapport item (motorcycles)"));
    next();
    EXPECT_TRUE(shows("Added Moore rapport item (motorcycles)")) << "granted only at Exit";
    next();
    EXPECT_FALSE(shows("Added Moore investigation question on debt and loans for scotch purchase."));
}

TEST_F(ResultsScreen, ExitGrantsEveryFlagAndResumesTheCase) {
    // The two results grant different flags, so both checks below pass only if Exit goes through
    // the whole list and not just the page in view.
    open("TabMoore", {"Mooreq1", "Mooref5"});
    next();
    f.game.tap(978, 600);
    f.game.engine().scenes().processPending();
    EXPECT_EQ(f.game.sceneName(), "gameLoop");
    EXPECT_TRUE(f.game.save().checkVariable(std::string("TabMooreBonus10")));
    EXPECT_TRUE(f.game.save().checkVariable(std::string("MooreSearchHollyAlibi")));
    EXPECT_EQ(f.game.data().currentScene, std::optional<std::string>(""));
    EXPECT_EQ(f.game.data().nextSceneType, std::optional<std::string>("ResumeCase"));

    // The next visit of the scan screen takes the bonus.
    f.open("TabMoore");
    // The scan screen reads the flag when it opens; TabMooreBonus10 gives a bonus of 0.9.
    EXPECT_DOUBLE_EQ(f.scan()->bonus(), 0.9);
}

// Results are looked up under the search target: Hollyq1 exists for TabHolly but not for TabMoore.
// Three ids therefore leave one page, and Exit shows at once.
TEST_F(ResultsScreen, UnknownResultsAreSkippedAndNoneLeadsBackToTheCase) {
    open("TabMoore", {"Mooreq9", "Mooreq2", "Hollyq1"});
    EXPECT_EQ(f.results()->pageCount(), 1);
    EXPECT_TRUE(f.game.console().contains("no result \"Mooreq9\""));
    EXPECT_TRUE(f.game.console().contains("no result \"Hollyq1\""));
    EXPECT_TRUE(shows("Exit"));

    ScanFixture other;
    other.game.data().searchTarget = "TabMoore";
    // A list that is present but empty, set by hand along with the target. The screen has no page
    // to show and goes to the case within the 100 ms.
    other.game.data().searchData = std::vector<SearchResultRecord>{};
    other.game.gotoScene("searchScanResults");
    other.game.advance(100);
    EXPECT_EQ(other.game.sceneName(), "PDACaseView");
}

} // namespace
} // namespace tamsel::searchtest
