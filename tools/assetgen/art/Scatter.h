// Deterministic scatter for windows, stars, rain and the like: the same seed gives the same picture on every
// run and every frame.
#pragma once

#include <cstdint>

namespace assetgen {

struct Scatter {
    uint32_t v;
    explicit Scatter(uint32_t seed) : v(seed * 2654435761u + 1) {}
    float next() {
        v ^= v << 13;
        v ^= v >> 17;
        v ^= v << 5;
        return float(v % 10000) / 10000.0f;
    }
};

// A second, linear congruential sequence: the title picture and the city map were drawn with it, so they keep
// it rather than change their look.
struct SteadySequence {
    uint32_t s;
    float next() {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1u << 24);
    }
};

} // namespace assetgen
