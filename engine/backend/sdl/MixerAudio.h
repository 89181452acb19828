// Audio through SDL_mixer: sounds are decoded whole into chunks and played on mixer channels; a stream
// (music) is opened, not decoded, and the mixer decodes it as it plays on its one music channel (number
// kMusicChannel; a second stream replaces the first). A sound longer than kDecodeAsideMs (a voice clip) is
// decoded on a thread of its own: played before that is done, it starts on its channel when it is. Ends are found by asking the mixer from the engine
// loop, so nothing of ours ever runs on the audio thread and every completion arrives on the main thread,
// in update().
#pragma once

#include <deque>
#include <map>

#include "engine/backend/common/SoundData.h"
#include "engine/media/Audio.h"

namespace engine {

class Engine;

class MixerAudio : public Audio {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannel = kChannels + 1;
    static constexpr int64_t kDecodeAsideMs = 2000;
    // Opens the device; false (with a console line) when there is none.
    static bool open(Engine& engine);
    explicit MixerAudio(Engine& engine);
    ~MixerAudio() override;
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
        bool waiting = false; // its sound is still being decoded: not on the mixer yet
    };
    int freeChannel() const; // a mixer channel index nobody plays or waits on, or -1
    bool settle(SoundData& sound); // a finished decode becomes the chunk; false while decoding or failed
    void startWaiting();
    SoundHandle load(const std::string& resourcePath);
    SoundHandle open(const std::string& resourcePath);
    int playMusic(const SoundHandle& sound, PlayOptions options);
    void finish(int channel, bool completed);
    Engine& engine_;
    std::map<int, Voice> voices_;
    std::deque<std::pair<std::function<void(const AudioCompletion&)>, AudioCompletion>> notices_;
    bool paused_ = false;
};

} // namespace engine
