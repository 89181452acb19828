// Scenarios of the conversation scene on virtual time: reveals in both layouts, holding answers, the pause
// rules, videos, the checklist and leaving. The router is replaced by an empty scene, so a test ends where
// the chapter hands over.
#include <gtest/gtest.h>

#include "game/travel/displayClock.h"

#include "game/case/textBoxCheckList.h"
#include "game/conversation/conversationScene.h"
#include "game/conversation/storyControl.h"
#include "tests/conversation/conversationFixture.h"

namespace tamsel::testing {
namespace {

// The division drops the remainder, so adding 1 makes this longer than a real frame at any rate:
// 60 frames per second would give 16 + 1 = 17 ms. Advancing by it therefore covers at least one
// frame's length.
constexpr int64_t kFrame = 1000 / engine::kFramesPerSecond + 1;
constexpr int64_t kSlack = 2 * kFrame; // a fade starts and ends on frames

// GoogleTest builds this anew for each test, so every test has its own game and save data. The
// usual course is to open a chapter, wait for its reveal, and count all further times from that
// moment instead of from the opening, since the pictures and the curtain come first.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() : game(fixtureOptions(true)) {
        game.engine().scenes().registerScene("gameLoop", [] { return std::make_unique<engine::Scene>(); });
    }

    // The passed data is filled before the scene change, as the router would do it. A wrong scene
    // throws, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a reference. The reference is good only while this scene exists, so open again
    // after leaving.
    ConversationScene& open(const std::string& chapter, int step) {
        setChapter(game.data(), chapter, step);
        game.gotoScene("conversationScene");
        auto* s = dynamic_cast<ConversationScene*>(game.engine().scenes().currentScene());
        if (!s) throw std::runtime_error("conversationScene is not current");
        return *s;
    }
    // Looks the scene up afresh on each call, so it follows a change of chapter. Call it only
    // while a conversation scene is current: the cast gives null for any other scene, and that is
    // dereferenced here.
    ConversationScene& scene() { return *dynamic_cast<ConversationScene*>(game.engine().scenes().currentScene()); }
    StoryControl& story() { return *game.ctx().storyControl; }
    int64_t now() { return game.engine().nowMs(); }
    // Runs until the current scene's lines begin to be revealed; returns that moment.
    int64_t untilReveal(int64_t maxMs = 10000) {
        // The scene records its own starting moment, so the wait is for that value to change.
        // Half-frame steps keep the overshoot small, and the recorded moment is returned instead
        // of the time at which the change was noticed. If maxMs runs out, the result is the
        // unchanged earlier value.
        const int64_t before = scene().revealStartedAt();
        for (int64_t t = 0; t < maxMs && scene().revealStartedAt() == before; t += kFrame / 2) game.advance(kFrame / 2);
        return scene().revealStartedAt();
    }
    // Does nothing for a moment already past, since virtual time only runs forward. This lets a
    // test name a time counted from the reveal without knowing how far the last step went beyond
    // it.
    void advanceTo(int64_t at) {
        if (at > now()) game.advance(at - now());
    }
    // The point lies above the first line in both layouts, whose tops are 530 in narration and 430
    // in dialogue, so the tap meets the screen itself and not an answer.
    void tapScreen() { game.tap(640, 300); }
    // Finds a button by its exact caption and taps the middle of its bounds on the stage. The kind
    // is compared before the cast, so only text objects are cast to Text. False means that no such
    // caption was found and nothing was tapped, which is why callers assert the result.
    bool tapText(const std::string& text) {
        auto* o = TestGame::findIn(game.engine().stage().root(), [&](const engine::DisplayObject& d) {
            return d.kind() == engine::DisplayObject::Kind::Text && static_cast<const engine::Text&>(d).text() == text;
        });
        if (!o) return false;
        auto b = o->stageBounds();
        game.tap(b.x + b.width / 2, b.y + b.height / 2);
        return true;
    }
    // Uses stage bounds, so the place is right even for an object inside moved or scaled groups.
    // With the default holdMs it is a plain tap; an answer needs a hold of 1000.
    void touchCentre(const engine::DisplayObjectPtr& o, int64_t holdMs = 0) {
        auto b = o->stageBounds();
        game.tap(b.x + b.width / 2, b.y + b.height / 2, holdMs);
    }

