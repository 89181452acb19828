// Clips kept on the engine clock, for the backends whose ends are not told by a sound device (headless and
// the browser): which channel plays what and when it ends, the gaps a pause leaves, and the completion notices,
// handed out at the next engine frame so a caller's stack never sees them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/backend/common/SoundData.h"
#include "engine/media/Audio.h"

namespace engine {

class Engine;

class ClipClock {
public:
    static constexpr int kChannels = 32;
    // `ended` hears of every channel whose clip ends or is stopped (a backend stopping its own sound).
    explicit ClipClock(Engine& engine, std::function<void(int channel)> ended = nullptr);

    // The channel the clip took (from 1), or 0 when every channel is busy (one console line says so). A clip
    // started during a pause starts where the pause stands.
    int play(const SoundHandle& sound, PlayOptions options);
    void stop(int channel); // 0 = every channel
    void release(const SoundHandle& sound); // stops every channel the clip plays on
    // False when there was nothing to change (already paused, or not paused).
    bool pause();
    bool resume();
    bool isPlaying(int channel) const { return voices_.count(channel) != 0; }
    std::vector<PlayingInfo> playing(const Audio& volumes) const;
    // Ends what is due, in time order (ties by channel), then delivers the notices.
    void update(int64_t nowMs);

private:
    struct Voice {
        SoundHandle sound;
        PlayOptions options;
        int64_t endAt = 0; // -1 for ever
    };
    void finish(int channel, bool completed);
    Engine& engine_;
    std::function<void(int)> ended_;
    std::map<int, Voice> voices_;
    std::deque<std::pair<std::function<void(const AudioCompletion&)>, AudioCompletion>> notices_;
    bool paused_ = false;
    int64_t pausedAt_ = 0;
};

} // namespace engine
