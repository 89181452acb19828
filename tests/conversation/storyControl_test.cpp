// The chapter interpreter on small fixture chapters, with the conversation scene's hooks recorded.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/conversation/storyControl.h"
#include "tests/conversation/conversationFixture.h"

namespace tamsel::testing {
namespace {

// --- matching a "Condition" scene ---

struct MatchCase {
    const char* name;
    // The JSON of the condition table alone; the test wraps it into a chapter with a single scene.
    const char* records;
    std::set<std::string> flags;
    // Empty when a record matches but gives no usable target, which differs from no match at all:
    // that leads to scene 1.
    std::optional<int> expected;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class ConditionMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ConditionMatching, GoesToTheFirstMatchInQidOrder) {
    const auto& c = GetParam();
    engine::Console console;
    console.setEcho(false);
    // The fixed head opens the chapter, its scene list and scene 5; the "}]}" after the records
    // closes the scene, the list and the chapter again.
    std::string text = std::string(R"({"scenes": [{"id": 5, "sceneType": "Condition", "conditionTable": )") +
                       c.records + "}]}";
    Chapter chapter = decodeChapter("fx.json", text, console);
    ASSERT_EQ(chapter.scenes.size(), 1u);
    // An entry without a name counts as set, so inside equalsVars it does not stop a record from
    // matching. Passing the flags as a function keeps the save out of this test.
    auto isSet = [&](const FlagEntry& f) { return !f || c.flags.count(*f) > 0; };
    EXPECT_EQ(matchCondition(chapter.scenes[0], isSet), c.expected);
}

// The qIDs are tried from 1 up to the number of records. In QidOutsideOneToNNeverTried there are
// two records, so 1 and 2 are tried: the first needs A, the second is not there, and the record
// with qID 3 is passed over in favour of scene 1. Between equal qIDs the order in the list
// decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionMatching,
    ::testing::Values(
        MatchCase{"NoRecordsGoesToSceneOne", "[]", {}, 1},
        MatchCase{"NoMatchGoesToSceneOne", R"([{"qID": 1, "equalsVars": [{"var": "A"}], "gotoId": 7}])", {}, 1},
        MatchCase{"QidOrderNotListOrder",
                  R"([{"qID": 2, "gotoId": 20}, {"qID": 1, "equalsVars": [{"var": "A"}], "gotoId": 10}])", {"A"}, 10},
        MatchCase{"DefaultWhenEarlierQidFails",
                  R"([{"qID": 2, "gotoId": 20}, {"qID": 1, "equalsVars": [{"var": "A"}], "gotoId": 10}])", {}, 20},
        MatchCase{"SameQidEarlierRecordFirst", R"([{"qID": 1, "gotoId": 11}, {"qID": 1, "gotoId": 12}])", {}, 11},
        MatchCase{"QidOutsideOneToNNeverTried",
                  R"([{"qID": 3, "gotoId": 30}, {"qID": 1, "equalsVars": [{"var": "A"}], "gotoId": 10}])", {}, 1},
        MatchCase{"NotEqualsVarsBlocks",
                  R"([{"qID": 1, "notEqualsVars": [{"var": "B"}], "gotoId": 10}, {"qID": 2, "gotoId": 20}])", {"B"}, 20},
        MatchCase{"EveryEqualsVarNeeded",
                  R"([{"qID": 1, "equalsVars": [{"var": "A"}, {"var": "B"}], "gotoId": 10}, {"qID": 2, "gotoId": 20}])",
                  {"A"}, 20},
        MatchCase{"DigitStringGotoId", R"([{"qID": 1, "gotoId": "12"}])", {}, 12},
        MatchCase{"MatchWithoutUsableGotoId", R"([{"qID": 1, "gotoId": "twelve"}])", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// --- decoding what is not a chapter ---

TEST(ChapterDecoding, BadFilesAreInvalidWithOneLine) {
    struct Case {
        // A piece of the complaint, matched as a substring, so the wording around it may change.
        std::optional<std::string> text;
        const char* said;
    };
    // An empty optional stands for a file that could not be read. The last text nests 100000
    // lists, far over the limit of 64, and must be refused with a message like the others.
    const Case cases[] = {
        {std::nullopt, "cannot be read"},
        {"{ \"scenes\": [", "is not a JSON object"},
        {"[1, 2]", "is not a JSON object"},
        {R"({"title": "x"})", "has no list \"scenes\""},
        {R"({"scenes": {"id": 1}})", "has no list \"scenes\""},
        {R"({"scenes": )" + std::string(100000, '[') + std::string(100000, ']') + "}", "nests deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        engine::Console console;
        // With the echo off the lines are still kept by the console, which is what the checks
        // below count.
        console.setEcho(false);
        Chapter chapter = decodeChapter("bad.json", c.text, console);
        EXPECT_FALSE(chapter.valid) << c.said;
        ASSERT_EQ(console.lines().size(), 1u) << c.said;
        EXPECT_TRUE(console.contains("bad.json")) << c.said;
        EXPECT_TRUE(console.contains(c.said)) << console.lines()[0];
    }
}

TEST(ChapterDecoding, ScenesWithoutAnIdAreLeftOutAndWrongTypesCountAsAbsent) {
    engine::Console console;
    console.setEcho(false);
    // Four entries go in and one comes out: the first has no id, the second is not an object, and
    // id 0 is no scene, since a step to 0 opens the checklist.
    Chapter chapter = decodeChapter("odd.json", R"({"scenes": [
        {"sceneType": "BasicContinue"}, 5, {"id": 0},
        {"id": 2, "sceneType": "BasicContinue", "nextId": "3", "bodyTextA": 7, "voiceFile": 1,
         "conditionTable": [{"addVariables": [{"var": "Good"}, {"name": "Bad"}]}]}]})",
                                     console);
    ASSERT_TRUE(chapter.valid);
    ASSERT_EQ(chapter.scenes.size(), 1u);
    const SceneRecord& s = chapter.scenes[0];
    EXPECT_EQ(s.id, 2);
    EXPECT_FALSE(s.nextId) << "a digit string is accepted only for gotoId";
    EXPECT_EQ(s.lines[0], "");
    EXPECT_FALSE(s.voiceFile);
    ASSERT_EQ(s.conditionTable.size(), 1u);
    // The entry without "var" stays in the list as an empty one instead of being dropped, so the
    // entries keep their positions.
    EXPECT_EQ(s.conditionTable[0].addVariables, (std::vector<FlagEntry>{"Good", std::nullopt}));
    EXPECT_TRUE(console.contains("scene entry 1"));
    EXPECT_TRUE(console.contains("scene 2: bodyTextA"));
}

// Numbers past the signed range once read as the small negative numbers they wrap to.
TEST(ChapterDecoding, NumbersPastAnIntAreNoSceneIds) {
    engine::Console console;
    console.setEcho(false);
    // 18446744073709551615 is 2^64 - 1 and would wrap to -1, the numbers ending in 614 and 613 to
    // -2 and -3. 4294967297 is 2^32 + 1 and would be cut down to 1, a believable exit type, so it
    // too must count as absent.
    Chapter chapter = decodeChapter("big.json", R"({"scenes": [
        {"id": 18446744073709551615, "sceneType": "BasicContinue"},
        {"id": 2, "sceneType": "Condition", "nextId": 18446744073709551614, "exitType": 4294967297,
         "imageId": 18446744073709551615,
         "conditionTable": [{"qID": 18446744073709551615, "gotoId": 18446744073709551613}]}]})",
                                     console);
    ASSERT_EQ(chapter.scenes.size(), 1u);
    const SceneRecord& s = chapter.scenes[0];
    EXPECT_EQ(s.id, 2);
    EXPECT_FALSE(s.nextId);
    EXPECT_FALSE(s.exitType);
    // A picture id keeps its digits as text even when it does not fit an int; as a number it reads
    // -1, which is also what a scene without a picture gives.
    EXPECT_EQ(imageIdText(s.imageId), "18446744073709551615");
    EXPECT_EQ(imageIdNumber(s.imageId), -1);
    ASSERT_EQ(s.conditionTable.size(), 1u);
    EXPECT_FALSE(s.conditionTable[0].qID);
    EXPECT_FALSE(s.conditionTable[0].gotoId);
}

