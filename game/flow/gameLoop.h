// The router scene "gameLoop": every screen that finishes a part of the story comes here. After a tenth
// of a second on black it checkpoints the game, applies the first matching story rule and the overrides,
// and goes on to the scene the record now names.
#pragma once

#include <string>

#include "engine/core/Timers.h"
#include "engine/core/SceneManager.h"

namespace tamsel {

struct GameContext;

class GameLoop : public engine::Scene {
public:
    explicit GameLoop(GameContext& context) : ctx_(context) {}
    void create() override;
    void enter() override;
    void exit() override;

private:
    GameContext& ctx_;
    engine::TimerId routeTimer_ = 0;
};

// The routing itself: checkpoint, rules, overrides, dispatch. Returns the scene it goes to.
std::string route(GameContext& context);

// What a dispatch does to the record, and the scene it leads to (also used by route()).
std::string dispatch(GameContext& context);

// Registers "gameLoop" and "startMenu".
void registerRouterScenes(GameContext& context);

} // namespace tamsel
