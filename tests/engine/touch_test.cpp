// Touch dispatch: who gets a touch, who keeps it, and when a screen-wide tap happens.
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {

// Boxes added later lie above earlier ones, so the order of box() calls in a test is the stacking
// order.
class TouchTest : public enginetest::EngineTest {
protected:
    // A rectangle on the stage that logs "<name>:<phase>" for every touch it gets.
    RectPtr box(const std::string& name, double x, double y, double w, double h, bool takes = true,
                Group* parent = nullptr) {
        auto r = eng->graphics().newRect(x, y, w, h);
        r->name = name;
        // The result decides who owns the touch: true takes it, false passes it on to the object
        // below. name and takes are copied because the listener outlives this call.
        r->setTouchListener([this, name, takes](const TouchEvent& e) {
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            // The phase is used as an index, so the table must keep the order of the TouchPhase
            // values.
            log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
            return takes;
        });
        (parent ? *parent : eng->stage().sceneLayer()).insert(r);
        return r;
    }
    // No engine step runs in between, so both events must be dispatched from inside these calls.
    void tap(double x, double y) {
        eng->touchBegan(x, y);
        eng->touchEnded(x, y);
    }
    std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostTouchableObjectTakesTheTouch) {
    struct Case {
        const char* what;
        std::function<void(Rect& top)> change;
        std::vector<std::string> expected;
    };
    // Only an alpha of exactly 0 lets the touch through; 0.01 still takes it. An xScale of 0
    // leaves no width to hit.
    std::vector<Case> cases = {
        {"visible top", [](Rect&) {}, {"top:began", "top:ended"}},
        {"hidden top", [](Rect& t) { t.isVisible = false; }, {"bottom:began", "bottom:ended"}},
        {"transparent top", [](Rect& t) { t.alpha = 0; }, {"bottom:began", "bottom:ended"}},
        {"nearly transparent top", [](Rect& t) { t.alpha = 0.01; }, {"top:began", "top:ended"}},
        {"removed top", [](Rect& t) { t.removeSelf(); }, {"bottom:began", "bottom:ended"}},
        {"top scaled to nothing", [](Rect& t) { t.xScale = 0; }, {"bottom:began", "bottom:ended"}},
    };
    for (auto& c : cases) {
        // Boxes left over from the case before would take touches in this one.
        eng->stage().sceneLayer().removeAll();
        log.clear();
        box("bottom", 0, 0, 100, 100);
        // Covers 50..150 both ways and bottom covers 0..100, so the tap at (75, 75) lies in both
        // and the change alone decides who hears it.
        auto top = box("top", 50, 50, 100, 100);
        c.change(*top);
        tap(75, 75);
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(TouchTest, HiddenOrTransparentParentHidesItsChildrenFromTouches) {
    // Only the group is changed. The child stays visible and opaque itself, so it has to be
    // skipped because of its parent.
    for (auto change : std::vector<std::function<void(Group&)>>{[](Group& g) { g.isVisible = false; },
                                                                [](Group& g) { g.alpha = 0; }}) {
        eng->stage().sceneLayer().removeAll();
        log.clear();
        box("under", 0, 0, 200, 200);
        auto g = std::make_shared<Group>();
        eng->stage().sceneLayer().insert(g);
        box("child", 0, 0, 100, 100, true, g.get());
        change(*g);
        tap(10, 10);
        EXPECT_EQ(log, (std::vector<std::string>{"under:began", "under:ended"}));
    }
}

TEST_F(TouchTest, RefusedBeganFallsThroughToTheObjectBelow) {
    box("bottom", 0, 0, 100, 100);
    box("middle", 0, 0, 100, 100, false);
    box("top", 0, 0, 100, 100, false);
    tap(10, 10);
    // A refuser hears began and nothing more; ended goes only to the object that took the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "middle:began", "bottom:began", "bottom:ended"}));
}

TEST_F(TouchTest, OwnerKeepsTheTouchAndIsCancelledWhenItGoesAway) {
    struct Case {
        const char* what;
        std::function<void(Rect&)> meanwhile;
        std::string last;
    };
    std::vector<Case> cases = {
        {"stays", [](Rect&) {}, "a:ended"},
        {"removed", [](Rect& r) { r.removeSelf(); }, "a:cancelled"},
        {"hidden", [](Rect& r) { r.isVisible = false; }, "a:cancelled"},
        {"faded out", [](Rect& r) { r.alpha = 0; }, "a:cancelled"},
    };
    for (auto& c : cases) {
        eng->stage().sceneLayer().removeAll();
        log.clear();
        auto a = box("a", 0, 0, 100, 100);
        box("b", 200, 0, 100, 100);
        eng->touchBegan(10, 10);
        eng->touchMoved(250, 10); // over b: still a's touch
        // Runs with the touch still held, outside any listener. An owner that goes away must hear
        // cancelled in place of ended.
        c.meanwhile(*a);
        eng->touchEnded(250, 10);
        // The whole log is compared, so a second cancelled, or an ended after it, would fail too.
        const std::vector<std::string> expected = {"a:began", "a:moved", c.last};
        EXPECT_EQ(log, expected) << c.what;
        EXPECT_EQ(std::count(log.begin(), log.end(), "b:began"), 0) << c.what;
    }
}

TEST_F(TouchTest, ScreenTapOnlyWhenNoObjectTookTheFirstContact) {
    std::vector<std::pair<double, double>> taps;
    eng->addTapListener([&](double x, double y) { taps.emplace_back(x, y); });
    box("refuser", 0, 0, 100, 100, false);
    box("taker", 200, 0, 100, 100);
    tap(10, 10);   // refused: counts as a screen tap
    tap(210, 10);  // taken: no screen tap
    tap(500, 500); // nothing there
    // The listener gets the point that was touched. A box under the finger does not prevent the
    // screen tap; only one that returns true does.
    EXPECT_EQ(taps, (std::vector<std::pair<double, double>>{{10, 10}, {500, 500}}));
}

TEST_F(TouchTest, ListenerRemovingObjectsBelowDuringBeganIsSafe) {
    auto bottom = box("bottom", 0, 0, 100, 100);
    auto top = eng->graphics().newRect(0, 0, 100, 100);
    top->setTouchListener([&](const TouchEvent& e) {
        // bottom is next in line for this touch once top refuses it, so the dispatcher must notice
        // that it has left the stage meanwhile.
        bottom->removeSelf();
        e.target->removeSelf(); // drops the last reference to the object whose listener runs
        // Refusing makes the dispatch carry on after both objects are removed. bottom must not log
        // a began.
        return false;
    });
    eng->stage().sceneLayer().insert(top);
    top.reset(); // only the display list holds it now
    tap(10, 10);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, HitBoxFollowsAnchorScaleAndRotation) {
    auto r = box("r", 100, 100, 100, 50);
    r->anchorX = r->anchorY = 0.5; // centred on (100, 100): 50..150 x 75..125
    struct Probe {
        double x, y;
        bool hit;
    };
    // The hits lie 5 to 10 pixels inside opposite corners. The misses lie 5 pixels beyond the left
    // edge at 50 and the bottom edge at 125.
    for (auto p : std::vector<Probe>{{55, 80, true}, {145, 120, true}, {45, 100, false}, {100, 130, false}}) {
        // Only emptiness is checked, so a line from the probe before would count as a hit.
        log.clear();
        tap(p.x, p.y);
        EXPECT_EQ(!log.empty(), p.hit) << p.x << "," << p.y;
    }
    r->rotation = 90; // now 75..125 x 50..150
    // A quarter turn about the centre swaps the half sizes 50 and 25. (55, 100) was inside the box
    // before the turn and is outside now.
    for (auto p : std::vector<Probe>{{100, 55, true}, {100, 145, true}, {55, 100, false}, {130, 100, false}}) {
        log.clear();
        tap(p.x, p.y);
        EXPECT_EQ(!log.empty(), p.hit) << "rotated " << p.x << "," << p.y;
    }
    r->rotation = 0;
    // The half width grows from 50 to 100 around x = 100, so x = 5 is a hit that scale 1 would
    // miss.
    r->xScale = 2; // 0..200 x 75..125
    log.clear();
    tap(5, 100);
    EXPECT_FALSE(log.empty());
}

TEST_F(TouchTest, TrimmedFrameIsHitOverItsWholeSourceBox) {
    auto sheet = std::make_shared<ImageSheet>();
    // 10x10 kept pixels cut from a 100x80 picture, at (60, 50) in it.
    sheet->sheet.frames.push_back(FrameRect{0, 0, 10, 10, true, 60, 50, 100, 80});
    // Frames are numbered from 1: this is the only frame in the sheet.
    auto img = eng->graphics().newSheetImage(sheet, 1, 400, 300);
    EXPECT_DOUBLE_EQ(img->width, 100);
    EXPECT_DOUBLE_EQ(img->height, 80);
    Bounds b = img->stageBounds();
    // The picture is centred on its point, by its full source size: 400 - 100 / 2 = 350 and 300 -
    // 80 / 2 = 260. The kept pixels therefore lie at 410..420 x 310..320, which none of the taps
    // below touch.
    EXPECT_DOUBLE_EQ(b.x, 350);
    EXPECT_DOUBLE_EQ(b.y, 260);
    int hits = 0;
    // The comma operator adds 1 for a began and 0 for other phases, then returns true to take the
    // touch.
    img->setTouchListener([&](const TouchEvent& e) { return hits += e.phase == TouchPhase::Began, true; });
    eng->stage().sceneLayer().insert(img);
    tap(352, 262); // far from the kept pixels, still inside the picture box
    EXPECT_EQ(hits, 1);
    // One pixel inside the far corner at (450, 340). The next tap is one pixel past the right
    // edge, so the count stays at 2.
    tap(449, 339);
    EXPECT_EQ(hits, 2);
    tap(451, 300);
    EXPECT_EQ(hits, 2);
}

} // namespace