// --- the interpreter ---

class StoryControlTest : public ::testing::Test {
protected:
    StoryControlTest() : game(fixtureOptions(false)), story(*game.ctx().storyControl) {}

    // Opens a chapter in the order the interpreter needs. The flags come first because a Condition
    // at the start is resolved by them, and the hooks are handed over before startScene, which
    // calls them at once. It may be called again in one test: the interpreter is the same object,
    // and saved flags, recorded calls and console lines stay unless the test clears them.
    void open(const std::string& chapter, int start, const std::vector<std::string>& flags = {}) {
        for (const auto& f : flags) game.save().saveData(f);
        // Kept in a member because the complaints name the chapter by this path, and
        // linesAbout(file) counts them.
        file = "ConversationData/" + chapter + ".json";
        game.data().currentScene = chapter;
        story.initialize();
        story.loadChapter(file);
        // Each hook adds one word to `calls`, so a test can compare both which hooks ran and in
        // what order. The number after "leave:" is the kind of exit passed on by the interpreter.
        story.startUp(
            start, [this] { calls.push_back("show"); }, [this] { calls.push_back("video"); },
            [this](bool on) { calls.push_back(on ? "dialogue" : "narration"); },
            [this](int kind) { calls.push_back("leave:" + std::to_string(kind)); },
            [this] { calls.push_back("questions"); });
        story.startScene();
    }
    bool flag(const std::string& name) { return game.save().checkVariable(name); }
    int linesAbout(const std::string& fragment) {
        int n = 0;
        // The comparison yields 0 or 1, so a line is counted once even if the fragment occurs in
        // it several times.
        for (const auto& l : game.console().lines()) n += l.find(fragment) != std::string::npos;
        return n;
    }
    // Lists what is playing under "Voice/" and leaves out other sounds, so the tests can expect
    // exact contents. Paused voices are not told apart.
    std::vector<std::string> voices() {
        std::vector<std::string> out;
        for (const auto& p : game.engine().audio().playing())
            if (p.path.rfind("Voice/", 0) == 0) out.push_back(p.path);
        return out;
    }

