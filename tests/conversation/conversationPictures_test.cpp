// The largest chapter in the window, where pictures are decoded in the background: the curtain never
// lifts off a picture whose pixels have not come (never an empty frame), and the chapter's first picture
// comes first.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/backend/common/Texture.h"
#include "game/conversation/conversationScene.h"
#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

using testing::TestGame;
using testing::TestGameOptions;

TestGameOptions inTheWindow() {
    TestGameOptions o;
    o.window = true;
    return o;
}

TEST(ConversationPictures, TheCurtainWaitsForAPictureStillLoading) {
    TestGame game(inTheWindow());
    ASSERT_FALSE(game.engine().isHeadless());
    ASSERT_EQ(game.runScript("chapter HollyConversation 1\n"), 0);
    auto* scene = dynamic_cast<ConversationScene*>(game.engine().scenes().currentScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->pictures().size(), 18u);
    auto& graphics = game.engine().graphics();
    int notReadyAtStart = 0;
    for (const auto& [id, p] : scene->pictures()) notReadyAtStart += !graphics.isReady(*p);

    bool revealed = false;
    for (int frame = 0; frame < 600 && !revealed; ++frame) {
        game.advance(67); // virtual time runs far ahead of the decoding workers
        const auto& curtain = scene->curtain();
        const auto shown = std::dynamic_pointer_cast<engine::Image>(scene->shownPicture());
        if (curtain->alpha < 1 && shown) {
            ASSERT_TRUE(graphics.isReady(*shown)) << "the curtain lifted off a picture without pixels";
            ASSERT_TRUE(shown->isVisible);
        }
        revealed = scene->line(0)->alpha > 0;
        // The first half second of the chapter passes at once, before any picture can have been decoded.
        if (frame >= 10) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(revealed) << "the first scene's lines came";
    EXPECT_GT(notReadyAtStart, 0) << "the pictures were still loading when the chapter began";
    const auto shown = std::dynamic_pointer_cast<engine::Image>(scene->shownPicture());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(graphics.isReady(*shown));
    EXPECT_FALSE(shown->texture->hasPixels()) << "its pixels live on the renderer only";
}

} // namespace
} // namespace tamsel
