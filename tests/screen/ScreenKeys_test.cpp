// The keys shared by the touched screens: where a control is touched (a trimmed picture by its painted
// part), the order the arrows visit, Activate as a finger's tap, Back only through a way back that can be
// touched now, a tap-anywhere surface, and keys the screen does not use passed on.
#include "game/screen/ScreenKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Graphics.h"
#include "engine/display/Image.h"
#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

using engine::Key;

// Fixture with one layer on the stage and buttons that log their touches, so a test can press keys
// and read which control was tapped and in what order. The layer has to be on the stage before the
// keys are made, which SetUp sees to.
struct Keys : ::testing::Test {
    testing::TestGame game{[] { testing::TestGameOptions o; o.startUp = false; return o; }()};
    engine::GroupPtr layer = std::make_shared<engine::Group>();
    std::vector<std::string> taps; // "name:began", "name:ended"
    void SetUp() override { game.engine().stage().sceneLayer().insert(layer); }

    engine::RectPtr button(const std::string& name, double x, double y, double w = 100, double h = 40) {
        auto r = game.engine().graphics().newRect(x, y, w, h);
        r->name = name;
        // Other phases are accepted but not logged, so one full tap is exactly two entries.
        r->setTouchListener([this, name](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began || e.phase == engine::TouchPhase::Ended)
                taps.push_back(name + (e.phase == engine::TouchPhase::Began ? ":began" : ":ended"));
            return true;
        });
        layer->insert(r);
        return r;
    }
    void key(Key k) { game.key(k); }
};

TEST_F(Keys, ATrimmedPictureIsTouchedAndOutlinedWhereItPaints) {
    auto image = std::make_shared<engine::Image>();
    // The picture is logically 1280 by 720, but only a 100 by 50 part at 600, 300 holds paint.
    // Drawn 640 wide the scale is one half, so the left edge is 20 + 600 / 2 = 320, the top 10 +
    // 300 / 2 = 160, and the size 50 by 25.
    image->source = {.x = 0, .y = 0, .width = 100, .height = 50, .trimmed = true,
                     .sourceX = 600, .sourceY = 300, .sourceWidth = 1280, .sourceHeight = 720};
    image->width = 640; // drawn at half its logical size
    image->height = 360;
    image->x = 20;
    image->y = 10;
    double touchedX = -1, touchedY = -1;
    image->setTouchListener([&](const engine::TouchEvent& e) {
        touchedX = e.x, touchedY = e.y;
        return true;
    });
    layer->insert(image);
    const auto b = KeyFocus::touchBounds(*image);
    EXPECT_DOUBLE_EQ(b.x, 320);
    EXPECT_DOUBLE_EQ(b.y, 160);
    EXPECT_DOUBLE_EQ(b.width, 50);
    EXPECT_DOUBLE_EQ(b.height, 25);
    ASSERT_EQ(KeyFocus::touchableIn(*layer).size(), 1u) << "a full-screen box that paints a part is a control";
    // The tap lands in the middle of the painted part: 320 + 25 = 345 and 160 + 12.5 = 172.5. The
    // middle of the whole box would miss the paint.
    KeyFocus::press(*image, true);
    EXPECT_DOUBLE_EQ(touchedX, 345);
    EXPECT_DOUBLE_EQ(touchedY, 172.5);
}

TEST_F(Keys, ArrowsVisitInReadingOrderAndActivateTapsTheFocus) {
    auto right = button("right", 600, 100);
    // The middles are at 125 and 120, close enough to count as one row, so x decides and "left"
    // comes first although it lies slightly lower.
    auto left = button("left", 100, 105); // one row with "right": the middles lie within a band
    auto below = button("below", 100, 400);
    auto blocker = button("blocker", 0, 0, engine::kStageWidth, engine::kStageHeight);
    // The blocker was added last and would lie over the buttons; at the back it leaves them
    // touchable.
    blocker->toBack();
    ScreenKeys keys(game.engine(), *layer);
    key(Key::Activate);
    EXPECT_TRUE(taps.empty()) << "the first press only shows the focus";
    EXPECT_EQ(keys.focus().current(), left);
    EXPECT_TRUE(keys.focus().outline()->isVisible);
    key(Key::Right);
    EXPECT_EQ(keys.focus().current(), right);
    key(Key::Down);
    EXPECT_EQ(keys.focus().current(), below);
    key(Key::Down);
    EXPECT_EQ(keys.focus().current(), left) << "round again, never onto the blocker";
    // The order wraps backwards too: Up from "left", the first, goes to "below", the last. The
    // outline is already showing, so Activate taps at once.
    key(Key::Up);
    key(Key::Activate);
    EXPECT_EQ(taps, (std::vector<std::string>{"below:began", "below:ended"}));
    below->isVisible = false;
    // The outline follows its control as frames pass, so a little time must go by before the
    // check.
    game.advance(20);
    EXPECT_FALSE(keys.focus().outline()->isVisible) << "the outline goes with its control";
}

TEST_F(Keys, BackTapsTheWayBackOnlyWhileItCanBeTouched) {
    button("next", 100, 100);
    auto exit = button("exit", 100, 400);
    // The way back is given as a function and asked for when the key comes, so a screen can change
    // it while the keys live.
    ScreenKeys keys(game.engine(), *layer, {.back = [&] { return engine::DisplayObjectPtr(exit); }});
    // A fully transparent control is still in the layer but cannot be touched, so Back must leave
    // it alone.
    exit->alpha = 0;
    key(Key::Back);
    EXPECT_TRUE(taps.empty());
    exit->alpha = 1;
    key(Key::Back);
    EXPECT_EQ(taps, (std::vector<std::string>{"exit:began", "exit:ended"}));
}

TEST_F(Keys, ASurfaceWaitingForATapTakesActivateAndBackAndHoldsTheFocus) {
    auto next = button("next", 100, 100);
    auto message = button("message", 0, 0, engine::kStageWidth, engine::kStageHeight);
    bool shown = true;
    // The function returns null once the message is gone, which gives the arrows back to the
    // ordinary controls.
    ScreenKeys keys(game.engine(), *layer, {.anywhere = [&] { return shown ? engine::DisplayObjectPtr(message) : nullptr; }});
    key(Key::Down);
    EXPECT_FALSE(keys.focus().current());
    key(Key::Activate);
    // No way back was given to these keys; Back still taps the message, because the waiting
    // surface comes first.
    key(Key::Back);
    EXPECT_EQ(taps, (std::vector<std::string>{"message:began", "message:ended", "message:began", "message:ended"}));
    shown = false;
    key(Key::Down);
    EXPECT_EQ(keys.focus().current(), next);
}

TEST_F(Keys, PauseAndTheEndOfTheScreenPassKeysOn) {
    std::vector<Key> seen;
    // This listener hears only the keys that ScreenKeys lets through, which makes it the witness
    // for what is passed on.
    game.engine().addKeyListener([&](const engine::KeyEvent& e) {
        if (e.down) seen.push_back(e.key);
        return true;
    });
    {
        ScreenKeys keys(game.engine(), *layer);
        key(Key::Pause);
        key(Key::Down);
    }
    // The keys object ended with the block above, so this Down arrives. The one pressed inside the
    // block was used up, which is why a single Down is expected.
    key(Key::Down);
    EXPECT_EQ(seen, (std::vector<Key>{Key::Pause, Key::Down}));
    EXPECT_EQ(layer->numChildren(), 0u) << "the outline went with the keys";
}

} // namespace
} // namespace tamsel