    // Must stay declared before `story`, which is a reference into this game's context; members
    // are initialised in the order of their declaration.
    TestGame game;
    StoryControl& story;
    std::string file;
    std::vector<std::string> calls;
};

struct RoutingCase {
    const char* name;
    int start;
    std::vector<std::string> flags;
    // How many times the current scene is completed; with 0 the case checks what startScene alone
    // arrives at.
    int steps;
    int expectId;          // the current scene after the steps
    const char* complaint; // when the chapter ends early: what its one console line says
};

void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }

class Routing : public StoryControlTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(Routing, ResolvesChainsInOneStep) {
    const auto& c = GetParam();
    open("fxRouting", c.start, c.flags);
    for (int i = 0; i < c.steps; ++i) story.actionComplete();
    // A case with a complaint expects the chapter to end and does not look at expectId, which is
    // why those rows carry -1.
    if (*c.complaint) {
        EXPECT_TRUE(story.hasEnded());
        EXPECT_EQ(calls.back(), "leave:0");
        EXPECT_EQ(linesAbout(file), 1) << "exactly one line names the chapter";
        EXPECT_EQ(linesAbout(c.complaint), 1);
    } else {
        EXPECT_EQ(story.currentSceneId(), c.expectId);
        // The game data must follow the interpreter, as the rest of the game reads the current
        // scene from there.
        EXPECT_EQ(game.data().currentSceneId, c.expectId);
        EXPECT_EQ(linesAbout(file), 0);
    }
}

// A Condition at the start is resolved a single time: starting at 20 arrives at 30, but starting
// at 10 arrives at 20, another Condition, and the chapter ends. Scene 80 is passed over for 90
// when a step reaches it with SeenEighty set, yet it plays when the chapter starts there.
INSTANTIATE_TEST_SUITE_P(
    Chains, Routing,
    ::testing::Values(
        RoutingCase{"InListOrder", 1, {}, 1, 30, ""},
        RoutingCase{"InListOrderOtherBranch", 1, {"Blocked"}, 1, 31, ""},
        RoutingCase{"AgainstListOrderOnceMore", 2, {}, 1, 50, ""},
        RoutingCase{"AgainstListOrderTwiceEnds", 3, {}, 1, -1, "scene 52 is a Condition left unresolved"},
        RoutingCase{"ConditionIntoOnceOnlyScene", 4, {}, 1, 80, ""},
        RoutingCase{"ConditionIntoOnceOnlySceneSeen", 4, {"SeenEighty"}, 1, 90, ""},
        RoutingCase{"StepToMissingSceneEnds", 5, {}, 1, -1, "there is no scene 99"},
        RoutingCase{"SceneWithoutNextIdEnds", 6, {}, 1, -1, "scene 6 has no nextId"},
        RoutingCase{"UnknownTypeEnds", 8, {}, 1, -1, "unknown type \"Bogus\""},
        RoutingCase{"ConditionStartResolvedOnce", 20, {}, 0, 30, ""},
        RoutingCase{"ConditionStartIntoConditionEnds", 10, {}, 0, -1, "scene 20 is a Condition left unresolved"},
        RoutingCase{"OnceOnlySceneAtStartPlays", 80, {"SeenEighty"}, 0, 80, ""},
        RoutingCase{"StartAtMissingSceneEnds", 77, {}, 0, -1, "there is no scene 77"}),
    [](const auto& info) { return std::string(info.param.name); });

