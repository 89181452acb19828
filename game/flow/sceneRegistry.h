// Every scene of the game, registered by name with the engine's scene manager.
#pragma once

namespace tamsel {

struct GameContext;

void registerScenes(GameContext& context);

} // namespace tamsel
