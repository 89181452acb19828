// What the engine knows of a loaded clip; the window backend keeps its mixer chunk here too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {
class ClipDecode;
}

namespace engine {

struct SoundData {
    std::string path;       // resource path
    int64_t lengthMs = 0;   // one pass
    bool stream = false;    // loaded as a stream (music)
    Mix_Chunk* chunk = nullptr;   // window backend only, a sound decoded whole; freed by it
    _Mix_Music* music = nullptr;  // window backend only, a stream decoded as it plays; freed by it
    std::vector<uint8_t> pcm;     // the samples of a clip made in memory (the chunk points into them)
    std::shared_ptr<ClipDecode> decode; // window backend only, a long clip still being decoded (then no chunk yet)
};

} // namespace engine