// Scenes that hand over to each other on their own (voice after voice) would play for ever; a circle that
// goes through the player's answer is the player's choice and plays on.
TEST_F(StoryControlTest, ACircleWithoutThePlayerEndsTheChapterWithOneLine) {
    struct Case { int start; const char* said; };
    for (const Case& c : {Case{1, "scenes 1, 2 pass to each other 20 times without the player's input"},
                          Case{5, "scene 5 passes to itself 20 times without the player's input"}}) {
        // Both records are emptied for each case, since the checks below count exact lines and
        // would otherwise include those of the case before.
        calls.clear();
        game.console().clear();
        open("fxCircle", c.start);
        // Allows 300 ms for each visit of two scenes. With the 20 visits named in the messages
        // this is 12000 ms, while 40 voices of 100 ms need 4000 ms plus the frames between them.
        game.advance(300 * 2 * StoryControl::kVisitsWithoutInput); // voices of 100 ms, on frame steps
        EXPECT_TRUE(story.hasEnded()) << c.said;
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "leave:0");
        EXPECT_EQ(linesAbout(file), 1) << "exactly one line names the chapter";
        EXPECT_EQ(linesAbout(c.said), 1) << c.said;
        // Bounds how long the circle may run: two scenes shown 20 times each, and one showing
        // more, make 41.
        EXPECT_LE(std::count(calls.begin(), calls.end(), "show"), 2 * StoryControl::kVisitsWithoutInput + 1);
    }
}

TEST_F(StoryControlTest, ACircleThroughAnAnswerPlaysOn) {
    open("fxCircle", 3);
    // Three times the limit, so the chapter would end on the way if visits were still added up
    // across the player's answers.
    for (int round = 0; round < 3 * StoryControl::kVisitsWithoutInput; ++round) {
        ASSERT_EQ(story.currentSceneId(), 3) << "round " << round;
        story.setQuestionId(1);
        story.actionComplete();
        game.advance(200); // scene 4's voice, back to the question
    }
    // The second answer leads out of the circle to a regular ending, which writes no line about
    // the chapter.
    story.setQuestionId(2);
    story.actionComplete();
    EXPECT_TRUE(story.hasEnded());
    EXPECT_EQ(linesAbout(file), 0);
}

TEST_F(StoryControlTest, OnceOnlySceneIsSkippedOnTheSecondVisit) {
    open("fxRouting", 4);
    // Holds the scene reached after each step. Condition 70 is resolved within a step and so does
    // not appear, which makes four entries out of the seven scenes passed.
    std::vector<int> visited;
    // The limit of 10 ends the loop if the once-only scene is played again and the chapter keeps
    // circling.
    while (!story.hasEnded() && visited.size() < 10) {
        story.actionComplete();
        visited.push_back(story.currentSceneId());
    }
    // 4 -> 70 -> 80 (plays) -> 31 -> 4 -> 70 -> 80 skipped to 90, the ending.
    EXPECT_EQ(visited, (std::vector<int>{80, 31, 4, 90}));
    EXPECT_TRUE(flag("SeenEighty"));
    EXPECT_EQ(story.currentType(), "PassThruToNewScene");
    EXPECT_EQ(game.data().nextSceneType, "ResumeCase");
    EXPECT_EQ(calls.back(), "leave:0");
}

TEST_F(StoryControlTest, OnceOnlySceneAtTheStartMarksItselfByProcessing) {
    // Starting on scene 80 does not ask whether it was seen, but processing it still sets the
    // flag. The third step therefore finds it set and goes on to 90, the ending.
    open("fxRouting", 80);
    EXPECT_TRUE(flag("SeenEighty")) << "processing sets the flags of the first record";
    story.actionComplete(); // 31
    story.actionComplete(); // 4
    story.actionComplete(); // 70 -> 80, now skipped
    EXPECT_TRUE(story.hasEnded());
}

