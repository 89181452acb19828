// The kept screenshot script of the settings: it runs through the driver, writes its pictures, and leaves
// the settings it set from the keyboard in force and saved.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/ScreenshotScript.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

TEST(SettingsScreenshots, ScriptWritesItsPicturesAndLeavesTheSettingsItChose) {
    const std::filesystem::path script =
        std::filesystem::path(TAMSEL_FIXTURE_DIR) / "settings" / "scripts" / "settings_screenshots.txt";
    TestGame game;
    const auto dir = game.documentsDir();
    std::string out;
    ASSERT_EQ(runScreenshotScript(game, script, &out), 0) << out;
    const auto& s = game.ctx().settings;
    EXPECT_TRUE(s.showCaptions) << "turned on from the keyboard";
    EXPECT_EQ(s.musicVolume, Settings{}.musicVolume - 10);
    EXPECT_TRUE(s.holdHintShown) << "the first choice showed the hint";
    const auto dump = game.dump();
    bool settingsOpen = false;
    for (const auto& o : dump["objects"]) settingsOpen = settingsOpen || o.value("text", "") == "Show what each picture shows as a caption";
    EXPECT_TRUE(settingsOpen) << "the script ends with the settings over the paused conversation";
    for (const char* png : {"menu_settings_button.png", "settings.png", "held_answer.png", "paused.png",
                            "settings_over_conversation.png"}) {
        ASSERT_TRUE(std::filesystem::exists(dir / png)) << png;
        EXPECT_GT(std::filesystem::file_size(dir / png), 10000u) << png;
    }
}

} // namespace
} // namespace tamsel::testing
