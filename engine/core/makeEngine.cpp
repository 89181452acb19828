/*
 * Builds an engine on the headless backend, first filling in the folders and the seed that the
 * caller left unset.
 */
#include <chrono>
#include <filesystem>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
std::filesystem::path besideExecutable(const std::string& leaf) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable link to the running binary the bare name is used, relative to the working
    // directory.
    if (ec) return leaf;
    return exe.parent_path() / leaf;
}
} // namespace

std::unique_ptr<Engine> makeEngine(const EngineOptions& given) {
    EngineOptions options = given;
    if (options.resourceDir.empty()) options.resourceDir = besideExecutable("resources").string();
    if (options.documentsDir.empty()) options.documentsDir = besideExecutable("documents").string();
    // Tests for presence, not value, so a given seed of 0 is kept.
    if (!options.seed)
        options.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return std::make_unique<Engine>(std::make_unique<HeadlessBackend>(), options);
}

} // namespace engine
