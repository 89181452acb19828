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

// A clip known only by its length, for the backends that keep clips on the engine clock (headless, browser).
inline std::shared_ptr<SoundData> clipOfLength(const std::string& path, int64_t lengthMs, bool stream = false) {
    auto s = std::make_shared<SoundData>();
    s->path = path;
    s->lengthMs = lengthMs;
    s->stream = stream;
    return s;
}

// The same for a clip made in memory: its length from its samples, or nothing for a bad rate or channel count.
inline std::shared_ptr<SoundData> pcmClipOfLength(const std::string& name, size_t samples, int rate, int channels) {
    if (rate <= 0 || channels <= 0) return nullptr;
    return clipOfLength(name, int64_t(samples) * 1000 / (int64_t(rate) * channels));
}

} // namespace engine
