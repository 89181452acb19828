// What the router does after each finished scene, read from the router itself: every story rule's finished
// scene is handed to the real rules, overrides and dispatch over a headless game, in the day and at night,
// first with no flag set; each flag the router tested on a run and found unset is then set for another run,
// until every branch the router's flag tests lead to has been taken. The distinct outcomes are the router's
// map of the story: which chapters it starts at which step, and what follows what.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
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
    // The probe's starting hours that led here, and the hour the clock showed after the rules on each: one
    // hour after both starts means the rule set the clock.
    std::set<int> startHours, clockHours;
    std::optional<int> clockSet() const {
        if (startHours.size() < 2 || clockHours.size() != 1) return std::nullopt;
        return *clockHours.begin();
    }
};

// The node name of a finished scene as the outcomes use it.
std::string finishedNode(const std::string& currentScene, const std::string& currentInvestigate);

struct RouterMap {
    std::vector<RouterOutcome> outcomes;
    std::set<std::string> flagsTested; // every flag the router tested on any run
};

// Probes the router over a headless game built on `resourceDir` (nothing is written anywhere).
RouterMap probeRouter(const std::filesystem::path& resourceDir);

} // namespace storytools
