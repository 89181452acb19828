/*
 * Opens a question checklist on a simulated screen, touches its rows and Back, and checks what is
 * drawn and what is saved. The tests read the outcome in three places: the drawn boxes, texts and
 * tick sprites, the checklist's own question list, and the "Select:" flags that Back writes. Time
 * moves when a test advances the engine, so the order of touch and advance decides whether a touch
 * lands on a live row or on one still fading. Row numbers start at 1 while the question list is
 * indexed from 0, so row 3 is questions()[2].
 */
#include "tests/case/checklistFixture.h"

#include <map>

namespace engine {
// Lives in the namespace of Color because GoogleTest finds PrintTo by argument-dependent lookup.
// The int casts print channels as numbers even if they are byte-sized. Alpha is left out, so two
// colors that differ in alpha alone look the same in a failure message.
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
} // namespace engine

namespace tamsel::testing {
namespace {

using Kind = engine::DisplayObject::Kind;
// Fill of a row chosen by touch. A row that is already chosen when the list opens keeps its
// ordinary fill and shows just the tick.
const engine::Color kHighlight{65, 95, 65, 255};
const engine::Color kOdd{55, 55, 55, 255};
const engine::Color kEven{70, 70, 70, 255};
const engine::Color kLocked{65, 55, 55, 255};
const engine::Color kRapport{55, 65, 55, 255};
const engine::Color kGreen{55, 255, 55, 255};
const engine::Color kWhite{255, 255, 255, 255};

// Tick box frames of the UI sheet.
const std::map<std::string, int> kTickFrames = {{"BoxCheck", 3}, {"BoxComplete", 4}, {"BoxEmpty", 5}, {"BoxRed", 6}};

// Ids count from 1 so that "Q3" sits in row 3, at index 2. Zero gives an empty list.
std::vector<InterviewQuestion> plain(int n) {
    std::vector<InterviewQuestion> qs;
    for (int i = 1; i <= n; ++i) qs.push_back(question("Q" + std::to_string(i)));
    return qs;
}

// Layout by list length: where the heading sits, how many rows show, where Back lands.
struct LayoutCase {
    // Number of questions passed in; it exceeds rows once the list is longer than eight, as in the
    // case of 9 questions and 8 rows.
    int count;
    double top;
    int rows;
};

class ChecklistLayoutTest : public ChecklistTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ChecklistLayoutTest, HeadingRowsAndBackFollowTheListLength) {
    const auto c = GetParam();
    open(plain(c.count));
    ASSERT_EQ(top(), c.top);
    auto* heading = boxAt(c.top);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->width, 880);
    EXPECT_EQ(heading->height, 60);
    EXPECT_NE(textAt(220, c.top), nullptr);
    for (int row = 1; row <= c.rows; ++row) {
        auto* box = boxAt(rowY(row));
        ASSERT_NE(box, nullptr) << "row " << row;
        EXPECT_EQ(box->width, 880);
        EXPECT_EQ(box->height, 59);
        ASSERT_NE(textAt(260, rowY(row) + 5), nullptr) << "row " << row;
        EXPECT_EQ(textAt(260, rowY(row) + 5)->text(), "Ask about Q" + std::to_string(row));
        EXPECT_NE(tickAt(row), nullptr) << "row " << row;
    }
    // The loop above would not notice a surplus row. Counting the sprites does: nine questions
    // must leave eight tick boxes.
    EXPECT_EQ(itemsOf<engine::Sprite>(Kind::Sprite, *host_->listGroup).size(), size_t(c.rows));
    // Back follows the last row: 80 for the heading, 65 per row and a gap of 20. Four rows from
    // 100 put it at 100 + 80 + 260 + 20 = 460; eight rows from 50 put it at 670.
    auto* back = boxAt(c.top + 80 + 65 * c.rows + 20);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width, 200);
    ASSERT_NE(textAt(260, back->y + 15), nullptr);
    EXPECT_EQ(textAt(260, back->y + 15)->text(), "Back");
    // Relies on the backdrop being the first rectangle in the group, so it has to be created
    // before the heading and row boxes.
    EXPECT_DOUBLE_EQ(itemsOf<engine::Rect>(Kind::Rect, *host_->listGroup).front()->alpha, 0.85);
}

