/*
 * Builds stereo loops by summing short note functions into a left and a right buffer treated as
 * circles. A track function creates a Loop, picks a list with one chord per bar, and lets the pad,
 * bass, arpeggio and melody helpers turn chords into notes, adding drums and accents directly. An
 * instrument is a function of time since its note began, and many carry filter, phase or noise
 * state, so each note gets a fresh one. Reverb runs after the last note because it reads the
 * finished buffers; finish then interleaves, saturates and sets the level.
 */
#include "tools/assetgen/sound/Music.h"

#include <algorithm>
#include <functional>

namespace assetgen {
namespace {

// A stereo loop of fixed length; notes are added at a sample offset and wrap around the end.
class Loop {
public:
    // Length is fixed in samples, four beats to a bar: 96 bpm and 12 bars give 48 beats of 0.625
    // s, so 30 s or 1323000 samples per channel.
    Loop(float bpm, int bars) : beat_(60.0f / bpm), n_(size_t(std::lround(bars * 4 * beat_ * kRate))), l_(n_), r_(n_) {}
    float beat() const { return beat_; }
    size_t length() const { return n_; }
    int bars() const { return int(std::lround(n_ / (4 * beat_ * kRate))); }

    // Renders f(t) for `seconds` from beat position `at`, panned -1 (left) .. 1 (right).
    template <class F>
    void add(float at, float seconds, float pan, float gain, F&& f) {
        // Offsets are rounded from the start of the loop, not summed beat by beat, so errors don't
        // build up: at 128 bpm a beat is 20671.875 samples. The position must not be negative, as
        // the result becomes unsigned.
        size_t start = size_t(std::lround(at * beat_ * kRate));
        size_t len = size_t(seconds * kRate);
        // Constant-power panning: the squares of both gains add up to gain squared, so a centred
        // note gets about 0.707 of its gain on each side. A pan beyond -1..1 would take the root
        // of a negative number.
        float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
        for (size_t i = 0; i < len; ++i) {
            // Called once per sample in rising time, which the stateful instruments depend on.
            float s = f(float(i) / kRate);
            size_t k = (start + i) % n_;
            l_[k] += s * gl;
            r_[k] += s * gr;
        }
    }

    // Comb-filter reverb run twice round the loop so its tail at the end feeds the beginning.
    void reverb(float wet, float feedback = 0.78f) {
        for (int ch = 0; ch < 2; ++ch) {
            std::vector<float>& x = ch ? r_ : l_;
            std::vector<float> out(n_, 0.0f);
            // The right channel's delays are 23 samples longer, so the echoes differ between the
            // sides and the reverb sounds wide. 1557 samples are about 35 ms.
            const int delays[4] = {1557 + ch * 23, 1617 + ch * 23, 1491 + ch * 23, 1422 + ch * 23};
            for (int d : delays) {
                std::vector<float> buf(size_t(d), 0.0f);
                float damp = 0;
                // The first round only fills the delay line; the second is recorded, when the line
                // already holds echoes from the loop's end. Feedback must stay below 1, or the
                // echoes would grow instead of dying away.
                for (size_t i = 0; i < 2 * n_; ++i) {
                    size_t k = i % size_t(d);
                    float y = buf[k];
                    // Smoothing inside the feedback path removes more treble on each trip, so
                    // echoes grow duller as they fade.
                    damp += 0.35f * (y - damp);
                    buf[k] = x[i % n_] + damp * feedback;
                    if (i >= n_) out[i - n_] += y * 0.25f;
                }
            }
            for (size_t i = 0; i < n_; ++i) x[i] += out[i] * wet;
        }
    }

