// xoroshiro128++ seeded through splitmix64: fixed integer arithmetic, so every machine draws the same numbers.
#include "engine/io/Random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::seed_(uint64_t s) {
    state_[0] = splitmix(s);
    state_[1] = splitmix(s);
    if (state_[0] == 0 && state_[1] == 0) state_[1] = 1; // the all-zero state would stick
}

uint64_t Random::next() {
    const uint64_t s0 = state_[0];
    uint64_t s1 = state_[1];
    const uint64_t result = rotl(s0 + s1, 17) + s0;
    s1 ^= s0;
    state_[0] = rotl(s0, 49) ^ s1 ^ (s1 << 21);
    state_[1] = rotl(s1, 28);
    return result;
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    // Rejection of the short top slice keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
    uint64_t r;
    do {
        r = next();
    } while (r > limit);
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(r % range));
}

} // namespace engine
