// The game seen through the headless driver: a first launch in an empty documents folder, in process and
// through the built program.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

using nlohmann::json;

// The last line of the output that is a JSON object: the dump.
json lastDump(const std::string& output) {
    // Stays null when no line qualifies, which expectFirstLaunch rejects; each later dump replaces
    // the earlier one.
    json found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;
        // With exceptions off, a line that starts with a brace but is not JSON gives a discarded
        // value, which is_object() then turns away.
        auto j = json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("scene")) found = j;
    }
    return found;
}

// The ASSERT must come first: the dump is const, and indexing a null const json is undefined. A
// failure leaves only this function, so the calling test goes on.
void expectFirstLaunch(const json& dump) {
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"], "startMenu");
    const json& d = dump["passedData"];
    EXPECT_EQ(d["day"], 1);
    EXPECT_EQ(d["time24Hour"], 8);
    EXPECT_EQ(d["minutes"], 0);
    EXPECT_EQ(d["evidenceSpriteData"], "evidenceUI/CaseBurningMacK.png");
    EXPECT_EQ(dump["evidencesheetData"], "evidenceUI.CaseKyler");
    // An empty list must be dumped as [], since null does not compare equal to json::array().
    EXPECT_EQ(dump["flags"], json::array());
    EXPECT_EQ(dump["searchFlags"], json::array());
    EXPECT_EQ(dump["permFlags"], json::array());
    EXPECT_EQ(dump["clock"]["text"], "Monday 08:00 AM");
    EXPECT_EQ(dump["clock"]["shown"], false);
    EXPECT_EQ(dump["music"], "Music/Vossan2_Theme.ogg");
    EXPECT_EQ(dump["gameService"]["achievements"], json::array());
}

TEST(Driver, FirstLaunchInProcess) {
    testing::TestGame g;
    std::string out;
    ASSERT_EQ(g.runScript("wait 100\ndump\n", &out), 0) << out;
    expectFirstLaunch(lastDump(out));
    EXPECT_TRUE(g.console().contains("systemEvent applicationStart"));
}

// One change of each kind, then a single dump: 65 minutes on from Monday 08:00 gives 09:05, and
// the one permanent flag brings exactly one achievement at 100 percent.
TEST(Driver, DumpShowsFlagsClockAndRequestsAsTheyChange) {
    testing::TestGame g;
    g.save().saveData(std::string("HollyLives"));
    g.save().savePermData(std::string("GameStarted"));
    g.globals().adjustTime(65);
    json dump = g.dump();
    EXPECT_EQ(dump["flags"], json::array({"HollyLives"}));
    EXPECT_EQ(dump["permFlags"], json::array({"GameStarted"}));
    EXPECT_EQ(dump["clock"]["text"], "Monday 09:05 AM");
    EXPECT_EQ(dump["clock"]["shown"], true);
    ASSERT_EQ(dump["gameService"]["achievements"].size(), 1u);
    EXPECT_EQ(dump["gameService"]["achievements"][0]["percentComplete"], 100);
}

#ifdef TAMSEL_PROGRAM
// The program gets a documents path inside the scratch folder that the test never creates, so no
// earlier save can be there. The scratch game must outlive the run, as its folder holds the script
// too.
TEST(Driver, FirstLaunchThroughTheProgram) {
    testing::TestGameOptions bare;
    bare.registerScenes = false;
    bare.startUp = false;
    testing::TestGame scratch(bare); // only for its temporary folder
    const auto dir = scratch.documentsDir();
    const auto docs = dir / "documents";
    const auto script = dir / "first.script";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the program opens it.
    std::ofstream(script) << "wait 200\ndump\n";
    const std::string command = std::string("'") + TAMSEL_PROGRAM + "' --headless --seed 7 --script '" +
                                script.string() + "' --documents '" + docs.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Read to the end before pclose: a program still writing to a full pipe would block.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_EQ(WEXITSTATUS(status), 0) << output;
    expectFirstLaunch(lastDump(output));
    EXPECT_NE(output.find("systemEvent applicationStart"), std::string::npos) << output;
}
#endif

} // namespace
} // namespace tamsel
