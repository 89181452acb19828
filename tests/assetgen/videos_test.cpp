// The generated videos: every file the game and the crime-scene files name is made, plays as a 1280 x 720
// film of a few seconds with sound, all of them stay small, and the generator redoes only a stale one.
#ifdef TAMSEL_ASSETGEN_VIDEOS

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"
#include "engine/backend/common/VideoDecoder.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/video/Videos.h"

namespace {

namespace fs = std::filesystem;
using namespace assetgen;

// The last test works on copies of this folder, because it changes file times and lets the
// generator replace a film.
const fs::path kGenerated = TAMSEL_RESOURCE_DIR;

// Being a set, it counts a path once even if two recipes share it, so count() in the tests answers
// 0 or 1.
std::set<std::string> recipePaths() {
    std::set<std::string> out;
    for (const auto& r : videoRecipes()) out.insert(r.path);
    return out;
}

TEST(Videos, EveryNamedVideoIsAShortFilmWithSoundAndAllStaySmall) {
    const auto paths = recipePaths();
    for (const char* named : {"Ending/CreditsEnd.mp4", "Hotel/WallySprinklers.mp4", "Hotel/WallyBarrelExplodes.mp4",
                              "Warehouse/HollyShot.mp4", "Ending/TamselShotAt.mp4"})
        EXPECT_EQ(paths.count(named), 1u) << named;
    for (const auto& trap : trapVideoNames()) EXPECT_EQ(paths.count(trap), 1u) << trap;
    uintmax_t total = 0;
    for (const auto& path : paths) {
        const fs::path file = kGenerated / path;
        // Ends the test at the first missing film, since file_size would throw on a path that does
        // not exist.
        ASSERT_TRUE(fs::exists(file)) << path;
        total += fs::file_size(file);
        engine::VideoDecoder d;
        // open answers with an error text, empty on success, so info() is read only after a good
        // open.
        ASSERT_EQ(d.open(file, path), "") << path;
        EXPECT_EQ(d.info().width, 1280) << path;
        EXPECT_EQ(d.info().height, 720) << path;
        EXPECT_TRUE(d.info().hasAudio) << path;
        EXPECT_GE(d.info().durationMs, 3000) << path;
        EXPECT_LE(d.info().durationMs, 30000) << path;
    }
    // The limit is on the sum of the films: 5 * 1024 * 1024 is 5,242,880 bytes, and the total must
    // stay below it.
    EXPECT_LT(total, 5u * 1024 * 1024) << "a few MB of video in all";
}

// The crime-scene files are authored data: every trap they name must be a film the generator makes.
TEST(Videos, EveryTrapOfTheCrimeSceneFilesIsMade) {
    const auto paths = recipePaths();
    int traps = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TAMSEL_SOURCE_DIR) / "resources")) {
        if (entry.path().extension() != ".json") continue;
        // With exceptions turned off, text that does not parse gives a discarded value. is_object
        // is false for it, so such a file is passed over like JSON without an items array.
        auto j = nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false);
        if (!j.is_object() || !j.contains("items") || !j["items"].is_array()) continue;
        for (const auto& item : j["items"])
            if (item.is_object() && item.contains("trapVideo") && item["trapVideo"].is_string()) {
                ++traps;
                EXPECT_EQ(paths.count(item["trapVideo"].get<std::string>()), 1u)
                    << entry.path().filename() << ": " << item["trapVideo"];
            }
    }
    // With no trap named, none of the expectations above has run, so the result is a skip and not
    // an empty pass.
    if (traps == 0) GTEST_SKIP() << "no crime-scene file names a trap video yet";
}

TEST(Videos, TheGeneratorRedoesOnlyAStaleVideo) {
    tamsel::testing::TempFolder folder("videos");
    const fs::path root = folder.path();
    for (const auto& path : recipePaths()) {
        fs::create_directories((root / path).parent_path());
        fs::copy_file(kGenerated / path, root / path);
    }
    GeneratorOptions o;
    // The test never creates this folder: the videos step has to manage without an authored tree.
    o.source = root / "no-source";
    o.out = root;
    o.only = {"videos"};
    o.threads = 2;
    std::ostringstream log;
    GeneratorReport fresh = generateAll(o, log);
    EXPECT_EQ(fresh.written, 0);
    EXPECT_EQ(fresh.skipped, int(recipePaths().size()));

    // One film older than the generator is made again, and plays.
    const fs::path stale = root / "Hotel/TrapElevatorShaft.mp4";
    const auto now = fs::last_write_time(stale);
    // The film is now two hours old and the generator one hour old, while the other copies keep
    // their times. Only this film is older than the generator, hence exactly one written below.
    fs::last_write_time(stale, now - std::chrono::hours(2));
    o.generatorTime = now - std::chrono::hours(1);
    GeneratorReport again = generateAll(o, log);
    EXPECT_EQ(again.written, 1) << log.str();
    EXPECT_EQ(again.problems, 0) << log.str();
    // The new film must be later than generatorTime, or the next run would make it again.
    EXPECT_GT(fs::last_write_time(stale), now - std::chrono::hours(1));
    engine::VideoDecoder d;
    EXPECT_EQ(d.open(stale, "stale"), "");
    EXPECT_FALSE(fs::exists(stale.string() + ".part")) << "the half-written file is renamed over the old one";
}

} // namespace

#endif
