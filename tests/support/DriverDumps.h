// What a driver script printed, read back: each `dump` line is one JSON object with the stage's objects.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TestGame.h"

namespace tamsel::testing {

// The dumps a script printed, in order.
inline std::vector<nlohmann::json> dumpsOf(const std::string& output) {
    std::vector<nlohmann::json> out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("objects")) out.push_back(std::move(j));
    }
    return out;
}

// Runs the script, which must succeed, and returns its last dump (an empty object when it printed none).
inline nlohmann::json lastDump(TestGame& game, const std::string& script) {
    std::string output;
    EXPECT_EQ(game.runScript(script, &output), 0) << output;
    auto all = dumpsOf(output);
    return all.empty() ? nlohmann::json::object() : all.back();
}

} // namespace tamsel::testing