TEST_F(StoryControlTest, ShownScenesSetTheFlagsOfTheirFirstRecordAndTellTheScene) {
    open("fxRouting", 1);
    // The layout is announced before the lines are shown. A dialogue scene reports just
    // "dialogue", as the tests of the answers expect.
    EXPECT_EQ(calls, (std::vector<std::string>{"narration", "show"}));
    story.actionComplete();
    EXPECT_TRUE(flag("ReachedThirty"));
    EXPECT_EQ(story.getChapterText()[0], "Thirty");
    EXPECT_EQ(story.getCurrentImageId(), 63);
    // A scene with a picture returns the picture's id as text here; a path comes back for scenes
    // with a video.
    EXPECT_EQ(story.getCurrentVideo(), "63");
}

TEST_F(StoryControlTest, AnswersTakeTheirRecordOrSceneOne) {
    struct Case {
        int answer, expectId;
        const char* setFlag;
    };
    for (const Case& c : {Case{1, 2, "WentLeft"}, Case{2, 3, "WentRight"}, Case{3, 1, nullptr}, Case{4, 1, nullptr}}) {
        // The save outlives each round, so the flags set by the answer before must be taken out or
        // they would be found again.
        game.save().removeData("WentLeft");
        game.save().removeData("WentRight");
        calls.clear();
        open("fxDialogue", 1);
        EXPECT_EQ(calls, (std::vector<std::string>{"dialogue"}));
        story.setQuestionId(c.answer);
        story.actionComplete();
        EXPECT_EQ(story.currentSceneId(), c.expectId) << "answer " << c.answer;
        // The pointer is tested first because building a std::string from null is undefined; for
        // answers without a flag the comparison then expects false.
        EXPECT_EQ(flag("WentLeft"), c.setFlag && std::string(c.setFlag) == "WentLeft");
        EXPECT_EQ(flag("WentRight"), c.setFlag && std::string(c.setFlag) == "WentRight");
    }
}

TEST_F(StoryControlTest, ChecklistRoundTrip) {
    open("fxInterview", 1);
    EXPECT_EQ(story.currentSceneId(), 10) << "the Condition start routes to the greeting";
    calls.clear();
    story.actionComplete(); // 10 -> 11 -> 0
    // The list is asked for first, then scene 10 is processed once more and supplies the text
    // behind it. From here the game data says 0 while the interpreter stays on 10, the scene it
    // will step on from.
    EXPECT_EQ(calls, (std::vector<std::string>{"questions", "narration", "show"}))
        << "the scene that led to 0 is processed again behind the checklist";
    EXPECT_EQ(game.data().currentSceneId, 0);
    EXPECT_EQ(story.currentSceneId(), 10);
    EXPECT_EQ(story.getChapterText()[0], "What do you want to know?");

    game.save().saveData(std::string("Select:QuestionA")); // what the checklist's Back writes
    // Closing the list completes scene 10 a second time, and Condition 11 now finds the chosen
    // question and goes to 20 instead of 0.
    story.mediaComplete();
    EXPECT_EQ(story.currentSceneId(), 20);
    EXPECT_TRUE(flag("QuestionAComplete"));

    story.actionComplete(); // 30, "Anything else?"
    story.setQuestionId(1);
    calls.clear();
    // Select:QuestionA is still set here, but QuestionAComplete was set by scene 20, so 11 no
    // longer sends the player there and opens the list again.
    story.actionComplete(); // 11 -> 0 again: the question is done
    EXPECT_EQ(calls, (std::vector<std::string>{"questions", "dialogue"}));

    game.save().removeData("Select:QuestionA");
    game.save().saveData(std::string("Select:ExitNoSelect"));
    story.mediaComplete(); // the answer chosen at 30 is used again: 11 -> 90
    EXPECT_TRUE(story.hasEnded());
    EXPECT_EQ(calls.back(), "leave:0");
}

TEST_F(StoryControlTest, ConditionStartActsAtOnceOnAQuestionChosenBefore) {
    // The flag is in the save before the chapter starts, so the Condition at scene 1 goes straight
    // to the question and passes over the greeting at 10.
    open("fxInterview", 1, {"Select:QuestionA"});
    EXPECT_EQ(story.currentSceneId(), 20);
}

TEST_F(StoryControlTest, PauseDropsAnAnswerWhole) {
    open("fxDialogue", 1);
    // pauseGame switches between the two states: this call pauses and the one further down
    // resumes. Unlike the end of a voice, an answer given in between is not kept for the resume.
    story.pauseGame();
    story.setQuestionId(1);
    story.actionComplete();
    EXPECT_EQ(story.currentSceneId(), 1);
    EXPECT_FALSE(flag("WentLeft")) << "a dropped answer sets no flags";
    story.pauseGame();
    story.setQuestionId(2);
    story.actionComplete();
    EXPECT_EQ(story.currentSceneId(), 3);
    EXPECT_FALSE(flag("WentLeft"));
    EXPECT_TRUE(flag("WentRight"));
}

