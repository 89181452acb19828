// One game context built at start-up: the three shared records and the long-lived modules. Scenes and
// modules receive it by reference; there are no hidden singletons, so a test builds a fresh game.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "game/state/myGlobalVariables.h"
#include "game/state/passedData.h"
#include "game/state/settings.h"

namespace tamsel {

class ChapterImageSets;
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
    // The chapters' picture table, read once at start-up: it is authored data, and reading it at a
    // chapter's start would hold up that frame on a phone.
    std::unique_ptr<ChapterImageSets> imageSets;

    // The player's settings, read at start-up; whoever changes one saves them.
    Settings settings;
    engine::ListenerId windowListener = 0;

    // The router's last matched story rule ("37b"; "" when none matched), for the driver's dump.
    std::string lastStoryRule;
    // Every flag the router's rules, overrides and dispatch have tested (the story tools clear it before a
    // probe and read it after, so no list of the router's flags is kept by hand).
    std::set<std::string> routerFlagsTested;
    // How often the router has run (each run writes a checkpoint); tests tell story-rule clock changes by it.
    int routerRuns = 0;
    // Of the router's last run: the override applied (1 or 2; 0 for none) and the `nextSceneType` it
    // dispatched on ("" when absent), so story checks can tell every way the router can go.
    int lastOverride = 0;
    std::string lastDispatch;

private:
    void bindServices();
};

// The music switch: store the path, stop the current channel, start the track looping for ever.
void playMusicTrack(GameContext& context, const std::string& path);

} // namespace tamsel