    PcmClip finish() {
        PcmClip c;
        c.channels = 2;
        c.samples.resize(n_ * 2);
        for (size_t i = 0; i < n_; ++i) {
            // Gentle saturation keeps peaks round without audible clipping.
            c.samples[2 * i] = std::tanh(l_[i]);
            c.samples[2 * i + 1] = std::tanh(r_[i]);
        }
        // Levelling follows the saturation, so the note gains decide how hard tanh is driven,
        // while the loudness target comes from kMusicRmsDb.
        levelTo(c, kMusicRmsDb, 0.8f);
        return c;
    }

private:
    // Declaration order matters: n_ is computed from beat_, and both buffers are sized from n_.
    float beat_;
    size_t n_;
    std::vector<float> l_, r_;
};

// ---- Instruments: each returns the sample at time t of a note of length len (seconds) at f Hz. ----

std::function<float(float)> pad(float f, float len, float bright = 900) {
    // Shared pointers let the filters change although the lambda's captures are const; copies of
    // the function then share one filter state.
    auto lp1 = std::make_shared<LowPass>(), lp2 = std::make_shared<LowPass>();
    return [=](float t) {
        float s = saw(f * 0.996f * t) + saw(f * t + 0.3f) + saw(f * 1.005f * t + 0.6f);
        float cut = bright * (1.0f + 0.3f * std::sin(kTwoPi * 0.15f * t));
        return lp2->run(lp1->run(s, cut), cut) * adsr(t, len, 0.7f, 1.4f) * 0.25f;
    };
}

std::function<float(float)> bass(float f, float len) {
    auto lp = std::make_shared<LowPass>();
    return [=](float t) {
        float s = saw(f * t) * 0.7f + square(f * 0.5f * t) * 0.4f;
        // The cutoff falls from 1650 Hz at the onset to about 765 Hz after 0.08 s and on towards
        // 250 Hz, which gives the note its bite.
        return lp->run(s, 250 + 1400 * std::exp(-t / 0.08f)) * adsr(t, len, 0.005f, 0.06f) * 0.8f;
    };
}

std::function<float(float)> lead(float f, float len) {
    return [=](float t) {
        float vib = t > 0.15f ? 0.004f * std::sin(kTwoPi * 5.2f * t) : 0.0f;
        float ph = f * t * (1 + vib);
        return (triangle(ph) * 0.7f + std::sin(kTwoPi * 2 * ph) * 0.2f) * adsr(t, len, 0.03f, 0.35f) * 0.5f;
    };
}

std::function<float(float)> bell(float f) {
    return [=](float t) {
        // The modulation depth falls from 2.2 to about 0.8 in 0.35 s, so the strike is bright and
        // the ring nearly pure. The 3.5 ratio puts partials between the harmonics.
        float idx = 2.2f * std::exp(-t / 0.35f);
        return std::sin(kTwoPi * f * t + idx * std::sin(kTwoPi * 3.5f * f * t)) * std::exp(-t / 1.1f) * 0.4f;
    };
}

std::function<float(float)> arp(float f) {
    auto lp = std::make_shared<LowPass>();
    return [=](float t) { return lp->run(square(f * t, 0.3f), 1800) * pluck(t, 0.004f, 0.16f) * 0.35f; };
}

std::function<float(float)> strings(float f, float len) {
    auto lp = std::make_shared<LowPass>();
    return [=](float t) { return lp->run(saw(f * t) + saw(f * 1.004f * t), 1300) * adsr(t, len, 0.01f, 0.08f) * 0.3f; };
}

std::function<float(float)> kick(float depth = 1.0f) {
    // The pitch drops from 155 Hz towards 45 Hz, so phase is summed sample by sample; multiplying
    // a changing frequency by t would bend the pitch differently. Calls must therefore come at
    // kRate.
    auto phase = std::make_shared<float>(0.0f);
    return [=](float t) {
        *phase += (45 + 110 * std::exp(-t / 0.03f)) / kRate;
        return std::sin(kTwoPi * *phase) * std::exp(-t / 0.16f) * depth;
    };
}

std::function<float(float)> snare(uint64_t seed) {
    auto r = std::make_shared<Rng>(seed);
    auto hp = std::make_shared<HighPass>();
    return [=](float t) {
        return (hp->run(r->bipolar(), 900) * std::exp(-t / 0.09f) + std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.04f) * 0.5f) * 0.6f;
    };
}

std::function<float(float)> hat(uint64_t seed, float decay = 0.03f) {
    auto r = std::make_shared<Rng>(seed);
    auto hp = std::make_shared<HighPass>();
    return [=](float t) { return hp->run(r->bipolar(), 7000) * std::exp(-t / decay) * 0.35f; };
}

// ---- Harmony ----

struct Chord {
    int root;      // MIDI note of the root in the bass octave
    bool minor;
};
// Root, third and fifth in that order, since callers index into it: {50, true} gives 50, 53, 57.
std::vector<int> tones(const Chord& c) { return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}; }

