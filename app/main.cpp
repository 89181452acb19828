// The program `tamsel`: the window build, or `--headless` with a script for tests and writers.
#include <memory>

#include "engine/driver/Program.h"
#include "engine/driver/ScriptDriver.h"
#include "game/core/GameContext.h"
#include "game/core/driverHooks.h"
#include "game/core/main.h"
#include "game/core/sceneRegistry.h"

int main(int argc, char** argv) {
    std::unique_ptr<tamsel::GameContext> context;
    const int status = engine::runProgram(
        argc, argv, [&context](engine::Engine& engine, engine::ScriptDriver* driver, const std::vector<std::string>& args) {
            context = std::make_unique<tamsel::GameContext>(engine);
            tamsel::registerScenes(*context);
            if (driver) tamsel::installDriverHooks(*context, *driver);
            tamsel::startUp(*context);
            tamsel::applyLaunchOptions(*context, args);
        });
    // The engine is gone by now and the context's modules would reach into it on the way out; the process
    // ends here, so the context is left to the system instead of being destroyed.
    (void)context.release();
    return status;
}
