// The evidence review through the engine: which arrows show, the lock rows and their pulse, paging, the
// Unlock that starts its chapter, EXIT back to the case, and pages asked for outside the list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "tests/case/caseScreenFixture.h"

namespace tamsel::testing {
namespace {

// Only the picture name and text are set, so the lock fields keep their defaults. Tests rely on
// such a page showing no lock row.
EvidenceRecord plain(const char* sprite) {
    EvidenceRecord r;
    r.spriteName = sprite;
    r.text = std::string("About ") + sprite;
    return r;
}

// In these tests unlock is how many slots the row shows and code how many of them, from the left,
// are cleared: 3 and 1 read "CLL". With waiting set the page offers Unlock, which starts the given
// chapter, in place of EXIT.
EvidenceRecord locked(const char* sprite, int unlock, int code, bool waiting, const char* chapter) {
    EvidenceRecord r = plain(sprite);
    r.unlock = unlock;
    r.code = code;
    r.notConfirmed = waiting;
    r.conversationName = chapter;
    return r;
}

class Review : public ::testing::Test {
protected:
    CaseScreenGame g{{"MooreActive"}};
    // The record and the sheet are filled before the scene change, because the review picks its
    // pages up on entry. The default settle of 1400 ms outlasts the arrows' fade-in, so they can
    // be touched at once.
    void open(std::vector<EvidenceRecord> pages, int page, int settle = 1400) {
        g.data().evidenceData = std::move(pages);
        g.data().evidenceId = page;
        g.data().evidenceSpriteData = "evidenceUI/CaseBurningMacK.png";
        // The pointer refers to the sheet held by the game's context. It has to belong to the same
        // case as evidenceSpriteData above.
        g.globals().evidencesheetData = &g.ctx().sheets->get("evidenceUI.CaseBurningMacK");
        g.open("evidenceCaseReview", settle);
    }
    // Valid only while the review is the current scene; the cast by reference throws on any other.
    EvidenceCaseReview& r() { return g.review(); }
    // Which slots show which icon: "L" locked, "C" cleared, "-" none.
    std::string row() {
        std::string s;
        for (int i = 0; i < 3; ++i) {
            const auto& slot = r().slot(i);
            // Index 1 is the locked icon with its backing at 0, index 3 the cleared icon with its
            // backing at 2. The icons are read because the backings pulse.
            s += slot[3]->alpha > 0 ? 'C' : slot[1]->alpha > 0 ? 'L' : '-';
        }
        return s;
    }
    // The wait covers the slide, so the next touch is not swallowed by the input hold.
    void pageRight() {
        g.touch(*r().rightArrow());
        g.advance(1400);
    }
};

struct ArrowCase {
    int pages, start;
    bool left, right;
};

// Review already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ReviewArrows : public Review, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ReviewArrows, ShowByThePageAndTheListLength) {
    const auto& c = GetParam();
    std::vector<EvidenceRecord> pages;
    const char* sprites[] = {"MooreWarehouse", "FireStart", "LadderWindow", "Williams"};
    // There are four names, so a case may ask for four pages at most.
    for (int i = 0; i < c.pages; ++i) pages.push_back(plain(sprites[i]));
    open(pages, c.start);
    EXPECT_EQ(r().leftArrow()->isVisible, c.left);
    EXPECT_EQ(r().rightArrow()->isVisible, c.right);
    // A hidden arrow has faded in too: for one page of one it is invisible with alpha 1, so
    // visibility alone decides which arrows show.
    EXPECT_EQ(r().leftArrow()->alpha, 1);
}

// The left arrow needs start > 1 and the right one start < pages: page 2 of 3 has both, page 3 of
// 3 only the left.
const ArrowCase kArrowCases[] = {
    {1, 1, false, false}, {3, 1, false, true}, {3, 2, true, true}, {3, 3, true, false}, {4, 4, true, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReviewArrows, ::testing::ValuesIn(kArrowCases));

TEST_F(Review, ArrowsFadeInAfterASecond) {
    // At 900 ms the fade has not begun. The second page matters: with a single page the touch
    // could not turn anything anyway.
    open({plain("MooreWarehouse"), plain("FireStart")}, 1, 900);
    EXPECT_EQ(r().rightArrow()->alpha, 0) << "transparent arrows take no touches";
    g.touch(*r().rightArrow());
    g.advance(100);
    EXPECT_EQ(r().currentPage(), 1);
}

TEST_F(Review, EnteringClearsNewEvidenceEvenWhenLeftAtOnce) {
    g.flag("MWInvest1");
    // Saving MWInvest1 raises EvidenceNew by itself; without this check the test could pass with
    // nothing to clear.
    ASSERT_TRUE(g.hasFlag("EvidenceNew"));
    open({plain("MooreWarehouse")}, 1, 0);
    EXPECT_FALSE(g.hasFlag("EvidenceNew"));
}

// The record is filled by hand because open() would put in the MacKay case's sheet, and no settle
// time follows because the input state and the voice line are checked straight after entry.
TEST_F(Review, KylerPhotoBeforePublishingPulsesOneLockedSlotAndUnlocksItsChapter) {
    g.data().currentInvestigate = "KylerCase";
    g.data().evidenceData = g.ctx().iData->getKylerEvidenceData();
    g.data().evidenceId = 1;
    g.data().evidenceSpriteData = "evidenceUI/CaseKyler.png";
    g.globals().evidencesheetData = &g.ctx().sheets->get("evidenceUI.CaseKyler");
    g.gotoScene("evidenceCaseReview");
    EXPECT_EQ(r().inputState(), 0) << "the voice line frees the page at once";
    bool speaking = false;
    for (const auto& p : g.engine().audio().playing())
        speaking = speaking || (p.path == "ConversationAudio/TVO12.ogg" && p.group == engine::AudioGroup::Voices);
    EXPECT_TRUE(speaking) << "the page's voice line, at the voices' volume";
    g.advance(1000);
    // A single lock sits in the middle slot, not the first.
    EXPECT_EQ(row(), "-L-");
    EXPECT_TRUE(r().pulsing());
    EXPECT_TRUE(r().unlockButton()->isVisible);
    EXPECT_FALSE(r().exitButton()->isVisible);
    // The backing pulses down to a tenth and back.
    double lowest = 1;
    // Thirty steps of 67 ms watch about two seconds of the pulse. The limit of 0.2 leaves room for
    // samples that miss the exact low point of a tenth.
    for (int t = 0; t < 30; ++t) {
        g.advance(67);
        lowest = std::min(lowest, r().slot(1)[0]->alpha);
    }
    EXPECT_LT(lowest, 0.2);

    g.touch(*r().unlockButton());
    ASSERT_TRUE(g.runUntilScene("conversationScene", 1000));
    const auto& d = g.data();
    EXPECT_EQ(d.currentScene, "TamselHomeAssignmentB");
    EXPECT_EQ(d.ConversationJSON, "ConversationData/TamselHomeAssignmentB.json");
    EXPECT_EQ(d.ConversationData, "ConversationData.TamselHomeAssignmentB");
    EXPECT_EQ(d.ConversationSceneId, 1);
    EXPECT_EQ(d.evidenceId, 1);
    EXPECT_FALSE(d.nextScene);
    EXPECT_FALSE(d.nextSceneType);
    EXPECT_EQ(d.nextSceneId, 1);
    EXPECT_EQ(g.globals().musicFileName, "Music/MysteryTone_Pt1.ogg");
}

TEST_F(Review, InsuranceWithTwoStepsPulsesAllThreeAndStartsTheCallAtItsLaterPart) {
    g.flag("MooreInsuranceC");
    // Code 2 of 3 clears slots 0 and 1 and leaves slot 2 locked.
    open({plain("MooreWarehouse"), locked("Insurance", 3, 2, true, "CallJonathanScotch")}, 2);
    EXPECT_EQ(row(), "CCL");
    // The pulsing backing is index 2 on the two cleared slots and index 0 on the locked one.
    for (int s = 0; s < 3; ++s) EXPECT_GT(r().slot(s)[s < 2 ? 2 : 0]->alpha, 0) << s;
    g.touch(*r().unlockButton());
    ASSERT_TRUE(g.runUntilScene("conversationScene", 1000));
    EXPECT_EQ(g.data().currentScene, "CallJonathanScotch");
    EXPECT_EQ(g.data().ConversationSceneId, 2);
    EXPECT_EQ(g.data().evidenceId, 2);
}

TEST_F(Review, CodesAboveThreeClearEverySlot) {
    open({locked("Insurance", 3, 5, false, "")}, 1);
    EXPECT_EQ(row(), "CCC");
    EXPECT_TRUE(r().exitButton()->isVisible);
}

TEST_F(Review, PagingToAPageWithoutLocksHidesTheRowAndBackShowsIt) {
    // Code 1 clears the first slot only. The same row must come back after the visit to the plain
    // page.
    open({locked("Insurance", 3, 1, true, "CallJonathanScotch"), plain("Williams")}, 1);
    EXPECT_EQ(row(), "CLL");
    pageRight();
    EXPECT_EQ(r().currentPage(), 2);
    EXPECT_EQ(row(), "---");
    EXPECT_FALSE(r().pulsing());
    EXPECT_TRUE(r().exitButton()->isVisible);
    EXPECT_FALSE(r().unlockButton()->isVisible);
    g.touch(*r().leftArrow());
    g.advance(1400);
    EXPECT_EQ(r().currentPage(), 1);
    EXPECT_EQ(row(), "CLL");
    EXPECT_TRUE(r().unlockButton()->isVisible);
}

TEST_F(Review, APageChangeHoldsTheInputUntilTheNewPageHasSlidIn) {
    // Three pages are needed: were the second touch taken as well, the review would end on page 3
    // instead of 2.
    open({plain("MooreWarehouse"), plain("FireStart"), plain("Williams")}, 1);
    g.touch(*r().rightArrow());
    EXPECT_EQ(r().inputState(), 1);
    g.advance(300);
    g.touch(*r().rightArrow()); // ignored: the first change is under way
    g.advance(1200);
    EXPECT_EQ(r().currentPage(), 2);
    EXPECT_EQ(r().inputState(), 0);
}

TEST_F(Review, ExitGoesStraightBackToTheCase) {
    open({plain("MooreWarehouse")}, 1);
    g.touch(*r().exitButton());
    g.advance(700);
    EXPECT_EQ(g.sceneName(), "PDACaseView");
    const auto& h = g.engine().scenes().history();
    // The entry before the latest is the scene EXIT came from, so a detour through the router
    // would show here.
    EXPECT_NE(h.at(h.size() - 2), "gameLoop");
}

struct OutsideCase {
    int asked, shown;
};
class ReviewOutside : public Review, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(ReviewOutside, AnEvidenceIdOutsideTheListIsClampedWithOneLine) {
    open({plain("MooreWarehouse"), plain("Williams")}, GetParam().asked);
    EXPECT_EQ(r().currentPage(), GetParam().shown);
    EXPECT_TRUE(g.consoleSaid("evidenceId " + std::to_string(GetParam().asked) + " is outside the 2 pages"));
}
// With two pages, 0 and -3 are raised to 1 and 7 is lowered to 2, while the console line still
// quotes the number asked for.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewOutside, ::testing::Values(OutsideCase{0, 1}, OutsideCase{7, 2}, OutsideCase{-3, 1}));

TEST_F(Review, AMissingPagePictureIsDrawnEmptyAndTheReviewGoesOn) {
    open({plain("NoSuchPicture"), plain("Williams")}, 1);
    EXPECT_TRUE(g.consoleSaid("has no frame NoSuchPicture"));
    pageRight();
    EXPECT_EQ(r().currentPage(), 2);
}

TEST_F(Review, NoPagesInTheRecordBuildsTheCasePages) {
    // The list is present but empty, and the review must fill it itself.
    g.data().evidenceData = std::vector<EvidenceRecord>{};
    g.open("evidenceCaseReview", 1400);
    EXPECT_GE(r().pageCount(), 1);
    EXPECT_TRUE(g.consoleSaid("no evidence pages in the record"));
}

} // namespace
} // namespace tamsel::testing
