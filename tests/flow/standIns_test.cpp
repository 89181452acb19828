// The stand-ins for screens still to come leave the way the real screens will, so the story can go on.
#include <functional>

#include <gtest/gtest.h>

#include "game/flow/standInScenes.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

struct StandInCase {
    const char* label;
    const char* scene;
    std::function<void(TestGame&)> before;
    const char* goesTo;
    std::function<void(TestGame&)> check;
};

bool has(TestGame& g, const char* flag) { return g.save().checkVariable(std::string(flag)); }

const StandInCase kCases[] = {
    {"CaseViewStopsWorking", "PDACaseView", [](TestGame&) {}, "gameLoop",
     [](TestGame& g) {
         EXPECT_EQ(g.data().currentScene, "");
         EXPECT_EQ(g.data().nextSceneType, "stopWorking");
     }},
    {"EvidenceBackToTheCase", "evidenceCaseReview", [](TestGame&) {}, "PDACaseView", [](TestGame&) {}},
    {"TrainingShootPassed", "investigateScene", [](TestGame& g) { g.data().currentInvestigate = "shootingTraining"; }, "gameLoop",
     [](TestGame& g) {
         for (const char* f : {"TrainInvest1", "TrainInvest2", "TrainInvest3", "TrainPerfectHits"}) EXPECT_TRUE(has(g, f)) << f;
     }},
    {"HotelShootPassed", "investigateScene",
     [](TestGame& g) {
         g.data().currentInvestigate = "shootingHotel";
         g.data().currentScene = "investigateScene";
     },
     "gameLoop",
     [](TestGame& g) {
         // The shoot counts as passed through WallyPassed, although currentScene becomes
         // "failedInvestigate"; that name alone does not mean a lost shoot.
         EXPECT_EQ(g.data().currentScene, "failedInvestigate");
         EXPECT_EQ(g.data().WallyPassed, true);
     }},
    {"MapToTheWarehouse", "displayMap", [](TestGame& g) { g.data().mapId = 1; }, "DrivingDay",
     [](TestGame& g) {
         EXPECT_TRUE(has(g, "LOC:MooresWarehouse"));
         EXPECT_EQ(g.data().nextSceneType, "Investigate");
         EXPECT_EQ(g.data().currentInvestigate, "mooreWarehouse");
     }},
    {"MapBackToTheCase", "displayMap", [](TestGame& g) { g.data().mapId = 3; }, "gameLoop",
     [](TestGame& g) { EXPECT_EQ(g.data().nextSceneType, "ResumeCase"); }},
    {"DriveAdvancesTheClock", "DrivingDay", [](TestGame& g) { g.data().travelMinutes = 10; }, "gameLoop",
     [](TestGame& g) {
         // Four steps make 40 minutes, so a step is worth ten. The 10 in travelMinutes is not the
         // number of minutes added.
         EXPECT_EQ(g.data().time24Hour, 8);
         EXPECT_EQ(g.data().minutes, 40); // four clock steps from 08:00
     }},
};

class StandIns : public ::testing::TestWithParam<StandInCase> {};

TEST_P(StandIns, ContinueLeavesAsTheRealScreenWould) {
    const StandInCase& c = GetParam();
    TestGameOptions o;
    o.registerScenes = false;
    TestGame g(o);
    registerStandInScenes(g.ctx());
    // These destinations become empty scenes, so the game stays where Continue sent it instead of
    // being routed onwards. The scene under test is left out, since an empty scene would have no
    // Continue to tap.
    for (const char* name : {"gameLoop", "PDACaseView"})
        if (std::string(c.scene) != name) g.engine().scenes().registerScene(name, [] { return std::make_unique<engine::Scene>(); });
    // Has to come before gotoScene, so that the scene finds mapId or currentInvestigate already
    // set whenever it reads them.
    c.before(g);
    g.gotoScene(c.scene);
    ASSERT_TRUE(g.find("Continue"));
    ASSERT_TRUE(g.tapNamed("Continue"));
    g.advance(70);
    EXPECT_EQ(g.sceneName(), c.goesTo);
    c.check(g);
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryStandIn, StandIns, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace tamsel::testing