void padChords(Loop& loop, const std::vector<Chord>& perBar, int octaveUp, float gain, float bright) {
    for (int bar = 0; bar < loop.bars(); ++bar) {
        const Chord& c = perBar[size_t(bar) % perBar.size()];
        int i = 0;
        for (int n : tones(c)) {
            float len = 4 * loop.beat();
            // The extra 1.5 s covers the pad's 1.4 s release, so a chord fades beneath the next
            // one. The three tones are panned -0.5, 0 and 0.5.
            loop.add(bar * 4.0f, len + 1.5f, -0.5f + 0.5f * i++, gain, pad(midiHz(n + 12 * octaveUp), len, bright));
        }
    }
}

void arpeggio(Loop& loop, const std::vector<Chord>& perBar, float stepBeats, float gain, int octaveUp, Rng& rng) {
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 0, 2};
    int steps = int(4 / stepBeats);
    for (int bar = 0; bar < loop.bars(); ++bar) {
        auto t = tones(perBar[size_t(bar) % perBar.size()]);
        // Pattern index 3 needs a fourth tone: the root an octave up.
        t.push_back(t[0] + 12);
        for (int s = 0; s < steps; ++s) {
            int n = t[size_t(pattern[s % 8])] + 12 * octaveUp;
            float pan = (s % 2 ? 0.35f : -0.35f);
            loop.add(bar * 4 + s * stepBeats, 0.6f, pan, gain * (0.8f + 0.2f * rng.uniform()), arp(midiHz(n)));
        }
    }
}

// A melody from chord tones with a repeating rhythm: the same seed always gives the same tune.
void melody(Loop& loop, const std::vector<Chord>& perBar, const std::vector<float>& rhythm, int octaveUp,
            float gain, Rng& rng, bool useBell) {
    for (int bar = 0; bar < loop.bars(); ++bar) {
        auto t = tones(perBar[size_t(bar) % perBar.size()]);
        float at = 0;
        // Each bar starts again from the third, so its first note is index 0, 1 or 2.
        int last = 1;
        for (float d : rhythm) {
            // The tune moves by at most one chord tone, and the clamp holds it at the ends: from
            // 3, the root an octave up, a step of +1 stays on 3.
            int pick = std::clamp(last + rng.range(-1, 1), 0, 3);
            last = pick;
            int n = (pick == 3 ? t[0] + 12 : t[size_t(pick)]) + 12 * octaveUp;
            float len = d * loop.beat() * 0.9f;
            if (useBell) loop.add(bar * 4 + at, 3.0f, 0.2f, gain, bell(midiHz(n)));
            else loop.add(bar * 4 + at, len + 0.4f, 0.1f, gain, lead(midiHz(n), len));
            // Durations are in beats and must add up to 4 to fill the bar exactly; a longer rhythm
            // would run into the next bar.
            at += d;
        }
    }
}

