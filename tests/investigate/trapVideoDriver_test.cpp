// A trap springing in a real crime scene through the headless driver: the hotel's service lift, entered
// without the keycard, plays its trap film for the film's own length, and then the router takes the failed
// investigation. The kept script also writes a frame before and two from the film (build/screenshots/investigate/).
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

constexpr const char* kTrapFilm = "Hotel/TrapElevatorShaft.mp4";
const std::string kScript = std::string(TAMSEL_SOURCE_DIR) + "/tests/investigate/scripts/trap_video_screenshots.txt";

int64_t filmLengthMs() {
#ifdef TAMSEL_HAVE_FFMPEG
    engine::VideoDecoder d;
    const auto file = std::filesystem::path(TAMSEL_RESOURCE_DIR) / kTrapFilm;
    return d.open(file, kTrapFilm).empty() ? d.info().durationMs : -1;
#else
    return 500;
#endif
}

// The service lift's hot spot on the stage (the hotel's file is shifted by 130, -20), read from the file.
std::string liftCentre() {
    std::ifstream in(std::string(TAMSEL_SOURCE_DIR) + "/resources/InvestHotelWally.json");
    const auto file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_object())
        for (const auto& item : file["items"])
            if (item.value("trapVideo", "") == kTrapFilm) {
                const int x = (item["x"].get<int>() + item["x1"].get<int>()) / 2 + 130;
                const int y = (item["y"].get<int>() + item["y1"].get<int>()) / 2 - 20;
                return std::to_string(x) + " " + std::to_string(y);
            }
    return "0 0";
}

TEST(TrapThroughTheDriver, TheServiceLiftsFilmPlaysItsLengthThenTheRouterTakesTheFailure) {
    const int64_t length = filmLengthMs();
    ASSERT_GT(length, 0);
    const std::string body = scriptText(kScript, keptScreenshots("investigate"));
    ASSERT_FALSE(body.empty()) << kScript;
    // The script's walk up to the lift; the film is watched here frame by frame.
    TestGame game;
    std::string out;
    ASSERT_EQ(game.runScript(body.substr(0, body.find("# The service lift")), &out), 0) << out;
    const int64_t touchedAt = game.engine().nowMs();
    ASSERT_EQ(game.runScript("touch " + liftCentre() + "\ndump\n", &out), 0) << out;
    ASSERT_EQ(dumpsOf(out).back()["video"], kTrapFilm) << "the trap springs at once";
    int64_t leftAt = -1;
    for (int i = 0; i < 600 && leftAt < 0; ++i) {
        ASSERT_EQ(game.runScript("wait 50\ndump\n", &out), 0) << out;
        const auto d = dumpsOf(out).back();
        if (d["video"].is_null()) leftAt = d["time"].get<int64_t>();
        else EXPECT_EQ(d["scene"], "investigateScene") << "the scene waits for the film";
    }
    ASSERT_GT(leftAt, 0);
    EXPECT_GE(leftAt, touchedAt + length);
    EXPECT_LT(leftAt, touchedAt + length + 2 * 67 + 50);
    ASSERT_EQ(game.runScript("until-scene gameLoop 2000\ndump\n", &out), 0) << out;
    EXPECT_EQ(dumpsOf(out).back()["passedData"]["currentScene"], "failedInvestigate");
    EXPECT_TRUE(game.engine().alerts().shown().empty()) << "the film plays without an error";
}

TEST(TrapThroughTheDriver, ScreenshotScript) {
    const std::string body = scriptText(kScript, keptScreenshots("investigate"));
    ASSERT_FALSE(body.empty()) << kScript;
    TestGame game;
    std::string out;
    ASSERT_EQ(game.runScript(body, &out), 0) << out;
    const auto shots = dumpsOf(out);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]["video"], kTrapFilm);
    EXPECT_EQ(shots[1]["scene"], "gameLoop");
    for (const char* png : {"trap_before.png", "trap_film_start.png", "trap_film_fall.png"})
        EXPECT_GT(std::filesystem::file_size(keptScreenshots("investigate") / png), 10000u) << png;
}

} // namespace
} // namespace tamsel::testing
