// The story's films in a chapter, through the headless driver: a fixture chapter plays every video the game
// names but the credits, one "PassThru" scene each and the last as the chapter's closing video. The dumps
// name the video playing; each lasts its file's own length; the chapter leaves for the router when its
// closing video ends; a screenshot from the middle of each shows its picture (build/screenshots/video/).
#ifdef TAMSEL_HAVE_FFMPEG

#include <algorithm>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "conversationFixture.h"
#include "engine/backend/common/VideoDecoder.h"

namespace tamsel::testing {
namespace {

constexpr int kPollMs = 50;

struct Seen {
    int64_t from = -1, to = -1;
    bool shot = false;
};

TEST(VideoDriver, EveryFilmPlaysItsLengthInAChapterAndTheClosingOneEndsIt) {
    const std::filesystem::path outDir =
        std::filesystem::path(TAMSEL_RESOURCE_DIR).parent_path() / "screenshots" / "video";
    std::filesystem::create_directories(outDir);
    TestGame game(fixtureOptions(true));
    std::string out;
    ASSERT_EQ(game.runScript("wait 200\nchapter fxFilms 1\n", &out), 0) << out;

    std::map<std::string, Seen> seen;
    std::vector<std::string> order;
    std::string playing, lastScene;
    int64_t leftAt = -1;
    for (int64_t t = 0; t < 90000 && leftAt < 0; t += kPollMs) {
        ASSERT_EQ(game.runScript("wait " + std::to_string(kPollMs) + "\n", &out), 0) << out;
        const auto dump = game.dump();
        const int64_t now = dump["time"].get<int64_t>();
        const std::string video = dump["video"].is_string() ? dump["video"].get<std::string>() : "";
        if (video != playing) {
            if (!playing.empty()) seen[playing].to = now;
            if (!video.empty()) {
                seen[video].from = now;
                order.push_back(video);
            }
            playing = video;
        }
        if (!video.empty() && !seen[video].shot) {
            const auto file = ConversationResources::dir() / video;
            engine::VideoDecoder d;
            ASSERT_EQ(d.open(file, video), "") << video;
            if (now - seen[video].from >= d.info().durationMs / 2) { // the middle of the story
                std::string name = video;
                std::replace(name.begin(), name.end(), '/', '_');
                const auto png = outDir / (name + ".png");
                ASSERT_EQ(game.runScript("screenshot " + png.string() + "\n", &out), 0) << out;
                EXPECT_GT(std::filesystem::file_size(png), 20000u) << png << ": a picture, not a black screen";
                seen[video].shot = true;
            }
        }
        lastScene = dump["scene"].get<std::string>();
        if (lastScene != "conversationScene") leftAt = now;
    }
    const std::vector<std::string> expected = {
        "Hotel/WallySprinklers.mp4", "Hotel/WallyBarrelExplodes.mp4", "Warehouse/HollyShot.mp4",
        "Hotel/TrapElevatorShaft.mp4", "InvestigateMooreWarehouse/TrapBeamFalls.mp4",
        "InvestigateHollyHouse/TrapShotThroughDoor.mp4", "WallyWarehouse/TrapTripwire.mp4", "Ending/TamselShotAt.mp4"};
    ASSERT_EQ(order, expected);
    for (const auto& name : expected) {
        engine::VideoDecoder d;
        ASSERT_EQ(d.open(ConversationResources::dir() / name, name), "");
        const int64_t length = d.info().durationMs;
        const int64_t shown = seen[name].to - seen[name].from;
        EXPECT_GT(length, 3000) << name << ": a few seconds of story";
        EXPECT_GT(shown, length - kPollMs) << name;
        EXPECT_LT(shown, length + kPollMs + 70) << name << ": ends at the first frame after its length";
        EXPECT_TRUE(seen[name].shot) << name;
    }
    EXPECT_TRUE(game.engine().alerts().shown().empty()) << "no video reported an error";
    ASSERT_GT(leftAt, 0) << "the chapter left";
    EXPECT_LE(leftAt - seen["Ending/TamselShotAt.mp4"].to, kPollMs + 70) << "at once after its closing video";
}

} // namespace
} // namespace tamsel::testing

#endif
