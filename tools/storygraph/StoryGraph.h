// The story as Graphviz DOT: one graph of chapters and screens as the router connects them (read from the
// router itself, see RouterProbe) and one graph of scenes for each chapter.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/conversation/chapterFile.h"
#include "tools/storylint/RouterProbe.h"

namespace storytools {

// Scenes as nodes (shown scenes as boxes, routing scenes as diamonds and hexagons, endings as double
// octagons), every step as an edge labelled with what takes it; 0 is the question checklist.
std::string chapterDot(const std::string& name, const tamsel::Chapter& chapter, const std::vector<int>& startSteps);

// Chapters and screens, an edge for each way the router, the map and the evidence review go on.
std::string routerDot(const std::vector<RouterOutcome>& outcomes, const std::set<std::string>& chapterFiles);

// A DOT string literal.
std::string dotQuote(const std::string& text);

} // namespace storytools
