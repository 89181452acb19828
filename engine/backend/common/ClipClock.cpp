/*
 * Gives every clip a channel and an end time on the engine clock, and turns ends into queued
 * completion notices. play works out the end time; stop, release and update go through finish,
 * which drops the voice and queues its callback. Only update calls those callbacks.
 */
#include "engine/backend/common/ClipClock.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

ClipClock::ClipClock(Engine& engine, std::function<void(int)> ended) : engine_(engine), ended_(std::move(ended)) {}

int ClipClock::play(const SoundHandle& sound, PlayOptions options) {
    if (!sound) return 0;
    int channel = 1;
    while (channel <= kChannels && voices_.count(channel)) ++channel;
    if (channel > kChannels) {
        engine_.console().print("audio: every channel is busy; not playing " + sound->path);
        return 0;
    }
    // A clip played during a pause counts from the pause, because resume adds the whole gap to
    // every finite end. Paused at 1000, a 300 ms clip ends at 1300; resuming at 2000 moves that to
    // 2300.
    const int64_t start = paused_ ? pausedAt_ : engine_.nowMs();
    // loops counts the extra rounds: a 400 ms clip with loops 2 ends 1200 ms after its start.
    const int64_t endAt = options.loops < 0 ? -1 : start + sound->lengthMs * (int64_t(options.loops) + 1);
    voices_[channel] = Voice{sound, std::move(options), endAt};
    return channel;
}

void ClipClock::finish(int channel, bool completed) {
    auto it = voices_.find(channel);
    if (it == voices_.end()) return;
    if (ended_) ended_(channel);
    // Moved out first, since erase destroys the voice that holds it.
    auto fn = std::move(it->second.options.onComplete);
    voices_.erase(it);
    if (fn) notices_.emplace_back(std::move(fn), AudioCompletion{channel, completed});
}

void ClipClock::stop(int channel) {
    if (channel != 0) {
        finish(channel, false);
        return;
    }
    // Channels are collected first because finish erases from the map this loop walks.
    std::vector<int> all;
    for (auto& [c, v] : voices_) all.push_back(c);
    for (int c : all) finish(c, false);
}

void ClipClock::release(const SoundHandle& sound) {
    std::vector<int> mine;
    for (auto& [c, v] : voices_)
        if (v.sound == sound) mine.push_back(c);
    for (int c : mine) finish(c, false);
}

bool ClipClock::pause() {
    if (paused_) return false;
    paused_ = true;
    pausedAt_ = engine_.nowMs();
    return true;
}

bool ClipClock::resume() {
    if (!paused_) return false;
    paused_ = false;
    const int64_t gap = engine_.nowMs() - pausedAt_;
    for (auto& [c, v] : voices_)
        if (v.endAt >= 0) v.endAt += gap;
    return true;
}

std::vector<PlayingInfo> ClipClock::playing(const Audio& volumes) const {
    std::vector<PlayingInfo> out;
    for (const auto& [c, v] : voices_)
        out.push_back({c, v.sound->path, v.options.loops != 0, paused_, v.options.group,
                       volumes.groupVolume(v.options.group)});
    return out;
}

void ClipClock::update(int64_t nowMs) {
    if (!paused_) {
        // A looping clip never ends by itself.
        std::vector<std::pair<int64_t, int>> due;
        for (const auto& [c, v] : voices_)
            if (v.endAt >= 0 && v.endAt <= nowMs) due.emplace_back(v.endAt, c);
        std::sort(due.begin(), due.end());
        for (auto& [t, c] : due) finish(c, true);
    }
    // Callbacks may stop or play sounds; their own notices wait for the next frame.
    auto batch = std::move(notices_);
    // A callback that stops a clip adds to this emptied queue, not to the batch being walked.
    notices_.clear();
    for (auto& [fn, notice] : batch) fn(notice);
}

} // namespace engine
