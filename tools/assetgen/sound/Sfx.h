// The game's sound effects, synthesised: beeps, clicks, alarms, gunshots, footsteps and the search run.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/sound/Audio.h"

namespace assetgen {

struct SfxRecipe {
    std::string path; // resource path, ".wav" or ".ogg"
    PcmClip (*make)();
};

const std::vector<SfxRecipe>& soundEffects();

} // namespace assetgen
