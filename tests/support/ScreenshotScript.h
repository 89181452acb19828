// Runs a screenshot script kept beside a folder's tests with its pictures going to the game's documents
// folder (the script writes OUT/ for that folder).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TestGame.h"

namespace tamsel::testing {

// Returns the driver's exit status; `out` gets its output.
inline int runScreenshotScript(TestGame& game, const std::filesystem::path& script, std::string* out) {
    std::ifstream in(script);
    if (!in) {
        if (out) *out = "no script " + script.string();
        return -1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    const std::string dir = game.documentsDir().string() + "/";
    for (std::string::size_type at; (at = body.find("OUT/")) != std::string::npos;) body.replace(at, 4, dir);
    return game.runScript(body, out);
}

} // namespace tamsel::testing
