/*
 * Pixel operations for composing film frames, timing helpers for moving things, and synthesised
 * sound effects. The picture functions write straight into a canvas's RGBA bytes and treat the
 * target as opaque. For sound, a silent clip fixes the total length, effects are mixed into it at
 * their start times, and the finishing step comes last. Randomness is derived from indices or
 * start times, so a film comes out the same on every run.
 */
#include "tools/assetgen/video/Film.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen::film {

// Without a shift the whole buffer is copied, which is why both canvases must have the same size.
// With a shift they must be two different canvases, as each row is painted with the edge colour
// before the source is read.
void copyShifted(Canvas& dst, const Canvas& src, int dx, int dy, Rgba edge) {
    if (dx == 0 && dy == 0) {
        dst.bytes() = src.bytes();
        return;
    }
    const int w = dst.width(), h = dst.height();
    const uint8_t e[4] = {uint8_t(edge.r * 255), uint8_t(edge.g * 255), uint8_t(edge.b * 255), 255};
    auto& out = dst.bytes();
    const auto& in = src.bytes();
    for (int y = 0; y < h; ++y) {
        uint8_t* row = &out[size_t(y) * w * 4];
        const int sy = y - dy;
        for (int x = 0; x < w; ++x) std::memcpy(row + x * 4, e, 4);
        if (sy < 0 || sy >= src.height()) continue;
        // The columns the moved source covers: with dx = 10 on 1280 wide, 10 to 1280, read from
        // source column 0; with dx = -10, 0 to 1270, read from column 10.
        const int x0 = std::max(0, dx), x1 = std::min(w, src.width() + dx);
        if (x1 > x0) std::memcpy(row + x0 * 4, &in[(size_t(sy) * src.width() + (x0 - dx)) * 4], size_t(x1 - x0) * 4);
    }
}

namespace {
// Mixes by sprite alpha times alpha and leaves the target pixel opaque, so it suits frames rather
// than transparent sprites. Keep alpha within 0..1, since more would overshoot the sprite's
// colour.
inline void over(uint8_t* d, const uint8_t* s, float alpha) {
    const float a = s[3] / 255.0f * alpha;
    if (a <= 0) return;
    for (int k = 0; k < 3; ++k) d[k] = uint8_t(d[k] + (s[k] - d[k]) * a + 0.5f);
    d[3] = 255;
}
} // namespace

void blit(Canvas& dst, const Canvas& src, int dx, int dy, float alpha, Box clip) {
    if (clip.empty()) clip = {0, 0, dst.width(), dst.height()};
    // Frame, sprite and clip are intersected up front, so the loops need no bounds checks. A 20
    // wide sprite at dx = -5 covers columns 0 to 15, starting from its column 5.
    const int x0 = std::max({0, dx, clip.x0}), x1 = std::min({dst.width(), dx + src.width(), clip.x1});
    const int y0 = std::max({0, dy, clip.y0}), y1 = std::min({dst.height(), dy + src.height(), clip.y1});
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            over(&dst.bytes()[(size_t(y) * dst.width() + x) * 4],
                 &src.bytes()[(size_t(y - dy) * src.width() + (x - dx)) * 4], alpha);
}

void blitTurned(Canvas& dst, const Canvas& src, float x, float y, float px, float py, float degrees, float scale,
                float alpha) {
    // Also keeps the inverse mapping below from dividing by zero.
    if (scale <= 0.001f) return;
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    // Bounding box of the turned sprite.
    float bx0 = 1e9f, by0 = 1e9f, bx1 = -1e9f, by1 = -1e9f;
    for (auto [u, v] : {std::pair{0.0f, 0.0f}, {float(src.width()), 0.0f}, {0.0f, float(src.height())},
                        {float(src.width()), float(src.height())}}) {
        // Corners go forward: pivot to the origin, scale, turn, then move to (x, y). With y
        // pointing down, positive angles turn clockwise.
        const float ux = (u - px) * scale, vy = (v - py) * scale;
        const float X = x + ux * c - vy * s, Y = y + ux * s + vy * c;
        bx0 = std::min(bx0, X), by0 = std::min(by0, Y), bx1 = std::max(bx1, X), by1 = std::max(by1, Y);
    }
    const int x0 = std::max(0, int(bx0)), x1 = std::min(dst.width(), int(bx1) + 1);
    const int y0 = std::max(0, int(by0)), y1 = std::min(dst.height(), int(by1) + 1);
    const int sw = src.width(), sh = src.height();
    const auto& in = src.bytes();
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            // Inverse mapping into the sprite, bilinear.
            const float ox = (xx + 0.5f - x) / scale, oy = (yy + 0.5f - y) / scale;
            // Turns the offset back and undoes the scale. The half pixels line up centres:
            // unturned, at scale 1 and with the pivot on (x, y), frame pixel 7 reads sprite column
            // 7 exactly.
            const float u = ox * c + oy * s + px - 0.5f, v = -ox * s + oy * c + py - 0.5f;
            const int iu = int(std::floor(u)), iv = int(std::floor(v));
            // An index of -1 is let through because its right or lower neighbour may lie inside.
            // Neighbours outside add nothing, which softens the sprite's edges.
            if (iu < -1 || iv < -1 || iu >= sw || iv >= sh) continue;
            const float fu = u - iu, fv = v - iv;
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const int su = iu + (k & 1), sv = iv + (k >> 1);
                if (su < 0 || sv < 0 || su >= sw || sv >= sh) continue;
                const float wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                const uint8_t* p = &in[(size_t(sv) * sw + su) * 4];
                // Colours are weighted by alpha so that hidden colour in transparent pixels cannot
                // bleed in: opaque red halfway to transparent black stays pure red at alpha 127.
                const float a = p[3] * wgt;
                acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
            }
            if (acc[3] <= 0) continue;
            const uint8_t px8[4] = {uint8_t(acc[0] / acc[3]), uint8_t(acc[1] / acc[3]), uint8_t(acc[2] / acc[3]),
                                    uint8_t(std::min(255.0f, acc[3]))};
            over(&dst.bytes()[(size_t(yy) * dst.width() + xx) * 4], px8, alpha);
        }
}

