// Sound in the browser: clips play on Web Audio (music streamed through a media element), in the three
// volume groups. Ends are kept on the engine clock as headless audio keeps them, from the clip lengths in
// the media index, so a completion comes when the clip's length has passed in the game's time (which stands
// still while the page is hidden) whether or not the browser has fetched the sound yet.
#pragma once

#include "engine/backend/common/ClipClock.h"
#include "engine/backend/common/SoundData.h"
#include "engine/media/Audio.h"

namespace engine {

class Engine;
class MediaIndex;

class WebAudio : public Audio {
public:
    static constexpr int kChannels = ClipClock::kChannels;
    WebAudio(Engine& engine, const MediaIndex& media);
    SoundHandle loadSound(const std::string& resourcePath) override;
    SoundHandle loadStream(const std::string& resourcePath) override;
    SoundHandle loadPcm(const std::string& name, std::vector<int16_t> samples, int rate, int channels) override;
    int play(const SoundHandle& sound, PlayOptions options) override;
    void stop(int channel) override;
    void pauseAll() override;
    void resumeAll() override;
    void release(SoundHandle& sound) override;
    bool isPlaying(int channel) const override;
    int64_t durationMs(const SoundHandle& sound) const override;
    std::vector<PlayingInfo> playing() const override;
    void update(int64_t nowMs) override;

protected:
    void applyGroupVolume(AudioGroup group) override;

private:
    SoundHandle load(const std::string& resourcePath, bool stream);
    Engine& engine_;
    const MediaIndex& media_;
    ClipClock clock_; // the browser's sound is stopped whenever the clock ends a channel
};

} // namespace engine
