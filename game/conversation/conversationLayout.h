// Places, colours and times the conversation scene's two files share.
#pragma once

#include "engine/display/DisplayObject.h"

namespace tamsel::conversation {

constexpr double kHighlightX = 80;
constexpr double kHighlightTops[4] = {468, 518, 568, 618};
const engine::Color kWhite{255, 255, 255, 255};
const engine::Color kAnswerYellow{255, 227, 120, 255};
// The hold cue runs along the bottom of an answer's row.
constexpr double kCueHeight = 5;

// Reveal times of lines A to E: the line's fade and its shadow's fade (delay, duration).
struct RevealTiming {
    int lineDelay, lineTime, shadowDelay, shadowTime;
};
constexpr RevealTiming kReveal[5] = {
    {100, 300, 200, 200}, {500, 500, 800, 200}, {1000, 500, 1300, 200}, {1500, 500, 1800, 200}, {2000, 500, 2300, 200},
};

} // namespace tamsel::conversation
