// The six music tracks, composed procedurally as seamless loops: every note tail and the reverb wrap around
// the end of the loop into its beginning.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/sound/Audio.h"

namespace assetgen {

struct MusicRecipe {
    std::string path;
    PcmClip (*make)(); // stereo, 44.1 kHz, a whole number of bars
};

const std::vector<MusicRecipe>& musicTracks();

} // namespace assetgen
