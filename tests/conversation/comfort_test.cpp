// The player's comfort options in the conversation scene, each against the game as designed (every option
// off), and the keys: focus over answers and checklist rows, Enter held on an answer, Escape pausing, and
// the settings opened from the pause.
#include <gtest/gtest.h>

#include "game/case/textBoxCheckList.h"
#include "game/conversation/conversationScene.h"
#include "game/conversation/storyControl.h"
#include "tests/conversation/conversationFixture.h"

namespace tamsel::testing {
namespace {

// The division drops the fraction, so one is added to make the step at least a whole frame: at 30
// frames a second it would be 33 + 1 = 34 ms.
constexpr int64_t kFrame = 1000 / engine::kFramesPerSecond + 1;
// Tolerance for times that are only noticed on a frame boundary, at the start and at the end of a
// measured span.
constexpr int64_t kSlack = 2 * kFrame;

// Each test gets a fresh game and changes the live settings directly, usually before opening the
// scene. The wait helpers step by half frames, so an event is seen within half a frame of
// happening.
class Comfort : public ::testing::Test {
protected:
    Comfort() : game(fixtureOptions(true)) {
        // An empty scene stands in for the router, so a chapter that ends has somewhere to go and
        // starts nothing further. It must be registered before a test leaves the conversation.
        game.engine().scenes().registerScene("gameLoop", [] { return std::make_unique<engine::Scene>(); });
    }
    // The chapter and step go into the game data first, since the scene starts from them. Step 3
    // of fxComfort is the choice with two answers.
    ConversationScene& open(int step = 1, const std::string& chapter = "fxComfort") {
        setChapter(game.data(), chapter, step);
        game.gotoScene("conversationScene");
        return scene();
    }
    // The cast result is dereferenced unchecked, so call this only while the conversation is the
    // current scene.
    ConversationScene& scene() { return *dynamic_cast<ConversationScene*>(game.engine().scenes().currentScene()); }
    StoryControl& story() { return *game.ctx().storyControl; }
    Settings& settings() { return game.ctx().settings; }
    int64_t now() { return game.engine().nowMs(); }
    // Waits for the reveal time to change and returns the new one. A reveal that began before the
    // call is not noticed and the next one is awaited; on a timeout the old time comes back.
    int64_t untilReveal(int64_t maxMs = 10000) {
        const int64_t before = scene().revealStartedAt();
        for (int64_t t = 0; t < maxMs && scene().revealStartedAt() == before; t += kFrame / 2) game.advance(kFrame / 2);
        return scene().revealStartedAt();
    }
    // Returns at once if the story is already there, and gives up silently after maxMs, so the
    // caller's next expectation has to catch a scene that never came.
    void untilScene(int id, int64_t maxMs = 10000) {
        for (int64_t t = 0; t < maxMs && story().currentSceneId() != id; t += kFrame / 2) game.advance(kFrame / 2);
    }
    void tapScreen() { game.tap(640, 300); }
    // Without holdMs this is a quick tap. Answers need 1000 ms unless tapToChooseAnswer is on.
    void touch(const engine::DisplayObjectPtr& o, int64_t holdMs = 0) {
        auto b = o->stageBounds();
        game.tap(b.x + b.width / 2, b.y + b.height / 2, holdMs);
    }
    void key(engine::Key k, int64_t holdMs = 0) { game.key(k, holdMs); }
    std::vector<std::string> voices() {
        std::vector<std::string> out;
        // Only paths that begin with "Voice/" count, so music and effects do not disturb the
        // comparison. A file playing twice is listed twice.
        for (const auto& p : game.engine().audio().playing())
            if (p.path.rfind("Voice/", 0) == 0) out.push_back(p.path);
        return out;
    }
    // The highest the curtain rose while `ms` passed.
    double curtainPeak(int64_t ms) {
        // The curtain's present height counts too, and an invisible curtain counts as 0 whatever
        // its alpha. A peak of 1 means the change went through full black. The call moves the
        // clock on by about ms.
        double peak = scene().curtain()->isVisible ? scene().curtain()->alpha : 0;
        for (int64_t t = 0; t < ms; t += kFrame / 2) {
            game.advance(kFrame / 2);
            if (scene().curtain()->isVisible) peak = std::max(peak, scene().curtain()->alpha);
        }
        return peak;
    }

