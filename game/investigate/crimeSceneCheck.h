// The whole-story check of the eight crime-scene files, shared by the story linter and the tests: each file
// must read cleanly against the views, sounds and slots of its investigation, keep its hot spots on the
// screen, and the files together must set every flag that the router, the case data and the map read of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/investigate/crimeSceneFile.h"

namespace tamsel {

// The views and sound numbers of an investigation, from the case tables, and its slot count.
CrimeSceneLimits crimeSceneLimits(const Investigation& investigation);

// The flags that only crime-scene files set and the rest of the game reads.
const std::vector<std::string>& flagsOnlyFindsSet();

struct CrimeSceneFinding {
    std::string file;  // the crime-scene file, or "" for the set as a whole
    std::string where; // "item 3", or ""
    std::string what;
};

// Reads each file with `read` (nullopt: it cannot be read) and lists what is wrong; empty when all is well.
std::vector<CrimeSceneFinding> checkCrimeSceneFiles(
    const std::function<std::optional<std::string>(const std::string& file)>& read);

} // namespace tamsel