// The heading's position is not a steady function of length: a single question starts at 160,
// lists of 0, 2 and 4 at 100, and 5 or more at 50.
INSTANTIATE_TEST_SUITE_P(Lengths, ChecklistLayoutTest,
                         ::testing::Values(LayoutCase{0, 100, 0}, LayoutCase{1, 160, 1}, LayoutCase{2, 100, 2},
                                           LayoutCase{4, 100, 4}, LayoutCase{5, 50, 5}, LayoutCase{7, 50, 7},
                                           LayoutCase{9, 50, 8}));

TEST_F(ChecklistTest, RowsShowTheStateOfTheirQuestion) {
    struct Case {
        InterviewQuestion q;
        engine::Color fill;
        engine::Color text;
        const char* tick;
    };
    // Both completed and selected, to show that completion wins: the tick is BoxComplete, not
    // BoxCheck.
    auto completed = question("Done");
    completed.completed = true;
    completed.selected = true;
    auto chosen = question("Chosen");
    chosen.selected = true;
    auto lockedPlain = question("LockedPlain");
    lockedPlain.isLocked = true;
    // The order matters, because plain rows take their fill from their position: A in row 1 is
    // odd, B in row 2 even. Locked and rapport fills override that, and locked overrides rapport.
    // Seven cases also stay within the eight rows that can be shown.
    const std::vector<Case> cases = {
        {question("A"), kOdd, kWhite, "BoxEmpty"},
        {question("B"), kEven, kWhite, "BoxEmpty"},
        {completed, kOdd, kWhite, "BoxComplete"},
        {chosen, kEven, kWhite, "BoxCheck"},
        {rapport("Bike", true), kLocked, kGreen, "BoxRed"},
        {rapport("Teacher", false), kRapport, kGreen, "BoxEmpty"},
        {lockedPlain, kLocked, kWhite, "BoxEmpty"},
    };
    std::vector<InterviewQuestion> qs;
    for (const auto& c : cases) qs.push_back(c.q);
    open(qs);
    for (size_t i = 0; i < cases.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SCOPED_TRACE(cases[i].q.id);
        EXPECT_EQ(rowFill(row), cases[i].fill);
        EXPECT_EQ(textAt(260, rowY(row) + 5)->color, cases[i].text);
        EXPECT_EQ(tick(row), cases[i].tick);
        EXPECT_EQ(tickAt(row)->sheetFrame(), kTickFrames.at(cases[i].tick));
    }
    // Locked or selected questions do not raise this lock by themselves; it takes a question
    // marked isFirst, as in the required-first test.
    EXPECT_FALSE(checklist_->requiredFirstLock());
}

TEST_F(ChecklistTest, RowsTakeTouchesOnlyOnceTheyHaveFadedIn) {
    count_ = 3;
    // Calls initialize directly so the test controls the time from opening to touch: the first tap
    // comes at about 1500 ms and is lost, the second at about 2200 ms and counts.
    checklist_->initialize([] {}, host_->listGroup, host_->popupGroup, "Heading", plain(3));
    engine_->advanceBy(1500); // row 3 starts to show at 2000 ms
    tapRow(3);
    EXPECT_FALSE(checklist_->questions()[2].selected);
    engine_->advanceBy(700);
    tapRow(3);
    EXPECT_TRUE(checklist_->questions()[2].selected);
}

