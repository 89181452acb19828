// The screenshot script kept beside these tests: a narration scene, a choice with its highlights and the
// interview checklist opened by a chapter. The pictures go to the test's documents folder.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/ScreenshotScript.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

// The screenshot script: a narration scene, a choice with its highlights, the open checklist.
TEST(ConversationDriver, ScreenshotScriptWritesItsPictures) {
    const std::filesystem::path script = std::filesystem::path(TAMSEL_FIXTURE_DIR) / "conversation" / "scripts" /
                                         "conversation_screenshots.txt";
    TestGame game;
    const auto dir = game.documentsDir();
    std::string out;
    ASSERT_EQ(runScreenshotScript(game, script, &out), 0) << out;
    // Where the script ends: the checklist's Back over the interview.
    const auto dump = game.dump();
    EXPECT_EQ(dump["scene"], "conversationScene");
    EXPECT_EQ(dump["passedData"]["currentScene"], "MooreConversation");
    bool back = false;
    for (const auto& o : dump["objects"]) back = back || (o.contains("text") && o["text"] == "Back");
    EXPECT_TRUE(back) << "the checklist is open";
    for (const char* png : {"narration.png", "choice.png", "checklist.png"}) {
        ASSERT_TRUE(std::filesystem::exists(dir / png)) << png;
        EXPECT_GT(std::filesystem::file_size(dir / png), 10000u) << png;
    }
}

} // namespace
} // namespace tamsel::testing