void bassLine(Loop& loop, const std::vector<Chord>& perBar, float stepBeats, float gain, bool octaves) {
    int steps = int(4 / stepBeats);
    for (int bar = 0; bar < loop.bars(); ++bar) {
        int root = perBar[size_t(bar) % perBar.size()].root - 12;
        for (int s = 0; s < steps; ++s) {
            // With octaves on, odd steps jump up 12 semitones, so half-beat steps play low on the
            // beat and high off it.
            int n = root + (octaves && s % 2 ? 12 : 0);
            float len = stepBeats * loop.beat() * 0.8f;
            loop.add(bar * 4 + s * stepBeats, len + 0.1f, 0, gain, bass(midiHz(n), len));
        }
    }
}

// ---- Tracks ----

PcmClip theme() {
    Loop loop(96, 12);
    Rng rng(101);
    std::vector<Chord> prog = {{50, true}, {46, false}, {53, false}, {48, false}, {50, true}, {55, true},
                               {46, false}, {57, false}, {50, true}, {46, false}, {55, true}, {57, false}};
    padChords(loop, prog, 1, 0.5f, 1100);
    bassLine(loop, prog, 1.0f, 0.5f, false);
    melody(loop, prog, {1.5f, 0.5f, 1.0f, 1.0f}, 2, 0.55f, rng, false);
    for (int b = 0; b < loop.bars() * 4; ++b) {
        if (b % 4 == 0 || b % 4 == 2) loop.add(float(b), 0.5f, 0, 0.6f, kick(0.8f));
        if (b % 4 == 2) loop.add(float(b), 0.3f, 0.1f, 0.35f, snare(uint64_t(b)));
        loop.add(b + 0.5f, 0.1f, 0.3f, 0.3f, hat(uint64_t(b)));
    }
    loop.reverb(0.35f);
    return loop.finish();
}

PcmClip actionLoop() {
    Loop loop(128, 16);
    std::vector<Chord> prog = {{52, true}, {52, true}, {48, false}, {48, false},
                               {50, false}, {50, false}, {47, false}, {47, false}};
    bassLine(loop, prog, 0.5f, 0.7f, true);
    padChords(loop, prog, 1, 0.25f, 1500);
    for (int b = 0; b < loop.bars() * 4; ++b) {
        loop.add(float(b), 0.5f, 0, 0.9f, kick());
        if (b % 2 == 1) loop.add(float(b), 0.3f, 0.05f, 0.6f, snare(uint64_t(1000 + b)));
        for (int s = 0; s < 4; ++s)
            loop.add(b + s * 0.25f, 0.1f, 0.35f, s == 2 ? 0.35f : 0.2f, hat(uint64_t(b * 4 + s), 0.02f));
        // A stab half a beat before the bar ends. b / 8 changes every two bars, so the note goes
        // 64, 65, 66 and round again.
        if (b % 4 == 3) loop.add(b + 0.5f, 0.25f, -0.3f, 0.35f, strings(midiHz(64 + (b / 8) % 3), 0.15f));
    }
    // A riff over the last four bars of every eight.
    Rng riff(203);
    for (int bar = 0; bar < loop.bars(); ++bar) {
        if (bar % 8 < 4) continue;
        auto t = tones(prog[size_t(bar) % prog.size()]);
        for (int s = 0; s < 8; ++s) {
            int n = t[size_t(riff.range(0, 2))] + 24;
            loop.add(bar * 4 + s * 0.5f, 0.4f, -0.2f, 0.4f, lead(midiHz(n), 0.2f));
        }
    }
    loop.reverb(0.18f);
    return loop.finish();
}

PcmClip themeMystery() {
    Loop loop(80, 10);
    Rng rng(303);
    std::vector<Chord> prog = {{50, true}, {46, false}, {55, true}, {57, false}, {50, true}};
    padChords(loop, prog, 1, 0.55f, 800);
    // Melody and arpeggio draw from one generator, and the melody takes 30 draws first, so
    // changing its rhythm or swapping these calls alters the arpeggio's accents.
    melody(loop, prog, {2.0f, 1.0f, 1.0f}, 2, 0.5f, rng, true);
    arpeggio(loop, prog, 0.5f, 0.25f, 1, rng);
    for (int bar = 0; bar < loop.bars(); ++bar) loop.add(bar * 4.0f, 0.6f, 0, 0.35f, kick(0.6f));
    loop.reverb(0.45f);
    return loop.finish();
}