TEST_F(ChecklistTest, RequiredFirstQuestionLocksTheRowsAndBackSavesIt) {
    auto first = question("MooreQuestion1", "Where were you that night? (required first question)");
    first.isFirst = true;
    first.selected = true;
    // Two stale choices, one of them for a question in this very list. Back has to replace both
    // with the required question.
    ctx_->fileSave->saveData(std::string("Select:MooreQuestionInsurance"));
    ctx_->fileSave->saveData(std::string("Select:ExitNoSelect"));
    open({first, rapport("MooreRapportBike", true), question("MooreQuestionInsurance")});

    EXPECT_EQ(tick(1), "BoxCheck");
    EXPECT_TRUE(checklist_->requiredFirstLock());
    // Each touch would normally do something: clear row 1, open the unlock popup for row 2, choose
    // row 3. Under the lock none of them may.
    for (int row : {1, 2, 3}) tapRow(row);
    EXPECT_EQ(tick(1), "BoxCheck");
    EXPECT_EQ(tick(2), "BoxRed");
    EXPECT_EQ(tick(3), "BoxEmpty");
    EXPECT_EQ(rowFill(3), kOdd);
    EXPECT_TRUE(checklist_->popup() == nullptr || !checklist_->popup()->isOpen());

    tapBack();
    EXPECT_EQ(selectFlags(), std::vector<std::string>{"Select:MooreQuestion1"});
}

TEST_F(ChecklistTest, ChoosingARowClearsTheOtherAndTouchingAgainClearsIt) {
    open(plain(3));
    tapRow(1);
    EXPECT_EQ(tick(1), "BoxCheck");
    EXPECT_EQ(rowFill(1), kHighlight);
    tapRow(2);
    EXPECT_EQ(tick(2), "BoxCheck");
    EXPECT_EQ(rowFill(2), kHighlight);
    EXPECT_EQ(tick(1), "BoxEmpty");
    EXPECT_EQ(rowFill(1), kOdd);
    EXPECT_FALSE(checklist_->questions()[0].selected);
    tapRow(2);
    EXPECT_EQ(tick(2), "BoxEmpty");
    EXPECT_EQ(rowFill(2), kEven);
    // State 0 means the rows accept touches; it is 1 while the unlock popup is up.
    EXPECT_EQ(checklist_->inputState(), 0);
    for (const auto& q : checklist_->questions()) EXPECT_FALSE(q.selected) << q.id;

    tapBack();
    EXPECT_EQ(selectFlags(), std::vector<std::string>{"Select:ExitNoSelect"});
}

TEST_F(ChecklistTest, BackWritesTheOneChoiceAndDropsStaleOnes) {
    // Q1 is in the list but loses the choice, so its flag goes, and so does ExitNoSelect.
    // Elsewhere matches no question here and must survive.
    for (const char* f : {"Select:Q1", "Select:ExitNoSelect", "Select:Elsewhere"}) ctx_->fileSave->saveData(std::string(f));
    auto q1 = question("Q1");
    q1.selected = true;
    open({q1, question("Q2"), question("Q3")});
    tapRow(3);
    tapBack();
    // Flags of other people's questions are not the checklist's business.
    EXPECT_EQ(selectFlags(), (std::vector<std::string>{"Select:Elsewhere", "Select:Q3"}));
}

TEST_F(ChecklistTest, HiddenRowsPastEightStillCountForTheChoice) {
    auto qs = plain(9);
    // Index 8 is the ninth question, which has no row. Back must still save it, and in the second
    // half choosing row 1 must clear it although it cannot be seen.
    qs[8].selected = true; // chosen earlier, beyond the rows shown
    open(qs);
    tapBack();
    EXPECT_EQ(selectFlags(), std::vector<std::string>{"Select:Q9"});

    qs = plain(9);
    qs[8].selected = true;
    open(qs);
    tapRow(1);
    tapBack();
    EXPECT_EQ(selectFlags(), std::vector<std::string>{"Select:Q1"});
}

