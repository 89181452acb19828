// Files a player or a modder can tamper with never stop the game: each refused file says so in one console
// line and the game still reaches its menu, ends the chapter or writes its dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/conversation/chapterImageSets.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

namespace fs = std::filesystem;

const std::string kDeep = std::string(80000, '[') + std::string(80000, ']');

int linesNaming(TestGame& g, const std::string& file, const std::string& what) {
    int n = 0;
    for (const auto& l : g.console().lines()) n += l.find(file) != std::string::npos && l.find(what) != std::string::npos;
    return n;
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(HostileFiles, DeeplyNestedFilesAreRefusedWithOneLineEachAndTheMenuOpens) {
    TempFolder resources("hostile-res");
    const char* deepResources[] = {"ConversationData/imageSets.json", "achievements.json", "UI/UISprites.json",
                                   "ConversationData/Deep.json"};
    for (const char* file : deepResources) writeFile(resources.path() / file, "{\"a\": " + kDeep + "}");
    TestGameOptions o;
    o.resourceDir = resources.path().string();
    o.documents = {{"passedDataSave", "{\"currentScene\": " + kDeep + "}"}, {"mySaveData.txt", "gameStarted\n"}};
    TestGame g(o);
    EXPECT_EQ(g.sceneName(), "startMenu");
    EXPECT_EQ(linesNaming(g, "passedDataSave", "nests deeper than 64 levels"), 1) << "the saved game";
    EXPECT_EQ(linesNaming(g, "achievements.json", "nests deeper than 64 levels"), 1);
    EXPECT_EQ(linesNaming(g, "UI/UISprites.json", "nests deeper than 64 levels"), 1);

    // A chapter nested too deep ends at once and the story goes back to the router.
    std::string out;
    EXPECT_EQ(g.runScript("chapter Deep 1\nuntil-scene gameLoop 5000\n", &out), 0) << out;
    EXPECT_EQ(linesNaming(g, "ConversationData/Deep.json", "nests deeper than 64 levels"), 1);

    // The chapters' picture table (read once at start-up) is refused the same way.
    g.console().clear();
    ChapterImageSets table(g.engine().resources(), g.console());
    EXPECT_EQ(linesNaming(g, "ConversationData/imageSets.json", "nests deeper than 64 levels"), 1);
    EXPECT_EQ(g.console().lines().size(), 1u);
}

TEST(HostileFiles, ADumpWritesAFlagThatIsNotUtf8Replaced) {
    TestGameOptions o;
    o.documents = {{"mySaveData.txt", "gameStarted\nBad\xff" "Name\n"}};
    TestGame g(o);
    ASSERT_TRUE(g.save().checkVariable(std::string("Bad\xff" "Name")));
    std::string out;
    EXPECT_EQ(g.runScript("dump\n", &out), 0) << out;
    EXPECT_NE(out.find("\"Bad\xEF\xBF\xBDName\""), std::string::npos) << out;
}

} // namespace
} // namespace tamsel::testing