void wash(Canvas& c, Rgba colour, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // Fixed point in 256ths: 0.5 becomes 128 and takes 200 toward 0 to 100. At 1 the factor is 256
    // and lands exactly on the colour; amounts under 1/256 change nothing.
    const int k = int(amount * 256);
    const int t[3] = {int(colour.r * 255), int(colour.g * 255), int(colour.b * 255)};
    auto& b = c.bytes();
    for (size_t i = 0; i < b.size(); i += 4)
        for (int ch = 0; ch < 3; ++ch) b[i + ch] = uint8_t(b[i + ch] + (((t[ch] - b[i + ch]) * k) >> 8));
}

// Scrambles index and channel with wrapping multiplications. The k + 1 keeps particle 0 on channel
// 0 from hashing to zero.
float hash01(int i, int k) {
    uint32_t h = uint32_t(i) * 0x9E3779B1u ^ uint32_t(k + 1) * 0x85EBCA77u;
    h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
    // A float holds 24 bits exactly, so the largest result stays below 1.
    return float(h >> 8) / float(1 << 24);
}

float ramp(float t, float a, float b) {
    // An empty or reversed span becomes a hard step at a instead of a division by zero.
    if (b <= a) return t >= a ? 1.0f : 0.0f;
    const float x = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
    // Smoothstep, flat at both ends: a quarter of the way gives about 0.16, halfway 0.5.
    return x * x * (3 - 2 * x);
}

int shake(float t, float at, float strength, float decay, int axis) {
    if (t < at) return 0;
    // The swing falls to about 37% after each decay seconds, so decay must not be zero. The axes
    // differ in speed and phase, which stops the picture from sliding along one diagonal.
    const float k = strength * std::exp(-(t - at) / decay);
    return int(std::lround(k * std::sin((t - at) * (axis ? 71.0f : 53.0f) + axis)));
}

// --- sound ---

PcmClip silence(float seconds) {
    // Sets the length for good, since effects never extend a clip. The seconds must not be
    // negative.
    PcmClip s;
    s.samples.assign(size_t(seconds * kRate), 0.0f);
    return s;
}

namespace {
// Adds fn, called with seconds since the effect began, on top of what is there. Calls run once per
// sample in rising order, which the filters and phases kept by the callers rely on. A negative
// start is moved to 0, and whatever passes the clip's end is dropped.
template <class Fn>
void addAt(PcmClip& s, float at, float length, Fn fn) {
    const size_t from = size_t(std::max(0.0f, at) * kRate);
    const size_t n = size_t(length * kRate);
    for (size_t i = 0; i < n && from + i < s.samples.size(); ++i) s.samples[from + i] += fn(float(i) / kRate);
}
} // namespace

void gunshot(PcmClip& s, float at, float gain) {
    // Seeded from the start in milliseconds, so 1.5 s gives 1511. Shots at different times differ,
    // and each effect's own offset keeps simultaneous effects from sharing their noise.
    Rng rng(uint64_t(at * 1000) + 11);
    LowPass lp;
    addAt(s, at, 0.6f, [&](float t) {
        const float crack = rng.bipolar() * std::exp(-t / 0.025f);
        const float body = lp.run(rng.bipolar(), 900) * std::exp(-t / 0.12f) * 2.5f;
        const float thump = std::sin(kTwoPi * 70 * t) * std::exp(-t / 0.08f);
        return gain * (0.6f * crack + 0.5f * body + 0.5f * thump);
    });
}

