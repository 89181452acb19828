// The game's additions to the headless driver: its own commands and its members of the dump.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine { class ScriptDriver; }

namespace tamsel {

struct GameContext;

void installDriverHooks(GameContext& context, engine::ScriptDriver& driver);

// The game's members of the dump (also used by tests without a driver).
void dumpGameState(GameContext& context, nlohmann::json& dump);

// Options left over on the command line after the engine took its own (a writer's "--flag +NAME", ...),
// applied after start-up. Options nothing knows print one console line.
void applyLaunchOptions(GameContext& context, const std::vector<std::string>& args);

} // namespace tamsel
