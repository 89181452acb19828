// Investigations played through the headless driver over the real resources: the training day from New Game
// through the range, passed and failed, and the warehouse from the map, each until the router has routed.
// Touches go through driver scripts; where a touch must land (a hot spot, the reticle's aim point) is read from
// the running investigation.
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "game/investigate/investigateManager.h"
#include "tests/support/DriverDumps.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

std::string at(double x, double y) { return std::to_string(int(std::lround(x))) + " " + std::to_string(int(std::lround(y))); }

// Plays chapters until the router has applied `rule`: the lowest answer offered is held (questions loop back
// to their list; the last answer goes on), the rest plays itself.
bool playUntilRule(TestGame& game, const std::string& rule, int64_t maxMs) {
    auto lowestAnswer = [](const nlohmann::json& d) {
        const nlohmann::json* low = nullptr;
        for (const auto& o : d["objects"])
            if (o.value("name", "") == "UI/BDSelect.png" && (!low || o["y"].get<double>() > (*low)["y"].get<double>())) low = &o;
        return low ? std::optional<nlohmann::json>(*low) : std::nullopt;
    };
    for (int64_t t = 0; t < maxMs; t += 250) {
        auto d = lastDump(game, "wait 250\ndump\n");
        if (d.value("storyRule", "") == rule) return true;
        if (!lowestAnswer(d)) continue;
        // The answers come up one after another: wait for them all before choosing.
        d = lastDump(game, "wait 3000\ndump\n");
        if (auto a = lowestAnswer(d)) {
            const double x = (*a)["x"].get<double>() + (*a)["width"].get<double>() / 2;
            const double y = (*a)["y"].get<double>() + (*a)["height"].get<double>() / 2;
            lastDump(game, "hold " + at(x, y) + " 1100\n");
        }
    }
    return false;
}

// The investigation on screen, walked by touches at the centres of the crime-scene file's hot spots.
class Walk {
public:
    explicit Walk(TestGame& game) : game_(game) {}
    InvestigateManager& manager() { return *game_.ctx().investigateManager; }

    // Waits until a tap can find something: no voice, no view change, no shooting.
    bool settle(int64_t maxMs = 60000) {
        for (int64_t t = 0; t < maxMs; t += 100) {
            if (game_.sceneName() != "investigateScene") return false;
            auto& m = manager();
            if (!m.voicePlaying() && !m.busy() && !m.shooting() && !m.sequenceWaiting()) return true;
            lastDump(game_, "wait 100\n");
        }
        return false;
    }
    // Touches the first hot spot of the view on screen that matches, and waits for its view.
    bool take(const std::function<bool(const HotSpot&)>& which) {
        if (!settle()) return false;
        for (const auto& h : manager().hotSpots()) {
            if (h.id != manager().currentView() || !which(h)) continue;
            lastDump(game_, "touch " + at((h.x + h.x1) / 2, (h.y + h.y1) / 2) + "\nwait 750\n");
            return manager().currentView() == h.nextId;
        }
        ADD_FAILURE() << "no such hot spot on view " << manager().currentView();
        return false;
    }
    bool to(int view) {
        return take([view](const HotSpot& h) { return h.nextId == view && !h.SaveId && !h.checkTrap; });
    }
    bool find(const std::string& flag) {
        return take([&flag](const HotSpot& h) { return h.SaveId == flag; });
    }
    // Through the views in order, then the exit sign once it has come up.
    bool route(const std::vector<int>& views) {
        for (int v : views)
            if (!to(v)) return false;
        return true;
    }
    void leaveByExitSign() {
        ASSERT_TRUE(settle());
        ASSERT_GT(manager().exitSign()->alpha, 0.99);
        lastDump(game_, "touch 640 650\n");
    }

    // Plays the running sequence out: with `aim`, fires whenever the reticle's aim point rests inside a target.
    void shootOut(bool aim) {
        // The first lane waits for the player's first look ("Ready").
        for (int t = 0; t < 5000 && manager().sequenceWaiting(); t += 50) lastDump(game_, "wait 50\n");
        for (int t = 0; t < 40000 && manager().shooting(); t += 50) {
            auto& m = manager();
            const auto p = m.aimPoint();
            bool onTarget = false;
            for (const auto& target : m.targets())
                onTarget = onTarget || (target.left + 4 < p.x && p.x < target.right - 4 && target.top + 4 < p.y &&
                                        p.y < target.bottom - 4);
            if (aim && onTarget && m.reticle()->alpha >= 1) lastDump(game_, "touch " + at(p.x, p.y) + "\n");
            lastDump(game_, "wait 50\n");
        }
        EXPECT_FALSE(manager().shooting());
    }

private:
    TestGame& game_;
};

bool has(TestGame& game, const char* flag) { return game.save().checkVariable(std::string(flag)); }

class TrainingDay : public ::testing::TestWithParam<bool> {};

