// The stand-ins for screens still to come leave the way the real screens will, so the story can go on.
#include <functional>

#include <gtest/gtest.h>

#include "game/flow/standInScenes.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

struct StandInCase {
    const char* scene;
    std::function<void(TestGame&)> before;
    const char* goesTo;
    std::function<void(TestGame&)> check;
};

bool has(TestGame& g, const char* flag) { return g.save().checkVariable(std::string(flag)); }

const StandInCase kCases[] = {
    {"investigateScene", [](TestGame& g) { g.data().currentInvestigate = "shootingTraining"; }, "gameLoop",
     [](TestGame& g) {
         for (const char* f : {"TrainInvest1", "TrainInvest2", "TrainInvest3", "TrainPerfectHits"}) EXPECT_TRUE(has(g, f)) << f;
     }},
    {"investigateScene",
     [](TestGame& g) {
         g.data().currentInvestigate = "shootingHotel";
         g.data().currentScene = "investigateScene";
     },
     "gameLoop",
     [](TestGame& g) {
         EXPECT_EQ(g.data().currentScene, "failedInvestigate");
         EXPECT_EQ(g.data().WallyPassed, true);
     }},
};

TEST(StandIns, ContinueLeavesAsTheRealScreenWould) {
    for (const auto& c : kCases) {
        TestGameOptions o;
        o.registerScenes = false;
        TestGame g(o);
        registerStandInScenes(g.ctx());
        for (const char* name : {"gameLoop", "PDACaseView"})
            if (std::string(c.scene) != name) g.engine().scenes().registerScene(name, [] { return std::make_unique<engine::Scene>(); });
        c.before(g);
        g.gotoScene(c.scene);
        ASSERT_TRUE(g.find("Continue")) << c.scene;
        ASSERT_TRUE(g.tapNamed("Continue"));
        g.advance(70);
        EXPECT_EQ(g.sceneName(), c.goesTo) << c.scene;
        c.check(g);
    }
}

} // namespace
} // namespace tamsel::testing
