// Scene life cycle: the order of notifications with and without a cross-fade, changes requested from
// inside a notification, discarding scenes, and the guard against endless scene loops.
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {

// Every Logged scene a test builds appends to the one log here, so a comparison checks the order
// of notifications across scenes, not just within one. Several tests clear it after going to A, so
// that the expected list starts with the change under test.
class SceneTest : public enginetest::EngineTest {
protected:
    struct Logged : Scene {
        Logged(SceneTest& t, std::string n) : t(t), n(std::move(n)) {}
        void create() override {
            t.log.push_back(n + ".create");
            // The hook runs after the line is logged, so whatever it sets off shows up behind
            // "<name>.create".
            if (t.onCreate) t.onCreate(n);
        }
        void enter() override {
            // Having a parent means the view is in the display list at this moment, so the log
            // also fixes when the view is attached relative to the call.
            t.log.push_back(n + ".enter(" + (view().parent() ? "shown" : "hidden") + ")");
        }
        void exit() override {
            t.log.push_back(n + ".exit");
            if (t.onExit) t.onExit(n);
        }
        void destroy() override { t.log.push_back(n + ".destroy(" + (view().parent() ? "shown" : "gone") + ")"); }
        SceneTest& t;
        std::string n;
    };
    void SetUp() override {
        EngineTest::SetUp();
        // The factory copies n because it runs long after the loop variable is gone. It builds a
        // new object at each call.
        for (std::string n : {"A", "B", "C"})
            eng->scenes().registerScene(n, [this, n] { return std::make_unique<Logged>(*this, n); });
    }
    // gotoScene only leaves a request, and processPending carries it out with no virtual time
    // passing. Tests that need a fade to run use gotoScene with advanceBy instead.
    void go(const std::string& n, SceneTransition tr = {}) {
        eng->scenes().gotoScene(n, tr);
        eng->scenes().processPending();
    }
    std::vector<std::string> log;
    // Empty unless a test sets it. Tests use these two hooks to call the scene manager while it is
    // in the middle of a change.
    std::function<void(const std::string&)> onCreate;
    std::function<void(const std::string&)> onExit;
};

TEST_F(SceneTest, PlainChangeOrder) {
    go("A");
    log.clear();
    go("B");
    // The old scene exits before the new one is created but is destroyed last, once the new one
    // has entered.
    EXPECT_EQ(log, (std::vector<std::string>{"A.exit", "B.create", "B.enter(shown)", "A.destroy(gone)"}));
    EXPECT_EQ(eng->scenes().currentSceneName(), "B");
    EXPECT_EQ(eng->stage().sceneLayer().numChildren(), 1u);
}

TEST_F(SceneTest, GoingToTheSameSceneBuildsANewInstance) {
    go("A");
    Scene* first = eng->scenes().currentScene();
    go("A");
    // Comparing addresses works because the old instance is destroyed only after the new one is
    // built, so its memory cannot be reused for it.
    EXPECT_NE(eng->scenes().currentScene(), first);
    EXPECT_EQ(eng->scenes().history(), (std::vector<std::string>{"A", "A"}));
}

TEST_F(SceneTest, CrossFadeOrderAndAlphas) {
    go("A");
    log.clear();
    eng->scenes().gotoScene("B", {SceneTransition::Effect::CrossFade, 400});
    // Starts the change without moving the fade. Unlike a plain change, B is created before A
    // exits, while B.enter and A.destroy wait for the end of the fade.
    eng->advanceBy(0);
    EXPECT_EQ(log, (std::vector<std::string>{"B.create", "A.exit"}));
    Scene* b = eng->scenes().currentScene();
    eng->advanceBy(200);
    // 200 of 400 ms is half the fade. Both views are on the layer until it ends.
    EXPECT_NEAR(b->view().alpha, 0.5, 0.1);
    EXPECT_EQ(eng->stage().sceneLayer().numChildren(), 2u);
    eng->advanceBy(300);
    EXPECT_EQ(log, (std::vector<std::string>{"B.create", "A.exit", "B.enter(shown)", "A.destroy(gone)"}));
    EXPECT_EQ(b->view().alpha, 1);
}

TEST_F(SceneTest, CrossFadeSurvivesCancellingEveryTransition) {
    go("A");
    eng->scenes().gotoScene("B", {SceneTransition::Effect::CrossFade, 300});
    eng->advanceBy(100);
    // Drops the fade at 100 of 300 ms. The change must still finish, so its end may not depend on
    // a transition running to completion.
    eng->transitions().cancelAll();
    eng->advanceBy(400);
    EXPECT_EQ(log.back(), "A.destroy(gone)");
}

TEST_F(SceneTest, GotoFromInsideCreateCompletesTheFirstChangeThenTheSecond) {
    go("A");
    log.clear();
    onCreate = [this](const std::string& n) {
        // Without the test for B, creating C would ask for C again and never settle.
        if (n == "B") eng->scenes().gotoScene("C");
    };
    go("B");
    // The request made in B.create waits until B has entered and A is destroyed. The single
    // processPending in go() then carries out both changes.
    EXPECT_EQ(log, (std::vector<std::string>{"A.exit", "B.create", "B.enter(shown)", "A.destroy(gone)", "B.exit",
                                             "C.create", "C.enter(shown)", "B.destroy(gone)"}));
    EXPECT_EQ(eng->scenes().currentSceneName(), "C");
}

TEST_F(SceneTest, RemoveAllFromCreateDiscardsOnlyTheSceneBeingLeft) {
    go("A");
    log.clear();
    onCreate = [this](const std::string&) { eng->scenes().removeAll(); };
    go("B");
    // A has already exited, so removeAll destroys it without a second exit, and before B.enter
    // rather than after it. B, still being created, is kept.
    EXPECT_EQ(log, (std::vector<std::string>{"A.exit", "B.create", "A.destroy(gone)", "B.enter(shown)"}));
    log.clear();
    onCreate = nullptr;
    eng->scenes().removeAll();
    EXPECT_EQ(log, (std::vector<std::string>{"B.exit", "B.destroy(gone)"}));
    EXPECT_EQ(eng->scenes().currentScene(), nullptr);
    EXPECT_EQ(eng->stage().sceneLayer().numChildren(), 0u);
}

TEST_F(SceneTest, RemoveAllFromTheLeavingScenesExitIsSafe) {
    go("A");
    onExit = [this](const std::string&) { eng->scenes().removeAll(); };
    go("B");
    onExit = nullptr;
    EXPECT_EQ(log.back(), "A.destroy(gone)");
    EXPECT_EQ(eng->scenes().currentSceneName(), "B");
    // A can be destroyed both by removeAll and by the change itself; only one of them may do it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.destroy(gone)"), 1);
}

TEST_F(SceneTest, UnknownSceneChangesNothing) {
    go("A");
    go("Nowhere");
    EXPECT_EQ(eng->scenes().currentSceneName(), "A");
    EXPECT_TRUE(eng->console().contains("Nowhere"));
}

TEST_F(SceneTest, EndlessSceneLoopIsStoppedWithAConsoleLine) {
    onCreate = [this](const std::string& n) { eng->scenes().gotoScene(n == "A" ? "B" : "A"); };
    go("A");
    EXPECT_LE(eng->scenes().history().size(), 201u);
    EXPECT_TRUE(eng->console().contains("scene loop"));
    // Each create asks for yet another scene, so the guard has to drop the last request too, or it
    // would still be pending here.
    EXPECT_FALSE(eng->scenes().hasPending());
    // Left in place, the hook would answer C.create with a change to A.
    onCreate = nullptr;
    eng->advanceBy(100); // time passes: changes are allowed again
    go("C");
    EXPECT_EQ(eng->scenes().currentSceneName(), "C");
}

TEST_F(SceneTest, ChangeRequestedFromATimerHappensRightAfterIt) {
    go("A");
    std::string seenAfter;
    eng->timers().performWithDelay(10, [this] { eng->scenes().gotoScene("B"); });
    // Due at the same moment as the timer above and added after it. Seeing B here means the change
    // is made between the two callbacks, not at the end of the frame.
    eng->timers().performWithDelay(10, [&] { seenAfter = eng->scenes().currentSceneName(); });
    eng->advanceBy(20);
    EXPECT_EQ(seenAfter, "B");
}

} // namespace
