// The search in the window build (SDL's dummy video and audio drivers), played with the mouse only: the
// slices are told apart by the pixels of the pictures the window decoded, the run lasts as long as the start
// sound really plays, and the results are paged and left with clicks.
#include <SDL.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "game/save/fileSave.h"
#include "game/search/scanScreen.h"
#include "game/search/searchScanResults.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

class SearchWindow : public ::testing::Test {
protected:
    static TestGameOptions windowOptions() {
        TestGameOptions o;
        o.window = true;
        return o;
    }

    // Steps the game along the wall clock, as the window's own loop would.
    void runFor(int ms) {
        const auto start = std::chrono::steady_clock::now();
        const int64_t base = game.engine().nowMs();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            game.engine().advanceBy(base + std::min<int64_t>(real, ms) - game.engine().nowMs());
            if (real >= ms) return;
        }
    }
    bool runUntilScene(const std::string& scene, int withinMs) {
        for (int waited = 0; waited < withinMs; waited += 100) {
            if (game.engine().scenes().currentSceneName() == scene) return true;
            runFor(100);
        }
        return game.engine().scenes().currentSceneName() == scene;
    }
    void click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
        }
        runFor(50);
    }
    B3scanATest* scan() { return dynamic_cast<B3scanATest*>(game.engine().scenes().currentScene()); }

    TestGame game{windowOptions()};
};

TEST_F(SearchWindow, ASearchIsChosenRunAndReadWithTheMouse) {
    ASSERT_FALSE(game.engine().isHeadless());
    game.data().day = 2, game.data().time24Hour = 10, game.data().minutes = 0;
    game.data().searchTarget = "TabMoore";
    game.gotoScene("B3scanATest");
    runFor(800);
    ASSERT_NE(scan(), nullptr);

    // Background node: full to its right. Criminal database node: quick above it. The slices of one node
    // share their boxes; only their drawn pixels tell them apart.
    click(368, 180);
    runFor(1400);
    click(448, 180);
    runFor(600);
    click(308, 380);
    runFor(1400);
    click(308, 300);
    runFor(2500);
    ASSERT_EQ(scan()->selection().size(), 2u);
    EXPECT_EQ(scan()->selection().entries()[0].id, "fb1");
    EXPECT_EQ(scan()->selection().entries()[1].id, "qb2");

    click(640, 385); // start
    runFor(2300);
    ASSERT_TRUE(scan()->running());
    click(640, 385); // one speed-up
    EXPECT_EQ(scan()->speedLevelNow(), 2);

    // The run ends when the start sound has played out, then 2.5 s later the results come.
    ASSERT_TRUE(runUntilScene("searchScanResults", 25000)) << game.engine().scenes().currentSceneName();
    runFor(800);
    EXPECT_EQ(game.data().searchData->size(), 2u);
    EXPECT_TRUE(game.save().checkSearchVariable("Mooref1"));
    EXPECT_TRUE(game.save().checkSearchVariable("Mooreq2"));
    click(960, 479); // the right arrow, where it is drawn beside "NEXT"
    runFor(600);
    auto* results = dynamic_cast<searchScanResults*>(game.engine().scenes().currentScene());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->page(), 2);
    click(978, 600); // Exit
    ASSERT_TRUE(runUntilScene("PDACaseView", 3000));
    EXPECT_TRUE(game.save().checkVariable("TabMooreBonus25"));
}

} // namespace
} // namespace tamsel::testing
