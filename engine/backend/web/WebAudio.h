// Sound in the browser: clips play on Web Audio (music streamed through a media element), in the three
// volume groups. Ends are kept on the engine clock as headless audio keeps them, from the clip lengths in
// the media index, so a completion comes when the clip's length has passed in the game's time (which stands
// still while the page is hidden) whether or not the browser has fetched the sound yet.
#pragma once

#include <deque>
#include <map>

#include "engine/backend/common/SoundData.h"
#include "engine/media/Audio.h"

namespace engine {

class Engine;
class MediaIndex;

class WebAudio : public Audio {
public:
    static constexpr int kChannels = 32;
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
    struct Voice {
        SoundHandle sound;
        PlayOptions options;
        int64_t endAt = 0; // -1 for ever
    };
    SoundHandle load(const std::string& resourcePath, bool stream);
    void finish(int channel, bool completed);
    Engine& engine_;
    const MediaIndex& media_;
    std::map<int, Voice> voices_;
    std::deque<std::pair<std::function<void(const AudioCompletion&)>, AudioCompletion>> notices_;
    bool paused_ = false;
    int64_t pausedAt_ = 0;
};

} // namespace engine
