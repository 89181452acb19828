/*
 * Pairs a clock that decides which channels are playing with bridge calls that make them audible.
 * Each play goes to the clock first, and the browser gets the channel number the clock hands out.
 * Stops travel the other way: the clock ends a channel and its callback silences the browser.
 */
#include "engine/backend/web/WebAudio.h"

#include "engine/backend/web/MediaIndex.h"
#include "engine/backend/web/WebBridge.h"
#include "engine/core/Engine.h"

namespace engine {

WebAudio::WebAudio(Engine& engine, const MediaIndex& media)
    : engine_(engine), media_(media), clock_(engine, [](int channel) { tw_audio_stop(channel); }) {
    // Sends every group's starting volume to the page, which otherwise hears of a volume only when
    // applyGroupVolume() runs.
    for (int g = 0; g < kAudioGroups; ++g) applyGroupVolume(static_cast<AudioGroup>(g));
}

SoundHandle WebAudio::load(const std::string& resourcePath, bool stream) {
    auto length = media_.clipLengthMs(resourcePath);
    if (!length) {
        engine_.console().print("resource not found: " + resourcePath);
        return nullptr;
    }
    return clipOfLength(resourcePath, *length, stream);
}

SoundHandle WebAudio::loadSound(const std::string& resourcePath) { return load(resourcePath, false); }
SoundHandle WebAudio::loadStream(const std::string& resourcePath) { return load(resourcePath, true); }

// Films bring their own sound in the browser; a clip made in memory keeps its length and is not heard.
SoundHandle WebAudio::loadPcm(const std::string& name, std::vector<int16_t> samples, int rate, int channels) {
    return pcmClipOfLength(name, samples.size(), rate, channels);
}

int WebAudio::play(const SoundHandle& sound, PlayOptions options) {
    // Copied out before options is moved into the clock, since both are needed again for the
    // browser call.
    const int loops = options.loops;
    const auto group = options.group;
    const int channel = clock_.play(sound, std::move(options));
    // Channel 0 means the clock started nothing. A clip with samples in memory has no file to
    // fetch, so it runs on the clock alone.
    if (channel != 0 && sound->pcm.empty() && media_.clipLengthMs(sound->path))
        tw_audio_play(channel, MediaIndex::url(sound->path).c_str(), sound->stream ? 1 : 0, loops,
                      static_cast<int>(group));
    return channel;
}

void WebAudio::stop(int channel) { clock_.stop(channel); }

void WebAudio::pauseAll() {
    // The page is told only when the clock reports that its state changed, and resumeAll() mirrors
    // this.
    if (clock_.pause()) tw_audio_pause(1);
}

void WebAudio::resumeAll() {
    if (clock_.resume()) tw_audio_pause(0);
}

void WebAudio::release(SoundHandle& sound) {
    if (!sound) return;
    clock_.release(sound);
    sound.reset();
}

bool WebAudio::isPlaying(int channel) const { return clock_.isPlaying(channel); }

int64_t WebAudio::durationMs(const SoundHandle& sound) const { return sound ? sound->lengthMs : 0; }

std::vector<PlayingInfo> WebAudio::playing() const { return clock_.playing(*this); }

void WebAudio::update(int64_t nowMs) { clock_.update(nowMs); }

void WebAudio::applyGroupVolume(AudioGroup group) {
    // Group volumes are percentages here and fractions on the page: 80 becomes 0.8.
    tw_audio_volume(static_cast<int>(group), groupVolume(group) / 100.0);
}

} // namespace engine
