// What all routes together must reach: every story rule and lettered branch, both overrides, every
// dispatch of the router, every chapter and every achievement at 100 percent. Items that only a screen
// still standing in can reach are listed with that screen; the list must shrink as the screens land (a
// listed item that is reached is an error, so the list never goes stale).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/storyplayer/StoryPlayer.h"

namespace storyplayer {

struct CoverageGroup {
    std::string title;              // "rules and branches"
    std::vector<std::string> items; // "rule 37b"
};

std::vector<CoverageGroup> coverageGroups(const std::filesystem::path& resources);

// Item -> the screen that has to replace its stand-in before a route can reach it.
const std::map<std::string, std::string>& awaitingScreens();

struct CoverageReport {
    std::vector<std::string> missing;    // neither reached nor waiting for a screen
    std::vector<std::string> waiting;    // not reached, waiting for a screen
    std::vector<std::string> stale;      // reached, though listed as waiting
    std::string table;                   // the printed table
    bool ok() const { return missing.empty() && stale.empty(); }
};

CoverageReport coverage(const std::vector<PlayResult>& results, const std::filesystem::path& resources);

} // namespace storyplayer
