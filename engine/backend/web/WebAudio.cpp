#include "engine/backend/web/WebAudio.h"

#include <algorithm>

#include "engine/backend/web/MediaIndex.h"
#include "engine/backend/web/WebBridge.h"
#include "engine/core/Engine.h"

namespace engine {

WebAudio::WebAudio(Engine& engine, const MediaIndex& media) : engine_(engine), media_(media) {
    for (int g = 0; g < kAudioGroups; ++g) applyGroupVolume(static_cast<AudioGroup>(g));
}

SoundHandle WebAudio::load(const std::string& resourcePath, bool stream) {
    auto length = media_.clipLengthMs(resourcePath);
    if (!length) {
        engine_.console().print("resource not found: " + resourcePath);
        return nullptr;
    }
    auto s = std::make_shared<SoundData>();
    s->path = resourcePath;
    s->lengthMs = *length;
    s->stream = stream;
    return s;
}

SoundHandle WebAudio::loadSound(const std::string& resourcePath) { return load(resourcePath, false); }
SoundHandle WebAudio::loadStream(const std::string& resourcePath) { return load(resourcePath, true); }

// Films bring their own sound in the browser; a clip made in memory keeps its length and is not heard.
SoundHandle WebAudio::loadPcm(const std::string& name, std::vector<int16_t> samples, int rate, int channels) {
    if (rate <= 0 || channels <= 0) return nullptr;
    auto s = std::make_shared<SoundData>();
    s->path = name;
    s->lengthMs = int64_t(samples.size()) * 1000 / (int64_t(rate) * channels);
    return s;
}

int WebAudio::play(const SoundHandle& sound, PlayOptions options) {
    if (!sound) return 0;
    int channel = 1;
    while (channel <= kChannels && voices_.count(channel)) ++channel;
    if (channel > kChannels) {
        engine_.console().print("audio: every channel is busy; not playing " + sound->path);
        return 0;
    }
    const int64_t start = paused_ ? pausedAt_ : engine_.nowMs();
    const int64_t endAt = options.loops < 0 ? -1 : start + sound->lengthMs * (int64_t(options.loops) + 1);
    if (sound->pcm.empty() && media_.clipLengthMs(sound->path))
        tw_audio_play(channel, MediaIndex::url(sound->path).c_str(), sound->stream ? 1 : 0, options.loops,
                      static_cast<int>(options.group));
    voices_[channel] = Voice{sound, std::move(options), endAt};
    return channel;
}

void WebAudio::finish(int channel, bool completed) {
    auto it = voices_.find(channel);
    if (it == voices_.end()) return;
    tw_audio_stop(channel);
    auto fn = std::move(it->second.options.onComplete);
    voices_.erase(it);
    if (fn) notices_.emplace_back(std::move(fn), AudioCompletion{channel, completed});
}

void WebAudio::stop(int channel) {
    // The notice waits for the engine loop, so the caller's stack never sees it.
    if (channel != 0) {
        finish(channel, false);
        return;
    }
    std::vector<int> all;
    for (auto& [c, v] : voices_) all.push_back(c);
    for (int c : all) finish(c, false);
}

void WebAudio::pauseAll() {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = engine_.nowMs();
    tw_audio_pause(1);
}

void WebAudio::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    const int64_t gap = engine_.nowMs() - pausedAt_;
    for (auto& [c, v] : voices_)
        if (v.endAt >= 0) v.endAt += gap;
    tw_audio_pause(0);
}

void WebAudio::release(SoundHandle& sound) {
    if (!sound) return;
    std::vector<int> mine;
    for (auto& [c, v] : voices_)
        if (v.sound == sound) mine.push_back(c);
    for (int c : mine) finish(c, false);
    sound.reset();
}

bool WebAudio::isPlaying(int channel) const { return voices_.count(channel) != 0; }

int64_t WebAudio::durationMs(const SoundHandle& sound) const { return sound ? sound->lengthMs : 0; }

std::vector<PlayingInfo> WebAudio::playing() const {
    std::vector<PlayingInfo> out;
    for (const auto& [c, v] : voices_)
        out.push_back({c, v.sound->path, v.options.loops != 0, paused_, v.options.group, groupVolume(v.options.group)});
    return out;
}

void WebAudio::update(int64_t nowMs) {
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

void WebAudio::applyGroupVolume(AudioGroup group) {
    tw_audio_volume(static_cast<int>(group), groupVolume(group) / 100.0);
}

} // namespace engine