void boom(PcmClip& s, float at, float gain) {
    Rng rng(uint64_t(at * 1000) + 23);
    // Each filter carries state from sample to sample, so the two noise layers need one each.
    LowPass lp, lp2;
    addAt(s, at, 2.5f, [&](float t) {
        const float rumble = lp.run(rng.bipolar(), 300) * 4.0f * std::exp(-t / 0.7f);
        const float blast = lp2.run(rng.bipolar(), 2500) * std::exp(-t / 0.08f);
        // Time also sits inside the bracket, so the pitch heard is 55 - 40t: from 55 Hz to 35 Hz
        // after half a second.
        const float drop = std::sin(kTwoPi * (55 - 20 * t) * t) * std::exp(-t / 0.5f);
        return gain * (0.6f * rumble + 0.6f * blast + 0.5f * drop);
    });
}

void hiss(PcmClip& s, float at, float length, float gain) {
    Rng rng(uint64_t(at * 1000) + 31);
    HighPass hp;
    addAt(s, at, length, [&](float t) {
        // A chance of 0.002 per sample makes roughly 88 clicks a second.
        const float crackle = rng.uniform() < 0.002f ? rng.bipolar() * 3 : 0.0f;
        // The envelope gets the length less its fade-out, so the fade fits inside the sound;
        // length should exceed that fade.
        return gain * (hp.run(rng.bipolar(), 3000) * 0.6f + crackle) * adsr(t, length - 0.05f, 0.05f, 0.05f);
    });
}

void spray(PcmClip& s, float at, float length, float gain) {
    Rng rng(uint64_t(at * 1000) + 37);
    LowPass lp;
    HighPass hp;
    addAt(s, at, length, [&](float t) {
        // The two filters in a row leave a band of noise between about 600 and 5000 Hz.
        const float n = hp.run(lp.run(rng.bipolar(), 5000), 600);
        return gain * n * 1.6f * adsr(t, length - 0.3f, 0.25f, 0.3f) * (0.85f + 0.15f * std::sin(t * 23));
    });
}

void thud(PcmClip& s, float at, float gain) {
    Rng rng(uint64_t(at * 1000) + 41);
    LowPass lp;
    addAt(s, at, 0.5f, [&](float t) {
        return gain * (std::sin(kTwoPi * 55 * t) * std::exp(-t / 0.12f) +
                       lp.run(rng.bipolar(), 400) * std::exp(-t / 0.05f));
    });
}

void tone(PcmClip& s, float at, float length, float hz, float gain) {
    addAt(s, at, length, [&](float t) {
        // The second sine is a fifth above the first: 220 Hz comes with 330 Hz.
        return gain * adsr(t, length - 0.4f, 0.4f, 0.4f) *
               (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * hz * 1.5f * t));
    });
}

void creak(PcmClip& s, float at, float length, float gain) {
    float phase = 0;
    addAt(s, at, length, [&](float t) {
        // The pitch sways between 120 and 240 Hz, so the phase is summed up sample by sample;
        // working it out from t times the current pitch would distort the sweep.
        phase += (180 + 60 * std::sin(t * 9)) / kRate;
        return gain * saw(phase) * 0.5f * adsr(t, length - 0.1f, 0.1f, 0.1f) * (0.6f + 0.4f * std::sin(t * 31));
    });
}

void crash(PcmClip& s, float at, float gain) {
    Rng rng(uint64_t(at * 1000) + 53);
    LowPass lp;
    addAt(s, at, 1.2f, [&](float t) {
        // Impacts thin out as the crash settles, from about 176 a second at the start.
        const float hits = rng.uniform() < 0.004f * std::exp(-t / 0.4f) ? rng.bipolar() * 4 : 0.0f;
        return gain * (lp.run(rng.bipolar(), 1500) * 1.5f * std::exp(-t / 0.25f) + hits +
                       std::sin(kTwoPi * 80 * t) * std::exp(-t / 0.1f));
    });
}

void whoosh(PcmClip& s, float at, float length, float gain) {
    Rng rng(uint64_t(at * 1000) + 61);
    LowPass lp;
    addAt(s, at, length, [&](float t) {
        // The cutoff opens from 300 to 2800 over the length, so the noise brightens as it passes.
        const float cut = 300 + 2500 * (t / length);
        return gain * lp.run(rng.bipolar(), cut) * 2.0f * adsr(t, length - 0.2f, 0.3f, 0.2f);
    });
}

// Call it after the last effect: summed effects can exceed full scale, and anything added later
// would be neither scaled nor faded.
void finishSound(PcmClip& s) {
    normalise(s, 0.8f);
    edgeFades(s, 0.02f);
}

} // namespace assetgen::film
