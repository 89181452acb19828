// The credits from the start menu through the headless driver: the dump names the video while it plays,
// the menu comes back when it is over (after the file's own length), and the kept screenshot script shows
// the roll, the closing thank-you and the menu back (build/screenshots/flow/).
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#ifdef TAMSEL_HAVE_FFMPEG
#include "engine/backend/common/VideoDecoder.h"
#endif
#include "tests/support/DriverDumps.h"
#include "tests/support/ScreenshotScript.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

bool has(const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
        if (o.value("name", "") == name) return true;
    return false;
}

int64_t creditsLengthMs() {
#ifdef TAMSEL_HAVE_FFMPEG
    engine::VideoDecoder d;
    const auto file = std::filesystem::path(TAMSEL_RESOURCE_DIR) / "Ending/CreditsEnd.mp4";
    return d.open(file, "Ending/CreditsEnd.mp4").empty() ? d.info().durationMs : -1;
#else
    return 500;
#endif
}

TEST(CreditsThroughTheDriver, TheVideoPlaysItsLengthThenTheMenuComesBack) {
    const int64_t length = creditsLengthMs();
    ASSERT_GT(length, 0);
    TestGame game;
    std::string out;
    ASSERT_EQ(game.runScript("wait 2400\ntouch-named Credits\nwait 1300\ndump\n", &out), 0) << out;
    auto first = dumpsOf(out).back();
    ASSERT_EQ(first["video"], "Ending/CreditsEnd.mp4");
    EXPECT_TRUE(has(first, "video:Ending/CreditsEnd.mp4")) << "the view over the whole screen";
    int64_t endedAt = -1;
    for (int i = 0; i < 800 && endedAt < 0; ++i) {
        ASSERT_EQ(game.runScript("wait 50\ndump\n", &out), 0) << out;
        auto d = dumpsOf(out).back();
        if (d["video"].is_null()) endedAt = d["time"].get<int64_t>();
    }
    // The video starts when the cover is black, 1200 ms after the press (at 2400).
    const int64_t startedAt = 2400 + 1200;
    ASSERT_GT(endedAt, 0);
    EXPECT_GE(endedAt, startedAt + length);
    EXPECT_LT(endedAt, startedAt + length + 2 * 67 + 50);
    ASSERT_EQ(game.runScript("wait 1300\ndump\n", &out), 0) << out;
    auto back = dumpsOf(out).back();
    for (const char* name : {"New", "Credits", "Support"}) EXPECT_TRUE(has(back, name)) << name;
    EXPECT_FALSE(has(back, "video:Ending/CreditsEnd.mp4"));
    EXPECT_EQ(back["scene"], "startMenu");
}

TEST(CreditsThroughTheDriver, ScreenshotScript) {
    const std::filesystem::path outDir = keptScreenshots("flow");
    TestGame game;
    std::string out;
    ASSERT_EQ(runScreenshotScript(game, std::string(TAMSEL_SOURCE_DIR) + "/tests/flow/scripts/credits_screenshots.txt", &out,
                                  outDir),
              0)
        << out;
    auto shots = dumpsOf(out);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0]["video"], "Ending/CreditsEnd.mp4");
    EXPECT_TRUE(shots[1]["video"].is_null()) << "over after its length";
    for (const char* png : {"credits_roll.png", "credits_thanks.png", "credits_menu_back.png"})
        EXPECT_GT(std::filesystem::file_size(outDir / png), 10000u) << png;
}

} // namespace
} // namespace tamsel::testing
