// Plays the real game through its screens along one route, with touches and waits only, on the headless
// engine's virtual clock: from New Game on the start menu until the story ends and the start menu opens
// again. Each screen is driven through its entry in the "how to go on" table (ScreenSteps.h). Records the
// chapters played, the story rules with their branches, overrides and dispatches, the achievements sent,
// and the game and wall time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/storyplayer/Routes.h"

namespace storyplayer {

struct PlayOptions {
    std::filesystem::path resources;
    uint64_t seed = 1;
    int64_t maxVirtualMs = 6 * 60 * 60 * 1000; // six virtual hours: far beyond any route
    int64_t stuckMs = 3 * 60 * 1000;          // nothing moves and no screen offers a way on
    int64_t routerQuietMs = 45 * 60 * 1000;   // touches go on but no screen finishes (the router never runs)
    bool echoConsole = false;
    bool trace = false; // each touch on stdout, with the virtual time and the screen
};

struct PlayResult {
    enum class End { Finished, WentRound, Stuck, OutOfTime };
    std::string route;
    End end = End::Stuck;
    std::string note;             // where it went round or got stuck
    std::vector<std::string> chapters;           // in the order played
    std::set<std::string> reached;               // coverage items: "rule 37b", "override 1", "dispatch showMap"
    std::set<std::string> scenes;                // shown scenes of chapters: "scene MooreConversation 19"
    std::map<std::string, int> achievements;     // name -> highest percent sent
    int64_t gameMinutes = 0;
    std::string clockAtEnd;
    int64_t virtualMs = 0;
    double wallMs = 0;
    int routerRuns = 0;

    bool finished() const { return end == End::Finished; }
    std::string endText() const;
};

PlayResult play(const Route& route, const PlayOptions& options);

} // namespace storyplayer
