/*
 * Keeps a table of voices beside SDL_mixer's own state and turns the two into channel numbers and
 * completion callbacks. The load functions return shared handles; play() puts one on a channel, or
 * reserves the channel while the clip is still decoding. update(), called from the loop, starts
 * such clips, finds the voices the mixer has finished and then runs the callbacks. Channel numbers
 * given out are mixer indexes plus one, so 0 can mean failure from play() and everything to
 * stop().
 */
#include "engine/backend/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/backend/common/ClipLength.h"
#include "engine/backend/sdl/ClipDecode.h"
#include "engine/core/Engine.h"

namespace engine {

bool MixerAudio::open(Engine& engine) {
    // The mixer is opened only if the audio subsystem started; one message serves both, as
    // Mix_GetError() reads SDL's own error. A buffer of 1024 frames at 44100 Hz is about 23 ms.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine.console().print(std::string("audio: no device (") + Mix_GetError() + "); sounds play silently");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    return true;
}

MixerAudio::MixerAudio(Engine& engine) : engine_(engine) {}

MixerAudio::~MixerAudio() {
    // Playback stops first, then the voices drop their handles while the mixer is still open,
    // since a last handle frees its chunk or music through it. Callbacks still queued are dropped
    // uncalled.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    voices_.clear();
    notices_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

SoundHandle MixerAudio::load(const std::string& resourcePath) {
    auto file = engine_.resources().resolve(resourcePath);
    if (!file) return nullptr;
    // A clip of exactly 2000 ms, or one whose length cannot be told, is decoded below on the
    // calling thread.
    if (auto length = clipLengthMs(*file); length && *length > kDecodeAsideMs) {
        MixerFormat f;
        // The decoder gets the device's format because settle() hands its samples to the mixer
        // unconverted.
        Mix_QuerySpec(&f.rate, &f.format, &f.channels);
        SoundHandle s(new SoundData, [](SoundData* d) {
            // Null until settle() has made the chunk. It goes before the SoundData, whose pcm it
            // points into.
            if (d->chunk) Mix_FreeChunk(d->chunk);
            delete d;
        });
        s->path = resourcePath;
        s->lengthMs = *length;
        s->decode = std::make_shared<ClipDecode>(file->string(), f);
        return s;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) {
        engine_.console().print("sound unreadable: " + resourcePath + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    int freq = 44100, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&freq, &format, &channels);
    // 44100 Hz, 2 channels and 16 bits give 176400 bytes a second, so a chunk of 88200 bytes lasts
    // 500 ms.
    const int64_t bytesPerSecond = int64_t(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    // The chunk is freed with the last handle; a playing voice holds one, so it never goes while heard.
    SoundHandle s(new SoundData, [](SoundData* d) {
        if (d->chunk) Mix_FreeChunk(d->chunk);
        delete d;
    });
    s->path = resourcePath;
    s->chunk = chunk;
    s->lengthMs = bytesPerSecond > 0 ? int64_t(chunk->alen) * 1000 / bytesPerSecond : 0;
    return s;
}

SoundHandle MixerAudio::open(const std::string& resourcePath) {
    auto file = engine_.resources().resolve(resourcePath);
    if (!file) return nullptr;
    Mix_Music* music = Mix_LoadMUS(file->c_str());
    if (!music) {
        engine_.console().print("sound unreadable: " + resourcePath + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    SoundHandle s(new SoundData, [](SoundData* d) {
        if (d->music) Mix_FreeMusic(d->music);
        delete d;
    });
    s->path = resourcePath;
    s->stream = true;
    s->music = music;
    const double seconds = Mix_MusicDuration(music);
    // Rounded to the nearest millisecond: 1.2346 s becomes 1235. When the mixer cannot tell the
    // duration, the file is measured instead, and 0 stands for unknown.
    if (seconds > 0) s->lengthMs = static_cast<int64_t>(seconds * 1000 + 0.5);
    else s->lengthMs = clipLengthMs(*file).value_or(0);
    return s;
}

namespace {
// Percent to the mixer's 0 to 128, rounded down: 50 gives 64, 33 gives 42.
int mixerVolume(int percent) { return percent * MIX_MAX_VOLUME / 100; }
} // namespace

SoundHandle MixerAudio::loadSound(const std::string& resourcePath) { return load(resourcePath); }
SoundHandle MixerAudio::loadStream(const std::string& resourcePath) { return open(resourcePath); }

int MixerAudio::playMusic(const SoundHandle& sound, PlayOptions options) {
    // Done before the new stream is tried, so the old one is reported as not completed even if the
    // new one fails to start.
    finish(kMusicChannel, false); // the mixer has one music channel: a new stream replaces the one playing
    // The stream is not on a mixer channel: its group's volume goes to the mixer's music volume instead.
    Mix_VolumeMusic(mixerVolume(groupVolume(options.group)));
    // Mix_PlayMusic counts plays where Mix_PlayChannel counts repeats: loops 0 becomes 1 play, 2
    // becomes 3, and a negative value stays endless.
    if (Mix_PlayMusic(sound->music, options.loops < 0 ? -1 : options.loops + 1) != 0) {
        engine_.console().print("audio: cannot play " + sound->path + " (" + Mix_GetError() + ")");
        return 0;
    }
    if (paused_) Mix_PauseMusic();
    voices_[kMusicChannel] = Voice{sound, std::move(options)};
    return kMusicChannel;
}

SoundHandle MixerAudio::loadPcm(const std::string& name, std::vector<int16_t> samples, int rate, int channels) {
    if (rate <= 0 || channels <= 0 || samples.empty()) return nullptr;
    int freq = 44100, outChannels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&freq, &format, &outChannels);
    auto s = std::shared_ptr<SoundData>(new SoundData, [](SoundData* d) {
        if (d->chunk) Mix_FreeChunk(d->chunk); // a quick-loaded chunk does not own its samples
        delete d;
    });
    s->path = name;
    const auto* bytes = reinterpret_cast<const uint8_t*>(samples.data());
    s->pcm.assign(bytes, bytes + samples.size() * sizeof(int16_t));
    if (freq != rate || format != AUDIO_S16SYS || outChannels != channels) {
        // The device took another format: convert once, here (a few seconds of sound).
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(channels), rate, format, Uint8(outChannels), freq) < 0) {
            engine_.console().print("audio: cannot convert " + name + " (" + SDL_GetError() + ")");
            return nullptr;
        }
        cvt.len = int(s->pcm.size());
        // SDL converts in place and may need len_mult times the input on the way: 1000 bytes with
        // a len_mult of 4 need 4000. The buffer address is taken after this resize, which can move
        // the data; len_cvt then trims it to the real result.
        s->pcm.resize(size_t(cvt.len) * size_t(std::max(1, cvt.len_mult)));
        cvt.buf = s->pcm.data();
        SDL_ConvertAudio(&cvt);
        s->pcm.resize(size_t(cvt.len_cvt));
    }
    // The chunk only points into pcm, so pcm must not be resized or replaced from here on.
    s->chunk = Mix_QuickLoad_RAW(s->pcm.data(), Uint32(s->pcm.size()));
    if (!s->chunk) {
        engine_.console().print("audio: cannot load " + name + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    const int64_t bytesPerSecond = int64_t(freq) * outChannels * (SDL_AUDIO_BITSIZE(format) / 8);
    s->lengthMs = bytesPerSecond > 0 ? int64_t(s->pcm.size()) * 1000 / bytesPerSecond : 0;
    return s;
}

// Both tests are needed: a waiting voice is not on the mixer yet, and one that has just ended
// keeps its channel until update() has queued its notice.
int MixerAudio::freeChannel() const {
    for (int i = 0; i < kChannels; ++i)
        if (!voices_.count(i + 1) && !Mix_Playing(i)) return i;
    return -1;
}

// On false, a caller tells the cases apart by sound.decode: still set means decoding, null means
// failed.
bool MixerAudio::settle(SoundData& sound) {
    if (sound.chunk) return true;
    if (!sound.decode || !sound.decode->done()) return false;
    // Taken out of the sound, so a failure is printed once however many voices share the handle.
    auto decode = std::move(sound.decode);
    if (!decode->error().empty()) {
        engine_.console().print("sound unreadable: " + sound.path + " (" + decode->error() + ")");
        return false;
    }
    sound.pcm = std::move(decode->samples());
    sound.chunk = Mix_QuickLoad_RAW(sound.pcm.data(), Uint32(sound.pcm.size()));
    return sound.chunk != nullptr;
}

int MixerAudio::play(const SoundHandle& sound, PlayOptions options) {
    if (sound && sound->music) return playMusic(sound, std::move(options));
    if (!sound || (!sound->chunk && !sound->decode)) return 0;
    // Channels are chosen here, not by the mixer: one kept for a clip still decoding looks free to it.
    const int free = freeChannel();
    if (free < 0) {
        engine_.console().print("audio: cannot play " + sound->path + " (every channel is busy)");
        return 0;
    }
    // The channel is set to its group's volume before a sample of the clip is heard.
    Mix_Volume(free, mixerVolume(groupVolume(options.group)));
    if (!settle(*sound)) {
        if (!sound->decode) return 0; // unreadable, said by settle()
        voices_[free + 1] = Voice{sound, std::move(options), true}; // started by update() once decoded
        return free + 1;
    }
    const int index = Mix_PlayChannel(free, sound->chunk, options.loops);
    if (index < 0) {
        engine_.console().print("audio: cannot play " + sound->path + " (" + Mix_GetError() + ")");
        return 0;
    }
    const int channel = index + 1;
    // Starting a channel clears its pause, so this has to follow Mix_PlayChannel.
    if (paused_) Mix_Pause(index);
    voices_[channel] = Voice{sound, std::move(options)};
    return channel;
}

// Queues the callback instead of calling it. An unknown channel is ignored, so a voice gets at
// most one notice. The callback is moved out first because erasing the voice destroys its options.
void MixerAudio::finish(int channel, bool completed) {
    auto it = voices_.find(channel);
    if (it == voices_.end()) return;
    auto fn = std::move(it->second.options.onComplete);
    voices_.erase(it);
    if (fn) notices_.emplace_back(std::move(fn), AudioCompletion{channel, completed});
}

void MixerAudio::stop(int channel) {
    // Channels are collected first because finish() erases from voices_, which would break a loop
    // over it.
    std::vector<int> which;
    if (channel == 0)
        for (auto& [c, v] : voices_) which.push_back(c);
    else if (voices_.count(channel))
        which.push_back(channel);
    for (int c : which) {
        finish(c, false); // noticed from the loop, never from inside stop()
        if (c == kMusicChannel) Mix_HaltMusic();
        else Mix_HaltChannel(c - 1);
    }
}

void MixerAudio::pauseAll() {
    // The mixer pauses only what is already on it; the flag makes voices started later begin
    // paused.
    paused_ = true;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerAudio::resumeAll() {
    paused_ = false;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

// Stops every voice of this sound, each reported as not completed, then clears the caller's
// handle. Other copies of the handle keep the data alive.
void MixerAudio::release(SoundHandle& sound) {
    if (!sound) return;
    std::vector<int> mine;
    for (auto& [c, v] : voices_)
        if (v.sound == sound) mine.push_back(c);
    for (int c : mine) stop(c);
    sound.reset();
}

void MixerAudio::applyGroupVolume(AudioGroup group) {
    const int volume = mixerVolume(groupVolume(group));
    for (const auto& [c, v] : voices_) {
        if (v.options.group != group) continue;
        if (c == kMusicChannel) Mix_VolumeMusic(volume);
        else Mix_Volume(c - 1, volume);
    }
}

// Answers from the table, not the mixer: true also while paused, while waiting for a decode, and
// after the end until update() notices it.
bool MixerAudio::isPlaying(int channel) const { return voices_.count(channel) != 0; }

int64_t MixerAudio::durationMs(const SoundHandle& sound) const { return sound ? sound->lengthMs : 0; }

std::vector<PlayingInfo> MixerAudio::playing() const {
    std::vector<PlayingInfo> out;
    for (const auto& [c, v] : voices_)
        out.push_back({c, v.sound->path, v.options.loops != 0, paused_, v.options.group, groupVolume(v.options.group)});
    return out;
}

void MixerAudio::startWaiting() {
    std::vector<int> failed;
    for (auto& [c, v] : voices_) {
        // A null decode passes too: another voice of the same sound may have settled it already,
        // leaving a chunk to play or, after a failure, none.
        if (!v.waiting || (v.sound->decode && !v.sound->decode->done())) continue;
        v.waiting = false;
        if (settle(*v.sound)) Mix_Volume(c - 1, mixerVolume(groupVolume(v.options.group)));
        if (!v.sound->chunk || Mix_PlayChannel(c - 1, v.sound->chunk, v.options.loops) < 0) {
            failed.push_back(c);
            continue;
        }
        if (paused_) Mix_Pause(c - 1);
    }
    for (int c : failed) finish(c, true); // nothing to hear: its scene goes on
}

// Clips are started before ends are looked for, so one that fails to start is reported in this
// same call.
void MixerAudio::update(int64_t nowMs) {
    startWaiting();
    std::vector<int> ended;
    // A paused channel still counts as playing for the mixer, so pausing never ends a voice.
    for (const auto& [c, v] : voices_)
        if (!v.waiting && (c == kMusicChannel ? !Mix_PlayingMusic() : !Mix_Playing(c - 1))) ended.push_back(c);
    for (int c : ended) finish(c, true);
    // Callbacks may call play() or stop(), which can add notices; those go to the emptied queue
    // and wait for the next update(). The finished voices are already erased, so their channels
    // can be used again.
    auto batch = std::move(notices_);
    notices_.clear();
    for (auto& [fn, notice] : batch) fn(notice);
}

} // namespace engine
