/*
 * Takes a locked question through its unlock popup: touching the row opens the popup, Confirm runs
 * a timed research that moves the game clock in four steps, and Cancel returns to the checklist.
 * The popup has to finish sliding in before it takes touches, which is why most tests wait 600 ms
 * first and 6500 ms after Confirm. Checklist and popup each keep an input state, and the tests
 * follow both along with the saved flags and the clock. The last flow rebuilds the question list
 * from those flags to show that the result outlives the checklist.
 */
#include "tests/case/checklistFixture.h"

#include "game/case/iData.h"

namespace tamsel::testing {
namespace {

using Kind = engine::DisplayObject::Kind;

// Moore's list at the office: a plain question already chosen, the locked bike question, one more.
class UnlockPopupTest : public ChecklistTest {
protected:
    // Row 1 starts chosen and row 2 locked, so a test can tell whether the choice moved to the
    // researched question or stayed where it was.
    void openAtOffice() {
        auto chosen = question("MooreQuestionInsurance");
        chosen.selected = true;
        open({chosen, rapport("MooreRapportBike", true), question("MooreQuestionLadder")});
    }
    // Touch the locked row and let the popup slide in.
    void openPopup() {
        tapRow(2);
        engine_->advanceBy(600);
    }
    // Days run from 1 to 7 and wrap, so the result holds for spans under a week. From day 7, 24:30
    // to day 1, 1:35 the day difference is (1 - 7 + 7) % 7 = 1, giving 1440 - 1380 + 5 = 65
    // minutes; the negative hour part is made up by the day.
    int minutesSince(std::tuple<int, int, int> from) const {
        auto [d0, h0, m0] = from;
        auto [d1, h1, m1] = clock();
        return ((d1 - d0 + 7) % 7) * 24 * 60 + (h1 - h0) * 60 + (m1 - m0);
    }
    // Looks at direct children of the view, not inside groups, and skips objects already marked as
    // removed that are still in the list.
    bool anyOnScreen(const std::string& name) const {
        for (const auto& child : host_->view().children())
            if (child->name == name && !child->isRemoved()) return true;
        return false;
    }
};

TEST_F(UnlockPopupTest, PopupShowsTheQuestionsEntryOverTheChecklist) {
    openAtOffice();
    openPopup();
    // Expected image and message come from the entry itself, so rewording the data does not break
    // the test.
    const auto* entry = findUnlockEntry("MooreRapportBike");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(host_->popupGroup->x, 128);
    EXPECT_EQ(host_->popupGroup->y, 0);
    EXPECT_DOUBLE_EQ(host_->popupGroup->alpha, 1);
    auto images = itemsOf<engine::Image>(Kind::Image, *host_->popupGroup);
    // One image, because the spinners and the flare hang on the screen and not in the popup's
    // group.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->name, entry->image);
    auto texts = itemsOf<engine::Text>(Kind::Text, *host_->popupGroup);
    std::vector<std::string> shown;
    for (auto* t : texts) shown.push_back(t->text());
    EXPECT_EQ(shown, (std::vector<std::string>{entry->message, "Cancel", "Confirm"}));
    // The checklist waits in state 1 and remembers the touched row, while the popup in state 0 is
    // ready for its own buttons.
    EXPECT_EQ(checklist_->inputState(), 1);
    EXPECT_EQ(checklist_->pendingRow(), 2);
    EXPECT_EQ(checklist_->popup()->inputState(), 0);
}

TEST_F(UnlockPopupTest, ConfirmUnlocksChoosesAndCostsAnHourInFourSteps) {
    setClock(3, 10, 0);
    openAtOffice();
    openPopup();
    // Read after opening, so the five minutes that opening costs stay out of the research total.
    const auto opened = clock();
    EXPECT_EQ(opened, std::make_tuple(3, 10, 5));
    const int eventsBefore = pdaClockEvents_;

    tapConfirm();
    // The unlock is saved at the touch, before the research time has run.
    EXPECT_TRUE(hasFlag("MooreRapportBike:Unlocked"));
    EXPECT_EQ(checklist_->popup()->inputState(), 2);
    // Touches while the research runs change nothing: not the popup, not the checklist.
    tapConfirm();
    tapCancel();
    tapRow(3);
    tapBack();
    // Milliseconds since Confirm, starting at 4 to allow for the four extra touches above. Each
    // advance covers just the difference, so the first is 400 - 4 = 396.
    int elapsed = 4;
    // Readings 100 ms before and after each step, which pin the steps near 500, 2500, 4500 and
    // 6000 ms.
    const std::vector<std::pair<int, int>> expected = {{400, 0},  {600, 15},  {2400, 15}, {2600, 30},
                                                       {4400, 30}, {4600, 45}, {5900, 45}, {6100, 60}};
    for (auto [at, minutes] : expected) {
        engine_->advanceBy(at - elapsed);
        elapsed = at;
        EXPECT_EQ(minutesSince(opened), minutes) << "at " << at << " ms";
    }
    EXPECT_EQ(pdaClockEvents_ - eventsBefore, 4);
    EXPECT_EQ(closeCalls_, 0);

    // Reaches 6500 ms, by which time the popup has closed and handed the result back to the
    // checklist.
    engine_->advanceBy(400);
    EXPECT_FALSE(checklist_->popup()->isOpen());
    EXPECT_EQ(host_->popupGroup->numChildren(), 0u);
    EXPECT_FALSE(anyOnScreen("circleSpin"));
    EXPECT_FALSE(anyOnScreen("GotoImages/unLockFlare.png"));
    EXPECT_EQ(checklist_->inputState(), 0);
    EXPECT_EQ(tick(2), "BoxCheck");
    EXPECT_EQ(rowFill(2), (engine::Color{65, 95, 65, 255}));
    EXPECT_EQ(tick(1), "BoxEmpty");
    EXPECT_TRUE(checklist_->questions()[1].selected);
    EXPECT_FALSE(checklist_->questions()[1].isLocked);
    EXPECT_FALSE(checklist_->questions()[0].selected);
    // Closing the popup adds no time beyond the four steps.
    EXPECT_EQ(minutesSince(opened), 60);

    tapBack();
    EXPECT_EQ(selectFlags(), std::vector<std::string>{"Select:MooreRapportBike"});
}

// On a real device the loop wakes late now and then; the steps still keep their times from the touch.
TEST_F(UnlockPopupTest, ClockStepsKeepTheirTimesWhenTheLoopWakesLate) {
    openAtOffice();
    openPopup();
    const auto opened = clock();
    // The group rests at x 128 and the touch is 725 further in, so the screen position is 853.
    engine_->touchBegan(128 + 725, 450);
    // Taken between press and release, because the step times are measured from the press.
    const int64_t touch = engine_->nowMs();
    engine_->touchEnded(128 + 725, 450);
    std::vector<int64_t> stepTimes;
    int minutes = 0;
    // 70 does not divide 500, so the wake-ups miss the due times: 7 x 70 = 490 is too early and 8
    // x 70 = 560 is the first that counts. A delay that added up from step to step would shift the
    // later entries.
    for (int64_t t = touch + 70; t <= touch + 7000; t += 70) {
        engine_->step(t);
        if (minutesSince(opened) != minutes) {
            minutes = minutesSince(opened);
            stepTimes.push_back(t - touch);
        }
    }
    // Each step lands on the first wake-up at or after its time: 500, 2500, 4500 and 6000 ms.
    EXPECT_EQ(stepTimes, (std::vector<int64_t>{560, 2520, 4550, 6020}));
    EXPECT_EQ(minutes, 60);
}

TEST_F(UnlockPopupTest, ConfirmAnimationUsesTheSpinnersAndFlareOnTheScreen) {
    openAtOffice();
    openPopup();
    ASSERT_TRUE(anyOnScreen("circleSpin"));
    ASSERT_TRUE(anyOnScreen("GotoImages/unLockFlare.png"));
    std::vector<engine::Image*> spinners;
    engine::Image* flare = nullptr;
    for (const auto& child : host_->view().children()) {
        // The cast relies on the name alone, so no other kind of object on the screen may be
        // called circleSpin. The order of the children also matters: the 0.6 spinner is expected
        // before the 0.1 one.
        if (child->name == "circleSpin") spinners.push_back(static_cast<engine::Image*>(child.get()));
        if (child->name == "GotoImages/unLockFlare.png") flare = static_cast<engine::Image*>(child.get());
    }
    ASSERT_EQ(spinners.size(), 2u);
    for (auto* s : spinners) {
        EXPECT_EQ(s->x, 640);
        EXPECT_EQ(s->y, 500);
        EXPECT_EQ(s->alpha, 0);
    }
    EXPECT_EQ(spinners[0]->xScale, 0.6);
    EXPECT_EQ(spinners[1]->xScale, 0.1);
    EXPECT_EQ(flare->xScale, 2);
    EXPECT_EQ(flare->x - flare->width / 2, 384);

    tapConfirm();
    engine_->advanceBy(3000);
    EXPECT_GT(spinners[0]->alpha, 0.99);
    EXPECT_GT(spinners[1]->alpha, 0.99);
    EXPECT_GT(spinners[0]->rotation, 0);
    // The tolerance accepts 0.19 to 0.41, as the flare is still dimming at this moment.
    EXPECT_NEAR(flare->alpha, 0.3, 0.11); // brightened at 2300, dimming towards 0.3 from 2600
}

struct MidnightCase {
    int day, hour, minute;         // the clock before the checklist opens
    int endDay, endHour, endMinute; // after opening (5) and the research (4 x 15)
};

class UnlockClockTest : public UnlockPopupTest, public ::testing::WithParamInterface<MidnightCase> {};

// Checks the end time twice, against the table and against advanceClock, so a wrong table row and
// a popup with its own clock arithmetic both show up.
TEST_P(UnlockClockTest, ResearchStepsFollowTheGameClocksRules) {
    const auto c = GetParam();
    setClock(c.day, c.hour, c.minute);
    openAtOffice();
    openPopup();
    tapConfirm();
    engine_->advanceBy(6500);
    EXPECT_EQ(clock(), std::make_tuple(c.endDay, c.endHour, c.endMinute));

    // Exactly what the clock's own adjustment makes of the same minutes.
    PassedData same;
    same.day = c.day;
    same.time24Hour = c.hour;
    same.minutes = c.minute;
    // Five separate calls, as in the game, because the wrap happens between steps. From day 5,
    // 24:50 they give 24:55, then day 6 at 1:10, 1:25, 1:40 and 1:55.
    for (int m : {5, 15, 15, 15, 15}) advanceClock(same, m);
    EXPECT_EQ(clock(), std::make_tuple(*same.day, *same.time24Hour, *same.minutes));
}

INSTANTIATE_TEST_SUITE_P(AcrossMidnight, UnlockClockTest,
                         ::testing::Values(MidnightCase{3, 10, 0, 3, 11, 5},  // a plain hour
                                           MidnightCase{2, 23, 50, 2, 24, 55}, // hour 24 is still the same day
                                           MidnightCase{5, 24, 50, 6, 1, 55},  // past 24: wraps, next day
                                           MidnightCase{7, 24, 30, 1, 1, 35})); // Sunday night into Monday

TEST_F(UnlockPopupTest, CancelCostsNothingAndLeavesTheQuestionLocked) {
    setClock(1, 14, 0);
    openAtOffice();
    // Touches the row without the usual wait, so that the first Cancel falls into the slide.
    tapRow(2);
    tapCancel(); // still sliding in: ignored
    engine_->advanceBy(600);
    ASSERT_TRUE(checklist_->popup()->isOpen());
    const auto flagsBefore = ctx_->fileSave->flags();

    tapCancel();
    tapConfirm(); // already cancelling
    engine_->advanceBy(500);
    EXPECT_FALSE(checklist_->popup()->isOpen());
    EXPECT_EQ(host_->popupGroup->numChildren(), 0u);
    EXPECT_EQ(ctx_->fileSave->flags(), flagsBefore);
    // 14:05 is the cost of opening alone.
    EXPECT_EQ(clock(), std::make_tuple(1, 14, 5));
    // A cancelled row gets a grey of its own, not the locked fill it had on opening, while its
    // tick stays red.
    EXPECT_EQ(rowFill(2), (engine::Color{65, 65, 65, 255}));
    EXPECT_EQ(tick(2), "BoxRed");
    EXPECT_TRUE(checklist_->questions()[1].isLocked);
    EXPECT_TRUE(checklist_->questions()[0].selected);
    EXPECT_EQ(checklist_->inputState(), 0);
    // Rows count from 1, so 0 means that no row is waiting for the popup.
    EXPECT_EQ(checklist_->pendingRow(), 0);

    tapRow(3);
    EXPECT_TRUE(checklist_->questions()[2].selected);
}

TEST_F(UnlockPopupTest, WithoutAGroupThePopupDrawsOnTheScreenAndCallsBackOnce) {
    TextPopupGoto popup(*ctx_);
    int cancels = 0, confirms = 0;
    // Counted beforehand so the last check can show that the popup removes all it added to the
    // screen.
    const auto children = host_->view().numChildren();
    popup.initialize("Research it.", "GOTO", "GotoImages/HollyHouse.png", [&] { ++cancels; }, [&] { ++confirms; },
                     nullptr, "HollyRapportTeacher:Unlocked");
    EXPECT_GT(host_->view().numChildren(), children);
    engine_->advanceBy(600);
    tapConfirm();
    engine_->advanceBy(6500);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(hasFlag("HollyRapportTeacher:Unlocked"));
    EXPECT_EQ(host_->view().numChildren(), children);
}

// The whole road through the case data: Moore's real list, the required first question, then the
// researched bike question read back from the flags the next time the list is built.
TEST_F(UnlockPopupTest, MooresListRoundTripsThroughTheFlags) {
    auto& save = *ctx_->fileSave;
    save.saveLocation("FBIOffice");
    save.saveData(std::string("MooreRapportBike"));
    auto moore = ctx_->iData->getInterviewQuestions("TabMoore").list;
    // The length comes from the case data, so the fixture's count follows it. The check below
    // guards row 2 and questions()[1].
    count_ = moore.questions.size();
    ASSERT_GE(count_, 2u);
    open(moore.questions, moore.heading);
    EXPECT_EQ(tick(1), "BoxCheck");
    EXPECT_TRUE(textAt(260, rowY(1) + 5)->text().ends_with(" (required first question)"));
    tapRow(2);
    EXPECT_EQ(tick(2), "BoxRed");
    tapBack();
    engine_->advanceBy(2000);
    EXPECT_EQ(selectFlags(), std::vector<std::string>{"Select:MooreQuestion1"});

    // Completing the required question lifts the lock that kept row 2 from opening the popup in
    // the first round. The list is then built again, since the one in hand predates this flag.
    save.saveData(std::string("MooreQuestion1Complete"));
    moore = ctx_->iData->getInterviewQuestions("TabMoore").list;
    open(moore.questions, moore.heading);
    ASSERT_EQ(checklist_->questions()[1].id, "MooreRapportBike");
    EXPECT_EQ(tick(1), "BoxComplete");
    openPopup();
    tapConfirm();
    engine_->advanceBy(6500);
    tapBack();
    engine_->advanceBy(2000);
    EXPECT_EQ(closeCalls_, 2);

    save.saveLocation("MooresApartment"); // away from the office a locked question would be left out
    moore = ctx_->iData->getInterviewQuestions("TabMoore").list;
    ASSERT_GE(moore.questions.size(), 2u);
    EXPECT_EQ(moore.questions[1].id, "MooreRapportBike");
    // The unlocked state goes back to the flag saved by Confirm, the selected state to the one
    // written by Back.
    EXPECT_FALSE(moore.questions[1].isLocked);
    EXPECT_TRUE(moore.questions[1].selected);
}

TEST_F(UnlockPopupTest, ScreenshotOfThePopup) {
    openAtOffice();
    openPopup();
    const auto shot = std::filesystem::path(TAMSEL_RESOURCE_DIR).parent_path() / "checklist_popup.png";
    ASSERT_TRUE(engine_->screenshot(shot.string()));
    tapConfirm();
    // Three seconds in, the spinners are fully visible, so the second image catches the animation
    // at work.
    engine_->advanceBy(3000);
    const auto mid = std::filesystem::path(TAMSEL_RESOURCE_DIR).parent_path() / "checklist_popup_confirm.png";
    ASSERT_TRUE(engine_->screenshot(mid.string()));
}

} // namespace
} // namespace tamsel::testing