TEST_P(TrainingDay, FromNewGameThroughTheRangeToTheRoutersChapter) {
    const bool shootWell = GetParam();
    TestGame game;
    lastDump(game, "wait 2400\ntouch-named New\nuntil-scene conversationScene 4000\n");
    ASSERT_TRUE(playUntilRule(game, "44", 900000)) << "the training conversation leads to the range";
    lastDump(game, "until-scene investigateScene 3000\n");
    ASSERT_EQ(game.sceneName(), "investigateScene");
    ASSERT_EQ(game.data().currentInvestigate, "shootingTraining");

    Walk walk(game);
    walk.shootOut(shootWell); // lane one
    ASSERT_TRUE(walk.route({2, 3}));
    ASSERT_TRUE(walk.find("TrainInvest1"));
    ASSERT_TRUE(walk.route({3, 4}));
    ASSERT_TRUE(walk.find("TrainInvest2"));
    ASSERT_TRUE(walk.route({4, 5}));
    ASSERT_TRUE(walk.find("TrainInvest3"));
    ASSERT_TRUE(walk.route({5, 6, 7, 8, 9, 10, 11}));
    ASSERT_TRUE(walk.manager().shooting()) << "lane two starts on the way to view 11";
    walk.shootOut(shootWell);
    ASSERT_TRUE(walk.route({12, 13}));
    walk.leaveByExitSign();
    auto d = lastDump(game, "until-scene conversationScene 5000\ndump\n");

    EXPECT_EQ(d.value("storyRule", ""), "2");
    EXPECT_EQ(game.data().currentScene, "TrainingFinish");
    EXPECT_EQ(has(game, "TrainPassed"), shootWell);
    EXPECT_EQ(has(game, "TrainPerfectHits"), shootWell);
    EXPECT_EQ(has(game, "TrainSparse"), !shootWell);
    EXPECT_FALSE(has(game, "HeadShotFail")) << "aimed shots stay on the body";
    EXPECT_FALSE(has(game, "FindItemFail")) << "all three items were found";
    EXPECT_GT(walk.manager().totalBodyHits(), shootWell ? 6 : -1);
}

INSTANTIATE_TEST_SUITE_P(Shooting, TrainingDay, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Passed") : std::string("Failed"); });

TEST(WarehouseFromTheMap, FindsTheThreeClewsAndTheRouterGoesOn) {
    TestGame game;
    // The first map, from the coffee shop: its one place is the warehouse (its marker at (630, 490)).
    lastDump(game, "wait 2400\nset mapId 1\nscene displayMap\nwait 2000\ntouch 630 490\nuntil-scene investigateScene 30000\n");
    ASSERT_EQ(game.sceneName(), "investigateScene");
    ASSERT_EQ(game.data().currentInvestigate, "mooreWarehouse");
    Walk walk(game);
    ASSERT_TRUE(walk.route({2, 3}));
    ASSERT_TRUE(walk.find("MWInvest1"));
    ASSERT_TRUE(walk.route({3, 2, 1, 5}));
    ASSERT_TRUE(walk.find("MWInvest2"));
    ASSERT_TRUE(walk.route({5, 7, 8, 9, 10, 11}));
    ASSERT_TRUE(walk.find("MWInvest3"));
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(walk.manager().slotLit(slot)) << slot;
    ASSERT_TRUE(walk.route({12, 13}));
    ASSERT_TRUE(walk.take([](const HotSpot& h) { return h.turnOnExit; }));
    walk.leaveByExitSign();
    auto d = lastDump(game, "until-scene conversationScene 5000\ndump\n");

    EXPECT_EQ(d.value("storyRule", ""), "22");
    EXPECT_EQ(game.data().currentScene, "PostWarehouseInvestigate");
    for (const char* f : {"MWInvest1", "MWInvest2", "MWInvest3", "MooreQuestionLadder", "MooreActive"}) EXPECT_TRUE(has(game, f)) << f;
}

// A game saved just after a lost hotel try, resumed from the menu: the router starts the hotel again, and the
// player first reads what went wrong and gets a "Ready" before the 24 seconds run.
TEST(HotelResumed, ALostTryResumesWithWordsAndABeatBeforeTheShooting) {
    TestGameOptions o;
    o.documents["passedDataSave"] = R"({"currentScene": "failedInvestigate", "currentInvestigate": "shootingHotel",
                                        "WallyPassed": false, "day": 3, "time24Hour": 22, "minutes": 10})";
    o.documents["mySaveData.txt"] = "gameStarted\nWallyConfrontA\n";
    TestGame game(o);
    lastDump(game, "wait 2400\ntouch-named Resume\nuntil-scene investigateScene 5000\n");
    ASSERT_EQ(game.sceneName(), "investigateScene");
    auto& m = *game.ctx().investigateManager;
    EXPECT_TRUE(m.sequenceWaiting());
    EXPECT_FALSE(m.shooting());
    EXPECT_NE(m.subtitles().shownText().find("third wire"), std::string::npos) << m.subtitles().shownText();
    lastDump(game, "wait 3000\n");
    EXPECT_FALSE(m.shooting()) << "a moment to read and look";
    lastDump(game, "wait 3000\n");
    EXPECT_TRUE(m.shooting());
}

} // namespace
} // namespace tamsel::testing
