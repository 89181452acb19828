// Deterministic scatter (xorshift) for windows, stars, rain and the like: the same seed gives the same picture
// on every run and every frame.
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

} // namespace assetgen
