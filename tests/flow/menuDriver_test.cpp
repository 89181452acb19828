// The start menu and the first steps of the story played through the headless driver, over real launches
// that share one documents folder.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/flow/storyRules.h"
#include "tests/support/DriverDumps.h"
#include "tests/support/ScreenshotScript.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

// Plays the start menu by script and judges it from the JSON dumps the driver prints. The first
// test launches twice: one game starts from an empty folder and plays until the router gives rule
// "43", then its files seed a second game, which tries Cancel and then Okay in the erase dialog.
// The steps must keep their order, as they work on the running game the previous ones left. The
// second test runs a kept script and checks its dumps and pictures. The lookup by name returns a
// pointer into the dump, so the dump has to outlive it.
const nlohmann::json* object(const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// The result follows the order of the names here, not the places on screen, so it tells which
// buttons are in the dump but not where they stand.
std::vector<std::string> menuButtons(const nlohmann::json& dump) {
    std::vector<std::string> shown;
    for (const char* name : {"Resume", "New", "Credits", "Support"})
        if (object(dump, name)) shown.push_back(name);
    return shown;
}

// A document that cannot be read gets no key, while an empty one gets an empty string. A later
// saved.at(file) therefore throws for a file the first launch never wrote.
std::map<std::string, std::string> documents(const TestGame& game) {
    std::map<std::string, std::string> files;
    for (const char* name : {"mySaveData.txt", "mySearchSaveData.txt", "myPermData.txt", "passedDataSave"})
        if (auto text = game.readDocument(name)) files[name] = *text;
    return files;
}

TestGameOptions over(std::map<std::string, std::string> files) {
    TestGameOptions o;
    o.documents = std::move(files);
    return o;
}

// Plays the running chapter until the router has routed after it: answers are held, the rest plays itself.
bool playUntilRule(TestGame& game, const std::string& rule, int64_t maxMs) {
    // Only the waits are counted, not the holds on answers. A maxMs of 120000 allows 480 rounds,
    // however many answers are held in between.
    for (int64_t t = 0; t < maxMs; t += 250) {
        auto d = lastDump(game, "wait 250\ndump\n");
        if (d.value("storyRule", "") == rule) return true;
        // Adding half the size aims at the middle: x 100 and width 300 give 250. When several
        // answers are up, the first one in the dump is taken.
        if (const auto* answer = object(d, "UI/BDSelect.png")) {
            const double x = (*answer)["x"].get<double>() + (*answer)["width"].get<double>() / 2;
            const double y = (*answer)["y"].get<double>() + (*answer)["height"].get<double>() / 2;
            lastDump(game, "hold " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " 1100\n");
        }
    }
    return false;
}

TEST(MenuThroughTheDriver, NewGameThenASecondLaunch) {
    // Filled inside the block and read after it: the first game is destroyed at the block's end,
    // before the second one is built from these copies.
    std::map<std::string, std::string> saved;
    {
        TestGame first; // an empty documents folder
        auto atRest = lastDump(first, "wait 2400\ndump\n");
        EXPECT_EQ(menuButtons(atRest), (std::vector<std::string>{"New", "Credits", "Support"}));

        auto started = lastDump(first, "touch-named New\nuntil-scene conversationScene 4000\ndump\n");
        EXPECT_EQ(started["scene"], "conversationScene");
        EXPECT_EQ(started["storyRule"], "1");
        EXPECT_EQ(started["passedData"]["currentScene"], "RameshMorningCall");
        EXPECT_EQ(started["music"], music::P1);
        EXPECT_EQ(started["flags"], nlohmann::json::array({"gameStarted"}));
        EXPECT_EQ(started["permFlags"], nlohmann::json::array({"GameStarted"}));

        // The first chapter ends in the router, whose checkpoint makes the new game durable.
        ASSERT_TRUE(playUntilRule(first, "43", 120000));
        EXPECT_EQ(first.readDocument("mySaveData.txt"), "gameStarted\n");
        first.save().saveSearchData("Kylerq6"); // something the erase must take away
        // Copied last, so that the copy holds the search entry just added.
        saved = documents(first);
    }

    TestGame second(over(saved));
    auto atRest = lastDump(second, "wait 2700\ndump\n");
    EXPECT_EQ(menuButtons(atRest), (std::vector<std::string>{"Resume", "New", "Credits", "Support"}));

    auto asking = lastDump(second, "touch-named New\nwait 2400\ndump\n");
    for (const char* name : {"erase_", "Okay", "Cancel"}) EXPECT_NE(object(asking, name), nullptr) << name;
    EXPECT_EQ(asking["scene"], "startMenu");

    auto cancelled = lastDump(second, "touch-named Cancel\nwait 2400\ndump\n");
    EXPECT_EQ(menuButtons(cancelled), (std::vector<std::string>{"Resume", "New", "Credits", "Support"}));
    EXPECT_EQ(object(cancelled, "erase_"), nullptr);
    for (const char* file : {"mySaveData.txt", "mySearchSaveData.txt", "myPermData.txt"})
        EXPECT_EQ(second.readDocument(file), saved.at(file)) << file;

    // Cancel closed the dialog, so New has to be touched again to bring it back, and the wait lets
    // Okay appear before it is touched.
    auto erased = lastDump(second, "touch-named New\nwait 2400\ntouch-named Okay\nuntil-scene conversationScene 3000\ndump\n");
    EXPECT_EQ(erased["scene"], "conversationScene");
    // The new game sets gameStarted again, so this list would look the same without an erase. The
    // empty search list is what tells the two apart.
    EXPECT_EQ(erased["flags"], nlohmann::json::array({"gameStarted"}));
    EXPECT_EQ(erased["searchFlags"], nlohmann::json::array());
    EXPECT_EQ(erased["permFlags"], nlohmann::json::array({"GameStarted"}));
    EXPECT_EQ(erased["passedData"]["currentScene"], "RameshMorningCall");
    EXPECT_EQ(second.readDocument("mySearchSaveData.txt"), "");
    EXPECT_EQ(second.readDocument("myPermData.txt"), "GameStarted\n");
}

// The kept script writes the two pictures of the menu; they are looked at by eye.
TEST(MenuThroughTheDriver, ScreenshotScript) {
    const std::filesystem::path outDir = keptScreenshots("flow");
    std::ifstream in(std::string(TAMSEL_SOURCE_DIR) + "/tests/flow/scripts/menu_screenshots.txt");
    ASSERT_TRUE(in);
    std::ostringstream script;
    for (std::string line; std::getline(in, line);) {
        // "screenshot " is 11 characters, so substr(11) leaves the file name, which is then put
        // inside outDir. Other lines pass unchanged.
        if (line.rfind("screenshot ", 0) == 0) line = "screenshot " + (outDir / line.substr(11)).string();
        script << line << "\n";
    }
    // The gameStarted flag alone is enough for Resume to be offered; the other documents are
    // absent.
    TestGame game(over({{"mySaveData.txt", "gameStarted\n"}}));
    std::string output;
    ASSERT_EQ(game.runScript(script.str(), &output), 0) << output;
    auto shots = dumpsOf(output);
    // Has to end the test on a wrong count, because both dumps are indexed below.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(menuButtons(shots[0]), (std::vector<std::string>{"Resume", "New", "Credits", "Support"}));
    for (const char* name : {"erase_", "Okay", "Cancel"}) EXPECT_NE(object(shots[1], name), nullptr) << name;
    for (const char* png : {"menu_at_rest.png", "menu_erase_dialog.png"})
        EXPECT_GT(std::filesystem::file_size(outDir / png), 1000u) << png;
}

} // namespace
} // namespace tamsel::testing
