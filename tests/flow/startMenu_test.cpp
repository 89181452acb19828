// The start menu on virtual time: what it offers with and without a saved game, the erase dialog, the
// support page, the credits, and the two ways into the router.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/flow/startMenu.h"
#include "game/flow/storyRules.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

const std::map<std::string, std::string> kSavedGame = {
    {"mySaveData.txt", "gameStarted\nMooreActive\n"},
    {"mySearchSaveData.txt", "Kylerq6\n"},
    {"myPermData.txt", "GameStarted\n"},
    {"passedDataSave", R"({"currentScene":"AtFBIDay","day":3,"time24Hour":10,"minutes":30})"},
};

TestGameOptions withFiles(std::map<std::string, std::string> files) {
    TestGameOptions o;
    o.documents = std::move(files);
    return o;
}

class Menu : public ::testing::Test {
protected:
    void launch(std::map<std::string, std::string> files = {}) { game = std::make_unique<TestGame>(withFiles(std::move(files))); }
    StartMenu* menu() { return dynamic_cast<StartMenu*>(game->engine().scenes().currentScene()); }
    // The button of that name where it rests, visible and pressable, or nothing.
    engine::DisplayObject* shown(const char* name) { return game->find(name); }
    bool visitedAfter(const std::string& first, const std::string& then) {
        const auto& h = game->engine().scenes().history();
        auto at = std::find(h.begin(), h.end(), first);
        return at != h.end() && std::find(at, h.end(), then) != h.end();
    }
    std::unique_ptr<TestGame> game;
};

TEST_F(Menu, FirstLaunchOffersNewCreditsAndSupportOnly) {
    launch();
    ASSERT_EQ(game->sceneName(), "startMenu");
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->noSavedGame());
    game->advance(2400); // the last button is in place at 1600 + 700
    for (const char* name : {"New", "Credits", "Support"}) {
        auto* b = shown(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_DOUBLE_EQ(b->x, 300) << name;
    }
    EXPECT_DOUBLE_EQ(shown("New")->y, 170); // New heads the column; Resume's slot below it stays empty
    EXPECT_EQ(shown("Resume"), nullptr);
    game->tap(300, 310);
    EXPECT_TRUE(menu()->menuActive());
}

TEST_F(Menu, WithASavedGameResumeHeadsTheColumn) {
    launch(kSavedGame);
    EXPECT_FALSE(menu()->noSavedGame());
    game->advance(1000);
    for (const char* name : {"Resume", "New", "Credits", "Support"}) EXPECT_LT(game->find(name)->x, 0) << name;
    game->advance(1600);
    EXPECT_DOUBLE_EQ(shown("Resume")->y, 170);
    EXPECT_DOUBLE_EQ(shown("New")->y, 310);
    for (const char* name : {"Resume", "New", "Credits", "Support"}) EXPECT_DOUBLE_EQ(shown(name)->x, 300) << name;
}

TEST_F(Menu, FirstLaunchNewStartsTheStoryWithoutAsking) {
    launch();
    game->advance(2400);
    ASSERT_TRUE(game->tapNamed("New"));
    // Presses while the buttons slide out do nothing.
    game->advance(100);
    game->tap(300, 450);
    game->tap(300, 590);
    game->advance(2000);
    EXPECT_EQ(game->sceneName(), "startMenu");
    EXPECT_EQ(shown("erase_"), nullptr);
    game->advance(300); // the cover is black 2300 ms after the press
    EXPECT_TRUE(visitedAfter("gameLoop", "gameLoop"));
    game->advance(200);
    EXPECT_TRUE(visitedAfter("gameLoop", "conversationScene"));
    EXPECT_TRUE(game->engine().video().lastPath().empty());
    EXPECT_EQ(game->ctx().lastStoryRule.substr(0, 1), "1");
    EXPECT_TRUE(game->save().checkVariable(std::string("gameStarted")));
    EXPECT_TRUE(game->save().checkPermVariable(std::string("GameStarted")));
    EXPECT_EQ(game->data().resumeGame, false);
    EXPECT_EQ(game->globals().musicFileName, music::P1);
}

TEST_F(Menu, CancelInTheEraseDialogErasesNothing) {
    launch(kSavedGame);
    game->advance(2600);
    ASSERT_TRUE(game->tapNamed("New"));
    game->advance(2300); // Okay is fully shown 1600 + 700 ms after the press
    for (const char* name : {"erase_", "Okay", "Cancel"}) ASSERT_NE(shown(name), nullptr) << name;
    ASSERT_TRUE(game->tapNamed("Cancel"));
    game->advance(1100);
    for (const char* name : {"erase_", "Okay", "Cancel"}) EXPECT_EQ(shown(name), nullptr) << name;
    EXPECT_TRUE(menu()->menuActive());
    game->advance(1200);
    for (const char* name : {"Resume", "New", "Credits", "Support"}) EXPECT_DOUBLE_EQ(shown(name)->x, 300) << name;
    EXPECT_EQ(game->sceneName(), "startMenu");
    for (const char* file : {"mySaveData.txt", "mySearchSaveData.txt", "myPermData.txt"})
        EXPECT_EQ(game->readDocument(file), kSavedGame.at(file)) << file;
    auto saved = nlohmann::json::parse(game->readDocument("passedDataSave").value_or("{}"));
    EXPECT_EQ(saved.value("currentScene", ""), "AtFBIDay");
    EXPECT_EQ(game->save().flags(), (std::vector<std::string>{"gameStarted", "MooreActive"}));
}