    TestGame game;
};

// A fade that must not have started before `delay` and must have ended by delay + time (+ frames).
struct Fade {
    engine::DisplayObjectPtr object;
    // Both are in milliseconds, with the delay counted from the reveal's start and not from the
    // fade before it.
    int delay, time;
    double to;
    std::string what;
};

// Samples every 50 ms from fromMs to untilMs, both counted from the reveal. Line A, with delay 100
// and time 300, must be at 0 in the samples +0 and +50 and at its final alpha from 400 + kSlack
// on; in between nothing is checked, as the exact value depends on where frames fall. Calls must
// go forward in time, because the game cannot be wound back.
void expectFadesFollow(TestGame& game, int64_t revealAt, const std::vector<Fade>& fades, int64_t fromMs,
                       int64_t untilMs) {
    for (int64_t at = fromMs; at <= untilMs; at += 50) {
        game.advance(revealAt + at - game.engine().nowMs());
        for (const auto& f : fades) {
            if (at < f.delay) {
                EXPECT_EQ(f.object->alpha, 0) << f.what << " at +" << at;
            }
            if (at >= f.delay + f.time + kSlack) {
                EXPECT_DOUBLE_EQ(f.object->alpha, f.to) << f.what << " at +" << at;
            }
        }
    }
}

// --- reveals ---

struct LayoutCase {
    const char* name;
    const char* chapter;
    int step;
    bool dialogue;
    // Index 0 is line A and 1 to 4 are the lines B to E, here and in the array of revealed lines.
    // Narration spaces the lines by 30 and dialogue by 50.
    std::array<double, 5> tops;
    std::array<bool, 5> shown;    // lines that are revealed (A always)
    engine::Color answerColour;   // lines B to E
    // In the cases below this is 500 ms plus 500 ms for each revealed line. Lines A, B and D make
    // 500 + 3 * 500 = 2000, and line A alone makes 1000, well after its own fade has ended at 400.
    int finishedMs;               // text finished, from the reveal's start
};
// GoogleTest finds this by its name and argument type, and prints the case's name in failures
// where it would otherwise dump the bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Reveal : public SceneTest, public ::testing::WithParamInterface<LayoutCase> {};

// Collects every expected fade first and then walks through time once, checking them all at each
// sample. The text must count as finished at exactly finishedMs, so the walk is split in two
// around that moment.
TEST_P(Reveal, LinesShadowsAndHighlightsKeepTheirTimes) {
    const auto& c = GetParam();
    auto& s = open(c.chapter, c.step);
    const int64_t r = untilReveal();
    ASSERT_GE(r, 0);
    EXPECT_EQ(s.dialogueMode(), c.dialogue);
    EXPECT_FALSE(s.textFinished());
    const auto text = story().getChapterText();
    const engine::Color white{255, 255, 255, 255}, black{0, 0, 0, 255};
    std::vector<Fade> fades;
    for (int i = 0; i < 5; ++i) {
        const auto& line = s.line(i);
        const auto& shadow = s.shadow(i);
        EXPECT_EQ(line->text(), text[i]);
        EXPECT_EQ(shadow->text(), text[i]);
        EXPECT_EQ(line->x, 120);
        EXPECT_EQ(line->y, c.tops[i]) << "line " << i;
        EXPECT_EQ(shadow->x, 122);
        EXPECT_EQ(shadow->y, c.tops[i] + 2);
        EXPECT_EQ(line->fontSize(), 26);
        EXPECT_EQ(line->color, i == 0 ? white : c.answerColour) << "line " << i;
        EXPECT_EQ(shadow->color, black);
        // The delay follows the line's index and not the number of lines revealed, so a gap keeps
        // its time slot. Line D (index 3) fades from 1500 to 2000 even when C is empty, and its
        // shadow from 1800 to 2000, so that both end together.
        const int delay = i == 0 ? 100 : 500 * i, time = i == 0 ? 300 : 500;
        const int shadowDelay = i == 0 ? 200 : 500 * i + 300;
        if (c.shown[i]) {
            fades.push_back({line, delay, time, 1, "line " + std::to_string(i)});
            fades.push_back({shadow, shadowDelay, 200, 1, "shadow " + std::to_string(i)});
        } else {
            // A delay of 1 << 20 ms, over 17 minutes, lies beyond every sample. Only the "not yet
            // started" check ever applies, which demands an alpha of 0 throughout.
            fades.push_back({line, 1 << 20, 0, 0, "empty line " + std::to_string(i)});
        }
        // Line A is the spoken or narrated text and cannot be chosen, so highlights are looked up
        // for indexes 1 to 4 only.
        if (i == 0) continue;
        const auto& h = s.highlight(i);
        if (c.dialogue && c.shown[i]) fades.push_back({h, delay, 500, 0.15, "highlight " + std::to_string(i)});
        else fades.push_back({h, 1 << 20, 0, 0, "highlight " + std::to_string(i)});
    }
    // Stops one sample short of finishedMs, so that the two checks below can stand 1 ms before the
    // moment and right on it.
    expectFadesFollow(game, r, fades, 0, c.finishedMs - 50);
    advanceTo(r + c.finishedMs - 1);
    EXPECT_FALSE(s.textFinished());
    advanceTo(r + c.finishedMs);
    EXPECT_TRUE(s.textFinished());
    // The latest fade, that of line E, ends at 2500, so going on to 2800 also sees it settled and
    // shows that nothing changes afterwards.
    expectFadesFollow(game, r, fades, c.finishedMs + 50, 2800);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.highlight(i)->isVisible, c.dialogue && c.shown[i]) << "highlight " << i;
}

