#include "game/state/GameContext.h"

#include "game/case/iData.h"
#include "game/conversation/chapterImageSets.h"
#include "game/conversation/storyControl.h"
#include "game/investigate/investigateManager.h"
#include "game/save/achievements.h"
#include "game/save/fileSave.h"
#include "game/state/recordRules.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/toolkit/easeLibrary.h"
#include "game/travel/displayClock.h"

namespace tamsel {

// The long-lived modules, one line each.
GameContext::GameContext(engine::Engine& e) : engine(e) {
    sheets = std::make_unique<toolkit::SheetLibrary>(engine.resources(), engine.console());
    imageSets = std::make_unique<ChapterImageSets>(engine.resources(), engine.console());
    easeLibrary = std::make_unique<toolkit::EaseLibrary>(engine);
    fileSave = std::make_unique<FileSave>(*this);
    achievements = std::make_unique<Achievements>(*this);
    displayClock = std::make_unique<DisplayClock>(*this);
    iData = std::make_unique<IData>(*this);
    storyControl = std::make_unique<StoryControl>(*this);
    investigateManager = std::make_unique<InvestigateManager>(*this);
    bindServices();
}

// The shared operations of the services record, bound here once so that no caller meets an empty one.
void GameContext::bindServices() {
    auto& g = myGlobalVariables;
    g.adjustTime = [this](int minutes) { displayClock->adjustTimeShown(minutes); };
    g.checkIfBedTime = [this] { checkIfBedTime(passedData); };
    g.unlockAchievement = [this](const std::string& identifier, int percent) {
        engine.gameService().unlockAchievement(
            {identifier, static_cast<double>(percent), true, achievements->titleOf(identifier)});
    };
}

GameContext::~GameContext() {
    // Scenes reach into the context as they are torn down, so they go while it still stands.
    engine.scenes().removeAll();
    if (myGlobalVariables.systemEventListener) engine.removeSystemListener(myGlobalVariables.systemEventListener);
    if (windowListener) engine.removeWindowListener(windowListener);
}

} // namespace tamsel
