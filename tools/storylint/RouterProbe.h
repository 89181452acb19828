// What the router does after each finished scene, read from the router itself: every story rule's finished
// scene is handed to the real rules, overrides and dispatch over a headless game, once with no flags, once
// with each flag the router tests and once with each pair of them, in the day and at night. The distinct
// outcomes are the router's map of the story: which chapters it starts at which step, and what follows what.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace storytools {

struct RouterOutcome {
    std::string from;       // what finished: a chapter, "investigate:KEY", "failed:KEY", "NewGame", ...
    std::string rule;       // the story rule with its branch ("37b"); "" when none matched
    std::string afterRules; // nextSceneType after the rules, before the overrides
    int override = 0;       // the override applied (1, 2) or 0
    std::string scene;      // the scene the router goes to
    std::string chapter;    // the chapter it starts, when scene is "conversationScene"
    int step = 0;
    std::string investigate; // currentInvestigate when scene is "investigateScene"
    std::string drive;       // currentScene when scene is "DrivingDay" (what the trip leads to)
    std::vector<std::string> flags; // the flags set when the outcome was first seen (the fewest)
    bool night = false;             // seen only at 22:00
};

// The flags the router's rules, overrides and dispatch test.
const std::vector<std::string>& routerFlags();

// The node name of a finished scene as the outcomes use it.
std::string finishedNode(const std::string& currentScene, const std::string& currentInvestigate);

// Probes the router over a headless game built on `resourceDir` (nothing is written anywhere).
std::vector<RouterOutcome> probeRouter(const std::filesystem::path& resourceDir);

} // namespace storytools