const engine::Color kWhite{255, 255, 255, 255}, kYellow{255, 227, 120, 255};
// The last argument turns each case's name into part of the test's name, so these names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Reveal,
    ::testing::Values(
        LayoutCase{"NarrationOnlyLineA", "fxNarration", 1, false, {530, 560, 590, 620, 650},
                   {true, false, false, false, false}, kWhite, 1000},
        LayoutCase{"NarrationWithAGap", "fxNarration", 2, false, {530, 560, 590, 620, 650},
                   {true, true, false, true, true}, kWhite, 2500},
        LayoutCase{"DialogueTwoAnswers", "fxDialogue", 1, true, {430, 480, 530, 580, 630},
                   {true, true, true, false, false}, kYellow, 2000},
        LayoutCase{"DialogueAnswerAfterAGap", "fxDialogue", 4, true, {430, 480, 530, 580, 630},
                   {true, true, false, true, false}, kYellow, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one change of picture from start to end: black curtain with all pictures hidden, first
// picture uncovered by the time its lines come, old picture kept while the curtain closes, and the
// swap only once it is black.
TEST_F(SceneTest, PicturesChangeThroughBlackWithTheClockHidden) {
    game.sendEvent("updateClockPDA");
    ASSERT_TRUE(game.clock().isShown());
    auto& s = open("fxNarration", 1);
    EXPECT_FALSE(game.clock().isShown()) << "no clock during conversations";
    const int64_t started = now();
    for (const auto& [id, p] : s.pictures()) EXPECT_FALSE(p->isVisible) << id;
    EXPECT_EQ(s.curtain()->alpha, 1);
    untilReveal();
    // Kept in a variable because shownPicture() moves on to another picture later, while this one
    // must still be checked for being hidden.
    const auto first = s.pictures().at(63);
    EXPECT_EQ(s.shownPicture(), first);
    EXPECT_TRUE(first->isVisible);
    EXPECT_EQ(first->alpha, 1);
    EXPECT_EQ(s.curtain()->alpha, 0);

    advanceTo(started + 6000 + kFrame); // the voice has ended: the next scene shows picture 45
    EXPECT_EQ(story().currentSceneId(), 2);
    EXPECT_TRUE(first->isVisible) << "the old picture stays until the curtain is black";
    EXPECT_LT(s.curtain()->alpha, 1);
    // The curtain takes 500 ms to close, and the slack covers the frames on which its fade starts
    // and ends.
    game.advance(500 + kSlack);
    EXPECT_FALSE(first->isVisible);
    EXPECT_EQ(s.shownPicture(), s.pictures().at(45));
    EXPECT_TRUE(s.pictures().at(45)->isVisible);
}

// --- choosing ---

TEST_F(SceneTest, HoldingAnAnswerForASecondChoosesIt) {
    auto& s = open("fxDialogue", 1);
    // 2000 ms is when this scene's text, with two answers, counts as finished.
    advanceTo(untilReveal() + 2000);
    const auto h = s.highlight(1);
    ASSERT_TRUE(h->isVisible);
    // Without its picture the highlight would have no area to touch, and the holds below would
    // fail for a reason that has nothing to do with choosing.
    ASSERT_GT(h->stageBounds().width, 0) << "the highlight picture is missing";

    touchCentre(h, 900);
    EXPECT_EQ(story().currentSceneId(), 1) << "a 900 ms hold chooses nothing";
    EXPECT_FALSE(game.save().checkVariable(std::string("WentLeft")));
    EXPECT_GT(h->alpha, 0.6);
    // Lets the highlight sink back from the broken hold, so that the next hold starts from rest
    // and its 1000 ms are counted from nothing.
    game.advance(1000 + kSlack);
    EXPECT_DOUBLE_EQ(h->alpha, 0.15) << "released, it returns to rest";

    touchCentre(h, 1000);
    EXPECT_EQ(story().currentSceneId(), 2);
    EXPECT_TRUE(game.save().checkVariable(std::string("WentLeft")));
    EXPECT_FALSE(game.save().checkVariable(std::string("WentRight")));
    EXPECT_FALSE(s.dialogueMode());
    EXPECT_FALSE(h->isVisible) << "the lines of the choice are cleared";
}

TEST_F(SceneTest, AnAnswerHeldDuringAPauseIsDroppedAndCanBeChosenAgain) {
    auto& s = open("fxDialogue", 1);
    advanceTo(untilReveal() + 2000);
    touchCentre(s.pauseIcon());
    ASSERT_TRUE(s.isPaused());
    // Lasts as long as a hold that would choose, so the pause alone is what stops it.
    touchCentre(s.highlight(2), 1000);
    EXPECT_EQ(story().currentSceneId(), 1);
    EXPECT_FALSE(game.save().checkVariable(std::string("WentRight")));
    game.advance(1000 + kSlack);
    touchCentre(s.playIcon());
    ASSERT_FALSE(s.isPaused());
    // A new touch after resuming must choose. The hold made during the pause may neither count
    // towards it nor leave the answer blocked.
    touchCentre(s.highlight(2), 1000);
    EXPECT_EQ(story().currentSceneId(), 3);
}

// --- pausing ---

TEST_F(SceneTest, NarrationPausesByTapOnlyOnceItsTextIsFinished) {
    auto& s = open("fxNarration", 1);
    const int64_t r = untilReveal();
    // This scene has line A only, so its text is finished at +1000; the first tap comes halfway
    // there and the second right on it.
    advanceTo(r + 500);
    tapScreen();
    EXPECT_FALSE(s.isPaused()) << "a tap while the lines are revealed does nothing";
    advanceTo(r + 1000);
    tapScreen();
    ASSERT_TRUE(s.isPaused());
    EXPECT_TRUE(story().isPaused());
    EXPECT_FALSE(s.pauseIcon()->isVisible);
    EXPECT_TRUE(s.playIcon()->isVisible);
    EXPECT_TRUE(s.pausedCaption()->isVisible);
    EXPECT_EQ(s.playIcon()->alpha, 0);
    // One frame short of the caption's 500 ms wait. The next step crosses that point and leaves
    // another 500 ms for the fade, plus frames to spare.
    game.advance(500 - kFrame);
    EXPECT_EQ(s.pausedCaption()->alpha, 0) << "the caption waits 500 ms";
    game.advance(500 + kSlack);
    EXPECT_EQ(s.pausedCaption()->alpha, 1);
    // Nothing over the clock, at either of its places (interviews show it at the top right).
    for (const char* event : {"updateClockPDA", "updateClockEvent"}) {
        game.engine().events().dispatchEvent(event);
        const auto p = s.pausedCaption()->stageBounds();
        for (const engine::DisplayObject* c : {(const engine::DisplayObject*)game.ctx().displayClock->text().get(),
                                               (const engine::DisplayObject*)game.ctx().displayClock->icon().get()}) {
            const auto b = c->stageBounds();
            // Two rectangles are apart when one ends before the other begins on either axis. Edges
            // that just touch count as apart.
            const bool apart = p.x + p.width <= b.x || b.x + b.width <= p.x || p.y + p.height <= b.y || b.y + b.height <= p.y;
            EXPECT_TRUE(apart) << event << ": paused caption " << p.x << "," << p.y << " " << p.width << "x" << p.height
                               << " over the clock at " << b.x << "," << b.y;
        }
    }
    // Matching "Voice/" at position 0 picks out the voices; other sounds are left unchecked, as
    // they need not stop.
    for (const auto& p : game.engine().audio().playing())
        if (p.path.rfind("Voice/", 0) == 0) {
            EXPECT_TRUE(p.paused);
        }

    const int before = story().currentSceneId();
    // Longer than the scene lasts unpaused: the picture test above sees it give way about 6000 ms
    // after opening.
    game.advance(8000);
    EXPECT_EQ(story().currentSceneId(), before) << "the voice does not end while paused";
    tapScreen();
    EXPECT_FALSE(s.isPaused());
    EXPECT_FALSE(s.playIcon()->isVisible);
    EXPECT_TRUE(s.pauseIcon()->isVisible);
    game.advance(1000 + kSlack);
    EXPECT_EQ(s.pauseIcon()->alpha, 1);
}

// In finished narration a tap anywhere also toggles the pause. A tap on the icon that was handled
// both by the icon and by the screen would toggle twice and seem to do nothing, which the second
// case would show.
TEST_F(SceneTest, PauseIconTogglesOnceAtAnyTime) {
    struct Case {
        const char* chapter;
        int step, afterRevealMs;
    };
    // Finished dialogue (2000), finished narration (1000), and narration still being revealed,
    // which finishes only at 2500. In the last one a tap on the screen would do nothing, but the
    // icon must work.
    for (const Case& c : {Case{"fxDialogue", 1, 2100}, Case{"fxNarration", 1, 1100}, Case{"fxNarration", 2, 100}}) {
        auto& s = open(c.chapter, c.step);
        advanceTo(untilReveal() + c.afterRevealMs);
        if (s.dialogueMode()) {
            tapScreen();
            EXPECT_FALSE(s.isPaused()) << "in dialogue mode a tap never pauses";
        }
        touchCentre(s.pauseIcon());
        EXPECT_TRUE(s.isPaused()) << c.chapter << " " << c.step;
        game.advance(1000 + kSlack);
        touchCentre(s.playIcon());
        EXPECT_FALSE(s.isPaused()) << c.chapter << " " << c.step;
    }
}

// --- videos ---

TEST_F(SceneTest, VideoStandInTakes500msAndTheChapterGoesOn) {
    // Follows the whole passage: narration, 500 ms of curtain, 500 ms of video, then scene 3,
    // trying a tap in each stage where a pause must be refused.
    auto& s = open("fxVideo", 1);
    advanceTo(untilReveal() + 1000);
    tapScreen();
    tapScreen(); // paused and resumed: the narration had finished
    ASSERT_FALSE(s.isPaused());
    while (story().currentType() != "PassThru" && now() < 5000) game.advance(kFrame);
    ASSERT_EQ(story().currentType(), "PassThru");
    EXPECT_FALSE(s.shownPicture()->isVisible) << "the picture is hidden at once";
    game.advance(500 + kSlack);
    ASSERT_TRUE(s.videoPlaying());
    EXPECT_EQ(game.engine().video().lastPath(), "Video/fxTape.m4v");
    tapScreen();
    EXPECT_FALSE(s.isPaused()) << "no pause while a video plays";
    game.advance(500 + kFrame);
    EXPECT_FALSE(s.videoPlaying());
    EXPECT_EQ(story().currentSceneId(), 3);
    tapScreen();
    EXPECT_FALSE(s.isPaused()) << "after a video, no pause until the next lines are revealed";
    const int64_t r = untilReveal();
    // The same limit as for any narration with line A only: refused 1 ms before the text is
    // finished and accepted on it.
    advanceTo(r + 999);
    tapScreen();
    EXPECT_FALSE(s.isPaused());
    advanceTo(r + 1000);
    tapScreen();
    EXPECT_TRUE(s.isPaused());
}

TEST_F(SceneTest, VideoErrorShowsTheAlertAndTheEndGoesOn) {
    auto& s = open("fxVideo", 1);
    while (!s.videoPlaying() && now() < 5000) game.advance(kFrame);
    ASSERT_TRUE(s.videoPlaying());
    // Reports an error by hand while the clip itself runs on. This shows that the error only
    // brings up the alert, and that the scene still waits for the end event before moving on.
    s.onVideoEvent({engine::VideoEvent::Phase::Error, "the decoder gave up"});
    const auto& alerts = game.engine().alerts().shown();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Error!");
    EXPECT_EQ(alerts[0].message, "the decoder gave up");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(s.videoPlaying());
    game.advance(500 + kFrame); // the end arrives as usual
    EXPECT_EQ(story().currentSceneId(), 3);
}

TEST_F(SceneTest, CorruptAndMissingVideosShowTheDecodersMessageAndTheChapterGoesOn) {
#ifndef TAMSEL_HAVE_FFMPEG
    GTEST_SKIP() << "built without FFmpeg: every video is the 500 ms wait";
#endif
    open("fxBrokenVideo", 1);
    while (story().currentSceneId() != 3 && now() < 5000) game.advance(kFrame);
    EXPECT_EQ(story().currentSceneId(), 3) << "past both broken videos";
    EXPECT_LT(now(), 1500 + 2 * kSlack) << "each costs the curtain's 500 ms, never a wait on black";
    const auto& alerts = game.engine().alerts().shown();
    std::string log;
    // The console's lines are gathered so that a wrong number of alerts prints what the engine had
    // logged.
    for (const auto& l : game.engine().console().lines()) log += l + "\n";
    ASSERT_EQ(alerts.size(), 2u) << log;
    for (const auto& a : alerts) {
        EXPECT_EQ(a.title, "Error!");
        EXPECT_EQ(a.buttons, std::vector<std::string>{"OK"});
    }
    // Only the path in front is fixed, as the rest is the decoder's own wording. The size check
    // then makes sure that something follows the path.
    EXPECT_EQ(alerts[0].message.rfind("Video/fxCorrupt.m4v: ", 0), 0u) << alerts[0].message;
    EXPECT_GT(alerts[0].message.size(), std::string("Video/fxCorrupt.m4v: ").size()) << "with the decoder's words";
    EXPECT_EQ(alerts[1].message, "Video/fxMissing.m4v: No such file or directory");
    EXPECT_FALSE(game.engine().video().isPlaying());
    const int64_t r = untilReveal();
    EXPECT_GT(r, 0) << "the next scene's picture and lines come up";
}

TEST_F(SceneTest, VideoEndDuringAPauseIsTakenUpOnResume) {
    auto& s = open("fxVideo", 1);
    while (!s.videoPlaying() && now() < 5000) game.advance(kFrame);
    ASSERT_TRUE(s.videoPlaying());
    touchCentre(s.pauseIcon());
    ASSERT_TRUE(s.isPaused());
    // Far longer than the 500 ms clip, so its end surely falls within the pause.
    game.advance(2000);
    EXPECT_FALSE(s.videoPlaying());
    EXPECT_EQ(story().currentSceneId(), 2) << "the end of the video waits for the pause to be lifted";
    touchCentre(s.playIcon());
    // No time is advanced after the tap: resuming takes up the waiting end at once.
    EXPECT_EQ(story().currentSceneId(), 3);
}

// --- leaving ---

TEST_F(SceneTest, LeavingRemovesTheNoSelectFlagByEitherKind) {
    struct Case {
        const char* chapter;
        int step;
        bool flagSet;
        int maxMs;
    };
    // Covers a chapter that ends by a plain step, with and without the flag, one whose file is not
    // valid JSON, and one that ends on a video. The video case must stay last, because the check
    // of the last video path after the loop relies on it.
    for (const Case& c : {Case{"fxDialogue", 2, true, 4000}, Case{"fxDialogue", 2, false, 4000},
                          Case{"fxNotJson", 1, true, 2000}, Case{"fxVideo", 3, true, 6000}}) {
        if (c.flagSet) game.save().saveData(std::string("Select:ExitNoSelect"));
        const auto curtain = open(c.chapter, c.step).curtain(); // outlives the scene
        EXPECT_TRUE(game.runUntilScene("gameLoop", c.maxMs)) << c.chapter;
        EXPECT_EQ(curtain->alpha, 1) << "the chapter leaves through black";
        EXPECT_FALSE(game.save().checkVariable(std::string("Select:ExitNoSelect"))) << c.chapter;
        // Looks into the stored document as well as the save in memory, since a flag removed only
        // in memory would come back on the next load. A missing document counts as one without the
        // flag.
        auto saved = game.readDocument(FileSave::kSaveFile).value_or("");
        EXPECT_EQ(saved.find("Select:ExitNoSelect"), std::string::npos);
    }
    EXPECT_EQ(game.engine().video().lastPath(), "Video/fxEnd.m4v");
    EXPECT_EQ(game.data().nextSceneType, "ResumeCase");
}

// --- the checklist ---

TEST_F(SceneTest, ChecklistOpensOverThePictureAndItsBackGoesOn) {
    // Step 1 leads straight on, so scene 10 is already current when the chapter has opened.
    auto& s = open("fxInterview", 1);
    EXPECT_EQ(story().currentSceneId(), 10);
    while (!s.checklistOpen() && now() < 5000) game.advance(kFrame);
    ASSERT_TRUE(s.checklistOpen());
    ASSERT_NE(s.checklist(), nullptr);
    EXPECT_EQ(game.data().currentSceneId, 0);
    // As long as the longest reveal, that of all lines up to E, so any text behind the list would
    // have shown by now.
    game.advance(2500);
    EXPECT_TRUE(s.textFinished());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.line(i)->text(), "") << "no lines behind the checklist";
    tapScreen();
    EXPECT_FALSE(s.isPaused()) << "a tap does nothing while the checklist is open";

    // An empty list shows the heading and Back; Back with nothing chosen leaves the interview.
    ASSERT_TRUE(tapText("Back"));
    // Back sets the flag, and leaving the chapter removes it again, so it can be seen only between
    // these two checks.
    EXPECT_TRUE(game.save().checkVariable(std::string("Select:ExitNoSelect")));
    ASSERT_TRUE(game.runUntilScene("gameLoop", 5000));
    EXPECT_FALSE(game.save().checkVariable(std::string("Select:ExitNoSelect")));
}

// The first Back leads to a step that opens the list once more, and the second leaves the chapter.
// The saved variable proves that the chapter really went through that step, and that the list seen
// afterwards is not just the first one still open.
TEST_F(SceneTest, AChecklistClosedIntoAnotherStepToTheListOpensItAgain) {
    auto& s = open("fxReopen", 1);
    while (!s.checklistOpen() && now() < 5000) game.advance(kFrame);
    ASSERT_TRUE(s.checklistOpen());
    game.advance(2500);
    ASSERT_TRUE(tapText("Back"));
    game.advance(3000); // the list fades out, the step leads to it again and it fades in
    EXPECT_TRUE(game.save().checkVariable(std::string("fxBack2")));
    ASSERT_TRUE(s.checklistOpen()) << "the second step to the list opens it again";
    EXPECT_EQ(game.data().currentSceneId, 0);
    EXPECT_EQ(story().currentSceneId(), 1) << "the scene that led to the list stays current";
    ASSERT_TRUE(tapText("Back"));
    ASSERT_TRUE(game.runUntilScene("gameLoop", 5000));
}

} // namespace
} // namespace tamsel::testing