PcmClip mysteryPt1() {
    Loop loop(70, 8);
    Rng rng(404);
    std::vector<Chord> prog = {{57, true}, {53, false}, {50, true}, {52, false}};
    padChords(loop, prog, 0, 0.6f, 700);
    arpeggio(loop, prog, 0.5f, 0.3f, 1, rng);
    for (int bar = 0; bar < loop.bars(); bar += 2) loop.add(bar * 4 + 3.0f, 3.0f, 0.4f, 0.35f, bell(midiHz(81)));
    loop.reverb(0.5f);
    return loop.finish();
}

PcmClip mysteryPt2() {
    Loop loop(75, 10);
    Rng rng(505);
    std::vector<Chord> prog = {{49, true}, {45, false}, {54, true}, {56, false}, {49, true}};
    // This pad holds note 37, an octave below the first chord's root, under whatever chord is
    // playing.
    for (int bar = 0; bar < loop.bars(); ++bar)
        loop.add(bar * 4.0f, 4 * loop.beat() + 1.5f, 0, 0.5f, pad(midiHz(37), 4 * loop.beat(), 300));
    padChords(loop, prog, 1, 0.35f, 600);
    melody(loop, prog, {1.0f, 1.5f, 1.5f}, 2, 0.45f, rng, true);
    loop.reverb(0.55f);
    return loop.finish();
}

PcmClip tenseMystery() {
    Loop loop(90, 12);
    std::vector<Chord> prog = {{53, true}, {53, true}, {49, false}, {52, false}};
    for (int bar = 0; bar < loop.bars(); ++bar) {
        int root = prog[size_t(bar) % prog.size()].root - 12;
        for (int s = 0; s < 16; ++s) {
            int n = root + (s % 4 == 3 ? 1 : 0); // the minor second gives the ostinato its unease
            loop.add(bar * 4 + s * 0.25f, 0.2f, -0.2f, 0.45f, strings(midiHz(n), 0.12f));
        }
        loop.add(bar * 4.0f, 0.5f, 0, 0.7f, kick(0.7f));
        loop.add(bar * 4 + 0.4f, 0.5f, 0, 0.45f, kick(0.5f));
        // root is already an octave down, so this lands 13 semitones above the chord's root, a
        // semitone over the root that padChords plays below.
        loop.add(bar * 4.0f, 4 * loop.beat() + 1.5f, 0.3f, 0.35f, pad(midiHz(root + 24 + 1), 4 * loop.beat(), 700));
        if (bar % 4 == 3) loop.add(bar * 4 + 2.0f, 3.0f, -0.4f, 0.3f, bell(midiHz(root + 36 + 6)));
    }
    padChords(loop, prog, 1, 0.3f, 650);
    loop.reverb(0.4f);
    return loop.finish();
}

} // namespace

// The table is built on the first call and holds only paths and function pointers, so listing the
// tracks renders nothing.
const std::vector<MusicRecipe>& musicTracks() {
    static const std::vector<MusicRecipe> table = {
        {"Music/Vossan2_Theme.ogg", theme},
        {"Music/Vossan2_ActionLoop.ogg", actionLoop},
        {"Music/Vossan2_Theme_Var1_MysteryLoop.ogg", themeMystery},
        {"Music/MysteryTone_Pt1.ogg", mysteryPt1},
        {"Music/MysteryTone_Pt2.ogg", mysteryPt2},
        {"Music/TenseMysteryTone.ogg", tenseMystery},
    };
    return table;
}

} // namespace assetgen
