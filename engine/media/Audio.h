// Sounds (loaded whole) and streams (music), played on numbered channels. A completion notice comes when
// a clip ends and also when its channel is stopped (completed = false then). Notices always arrive on the
// main thread, from the engine loop, never from inside the call that stopped the channel's caller stack.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SoundData; // backend-owned clip
using SoundHandle = std::shared_ptr<SoundData>;

// Which volume a clip follows: the player sets music, voices and effects apart.
enum class AudioGroup { Effects, Voices, Music };
constexpr int kAudioGroups = 3;
const char* audioGroupName(AudioGroup group); // "effects", "voices", "music"

struct AudioCompletion {
    int channel = 0;
    bool completed = true; // false when stopped before its end
};

struct PlayOptions {
    int loops = 0;                  // 0 = play once, -1 = loop for ever, n = n extra passes
    std::function<void(const AudioCompletion&)> onComplete;
    AudioGroup group = AudioGroup::Effects;
};

struct PlayingInfo {
    int channel;
    std::string path;
    bool looping;
    bool paused;
    AudioGroup group = AudioGroup::Effects;
    int volume = 100; // per cent, as heard now (its group's volume)
};

class Audio {
public:
    virtual ~Audio() = default;
    // Null when the file is missing or unreadable (one console line names it).
    virtual SoundHandle loadSound(const std::string& resourcePath) = 0;
    virtual SoundHandle loadStream(const std::string& resourcePath) = 0;
    // A clip already decoded (a video's sound track): interleaved 16-bit samples; `name` shows in playing().
    virtual SoundHandle loadPcm(const std::string& name, std::vector<int16_t> samples, int rate, int channels) = 0;
    // Returns the channel (1 or more), or 0 when the handle is null or nothing could play.
    virtual int play(const SoundHandle& sound, PlayOptions options = {}) = 0;
    virtual void stop(int channel) = 0; // 0 = every channel
    virtual void stopAll() { stop(0); }
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void release(SoundHandle& sound) = 0; // stops its channels and drops the handle
    virtual bool isPlaying(int channel) const = 0;
    virtual int64_t durationMs(const SoundHandle& sound) const = 0;
    virtual std::vector<PlayingInfo> playing() const = 0;
    // Delivers completions that are due (engine loop).
    virtual void update(int64_t nowMs) = 0;

    // The volume of a group in per cent (0..100, clamped); it applies at once to the clips playing in it.
    void setGroupVolume(AudioGroup group, int percent);
    int groupVolume(AudioGroup group) const { return volumes_[static_cast<int>(group)]; }

protected:
    // The backend turns a group's new volume into what its device hears.
    virtual void applyGroupVolume(AudioGroup group) {}

private:
    int volumes_[kAudioGroups] = {100, 100, 100};
};

} // namespace engine
