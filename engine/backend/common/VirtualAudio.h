// Audio on the engine clock, without a device: a clip "plays" for its real length, read from the file, and
// its completion arrives at the first engine frame at or after its end. Used headless, and in the window
// when no audio device can be opened.
#pragma once

#include "engine/backend/common/ClipClock.h"
#include "engine/backend/common/SoundData.h"
#include "engine/media/Audio.h"

namespace engine {

class Engine;

class VirtualAudio : public Audio {
public:
    static constexpr int kChannels = ClipClock::kChannels;
    explicit VirtualAudio(Engine& engine);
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

private:
    SoundHandle load(const std::string& resourcePath, bool stream);
    Engine& engine_;
    ClipClock clock_;
};

} // namespace engine
