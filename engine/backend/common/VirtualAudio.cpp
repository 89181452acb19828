/*
 * Stands in for a sound device by tracking clips by their length alone. Loading yields a handle
 * with a length but no samples to play, and playing, stopping, pausing and releasing are passed on
 * to clock_, which update() feeds with the current time.
 */
#include "engine/backend/common/VirtualAudio.h"

#include "engine/backend/common/ClipLength.h"
#include "engine/core/Engine.h"

namespace engine {

VirtualAudio::VirtualAudio(Engine& engine) : engine_(engine), clock_(engine) {}

SoundHandle VirtualAudio::load(const std::string& resourcePath, bool stream) {
    auto file = engine_.resources().resolve(resourcePath);
    // A path that does not resolve gives null without a message here; a file whose length cannot
    // be read is reported.
    if (!file) return nullptr;
    auto length = clipLengthMs(*file);
    if (!length) {
        engine_.console().print("sound unreadable: " + resourcePath);
        return nullptr;
    }
    return clipOfLength(resourcePath, *length, stream);
}

SoundHandle VirtualAudio::loadSound(const std::string& resourcePath) { return load(resourcePath, false); }
SoundHandle VirtualAudio::loadStream(const std::string& resourcePath) { return load(resourcePath, true); }

SoundHandle VirtualAudio::loadPcm(const std::string& name, std::vector<int16_t> samples, int rate, int channels) {
    // The samples came by value and are dropped on return.
    return pcmClipOfLength(name, samples.size(), rate, channels); // only the length matters here
}

int VirtualAudio::play(const SoundHandle& sound, PlayOptions options) { return clock_.play(sound, std::move(options)); }

void VirtualAudio::stop(int channel) { clock_.stop(channel); }
void VirtualAudio::pauseAll() { clock_.pause(); }
void VirtualAudio::resumeAll() { clock_.resume(); }

void VirtualAudio::release(SoundHandle& sound) {
    if (!sound) return;
    // The clock is told while the handle is still set; clearing the caller's handle afterwards
    // makes a second release do nothing.
    clock_.release(sound);
    sound.reset();
}

bool VirtualAudio::isPlaying(int channel) const { return clock_.isPlaying(channel); }

int64_t VirtualAudio::durationMs(const SoundHandle& sound) const { return sound ? sound->lengthMs : 0; }

std::vector<PlayingInfo> VirtualAudio::playing() const { return clock_.playing(*this); }

void VirtualAudio::update(int64_t nowMs) { clock_.update(nowMs); }

} // namespace engine
