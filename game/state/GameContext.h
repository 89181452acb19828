// One game context built at start-up: the three shared records and the long-lived modules. Scenes and
// modules receive it by reference; there are no hidden singletons, so a test builds a fresh game.
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "game/state/myGlobalVariables.h"
#include "game/state/passedData.h"
#include "game/state/settings.h"

namespace tamsel {

class FileSave;
class Achievements;
class DisplayClock;
class IData;
class InvestigateManager;
class StoryControl;
namespace toolkit {
class EaseLibrary;
class SheetLibrary;
}

struct GameContext {
    explicit GameContext(engine::Engine& e);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    engine::Engine& engine;
    PassedData passedData;
    MyGlobalVariables myGlobalVariables;
    MyLoadedDisplayData myLoadedDisplayData;

    std::unique_ptr<toolkit::SheetLibrary> sheets;
    std::unique_ptr<toolkit::EaseLibrary> easeLibrary;
    std::unique_ptr<FileSave> fileSave;
    std::unique_ptr<Achievements> achievements;
    std::unique_ptr<DisplayClock> displayClock;
    std::unique_ptr<IData> iData;
    std::unique_ptr<StoryControl> storyControl;
    std::unique_ptr<InvestigateManager> investigateManager;

    // The player's settings, read at start-up; whoever changes one saves them.
    Settings settings;
    engine::ListenerId windowListener = 0;

    // The router's last matched story rule ("37b"; "" when none matched), for the driver's dump.
    std::string lastStoryRule;
    // How often the router has run (each run writes a checkpoint); tests tell story-rule clock changes by it.
    int routerRuns = 0;

private:
    void bindServices();
};

// The music switch: store the path, stop the current channel, start the track looping for ever.
void playMusicTrack(GameContext& context, const std::string& path);

} // namespace tamsel
