/*
 * Keeps a table of voices, each with the engine time at which its clip is over, and produces no
 * sound. play() takes the lowest free channel and works out the end time; update() compares those
 * times with the one it is given. Ended and stopped voices both leave through finish(), which
 * queues their callbacks until update() delivers them. A pause only notes the time, and
 * resumeAll() moves the pending ends by the length of the pause.
 */
#include "engine/backend/common/VirtualAudio.h"

#include "engine/backend/common/ClipLength.h"
#include "engine/core/Engine.h"

namespace engine {

VirtualAudio::VirtualAudio(Engine& engine) : engine_(engine) {}

SoundHandle VirtualAudio::load(const std::string& resourcePath, bool stream) {
    auto file = engine_.resources().resolve(resourcePath);
    if (!file) return nullptr;
    auto length = clipLengthMs(*file);
    if (!length) {
        engine_.console().print("sound unreadable: " + resourcePath);
        return nullptr;
    }
    auto s = std::make_shared<SoundData>();
    s->path = resourcePath;
    s->lengthMs = *length;
    s->stream = stream;
    return s;
}

SoundHandle VirtualAudio::loadSound(const std::string& resourcePath) { return load(resourcePath, false); }
SoundHandle VirtualAudio::loadStream(const std::string& resourcePath) { return load(resourcePath, true); }

SoundHandle VirtualAudio::loadPcm(const std::string& name, std::vector<int16_t> samples, int rate, int channels) {
    if (rate <= 0 || channels <= 0) return nullptr;
    auto s = std::make_shared<SoundData>();
    s->path = name;
    // The count covers all channels together, so it is divided by rate times channels: 88200
    // samples at 44100 Hz stereo give 1000 ms. The 64-bit casts keep long clips from overflowing.
    s->lengthMs = int64_t(samples.size()) * 1000 / (int64_t(rate) * channels); // only the length matters here
    return s;
}

// Returns a channel from 1 to kChannels, or 0 when nothing was started; stop() reads 0 as "all
// channels".
int VirtualAudio::play(const SoundHandle& sound, PlayOptions options) {
    if (!sound) return 0;
    int channel = 1;
    while (channel <= kChannels && voices_.count(channel)) ++channel;
    if (channel > kChannels) {
        engine_.console().print("audio: every channel is busy; not playing " + sound->path);
        return 0;
    }
    // A clip started during a pause counts from the moment of the pause, because resumeAll() adds
    // the whole gap. Paused at 1000, a 500 ms clip gets end 1500; resuming at 3000 adds 2000, and
    // it ends at 3500, its full length after the resume.
    const int64_t start = paused_ ? pausedAt_ : engine_.nowMs();
    // `loops` counts repeats after the first pass: 2 on a 500 ms clip ends 1500 ms after the
    // start.
    const int64_t endAt = options.loops < 0 ? -1 : start + sound->lengthMs * (int64_t(options.loops) + 1);
    voices_[channel] = Voice{sound, std::move(options), endAt};
    return channel;
}

// An unknown channel is ignored, so a voice gives at most one notice. The callback is moved out
// first because erasing the voice destroys its options.
void VirtualAudio::finish(int channel, bool completed) {
    auto it = voices_.find(channel);
    if (it == voices_.end()) return;
    auto fn = std::move(it->second.options.onComplete);
    voices_.erase(it);
    if (fn) notices_.emplace_back(std::move(fn), AudioCompletion{channel, completed});
}

void VirtualAudio::stop(int channel) {
    // The notice waits for the engine loop, so the caller's stack never sees it.
    if (channel != 0) {
        finish(channel, false);
        return;
    }
    // The channels are collected first because finish() erases from the map being walked.
    std::vector<int> all;
    for (auto& [c, v] : voices_) all.push_back(c);
    for (int c : all) finish(c, false);
}

void VirtualAudio::pauseAll() {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = engine_.nowMs();
}

void VirtualAudio::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    const int64_t gap = engine_.nowMs() - pausedAt_;
    for (auto& [c, v] : voices_)
        if (v.endAt >= 0) v.endAt += gap;
}

void VirtualAudio::release(SoundHandle& sound) {
    if (!sound) return;
    std::vector<int> mine;
    for (auto& [c, v] : voices_)
        if (v.sound == sound) mine.push_back(c);
    for (int c : mine) finish(c, false);
    sound.reset();
}

bool VirtualAudio::isPlaying(int channel) const { return voices_.count(channel) != 0; }

int64_t VirtualAudio::durationMs(const SoundHandle& sound) const { return sound ? sound->lengthMs : 0; }

std::vector<PlayingInfo> VirtualAudio::playing() const {
    std::vector<PlayingInfo> out;
    for (const auto& [c, v] : voices_)
        out.push_back({c, v.sound->path, v.options.loops != 0, paused_, v.options.group, groupVolume(v.options.group)});
    return out;
}

// A pause holds back the ends, but notices already queued, such as those from stop(), are still
// delivered.
void VirtualAudio::update(int64_t nowMs) {
    if (!paused_) {
        // Ends in time order (ties by channel); a looping clip never ends by itself.
        std::vector<std::pair<int64_t, int>> due;
        for (const auto& [c, v] : voices_)
            if (v.endAt >= 0 && v.endAt <= nowMs) due.emplace_back(v.endAt, c);
        std::sort(due.begin(), due.end());
        for (auto& [t, c] : due) finish(c, true);
    }
    // Callbacks may stop or play sounds; their own notices wait for the next frame.
    auto batch = std::move(notices_);
    notices_.clear();
    for (auto& [fn, notice] : batch) fn(notice);
}

} // namespace engine
