// Start-up: runs once per launch, loads the shared sounds, starts the theme, restores the saved game,
// runs the clock's start-up steps and opens the start menu. Also the answers to the platform's system
// events.
#pragma once

#include "engine/core/Engine.h"

namespace tamsel {

struct GameContext;

void startUp(GameContext& context);

// Logs "systemEvent <type>"; on the application start sets up the game service.
void onSystemEvent(GameContext& context, engine::SystemEventType type);
void setUpGameService(GameContext& context);

} // namespace tamsel
