// Playing one chapter alone, for writers and tests: the driver's "chapter NAME STEP" starts a chapter at a
// step over the current flags and records, as the router starts one, and "flag +NAME" / "flag -NAME" sets
// or clears a flag through the save store. The window build takes the same as launch options
// ("--chapter NAME STEP", "--flag +NAME"), applied in the order given. Each command is one row of a table
// that serves the script, the command line and --help alike.
#pragma once

#include <string>
#include <vector>

#include "engine/driver/Program.h"

namespace engine { class ScriptDriver; }

namespace tamsel {

struct GameContext;

// Sets the passed-data fields the router sets when it starts a chapter and goes to "conversationScene".
// Returns what was wrong ("" when it started): a name that is not a plain chapter name, a chapter without
// a file, a step that is not a whole number of 1 or more.
std::string startChapterAt(GameContext& context, const std::string& chapter, const std::string& step);

// "+NAME" saves the flag, "-NAME" removes it; returns what was wrong, or "".
std::string changeFlag(GameContext& context, const std::string& change);

// Goes to a registered scene with the current record; returns what was wrong, or "".
std::string gotoSceneNamed(GameContext& context, const std::string& scene);

// Sets one passed-data field from a JSON text ("set mapId 3"); returns what was wrong, or "".
std::string setPassedField(GameContext& context, const std::string& field, const std::string& jsonText);

// Adds "chapter", "flag", "scene" and "set" to the driver.
void installStoryDriverCommands(GameContext& context, engine::ScriptDriver& driver);

// The launch options above as --help lists them.
const std::vector<engine::OptionDef>& storyLaunchOptions();

// Takes "--chapter NAME STEP", "--flag +NAME", "--scene NAME" and "--set FIELD=JSON" out of the launch options and applies them (a bad one
// prints one console line and is skipped); returns the options it does not know.
std::vector<std::string> applyStoryLaunchOptions(GameContext& context, const std::vector<std::string>& args);

} // namespace tamsel
