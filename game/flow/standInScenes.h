// STAND-INS for screens that are not built yet (the investigations). Each shows its name and "Continue"; a touch leaves the way the real
// screen would, with the fields it would set, so the story stays playable. A stand-in is registered only
// while no real scene of that name is, so each disappears as its screen arrives.
#pragma once

namespace tamsel {

struct GameContext;

void registerStandInScenes(GameContext& context);

} // namespace tamsel
