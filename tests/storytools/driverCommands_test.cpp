// The writer's commands: "chapter NAME STEP" starts a chapter as the router does over the current records,
// "flag +NAME"/"flag -NAME" goes through the save store, and the same come in as launch options. Names
// that could leave the chapter folder and steps that are no scene id are refused.
#include <gtest/gtest.h>

#include "game/flow/storyDriverCommands.h"
#include "tests/support/TestGame.h"

namespace storytools::testing {
namespace {

using tamsel::testing::TestGame;

// Commands reach a TestGame either as script text given to runScript or as arguments given to
// applyStoryLaunchOptions, and the tests then read the scene name, the passed data and the save
// store to see what changed. A script runs its lines in order and returns 0, or 2 with the reason
// in out when a line is refused. Launch options give their reason on the console instead, and hand
// back the arguments they did not take.
TEST(StoryDriverCommands, ChapterStartsLikeTheRouterOverTheCurrentRecords) {
    TestGame game;
    game.data().day = 5;
    std::string out;
    // Gone is set and then removed, which shows that the minus form undoes the plus form before
    // the chapter starts.
    ASSERT_EQ(game.runScript("flag +HollyLives\nflag +Gone\nflag -Gone\nchapter WrapUp 46\n", &out), 0) << out;
    EXPECT_EQ(game.sceneName(), "conversationScene");
    const auto& d = game.data();
    EXPECT_EQ(d.currentScene, "WrapUp");
    EXPECT_EQ(d.ConversationJSON, "ConversationData/WrapUp.json");
    EXPECT_EQ(d.ConversationData, "ConversationData.WrapUp");
    EXPECT_EQ(d.ConversationSceneId, 46);
    EXPECT_FALSE(d.nextScene.has_value());
    EXPECT_EQ(d.nextSceneId, 1);
    EXPECT_EQ(d.nextSceneType, "Conversation");
    EXPECT_EQ(d.day, 5) << "the records are played over, not reset";
    EXPECT_EQ(d.currentSceneId, 46);
    EXPECT_TRUE(game.save().checkVariable(std::string("HollyLives")));
    EXPECT_FALSE(game.save().checkVariable(std::string("Gone")));
}

// The rows cover missing or extra words, bad names and bad values. Step 0 is refused because scene
// ids start at 1, and the brackets given to searchData are refused for their depth.
TEST(StoryDriverCommands, BadLinesStopTheScriptAndChangeNothing) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"chapter WrapUp", "expected chapter NAME STEP"},
        {"chapter ../../etc/passwd 1", "is not a chapter name"},
        {"chapter Wrap/Up 1", "is not a chapter name"},
        {"chapter NoSuchChapter 1", "there is no chapter file ConversationData/NoSuchChapter.json"},
        {"chapter WrapUp 0", "is not a scene id of 1 or more"},
        {"chapter WrapUp x", "is not a scene id of 1 or more"},
        {"flag HollyLives", "expected +NAME or -NAME"},
        {"flag +", "expected +NAME or -NAME"},
        {"flag +A +B", "expected flag +NAME or flag -NAME"},
        {"scene", "expected scene NAME"},
        {"scene noSuchScene", "there is no scene \"noSuchScene\""},
        {"set mapId", "expected set FIELD JSON"},
        {"set noSuchField 3", "the passed data has no field \"noSuchField\""},
        {"set mapId \"three\"", "\"mapId\" is not a whole number"},
        {"set travelTimeText 12", "\"travelTimeText\" is not a text"},
        {"set mapId {", "is not JSON"},
        {"set searchData [[[[[[[[[[[[]]]]]]]]]]]]", "nests too deep"},
    };
    // A new game for each line keeps rows apart, so startMenu and an empty flag list show that
    // this refused line left both alone.
    for (const auto& c : cases) {
        TestGame game;
        std::string out;
        EXPECT_EQ(game.runScript(std::string(c.line) + "\n", &out), 2) << c.line;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.line << ": " << out;
        EXPECT_EQ(game.sceneName(), "startMenu") << c.line;
        EXPECT_TRUE(game.save().flags().empty()) << c.line;
    }
}

TEST(StoryDriverCommands, SetFieldsThenGoToAScene) {
    TestGame game;
    std::string out;
    // day is set to 4 first so that the null after it has something to clear; scene comes last,
    // when the fields are already set.
    ASSERT_EQ(game.runScript("set mapId 3\nset travelTimeText \"Twenty minutes\"\nset day 4\nset day null\n"
                             "set searchData [{\"id\": \"Kylerq6\"}]\nscene gameLoop\n", &out), 0) << out;
    const auto& d = game.data();
    EXPECT_EQ(d.mapId, 3);
    EXPECT_EQ(d.travelTimeText, "Twenty minutes");
    EXPECT_FALSE(d.day.has_value()) << "null makes a field absent";
    ASSERT_TRUE(d.searchData.has_value());
    EXPECT_EQ(d.searchData->at(0).id, "Kylerq6");
}

TEST(StoryDriverCommands, LaunchOptionsApplyInOrderAndPassOnTheRest) {
    TestGame game;
    const auto rest = tamsel::applyStoryLaunchOptions(
        game.ctx(), {"--flag", "+Select:MooreQuestion1", "--fullscreen", "--chapter", "MooreConversation", "1", "--flag", "-Nothing"});
    // --fullscreen sits between the story options, so this also shows that parsing carries on past
    // an argument it does not know.
    EXPECT_EQ(rest, std::vector<std::string>{"--fullscreen"});
    EXPECT_EQ(game.sceneName(), "conversationScene");
    EXPECT_EQ(game.data().currentScene, "MooreConversation");
    EXPECT_TRUE(game.save().checkVariable(std::string("Select:MooreQuestion1")));
}

TEST(StoryDriverCommands, BadLaunchOptionsSayWhyAndLeaveTheMenu) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--chapter", "../x", "1"}, {"--chapter", "WrapUp"}, {"--flag"}, {"--flag", "Holly"}}) {
        TestGame game;
        game.console().clear();
        // Bad options are taken out of the list too: --chapter WrapUp lacks its step, yet neither
        // word is passed on.
        EXPECT_TRUE(tamsel::applyStoryLaunchOptions(game.ctx(), args).empty());
        EXPECT_EQ(game.sceneName(), "startMenu");
        ASSERT_EQ(game.console().lines().size(), 1u) << args[0];
        EXPECT_NE(game.console().lines()[0].find("ignored"), std::string::npos) << game.console().lines()[0];
    }
}

} // namespace
} // namespace storytools::testing
