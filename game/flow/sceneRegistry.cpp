/*
 * Ties scene names to the classes behind them, so that the router and other code can change screen
 * by name alone. registerScenes hands the engine's scene manager a factory for each name, and
 * registerRouterScenes adds the last two. Registration has to come before the first change of
 * scene, which startUp makes to the start menu.
 */
#include "game/flow/sceneRegistry.h"

#include <memory>

#include "game/case/PDACaseView.h"
#include "game/case/evidenceCaseReview.h"
#include "game/conversation/conversationScene.h"
#include "game/search/scanScreen.h"
#include "game/search/searchScanResults.h"
#include "game/investigate/investigateScene.h"
#include "game/state/GameContext.h"
#include "game/flow/gameLoop.h"
#include "game/state/storyNames.h"
#include "game/travel/DrivingDay.h"
#include "game/travel/displayMap.h"

namespace tamsel {

namespace {

// S must be an engine scene that can be built from a GameContext reference. The lambda refers to
// the caller's context, not a copy, so that context must outlive the registered factories.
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
    scenes.registerScene(names::kPDACaseView, factory<PDACaseView>(ctx));
    scenes.registerScene(names::kEvidenceCaseReview, factory<EvidenceCaseReview>(ctx));
    scenes.registerScene(names::kDisplayMap, factory<DisplayMap>(ctx));
    scenes.registerScene(names::kDrivingDay, factory<DrivingDay>(ctx));
    scenes.registerScene(names::kInvestigateScene, factory<InvestigateScene>(ctx));
    registerRouterScenes(ctx); // "gameLoop" and "startMenu"
}

} // namespace tamsel