TEST_F(ChecklistTest, TouchingACompletedRowChangesNothing) {
    auto done = question("Q2");
    done.completed = true;
    open({question("Q1"), done});
    tapRow(2);
    EXPECT_EQ(tick(2), "BoxComplete");
    EXPECT_EQ(rowFill(2), kEven);
    EXPECT_FALSE(checklist_->questions()[1].selected);
    // A touch on a completed row must not leave the checklist waiting for something; the tap on
    // row 1 below confirms that input still works.
    EXPECT_EQ(checklist_->inputState(), 0);
    tapRow(1);
    EXPECT_TRUE(checklist_->questions()[0].selected);
}

TEST_F(ChecklistTest, BackFadesOutRemovesEverythingAndCallsTheHookOnce) {
    open(plain(2));
    tapBack();
    // The second Back and the row touch arrive during the fade. They must neither run the hook
    // again nor change the saved choice, which stays ExitNoSelect.
    tapBack();
    tapRow(1);
    engine_->advanceBy(900);
    EXPECT_EQ(closeCalls_, 0);
    EXPECT_GT(host_->listGroup->numChildren(), 0u);
    engine_->advanceBy(300); // the backdrop's fade ends 100 + 1000 ms after Back
    EXPECT_EQ(closeCalls_, 1);
    EXPECT_EQ(host_->listGroup->numChildren(), 0u);
    EXPECT_TRUE(checklist_->questions().empty());
    EXPECT_FALSE(checklist_->isOpen());
    EXPECT_EQ(selectFlags(), std::vector<std::string>{"Select:ExitNoSelect"});
}

TEST_F(ChecklistTest, EveryOpeningCostsFiveMinutesAlsoWhenClosedAtOnce) {
    setClock(2, 9, 50);
    count_ = 0;
    // Opened with an empty list and checked before time advances, which shows that the five
    // minutes are charged inside initialize and not on closing.
    checklist_->initialize([this] { ++closeCalls_; }, host_->listGroup, host_->popupGroup, "Nobody", {});
    EXPECT_EQ(clock(), std::make_tuple(2, 9, 55));
    EXPECT_EQ(pdaClockEvents_, 1);
    engine_->advanceBy(1100);
    tapBack();
    engine_->advanceBy(1100);
    ASSERT_EQ(closeCalls_, 1);
    open(plain(1));
    // The second opening carries over the hour: 9:55 plus 5 gives 10:00.
    EXPECT_EQ(clock(), std::make_tuple(2, 10, 0));
    EXPECT_EQ(pdaClockEvents_, 2);
}

TEST_F(ChecklistTest, LockedRowWithoutUnlockEntryOnlyHighlights) {
    open({question("Q1"), rapport("SomeoneRapportUnknown", true)});
    tapRow(2);
    EXPECT_EQ(rowFill(2), kHighlight);
    EXPECT_EQ(tick(2), "BoxRed");
    EXPECT_EQ(checklist_->inputState(), 0);
    // With no entry to show, the question's id goes to the console and no popup opens.
    EXPECT_TRUE(engine_->console().contains("SomeoneRapportUnknown"));
    EXPECT_TRUE(checklist_->popup() == nullptr || !checklist_->popup()->isOpen());
    tapRow(1);
    EXPECT_TRUE(checklist_->questions()[0].selected);
}

TEST_F(ChecklistTest, ScreenshotOfTheOpenChecklist) {
    auto first = question("MooreQuestion1", "Where were you the night of the fire? (required first question)");
    first.isFirst = true;
    first.selected = true;
    auto done = question("MooreQuestionLadder", "Why was a ladder under the back window?");
    done.completed = true;
    open({first, rapport("MooreRapportBike", true), question("MooreQuestionInsurance", "Tell me about the insurance policy."),
          done},
         "Moore owns the burned warehouse. He was seen near it that night.");
    const auto shot = std::filesystem::path(TAMSEL_RESOURCE_DIR).parent_path() / "checklist_open.png";
    ASSERT_TRUE(engine_->screenshot(shot.string()));
    // Checks just that an image was written; its content is left for a person to look at.
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace tamsel::testing
