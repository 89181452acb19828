// Screenshot scripts kept beside a folder's tests: the script writes OUT/ for the folder its pictures go to,
// either the game's documents folder or build/screenshots/<folder>, kept for looking at by eye.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TestGame.h"

namespace tamsel::testing {

// build/screenshots/<folder>, made when missing.
inline std::filesystem::path keptScreenshots(const std::string& folder) {
    const auto dir = std::filesystem::path(TAMSEL_RESOURCE_DIR).parent_path() / "screenshots" / folder;
    std::filesystem::create_directories(dir);
    return dir;
}

// The script's text with OUT/ standing for `outDir`; "" when the script cannot be read.
inline std::string scriptText(const std::filesystem::path& script, const std::filesystem::path& outDir) {
    std::ifstream in(script);
    if (!in) return "";
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    const std::string dir = outDir.string() + "/";
    for (std::string::size_type at; (at = body.find("OUT/")) != std::string::npos;) body.replace(at, 4, dir);
    return body;
}

// Returns the driver's exit status; `out` gets its output. The pictures go to `outDir`, by default the
// game's documents folder.
inline int runScreenshotScript(TestGame& game, const std::filesystem::path& script, std::string* out,
                               std::filesystem::path outDir = {}) {
    if (outDir.empty()) outDir = game.documentsDir();
    const std::string body = scriptText(script, outDir);
    if (body.empty()) {
        if (out) *out = "no script " + script.string();
        return -1;
    }
    return game.runScript(body, out);
}

} // namespace tamsel::testing
