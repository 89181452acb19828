// The program `tamsel`: the window build, or `--headless` with a script for tests and writers.
#include <memory>

#include "engine/driver/Program.h"
#include "engine/driver/ScriptDriver.h"
#include "game/state/GameContext.h"
#include "game/flow/driverHooks.h"
#include "game/flow/main.h"
#include "game/flow/sceneRegistry.h"
#include "game/flow/storyDriverCommands.h"

int main(int argc, char** argv) {
    std::unique_ptr<tamsel::GameContext> context;
    engine::ProgramInfo info;
    info.version = TAMSEL_VERSION;
    info.summary = "Agent Tamsel: a story-driven detective game. Mouse clicks act as touches; F11 toggles full screen.";
    info.gameOptions = tamsel::storyLaunchOptions();
    const int status = engine::runProgram(
        argc, argv, info, [&context](engine::Engine& engine, engine::ScriptDriver* driver, const std::vector<std::string>& args) {
            context = std::make_unique<tamsel::GameContext>(engine);
            tamsel::registerScenes(*context);
            if (driver) tamsel::installDriverHooks(*context, *driver);
            tamsel::startUp(*context);
            tamsel::applyLaunchOptions(*context, args);
        },
        // The context goes while the engine still stands: its modules and scenes let go of the engine's services.
        [&context] { context.reset(); });
    return status;
}
