// Sound files: 16-bit PCM WAV and Ogg Vorbis writers, a WAV reader, and small synthesis helpers.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace assetgen {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.28318530718f;

struct PcmClip {
    int rate = kRate;
    int channels = 1;
    std::vector<float> samples; // interleaved, -1..1
    double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0.0; }
};

bool writeWav(const std::filesystem::path& path, const PcmClip& clip);
std::optional<PcmClip> readWav(const std::filesystem::path& path);
// Vorbis VBR at the given quality (-0.1..1); the stream keeps the exact sample count.
bool writeOgg(const std::filesystem::path& path, const PcmClip& clip, float quality = 0.4f);
// Decodes an Ogg Vorbis file as the game's mixer will hear it: 16-bit samples, clamped at full scale.
std::optional<PcmClip> readOgg(const std::filesystem::path& path);
// By extension: ".ogg" is Vorbis, anything else WAV.
bool writeSound(const std::filesystem::path& path, const PcmClip& clip);

// Deterministic noise: the same seed gives the same sounds on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
    uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    float uniform() { return float(next() >> 40) / float(1 << 24); } // 0..1
    float bipolar() { return uniform() * 2 - 1; }
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }

private:
    uint64_t s_;
};

// One-pole low-pass filter; cutoff in Hz.
struct LowPass {
    float y = 0;
    float run(float x, float cutoff, int rate = kRate) {
        float a = 1.0f - std::exp(-kTwoPi * cutoff / rate);
        y += a * (x - y);
        return y;
    }
};

struct HighPass {
    LowPass lp;
    float run(float x, float cutoff, int rate = kRate) { return x - lp.run(x, cutoff, rate); }
};

inline float saw(float phase) { return 2.0f * (phase - std::floor(phase)) - 1.0f; }
inline float square(float phase, float duty = 0.5f) { return (phase - std::floor(phase)) < duty ? 1.0f : -1.0f; }
inline float triangle(float phase) {
    float p = phase - std::floor(phase);
    return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
}
// Attack, then exponential decay with the given time constant (seconds).
inline float pluck(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}
// Linear attack, hold, linear release envelope over a note of length len.
inline float adsr(float t, float len, float attack, float release) {
    if (t < 0 || t > len + release) return 0;
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    if (t > len) a *= 1.0f - (t - len) / release;
    return a;
}
inline float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Scales the clip so its loudest sample reaches `peak`.
void normalise(PcmClip& clip, float peak = 0.89f);

// The mix, set in the files since the game plays everything at full volume: voices clearly above the
// music, effects in between by their peaks. Levels are RMS in dB below full scale.
constexpr float kVoiceRmsDb = -18.0f;  // over the spoken parts of a clip (silence below -50 dB left out)
constexpr float kMusicRmsDb = -30.0f;  // over the whole loop: 12 dB under the voices
// Voices keep headroom: peaks rounded off below -2 dBFS before encoding, and no decoded peak above -1.5 dBFS.
constexpr float kVoicePeakLimit = 0.794f;
constexpr float kVoiceCeiling = 0.841f;
constexpr float kEffectPeak = 0.5f;    // -6 dB peaks for the short effects
constexpr float kSpeechGateDb = -50.0f;

// RMS level in dB of the 20 ms frames louder than `gateDb` (all frames by default); -200 for silence.
double rmsDb(const PcmClip& clip, float gateDb = -200.0f);
// Scales the clip to the given RMS level (measured with the gate); peaks above 3/4 of `peakLimit` are
// rounded off softly so none passes it.
void levelTo(PcmClip& clip, float targetDb, float peakLimit, float gateDb = -200.0f);
// What a clip's loudest moments do: the peak (0..1) and how many samples sit at full scale.
struct PeakReport {
    float peak = 0;
    size_t clipped = 0;
    double peakDb() const { return peak > 0 ? 20 * std::log10(double(peak)) : -200.0; }
};
PeakReport peaks(const PcmClip& clip);
// Short fades at both ends so a one-shot sound never clicks.
void edgeFades(PcmClip& clip, float seconds = 0.004f);

} // namespace assetgen
