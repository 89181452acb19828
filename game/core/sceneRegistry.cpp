#include "game/core/sceneRegistry.h"

#include <memory>

#include "game/conversation/conversationScene.h"
#include "game/core/GameContext.h"

namespace tamsel {

namespace {

// STAND-IN, to be replaced by the real start menu (game/core/startMenu): a black screen with the title, so
// that start-up has somewhere to go.
class StandInStartMenu : public engine::Scene {
public:
    explicit StandInStartMenu(GameContext& context) : ctx_(context) {}
    void create() override {
        auto& gfx = ctx_.engine.graphics();
        auto bg = gfx.newRect(0, 0, engine::kStageWidth, engine::kStageHeight);
        bg->fill = {0, 0, 0, 255};
        view().insert(bg);
        engine::TextOptions title;
        title.text = "Agent Tamsel";
        title.x = 520;
        title.y = 340;
        view().insert(gfx.newText(title));
    }

private:
    GameContext& ctx_;
};

template <class S>
engine::SceneManager::Factory factory(GameContext& ctx) {
    return [&ctx] { return std::make_unique<S>(ctx); };
}

} // namespace

void registerScenes(GameContext& ctx) {
    auto& scenes = ctx.engine.scenes();
    scenes.registerScene("conversationScene", factory<ConversationScene>(ctx));
    scenes.registerScene("startMenu", factory<StandInStartMenu>(ctx)); // STAND-IN: replace with the real start menu
}

} // namespace tamsel
