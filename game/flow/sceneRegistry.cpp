#include "game/flow/sceneRegistry.h"

#include <memory>

#include "game/conversation/conversationScene.h"
#include "game/search/B3scanATest.h"
#include "game/search/searchScanResults.h"
#include "game/state/GameContext.h"
#include "game/flow/gameLoop.h"
#include "game/state/storyNames.h"

namespace tamsel {

namespace {

template <class S>
engine::SceneManager::Factory factory(GameContext& ctx) {
    return [&ctx] { return std::make_unique<S>(ctx); };
}

} // namespace

void registerScenes(GameContext& ctx) {
    auto& scenes = ctx.engine.scenes();
    scenes.registerScene(names::kConversationScene, factory<ConversationScene>(ctx));
    scenes.registerScene(names::kB3scanATest, factory<B3scanATest>(ctx));
    scenes.registerScene(names::kSearchScanResults, factory<searchScanResults>(ctx));
    registerRouterScenes(ctx); // "gameLoop", "startMenu" and stand-ins for the screens still to come
}

} // namespace tamsel
