// How to go on from each screen: one entry a scene name, each looking at what the screen shows and
// returning the touch that takes the route further, or nothing while the screen is still busy (a voice
// playing, a fade). A screen without an entry stops the play with a line that names it, so a new screen
// is added here when it lands.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "game/state/GameContext.h"
#include "tools/storyplayer/Routes.h"

namespace storyplayer {

struct Move {
    double x = 0, y = 0;
    int holdMs = 0;   // 0 for a tap
    std::string what; // for the log: "hold answer 2", "New"
};

struct ScreenView {
    tamsel::GameContext& ctx;
    const Route& route;
    std::map<std::string, int>& memo;    // what a screen's entry keeps between its looks, cleared per visit
    std::map<std::string, int>& lasting; // kept over every visit of this screen in the play
    std::string problem;              // set by an entry that sees the screen cannot go on
};

using ScreenStep = std::function<std::optional<Move>(ScreenView&)>;

const std::map<std::string, ScreenStep>& screenSteps();

// "name@x,y" of everything shown that takes a touch, for the trace.
std::string touchableList(engine::Engine& engine);

} // namespace storyplayer
