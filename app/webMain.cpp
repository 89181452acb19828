// The program in the browser: the game on the web backend. The page's test hook reads the same dump as
// the headless driver's "dump" command.
#include <emscripten.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "engine/backend/web/WebBackend.h"
#include "engine/core/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/io/Json.h"
#include "game/flow/driverHooks.h"
#include "game/flow/main.h"
#include "game/flow/sceneRegistry.h"
#include "game/state/GameContext.h"

namespace {
// They live for the page's life: the browser runs the loop after main has handed it over.
std::unique_ptr<engine::Engine> engineOfPage;
std::unique_ptr<engine::ScriptDriver> driverOfPage;
std::unique_ptr<tamsel::GameContext> contextOfPage;
std::string lastDump; // the text handed to the page last (it copies it at once)
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* tamsel_dump() {
    lastDump = driverOfPage ? engine::writeJson(driverOfPage->dump()) : std::string("{}");
    return lastDump.c_str();
}

// Test hook: one line of driver commands over the running game (commands that set the story's state;
// "wait" would move the clock ahead of the page's). Returns what the command printed, or its error.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamsel_command(const char* line) {
    std::istringstream script(line ? line : "");
    std::ostringstream out, err;
    const int status = driverOfPage ? driverOfPage->run(script, out, err) : 1;
    lastDump = status == 0 ? out.str() : "error: " + err.str();
    return lastDump.c_str();
}

int main() {
    engine::EngineOptions options;
    options.resourceDir = "/resources";  // the authored data, packaged with the page
    options.documentsDir = "/documents"; // the browser's persistent store, mounted by the page
    options.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    options.saveHooks.afterCommit = engine::WebBackend::documentsWritten;
    engineOfPage = std::make_unique<engine::Engine>(std::make_unique<engine::WebBackend>(), options);
    engine::Engine& engine = *engineOfPage;
    driverOfPage = std::make_unique<engine::ScriptDriver>(engine);
    contextOfPage = std::make_unique<tamsel::GameContext>(engine);
    tamsel::registerScenes(*contextOfPage);
    tamsel::installDriverHooks(*contextOfPage, *driverOfPage);
    tamsel::startUp(*contextOfPage);
    engine.sendSystemEvent(engine::SystemEventType::ApplicationStart);
    return engine.run();
}
