// The kept screenshot scripts of the investigations and shootings (tests/investigate/scripts), each run over
// the real resources; the pictures land in build/screenshots/investigate/ to be looked at by eye.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/ScreenshotScript.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

// Pairs each script with the pictures it must leave behind. The parameterised test points the
// script's screenshot lines at the output folder, plays the result in a fresh TestGame, then
// checks the closing scene and the files. The scripts folder is not scanned, so a new script runs
// only once it has a row in the list at the end.
struct Script {
    const char* file;
    std::vector<const char*> pictures;
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the script rather than
// dumping the struct's bytes.
void PrintTo(const Script& s, std::ostream* os) { *os << s.file; }

class ScreenshotScript : public ::testing::TestWithParam<Script> {};

TEST_P(ScreenshotScript, WritesItsPictures) {
    const auto& s = GetParam();
    const std::filesystem::path outDir = keptScreenshots("investigate");
    std::ifstream in(std::string(TAMSEL_SOURCE_DIR) + "/tests/investigate/scripts/" + s.file);
    ASSERT_TRUE(in) << s.file;
    std::ostringstream script;
    for (std::string line; std::getline(in, line);) {
        // The prefix with its space is 11 characters, so substr(11) leaves the picture's name; an
        // indented line would pass through unchanged.
        if (line.rfind("screenshot ", 0) == 0) line = "screenshot " + (outDir / line.substr(11)).string();
        script << line << "\n";
    }
    TestGame game;
    std::string output;
    ASSERT_EQ(game.runScript(script.str(), &output), 0) << output;
    EXPECT_EQ(game.sceneName(), "investigateScene") << "each picture is of the investigation itself";
    for (const char* png : s.pictures) {
        // Fatal, because file_size throws on a missing file.
        ASSERT_TRUE(std::filesystem::exists(outDir / png)) << png;
        EXPECT_GT(std::filesystem::file_size(outDir / png), 1000u) << png;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScreenshotScript,
    ::testing::ValuesIn(std::vector<Script>{
        {"warehouse_view.txt",
         {"warehouse_first_view.png", "warehouse_ladder_view.png", "warehouse_ladder_found.png", "warehouse_exit_sign.png"}},
        {"training_range.txt", {"training_ready.png", "training_lane_one.png", "training_shot.png"}},
        {"hotel_wires.txt", {"hotel_wires.png", "hotel_shot.png", "hotel_lost_try.png"}},
        {"wally_standoff.txt", {"wally_standoff.png"}},
        {"hotel_keycard.txt", {"hotel_keycard_before.png", "hotel_keycard_taken.png", "hotel_keycard_gone.png"}},
        {"goon_barrels.txt", {"goon_barrels.png"}},
    }),
    [](const auto& info) {
        std::string n = info.param.file;
        // Test names must be unique and avoid dots: "hotel_wires.txt" is cut to "hotel_wires",
        // then becomes "hotelwires".
        n = n.substr(0, n.find('.'));
        n.erase(std::remove(n.begin(), n.end(), '_'), n.end());
        return n;
    });

} // namespace
} // namespace tamsel::testing
