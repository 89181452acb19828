/*
 * Fills in whatever folders and seed the caller left unset, working on a copy of the options, then
 * builds the engine on a window, or on the headless backend when that is asked for or no display
 * is available.
 */
#include "engine/factory/makeEngine.h"

#include <chrono>
#include <filesystem>

#include <SDL.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/WindowBackend.h"

namespace engine {

namespace {
std::filesystem::path besideExecutable(const std::string& leaf) {
    std::error_code ec;
    // Linux's link to the running binary; where it can't be read, the leaf stays relative to the
    // working directory.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return leaf;
    return exe.parent_path() / leaf;
}
// Beside the binary in a build tree; in an installed game, the share folder beside the bin folder.
std::string defaultResourceDir() {
    const auto beside = besideExecutable("resources");
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    // For a binary in /usr/bin this folds "/usr/bin/../share" into "/usr/share", by text alone.
    const auto installed = besideExecutable("../share/agent-tamsel/resources").lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
    return beside.string();
}
} // namespace

std::unique_ptr<Engine> makeEngine(const EngineOptions& given) {
    EngineOptions options = given;
    if (options.resourceDir.empty()) options.resourceDir = defaultResourceDir();
    if (options.documentsDir.empty()) {
        char* pref = SDL_GetPrefPath("Tamsel", "AgentTamsel");
        options.documentsDir = pref ? std::string(pref) : besideExecutable("documents").string();
        // SDL hands over ownership of the path, so it is freed once copied into the options.
        SDL_free(pref);
    }
    if (!options.seed)
        options.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    if (!options.headless) {
        if (WindowBackend::available()) return std::make_unique<Engine>(std::make_unique<WindowBackend>(), options);
        auto e = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(), options);
        // The console belongs to the engine, so the reason can be printed only after the engine is
        // built.
        e->console().print(std::string("window: no display (") + SDL_GetError() + "); running headless");
        return e;
    }
    return std::make_unique<Engine>(std::make_unique<HeadlessBackend>(), options);
}

} // namespace engine
