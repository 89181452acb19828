// Random whole numbers in a closed range; the same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }
    void seed(uint64_t s) { seed_(s); }
    // Uniform in [low, high]; low when high < low.
    int between(int low, int high);
    uint64_t next();

private:
    void seed_(uint64_t s);
    uint64_t state_[2] = {0, 0};
};

} // namespace engine
