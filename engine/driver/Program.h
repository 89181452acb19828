// The program's entry: parses the options, builds the engine (window or headless), lets the game set itself
// up, sends the start event, then runs the window loop or the script.
// The engine's own options are in a table in Program.cpp; the game declares its own (`ProgramInfo`), which
// are checked for their values and then handed to the game unchanged, in the order given.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class Engine;
class ScriptDriver;

// One option as --help shows it: "--chapter" taking "NAME STEP" (one value per word; "" takes none).
struct OptionDef {
    std::string name;
    std::string values;
    std::string help;
};

struct ProgramInfo {
    std::string name = "tamsel";
    std::string version = "0";
    std::string summary;                 // the first line of --help
    std::vector<OptionDef> gameOptions; // options the game takes beside the engine's
};

// `driver` is null in the window. `gameArgs` holds the game's options with their values.
using StartGame = std::function<void(Engine& engine, ScriptDriver* driver, const std::vector<std::string>& gameArgs)>;

// Returns the exit status: 0 (also after --help and --version, which start nothing), 1 for an option
// without its value or an unreadable script, 2 for an unknown option or a bad script line, 3 for a failed
// until-scene. `stopGame`, when given, runs while the engine still exists, so the game can let go of it in order.
int runProgram(int argc, char** argv, const ProgramInfo& info, const StartGame& startGame,
               const std::function<void()>& stopGame = nullptr);

// The --help text: usage, then every option of the engine and the game with its values and meaning.
void printHelp(std::ostream& out, const ProgramInfo& info);

} // namespace engine
