// The screenshot script kept beside these tests: the case screen at rest, a tab set unfolded, the checklist
// over it, evidence pages with and without a lock row, and the Kyler case's screen and photo page.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/ScreenshotScript.h"

namespace tamsel::testing {
namespace {

TEST(CaseScreenshots, ScriptWritesEveryPicture) {
    TestGame game;
    std::string out;
    ASSERT_EQ(runScreenshotScript(game, std::filesystem::path(TAMSEL_FIXTURE_DIR) / "case/scripts/case_screenshots.txt", &out), 0)
        << out;
    EXPECT_EQ(game.sceneName(), "evidenceCaseReview");
    EXPECT_EQ(game.data().currentInvestigate, "KylerCase");
    for (const char* png : {"case_rest.png", "case_tabs.png", "case_checklist.png", "evidence_lock.png",
                            "evidence_page.png", "case_kyler.png", "evidence_kyler.png"}) {
        const auto file = game.documentsDir() / png;
        ASSERT_TRUE(std::filesystem::exists(file)) << png;
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << png;
    }
}

// Played with keys alone through the driver: every picture is written and the walk ends where the keys led.
TEST(CaseScreenshots, KeysScriptWalksTheScreensWithTheFocus) {
    TestGame game;
    std::string out;
    ASSERT_EQ(runScreenshotScript(game, std::filesystem::path(TAMSEL_FIXTURE_DIR) / "case/scripts/keys_screenshots.txt", &out), 0)
        << out;
    EXPECT_EQ(game.sceneName(), "B3scanATest");
    EXPECT_TRUE(game.find("keyFocus")) << "the outline shows on the last picture";
    for (const char* png : {"keys_case_person.png", "keys_case_tab.png", "keys_checklist.png", "keys_evidence.png",
                            "keys_map.png", "keys_scan.png"}) {
        const auto file = game.documentsDir() / png;
        ASSERT_TRUE(std::filesystem::exists(file)) << png;
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << png;
    }
}

} // namespace
} // namespace tamsel::testing
