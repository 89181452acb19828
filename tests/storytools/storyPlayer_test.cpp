// The story player on what it must catch: a conversation it cannot get past stops the route at its
// question, and the coverage fails on an item no route reached or on a listed item that was reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/TempFolder.h"
#include "tools/storyplayer/Coverage.h"
#include "tools/storyplayer/StoryPlayer.h"

namespace storyplayer {
namespace {

namespace fs = std::filesystem;

TEST(StoryPlayer, AConversationThatAsksForEverStopsTheRouteAtItsQuestion) {
    tamsel::testing::TempFolder resources("storyplayer-res");
    fs::copy(fs::path(TAMSEL_RESOURCE_DIR) / "UI", resources.path() / "UI", fs::copy_options::recursive);
    fs::create_directories(resources.path() / "ConversationData");
    // The first chapter of a new game asks the same question whatever the answer.
    std::ofstream(resources.path() / "ConversationData" / "RameshMorningCall.json") << R"({"scenes": [
        {"id": 1, "sceneType": "BasicDialogue", "imageId": 45, "bodyTextA": "Again?", "bodyTextB": "Yes",
         "bodyTextC": "Yes again", "bodyTextD": "", "bodyTextE": "",
         "conditionTable": [{"qID": 1, "gotoId": 1}, {"qID": 2, "gotoId": 1}]}]})";
    std::ofstream(resources.path() / "ConversationData" / "imageSets.json")
        << R"({"pictures": {"45": {"file": "UI/KindleStartUpBG.jpg"}}, "chapters": {"RameshMorningCall": [45]}})";
    PlayOptions o;
    o.resources = resources.path();
    const PlayResult r = play(*findRoute("main"), o);
    EXPECT_EQ(r.end, PlayResult::End::Stuck) << r.endText() << ": " << r.note;
    EXPECT_NE(r.note.find("RameshMorningCall scene 1 asks again"), std::string::npos) << r.note;
    EXPECT_FALSE(r.finished());
    EXPECT_EQ(r.chapters, std::vector<std::string>{"RameshMorningCall"});
    EXPECT_TRUE(r.reached.count("rule 1"));
    EXPECT_EQ(r.scenes, std::set<std::string>{"scene RameshMorningCall 1"});
}

// Scenes count when they are shown with words on them; a played one is reached, an unplayed one missing.
TEST(StoryCoverage, CountsTheShownScenesWithTextAndMissesThoseNoRoutePlays) {
    tamsel::testing::TempFolder resources("storyplayer-scenes");
    fs::create_directories(resources.path() / "ConversationData");
    std::ofstream(resources.path() / "ConversationData" / "Only.json") << R"({"scenes": [
        {"id": 1, "sceneType": "BasicContinue", "imageId": 1, "bodyTextA": "Said.", "voiceFile": "v", "nextId": 2, "conditionTable": [{}]},
        {"id": 2, "sceneType": "PathSpecial", "imageId": 1, "bodyTextA": "", "voiceFile": "v", "nextId": 4,
         "conditionTable": [{"gotoId": 4, "addVariables": [{"var": "M"}]}, {"gotoId": 0, "addVariables": [{"var": "M"}]}]},
        {"id": 3, "sceneType": "Condition", "conditionTable": [{"qID": 1, "gotoId": 4}]},
        {"id": 4, "sceneType": "BasicDialogue", "imageId": 1, "bodyTextA": "Which?", "bodyTextB": "This", "conditionTable": [{"qID": 1, "gotoId": 5}]},
        {"id": 5, "sceneType": "PassThruToNewScene", "exitType": 0}]})";
    std::vector<std::string> scenes;
    for (const auto& g : coverageGroups(resources.path()))
        if (g.title == "scenes with text") scenes = g.items;
    EXPECT_EQ(scenes, (std::vector<std::string>{"scene Only 1", "scene Only 4"}));
    PlayResult played;
    played.scenes = {"scene Only 1"};
    const CoverageReport report = coverage({played}, resources.path(), {});
    EXPECT_NE(std::find(report.missing.begin(), report.missing.end(), "scene Only 4"), report.missing.end());
    EXPECT_EQ(std::find(report.missing.begin(), report.missing.end(), "scene Only 1"), report.missing.end());
    EXPECT_NE(report.table.find("scenes with text"), std::string::npos);
}

TEST(StoryCoverage, FailsOnAnItemNoRouteReachedAndOnAListedItemReached) {
    const fs::path resources = TAMSEL_SOURCE_DIR "/resources";
    const CoverageReport none = coverage({}, resources);
    EXPECT_FALSE(none.ok());
    EXPECT_NE(std::find(none.missing.begin(), none.missing.end(), "rule 1"), none.missing.end());
    EXPECT_NE(std::find(none.missing.begin(), none.missing.end(), "chapter RameshMorningCall"), none.missing.end());
    EXPECT_NE(none.table.find("rules and branches"), std::string::npos);

    // An item listed as not yet played is waited for while unreached, and an error once reached.
    const std::map<std::string, std::string> listed = {{"rule 1", "a screen it needs"}};
    EXPECT_EQ(coverage({}, resources, listed).waiting.size(), 1u);
    PlayResult early;
    early.reached.insert("rule 1");
    const CoverageReport stale = coverage({early}, resources, listed);
    EXPECT_EQ(stale.stale, std::vector<std::string>{"rule 1"});
    EXPECT_FALSE(stale.ok());

    // Every item of every group, reached, passes.
    PlayResult all;
    for (const auto& g : coverageGroups(resources))
        for (const auto& item : g.items) {
            if (notYetPlayed().count(item)) continue;
            if (item.rfind("chapter ", 0) == 0) all.chapters.push_back(item.substr(8));
            else if (item.rfind("achievement ", 0) == 0) all.achievements[item.substr(12)] = 100;
            else all.reached.insert(item);
        }
    EXPECT_TRUE(coverage({all}, resources).ok()) << coverage({all}, resources).table;
}

} // namespace
} // namespace storyplayer