TEST_F(StoryControlTest, VoiceEndCompletesTheSceneAndWaitsOutAPause) {
    open("fxDialogue", 2); // a 1500 ms voice
    EXPECT_EQ(voices(), (std::vector<std::string>{"Voice/fx/1500.wav"}));
    game.advance(500);
    story.pauseGame();
    game.advance(3000);
    EXPECT_EQ(story.currentSceneId(), 2) << "the voice is paused too";
    story.pauseGame();
    // 500 ms were played before the pause, so this makes 1400 of 1500 and the scene must still be
    // running; the 200 ms that follow pass the end.
    game.advance(900);
    EXPECT_FALSE(story.hasEnded());
    game.advance(200);
    EXPECT_TRUE(story.hasEnded());
    EXPECT_TRUE(voices().empty()) << "the voice is released when done";
}

TEST_F(StoryControlTest, MissingVoiceCompletesAfter3000ms) {
    open("fxNarration", 3);
    EXPECT_EQ(linesAbout("Voice/fx/missing.wav"), 1);
    // With no voice to end the scene, a wait of 3000 ms takes its place; the two steps stop one
    // millisecond before it and exactly on it.
    game.advance(2999);
    EXPECT_EQ(story.currentSceneId(), 3);
    game.advance(1);
    EXPECT_TRUE(story.hasEnded());
}

TEST_F(StoryControlTest, FallbackDuringAPauseIsTakenUpOnResume) {
    open("fxNarration", 3);
    game.advance(1000);
    story.pauseGame();
    // The wait runs on while paused, unlike a voice: 1000 + 5000 ms is well past 3000. Its end is
    // remembered, and the second pauseGame steps without any further time.
    game.advance(5000);
    EXPECT_EQ(story.currentSceneId(), 3);
    story.pauseGame();
    EXPECT_TRUE(story.hasEnded());
}

TEST_F(StoryControlTest, ANewVoiceStopsTheOnePlaying) {
    open("fxRouting", 1);
    ASSERT_EQ(voices().size(), 1u);
    story.actionComplete(); // to 30, with its own voice
    // If the notice that the old voice was stopped were taken for its end, the chapter would
    // already have moved past 30 by now.
    game.advance(70);       // stop notices arrive on the next frame and must not step again
    EXPECT_EQ(story.currentSceneId(), 30);
    EXPECT_EQ(voices().size(), 1u);
}

TEST_F(StoryControlTest, ResumeCaseIsSetWhenTheEndingBecomesCurrent) {
    open("fxVideo", 3);
    // Set to another value beforehand, so that the check below can tell that reaching the ending
    // wrote it.
    game.data().nextSceneType = "Conversation";
    story.actionComplete();
    EXPECT_EQ(game.data().nextSceneType, "ResumeCase");
    // This ending has a video to play on the way out and leaves with kind 1; the endings without
    // one leave with 0.
    EXPECT_EQ(calls.back(), "leave:1");
    EXPECT_EQ(story.getCurrentVideo(), "Video/fxEnd.m4v");
    EXPECT_EQ(story.getCurrentImageId(), -1);
}

TEST_F(StoryControlTest, VideoSceneAsksForTheVideo) {
    open("fxVideo", 1);
    story.actionComplete();
    EXPECT_EQ(calls.back(), "video");
    EXPECT_EQ(story.getCurrentVideo(), "Video/fxTape.m4v");
    // Called by the test in place of the conversation scene, which reports the video's end; the
    // interpreter itself only asks for the video and waits.
    story.mediaComplete(); // the video has ended
    EXPECT_EQ(story.currentSceneId(), 3);
}

TEST_F(StoryControlTest, UnreadableChaptersEndAtOnceWithOneLine) {
    for (const char* chapter : {"fxNotJson", "fxNoScenes", "fxMissing"}) {
        calls.clear();
        game.console().clear();
        open(chapter, 1);
        // Comparing the whole list shows that no layout, text or video hook ran before the chapter
        // was left.
        EXPECT_EQ(calls, (std::vector<std::string>{"leave:0"})) << chapter;
        // Counts the entire console, not just lines about this chapter, so a second message of any
        // kind fails the test.
        EXPECT_EQ(game.console().lines().size(), 1u) << chapter;
        EXPECT_EQ(linesAbout(file), 1) << chapter;
    }
}

} // namespace
} // namespace tamsel::testing
