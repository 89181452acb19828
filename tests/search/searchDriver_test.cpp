// The search through the headless driver, with the screenshot scripts kept beside these tests: from the case
// screen a run on Moore is sped up and reaches its results with the clock advanced and the bonuses granted;
// a heavier run overheats and reaches the help desk's chapter with the search list unchanged; the Kyler
// tutorial allows the quick social search, then the full one. The pictures go to build/screenshots/search/.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "tests/support/ScreenshotScript.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

std::filesystem::path outDir() { return keptScreenshots("search"); }

std::string script(const std::string& name) {
    return scriptText(std::filesystem::path(TAMSEL_FIXTURE_DIR) / "search" / "scripts" / name, outDir());
}

int clockMinutes(const nlohmann::json& d) {
    return d["day"].get<int>() * 24 * 60 + d["time24Hour"].get<int>() * 60 + d["minutes"].get<int>();
}

void expectPictures(std::initializer_list<const char*> names) {
    for (const char* png : names) {
        const auto file = outDir() / png;
        ASSERT_TRUE(std::filesystem::exists(file)) << png;
        EXPECT_GT(std::filesystem::file_size(file), 20000u) << png << ": a picture, not a black screen";
    }
}

TEST(SearchDriver, ARunSpedUpOnceReachesItsResultsWithTheClockAdvanced) {
    TestGame game;
    std::string out;
    const std::string body = script("results_screenshots.txt");
    ASSERT_FALSE(body.empty());
    ASSERT_EQ(game.runScript(body, &out), 0) << out;
    auto d = game.dump();
    ASSERT_EQ(d["scene"], "searchScanResults");
    // Total actual 60: 4 hours at level 1, then level 2 at tick count 3 gives 3 hours 14 minutes.
    EXPECT_EQ(clockMinutes(d["passedData"]), (2 * 24 + 10) * 60 + 194);
    EXPECT_EQ(d["passedData"]["searchData"], nlohmann::json::parse(R"([{"id":"Mooreq1"},{"id":"Mooreq3"}])"));
    EXPECT_EQ(game.readDocument("mySearchSaveData.txt").value_or(""), "Mooreq1\nMooreq3\n");
    bool bankHeader = false;
    for (const auto& o : d["objects"])
        bankHeader = bankHeader || (o.contains("text") && o["text"] == "Scan Results:  Quick Financial Check");
    EXPECT_TRUE(bankHeader) << "page 2 shows the bank result";
    expectPictures({"scan_two_chosen.png", "scan_intro.png", "scan_run.png", "results_page1.png", "results_page2.png"});

    // Exit grants both bonuses and the router resumes the case.
    ASSERT_EQ(game.runScript("touch-named Exit\nuntil-scene PDACaseView 3000\n", &out), 0) << out;
    EXPECT_TRUE(game.save().checkVariable("TabMooreBonus10"));
    EXPECT_TRUE(game.save().checkVariable("MooreQuestionInsurance"));
}

TEST(SearchDriver, AnOverheatedRunReachesTheHelpDeskAndSavesNothing) {
    TestGame game;
    std::string out;
    ASSERT_EQ(game.runScript(script("scan_screenshots.txt"), &out), 0) << out;
    auto d = game.dump();
    EXPECT_EQ(d["scene"], "conversationScene");
    EXPECT_EQ(d["passedData"]["currentScene"], "HelpDeskNew");
    EXPECT_EQ(clockMinutes(d["passedData"]), (2 * 24 + 10) * 60) << "an overheated run takes no time";
    EXPECT_EQ(game.readDocument("mySearchSaveData.txt").value_or(""), "") << "the search list is unchanged";
    EXPECT_FALSE(game.save().checkSearchVariable("Mooref3"));
    expectPictures({"scan_ready.png", "scan_help.png", "scan_node_open.png", "scan_meter_full.png",
                    "scan_run_level6.png"});
    EXPECT_TRUE(std::filesystem::exists(outDir() / "scan_overheat_helpdesk.png"));
}

TEST(SearchDriver, TheKylerTutorialRunsTheQuickSocialSearchAndThenAllowsTheFullOne) {
    TestGame game;
    std::string out;
    ASSERT_EQ(game.runScript(script("kyler_screenshots.txt"), &out), 0) << out;
    EXPECT_EQ(game.readDocument("mySearchSaveData.txt").value_or(""), "Kylerq6\n");
    auto d = game.dump();
    ASSERT_EQ(d["scene"], "B3scanATest");
    bool doneSlice = false, fullSlice = false;
    for (const auto& o : d["objects"]) {
        const std::string name = o.value("name", "");
        doneSlice = doneSlice || name == "quickDoneb6";
        fullSlice = fullSlice || name == "fullb6";
    }
    EXPECT_TRUE(doneSlice && fullSlice) << "the quick social slice shows done, the full one can be chosen";
    expectPictures({"kyler_tutorial.png", "kyler_quick_chosen.png", "kyler_results.png", "kyler_quick_done.png"});
}

} // namespace
} // namespace tamsel::testing
