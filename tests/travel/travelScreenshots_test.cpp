// The screenshot script kept beside these tests: the three maps, the closed-place message and a drive.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/ScreenshotScript.h"

namespace tamsel::testing {
namespace {

TEST(TravelScreenshots, ScriptWritesEveryPicture) {
    TestGame game;
    std::string out;
    ASSERT_EQ(runScreenshotScript(game, std::filesystem::path(TAMSEL_FIXTURE_DIR) / "travel/scripts/travel_screenshots.txt", &out), 0)
        << out;
    EXPECT_EQ(game.save().getLocation(), "TamselHome");
    for (const char* png : {"map1.png", "map2.png", "map3.png", "map3_closed.png", "drive.png"}) {
        const auto file = game.documentsDir() / png;
        ASSERT_TRUE(std::filesystem::exists(file)) << png;
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << png;
    }
}

} // namespace
} // namespace tamsel::testing
