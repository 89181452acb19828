// A sound file decoded to the mixer's own sample format on a thread of its own, so that a scene's voice
// clip (seconds of OGG Vorbis, then resampled) never holds up a frame. Uses only libvorbisfile and SDL's
// pure audio functions, which are safe off the main thread; the mixer chunk is made from the samples on the
// main thread once done() says so.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MixerFormat {
    int rate = 44100;
    uint16_t format = 0; // an SDL audio format
    int channels = 2;
};

class ClipDecode {
public:
    // Starts the worker. Let go of before it is done, the worker finishes alone and its samples go with it.
    ClipDecode(std::string file, MixerFormat format);

    bool done() const { return state_->done.load(std::memory_order_acquire); }
    // After done(): the samples (empty on failure) and why it failed.
    std::vector<uint8_t>& samples() { return state_->samples; }
    const std::string& error() const { return state_->error; }

private:
    struct State {
        std::vector<uint8_t> samples;
        std::string error;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<State> state_;
};

// The decoding itself, on the calling thread: "" or what failed. OGG Vorbis and WAV.
std::string decodeClipFile(const std::string& file, const MixerFormat& format, std::vector<uint8_t>& out);

} // namespace engine