    TestGame game;
};

// With every option off the chapter keeps the designed times: the voice ends a scene, the same picture
// still changes through black, a tap on finished text pauses, a tap on an answer chooses nothing.
TEST_F(Comfort, EveryOptionOffPlaysAsDesigned) {
    // Guards the baseline: a changed default or a leftover setting would make the rest of the test
    // meaningless.
    ASSERT_EQ(settings().toJson(), Settings{}.toJson());
    auto& s = open();
    const int64_t r1 = untilReveal();
    game.advance(500);
    tapScreen();
    EXPECT_FALSE(s.isPaused()) << "a tap while the lines are revealed does nothing";
    EXPECT_LT(s.line(1)->alpha, 1) << "and finishes nothing";
    untilScene(2);
    // The voice starts about a second ahead of the lines, so 5000 ms of its 6000 remain when the
    // reveal begins.
    EXPECT_NEAR(now() - r1, 6000 - 1000, kSlack) << "the 6000 ms voice ends the scene";
    EXPECT_DOUBLE_EQ(curtainPeak(600), 1) << "the same picture still changes through black";
    // untilReveal waits for a change, so the reveal must not start inside the 600 ms watched
    // above, or this would wait for the scene after.
    const int64_t r2 = untilReveal();
    game.advance(1000);
    tapScreen();
    EXPECT_TRUE(s.isPaused()) << "a tap on finished text pauses";
    tapScreen();
    EXPECT_FALSE(s.isPaused());
    EXPECT_FALSE(s.caption()->isVisible) << "no caption";
    untilScene(3);
    // No time is let pass between pausing and resuming above, so the scene still ends 5000 ms
    // after its reveal.
    EXPECT_NEAR(now() - r2, 6000 - 1000, kSlack);
    untilReveal();
    game.advance(2000);
    touch(s.highlight(1));
    EXPECT_EQ(story().currentSceneId(), 3) << "a tap on an answer chooses nothing";
    touch(s.highlight(1), 1000);
    EXPECT_EQ(story().currentSceneId(), 4) << "a one-second hold does";
}

TEST_F(Comfort, TapFinishesTheRevealAndASecondTapGoesOnStoppingTheVoice) {
    settings().tapToFinishLine = true;
    auto& s = open();
    untilReveal();
    game.advance(300);
    EXPECT_FALSE(s.textFinished());
    tapScreen();
    EXPECT_TRUE(s.textFinished()) << "the first tap finishes the reveal";
    // Each line has a shadow that fades with it; finishing only the line would leave the shadow
    // part way.
    for (int i : {0, 1}) {
        EXPECT_DOUBLE_EQ(s.line(i)->alpha, 1) << "line " << i;
        EXPECT_DOUBLE_EQ(s.shadow(i)->alpha, 1) << "shadow " << i;
    }
    EXPECT_EQ(story().currentSceneId(), 1) << "and goes nowhere yet";
    EXPECT_FALSE(s.isPaused());
    // Finishing the text leaves the voice running; only moving on stops it.
    EXPECT_EQ(voices(), std::vector<std::string>{"Voice/fx/6000.wav"});
    tapScreen();
    EXPECT_EQ(story().currentSceneId(), 2) << "the second tap goes on";
    EXPECT_FALSE(s.isPaused());
    game.advance(kFrame);
    // Both scenes use the same file, so the count is what matters: two entries would mean that the
    // first voice was left playing under the second.
    EXPECT_EQ(voices(), std::vector<std::string>{"Voice/fx/6000.wav"}) << "only the next scene's voice plays";
    tapScreen();
    EXPECT_EQ(story().currentSceneId(), 2) << "a tap before the next lines come up skips nothing";
    // The pause icon still pauses, and a tap on the paused screen resumes as before.
    untilReveal();
    // With this option a tap on finished text goes on, which leaves the icon as the touch that
    // pauses.
    touch(s.pauseIcon());
    ASSERT_TRUE(s.isPaused());
    game.advance(1500);
    tapScreen();
    EXPECT_FALSE(s.isPaused());
    EXPECT_EQ(story().currentSceneId(), 2);
}

// A scene ended by its voice leaves the last lines finished; the first tap while the next one comes in
// finishes that next line instead of pausing.
TEST_F(Comfort, TheFirstTapOfASceneFinishesItsLineAndNeverPauses) {
    settings().tapToFinishLine = true;
    auto& s = open();
    untilReveal();
    untilScene(2);
    game.advance(200); // through black to the next lines
    tapScreen();
    EXPECT_FALSE(s.isPaused()) << "the first tap of the scene does not pause";
    untilReveal();
    // The tap came before there were lines to finish, so the scene has to remember it until the
    // reveal starts.
    EXPECT_TRUE(s.textFinished()) << "its lines come up finished";
    EXPECT_DOUBLE_EQ(s.line(0)->alpha, 1);
    tapScreen();
    EXPECT_EQ(story().currentSceneId(), 3) << "and the next tap goes on";
}

TEST_F(Comfort, NoFadeThroughBlackWhenThePictureStays) {
    settings().keepSamePicture = true;
    auto& s = open();
    untilReveal();
    untilScene(2);
    // This has to come before curtainPeak, which moves the clock 600 ms away from the reveal.
    EXPECT_NEAR(s.revealStartedAt(), now(), kFrame) << "the lines of the same picture come up at once";
    EXPECT_DOUBLE_EQ(curtainPeak(600), 0);
    untilScene(3);
    EXPECT_TRUE(s.dialogueMode());
    EXPECT_DOUBLE_EQ(curtainPeak(600), 0) << "a choice on the same picture too";
    game.advance(1500);
    // The other answer settings are off, so the choice takes the full hold. It leads to scene 4,
    // which has a different picture.
    touch(s.highlight(2), 1000);
    ASSERT_EQ(story().currentSceneId(), 4);
    EXPECT_DOUBLE_EQ(curtainPeak(600), 1) << "another picture still comes through black";
}

TEST_F(Comfort, AnAnswerIsChosenByATapAndAConfirmingTap) {
    settings().tapToChooseAnswer = true;
    auto& s = open(3);
    untilReveal();
    game.advance(2000);
    touch(s.highlight(1));
    // Answers are numbered from 1, as the highlights are.
    EXPECT_EQ(s.pickedAnswer(), 1);
    EXPECT_EQ(story().currentSceneId(), 3) << "one tap marks the answer";
    EXPECT_DOUBLE_EQ(s.highlight(1)->alpha, ConversationScene::kHighlightPicked);
    EXPECT_TRUE(s.holdCue(1)->isVisible);
    touch(s.highlight(2));
    // A tap confirms only when it lands on the answer already marked. Here 1 was marked, so the
    // tap on 2 moves the mark and chooses nothing.
    EXPECT_EQ(s.pickedAnswer(), 2) << "a tap on another answer moves the mark";
    EXPECT_DOUBLE_EQ(s.highlight(1)->alpha, ConversationScene::kHighlightRest);
    EXPECT_FALSE(s.holdCue(1)->isVisible);
    game.advance(3000);
    EXPECT_EQ(story().currentSceneId(), 3) << "the mark waits for the player";
    touch(s.highlight(2));
    EXPECT_EQ(story().currentSceneId(), 4);
    EXPECT_TRUE(game.save().checkVariable(std::string("WentRight")));
    // The first answer was marked for a while, and marking alone must not save its flag.
    EXPECT_FALSE(game.save().checkVariable(std::string("WentLeft")));
}

TEST_F(Comfort, CaptionsShowWhatThePictureShows) {
    settings().showCaptions = true;
    auto& s = open();
    untilReveal();
    ASSERT_TRUE(s.caption()->isVisible);
    EXPECT_EQ(s.caption()->text(), "Kyler smiling in the office");
    const auto box = s.caption()->stageBounds();
    EXPECT_LT(box.y + box.height, 430) << "clear of the lines of either layout";
    EXPECT_LE(box.x + box.width, 1280);
    untilScene(3);
    untilReveal();
    game.advance(2000);
    // Captions do not change how answers are chosen, so this is the ordinary one-second hold.
    touch(s.highlight(1), 1000);
    ASSERT_EQ(story().currentSceneId(), 4);
    untilReveal();
    EXPECT_EQ(s.caption()->text(), "black") << "each picture its own";
}

// Always on: the held row fills over the second, and the first answers of a player say how to choose.
TEST_F(Comfort, AHeldAnswerFillsItsRowAndTheFirstAnswersSayHoldToChoose) {
    auto& s = open(3);
    const int64_t r = untilReveal();
    ASSERT_TRUE(s.hint()->isVisible);
    EXPECT_EQ(s.hint()->text(), "Hold to choose");
    EXPECT_TRUE(settings().holdHintShown);
    // The setting must already be on disk, not just in memory. A missing document reads as empty
    // text and fails the check instead of crashing.
    EXPECT_NE(game.readDocument(Settings::kFileName).value_or("").find("\"holdHintShown\": true"), std::string::npos);
    // The wait is counted from the reveal, so the time already spent since then is taken off. The
    // extra 500 ms leaves room for the fade.
    game.advance(r + ConversationScene::kHintMs + 500 + kSlack - now());
    EXPECT_DOUBLE_EQ(s.hint()->alpha, 0) << "the hint goes after a few seconds";

    const auto h = s.highlight(1);
    const auto row = h->stageBounds();
    // The touch is begun and ended by hand so the row can be looked at in the middle of the hold,
    // which a whole tap would not allow.
    game.engine().touchBegan(row.x + 10, row.y + 10);
    game.advance(500);
    // Half of the one-second hold should fill about half of the row; the limits of 0.35 and 0.65
    // allow for frame steps.
    const double half = s.holdCue(1)->xScale;
    EXPECT_TRUE(s.holdCue(1)->isVisible);
    EXPECT_GT(half, 0.35);
    EXPECT_LT(half, 0.65);
    // The cue has the row's full width all along and grows by its scale alone.
    EXPECT_DOUBLE_EQ(s.holdCue(1)->width, row.width);
    game.engine().touchEnded(row.x + 10, row.y + 10);
    EXPECT_TRUE(s.holdCue(1)->isVisible) << "let go early, the fill stays a moment";
    EXPECT_GE(s.holdCue(1)->xScale, half);
    EXPECT_TRUE(s.hint()->isVisible) << "and the hint says again how to choose";
    game.advance(ConversationScene::kCueLingerMs + 500 + kSlack);
    EXPECT_DOUBLE_EQ(s.holdCue(1)->alpha, 0) << "then the row empties";
    // Letting go after 500 of the 1000 ms must not choose, even though the fill lingers.
    EXPECT_EQ(story().currentSceneId(), 3);

    // A quick tap shows the fill starting at once, and the hint again.
    game.advance(ConversationScene::kHintMs + 500 + kSlack);
    // The earlier hint has to be gone first, otherwise the check after the tap could not tell a
    // new hint from the old one.
    ASSERT_DOUBLE_EQ(s.hint()->alpha, 0);
    game.engine().touchBegan(row.x + 10, row.y + 10);
    EXPECT_TRUE(s.holdCue(1)->isVisible);
    EXPECT_GT(s.holdCue(1)->xScale, 0);
    game.engine().touchEnded(row.x + 10, row.y + 10);
    game.advance(kFrame);
    EXPECT_GT(s.holdCue(1)->alpha, 0);
    EXPECT_GT(s.hint()->alpha, 0);
    EXPECT_EQ(s.hint()->text(), "Hold to choose");

    // The next time answers come up, no hint.
    game.gotoScene("gameLoop");
    // The scene is entered a second time, so the checks use this reference and not the earlier
    // one. The saved holdHintShown is what keeps the hint away.
    auto& again = open(3);
    untilReveal();
    EXPECT_FALSE(again.hint()->isVisible);
}

TEST_F(Comfort, ArrowsFocusTheAnswersAndAHeldEnterHoldsTheFocusedOne) {
    auto& s = open(3);
    untilReveal();
    game.advance(2000);
    const auto* focus = s.keyFocus();
    ASSERT_NE(focus, nullptr);
    // Nothing is outlined until a key is used, so a player who only touches sees no focus.
    EXPECT_FALSE(focus->outline()->isVisible);
    key(engine::Key::Down);
    EXPECT_EQ(focus->current(), s.highlight(1));
    EXPECT_TRUE(focus->outline()->isVisible) << "the focus is seen";
    // The outline reaches past the row on both sides, so it frames the answer instead of covering
    // it.
    const auto ring = focus->outline()->stageBounds(), row = s.highlight(1)->stageBounds();
    EXPECT_LT(ring.x, row.x);
    EXPECT_GT(ring.x + ring.width, row.x + row.width);
    key(engine::Key::Down);
    EXPECT_EQ(focus->current(), s.highlight(2));
    key(engine::Key::Down);
    EXPECT_EQ(focus->current(), s.highlight(1)) << "the focus wraps";
    key(engine::Key::Up);
    // With two answers, the third Down went from 2 back to 1, and Up from 1 wraps to 2. The hold
    // below therefore picks the second answer.
    EXPECT_EQ(focus->current(), s.highlight(2));
    key(engine::Key::Activate, 900);
    EXPECT_EQ(story().currentSceneId(), 3) << "Enter held for 900 ms chooses nothing";
    game.advance(1000 + kSlack);
    key(engine::Key::Activate, 1000);
    EXPECT_EQ(story().currentSceneId(), 4) << "held for the second, it chooses the focused answer";
    EXPECT_TRUE(game.save().checkVariable(std::string("WentRight")));
    game.advance(kFrame);
    EXPECT_FALSE(focus->outline()->isVisible) << "the focus goes with the answers";
}

TEST_F(Comfort, EnterTapsAndEscapePausesInNarration) {
    auto& s = open();
    untilReveal();
    game.advance(1000);
    key(engine::Key::Pause);
    EXPECT_TRUE(s.isPaused());
    key(engine::Key::Pause);
    EXPECT_FALSE(s.isPaused());
    game.advance(1500);
    key(engine::Key::Activate);
    EXPECT_TRUE(s.isPaused()) << "Enter is a tap on the finished text";
    key(engine::Key::Activate);
    EXPECT_FALSE(s.isPaused());
    settings().tapToFinishLine = true;
    // The option is switched on in the middle of the scene. The text is already finished, so one
    // press goes on without a finishing press first.
    key(engine::Key::Activate);
    EXPECT_EQ(story().currentSceneId(), 2) << "with tap to go on, Enter goes on";
}

TEST_F(Comfort, ArrowsMoveOverTheChecklistRowsAndEnterTicksTheFocusedRow) {
    setChapter(game.data(), "fxInterview", 1);
    // Set after setChapter, so the fixture chapter still plays while the checklist takes its
    // questions from this scene name.
    game.data().currentScene = "HollyConversation"; // the checklist lists Holly's open questions
    for (const char* flag : {"HollyActive", "HollyActiveComplete", "HollyHouse", "HollyNightOfFire"})
        game.save().saveData(std::string(flag));
    game.gotoScene("conversationScene");
    auto& s = scene();
    for (int64_t t = 0; t < 5000 && !s.checklistOpen(); t += kFrame) game.advance(kFrame);
    ASSERT_TRUE(s.checklistOpen());
    game.advance(6000); // every row has faded in
    const auto& questions = s.checklist()->questions();
    // The test ticks the second row, so fewer than two questions would make the steps below
    // meaningless.
    ASSERT_GE(questions.size(), 2u);
    const auto* focus = s.keyFocus();
    key(engine::Key::Down);
    const auto first = focus->current();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(focus->outline()->stageBounds().y, first->stageBounds().y - 4, 1) << "the outline rings the row";
    key(engine::Key::Down);
    const auto second = focus->current();
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->stageBounds().y, first->stageBounds().y) << "down goes to the row below";
    // Enter ticks the focused row as a touch would.
    const int row = 2;
    // Kept as a plain value, because Enter flips the state. Rows count from 1 here and the
    // questions from 0, so row 2 is index 1.
    const bool wasSelected = questions[row - 1].selected;
    key(engine::Key::Activate);
    EXPECT_NE(s.checklist()->questions()[row - 1].selected, wasSelected);
    // The id is copied, so it can still be used once the list is closing.
    const std::string ticked = s.checklist()->questions()[row - 1].id;
    // Up from the top wraps to Back, and Enter there closes the list with the ticked question chosen.
    key(engine::Key::Up);
    key(engine::Key::Up);
    key(engine::Key::Activate);
    EXPECT_EQ(s.checklist()->inputState(), 1) << "Back is closing the list";
    // The save follows the new state: a row that was unticked before Enter must now have its
    // Select flag, and one that was ticked must not.
    EXPECT_EQ(game.save().checkVariable("Select:" + ticked), !wasSelected);
}

TEST_F(Comfort, TheBackKeyClosesTheChecklistAsItsBackBoxWould) {
    setChapter(game.data(), "fxInterview", 1);
    game.gotoScene("conversationScene");
    auto& s = scene();
    for (int64_t t = 0; t < 5000 && !s.checklistOpen(); t += kFrame) game.advance(kFrame);
    ASSERT_TRUE(s.checklistOpen());
    game.advance(2500);
    key(engine::Key::Back);
    // Leaving without a tick is recorded under a flag of its own, and the chapter then ends in the
    // router.
    EXPECT_TRUE(game.save().checkVariable(std::string("Select:ExitNoSelect"))) << "nothing chosen";
    ASSERT_TRUE(game.runUntilScene("gameLoop", 5000));
}

TEST_F(Comfort, SettingsOpenFromThePauseAndTheConversationStaysPaused) {
    auto& s = open();
    untilReveal();
    EXPECT_FALSE(s.settingsButton()->isVisible) << "only the paused screen offers the settings";
    touch(s.pauseIcon());
    game.advance(1000 + kSlack);
    ASSERT_TRUE(s.settingsButton()->isVisible);
    touch(s.settingsButton());
    ASSERT_TRUE(s.settings().isOpen());
    // The screen's fade is waited out before its boxes are touched.
    game.advance(SettingsScreen::kFadeMs + kSlack);
    touch(s.settings().box(SettingsScreen::Row::TapToFinishLine));
    EXPECT_TRUE(settings().tapToFinishLine);
    touch(s.settings().box(SettingsScreen::Row::ShowCaptions));
    key(engine::Key::Pause); // Escape leaves the settings, not the pause
    game.advance(SettingsScreen::kFadeMs + kSlack);
    EXPECT_FALSE(s.settings().isOpen());
    // No new picture has come up since the box was ticked, so the caption must be shown for the
    // one already there.
    EXPECT_TRUE(s.caption()->isVisible) << "the caption of the picture on screen comes at once";
    EXPECT_TRUE(s.isPaused());
    // On a paused screen a tap only resumes, even with tapToFinishLine on; going on takes the
    // second tap.
    tapScreen();
    EXPECT_FALSE(s.isPaused());
    game.advance(100);
    tapScreen();
    EXPECT_EQ(story().currentSceneId(), 2) << "the option took effect at once";
}

} // namespace
} // namespace tamsel::testing