TEST_F(Menu, OkayInTheEraseDialogStartsAfresh) {
    launch(kSavedGame);
    game->advance(2600);
    ASSERT_TRUE(game->tapNamed("New"));
    game->advance(2300);
    ASSERT_TRUE(game->tapNamed("Okay"));
    game->advance(1000);
    EXPECT_EQ(game->sceneName(), "startMenu");
    game->advance(300); // Cancel's fade, the last, ends 1100 ms after the press
    EXPECT_TRUE(visitedAfter("startMenu", "gameLoop"));
    EXPECT_TRUE(game->save().searchFlags().empty());
    EXPECT_EQ(game->readDocument("mySearchSaveData.txt"), "");
    EXPECT_EQ(game->readDocument("myPermData.txt"), "GameStarted\n");
    EXPECT_EQ(game->save().flags(), std::vector<std::string>{"gameStarted"});
    EXPECT_EQ(game->readDocument("mySaveData.txt"), ""); // "gameStarted" is written at the next checkpoint
    auto saved = nlohmann::json::parse(game->readDocument("passedDataSave").value_or("{}"));
    EXPECT_EQ(saved.value("currentScene", ""), "NewGame");
    EXPECT_TRUE(visitedAfter("gameLoop", "conversationScene"));
    EXPECT_EQ(game->ctx().lastStoryRule, "1");
}

TEST_F(Menu, ResumeGoesToTheRouterWithTheRestoredRecord) {
    launch(kSavedGame);
    game->advance(2600);
    ASSERT_TRUE(game->tapNamed("Resume"));
    game->advance(1200);
    EXPECT_EQ(game->sceneName(), "startMenu");
    game->advance(200); // the cover's (already transparent) fade ends 1300 ms after the press
    EXPECT_TRUE(visitedAfter("startMenu", "gameLoop"));
    EXPECT_EQ(game->data().resumeGame, true);
    game->advance(200);
    EXPECT_EQ(game->ctx().lastStoryRule, "14"); // the saved "AtFBIDay" is routed again
    EXPECT_TRUE(visitedAfter("gameLoop", "PDACaseView"));
}

TEST_F(Menu, SupportPageComesAndGoesOnATouch) {
    launch();
    game->advance(2400);
    ASSERT_TRUE(game->tapNamed("Support"));
    game->advance(1200); // shown after 400 ms, over 700 ms
    auto* page = shown("UI/Support.jpg");
    ASSERT_NE(page, nullptr);
    EXPECT_DOUBLE_EQ(page->alpha, 1);
    EXPECT_FALSE(menu()->menuActive());
    game->tap(640, 360);
    game->advance(1200);
    EXPECT_EQ(shown("UI/Support.jpg"), nullptr);
    EXPECT_TRUE(menu()->menuActive());
    game->advance(1200);
    for (const char* name : {"New", "Credits", "Support"}) EXPECT_DOUBLE_EQ(shown(name)->x, 300) << name;
}

TEST_F(Menu, CreditsPlayTheVideoThenBringTheMenuBack) {
    launch();
    game->advance(2400);
    ASSERT_TRUE(game->tapNamed("Credits"));
    game->advance(1100);
    EXPECT_TRUE(game->engine().video().lastPath().empty());
    game->advance(200); // the cover is black 1200 ms after the press
    EXPECT_EQ(game->engine().video().lastPath(), "Ending/CreditsEnd.mp4");
    EXPECT_FALSE(menu()->menuActive());
    // The film runs its own length; the menu comes back once it has ended.
    for (int64_t waited = 0; game->engine().video().isPlaying() && waited < 120000; waited += 100) {
        ASSERT_FALSE(menu()->menuActive()) << "the menu came back while the credits played";
        game->advance(100);
    }
    EXPECT_FALSE(game->engine().video().isPlaying()) << "the credits never ended";
    game->advance(600);
    EXPECT_TRUE(menu()->menuActive());
    EXPECT_TRUE(game->engine().alerts().shown().empty()) << "the credits play without an error";
    game->advance(1200);
    for (const char* name : {"New", "Credits", "Support"}) EXPECT_DOUBLE_EQ(shown(name)->x, 300) << name;
    EXPECT_EQ(game->find("cover"), nullptr);
}

} // namespace
} // namespace tamsel::testing
