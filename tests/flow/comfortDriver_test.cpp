// "Tap to go on" through the driver: a new game whose every line of the first chapter is finished and
// passed by taps takes the same road through the chapter as one played by waiting, and ends far sooner.
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/DriverDumps.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

struct Played {
    int64_t ms = -1;              // from the chapter's start to the router's rule after it
    std::vector<int> scenes;      // the scene ids in the order they came up
    bool ok() const { return ms >= 0; }
};

// Answers are held for a second as ever; with `taps`, a tap every 200 ms finishes and passes the lines.
Played playFirstChapter(bool taps) {
    TestGameOptions o;
    if (taps) o.documents = {{"settings.json", R"({"tapToFinishLine": true})"}};
    TestGame game(o);
    lastDump(game, "wait 2400\ntouch-named New\nuntil-scene conversationScene 4000\n");
    Played p;
    const int64_t start = game.engine().nowMs();
    for (int64_t t = 0; t < 240000; t += 200) {
        auto d = lastDump(game, taps ? "wait 200\ntouch 640 300\ndump\n" : "wait 200\ndump\n");
        if (d.value("storyRule", "") == "43") {
            p.ms = game.engine().nowMs() - start;
            return p;
        }
        const int id = d["passedData"].value("currentSceneId", -1);
        if (id > 0 && (p.scenes.empty() || p.scenes.back() != id)) p.scenes.push_back(id);
        for (const auto& obj : d["objects"]) {
            if (obj.value("name", "") != "UI/BDSelect.png") continue;
            const int x = int(obj["x"].get<double>() + obj["width"].get<double>() / 2);
            const int y = int(obj["y"].get<double>() + obj["height"].get<double>() / 2);
            lastDump(game, "hold " + std::to_string(x) + " " + std::to_string(y) + " 1100\n");
            break;
        }
    }
    return p;
}

TEST(ComfortThroughTheDriver, TapToGoOnEndsTheFirstChapterFarSooner) {
    const Played waited = playFirstChapter(false);
    const Played tapped = playFirstChapter(true);
    ASSERT_TRUE(waited.ok());
    ASSERT_TRUE(tapped.ok());
    EXPECT_GE(waited.scenes.size(), 3u);
    EXPECT_EQ(tapped.scenes, waited.scenes) << "the same road through the chapter";
    EXPECT_LT(tapped.ms * 2, waited.ms) << "tapped " << tapped.ms << " ms, waited " << waited.ms << " ms";
    std::cout << "first chapter: " << waited.ms << " ms played by waiting, " << tapped.ms << " ms by taps\n";
}

} // namespace
} // namespace tamsel::testing
