// The program's entry: parses the engine's options, builds the engine (window or headless), lets the game
// set itself up, sends the start event, then runs the window loop or the script.
//   --headless  --script FILE (else standard input)  --resources DIR  --documents DIR  --seed N
//   --frame-stats FILE (each frame's timing)  --renderer auto|software|hardware|NAME (window)
// Every other argument is handed to the game unchanged.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class ScriptDriver;

// `driver` is null in the window. `gameArgs` holds the arguments the engine did not take.
using StartGame = std::function<void(Engine& engine, ScriptDriver* driver, const std::vector<std::string>& gameArgs)>;

// Returns the exit status: 0, 1 for bad options or an unreadable script, 2 for a bad script line,
// 3 for a failed until-scene. `stopGame`, when given, runs while the engine still exists, so the game can
// let go of it in order.
int runProgram(int argc, char** argv, const StartGame& startGame, const std::function<void()>& stopGame = nullptr);

} // namespace engine
