// An aimed player in the hotel, over many seeds: whenever the cross-hair has come to rest, a touch on the
// centre of the wire it rests at. Each seed is a different run of scatter and recoil. The figures (shots a
// wire, seeds won) are printed; the hotel is fair when such a player wins every seed, about one shot a wire.
#include <cmath>
#include <iostream>

#include <gtest/gtest.h>

#include "tests/investigate/investigationFixture.h"

namespace tamsel::testing {
namespace {

constexpr int64_t kFrame = 1000 / engine::kFramesPerSecond + 1;
constexpr int kSeeds = 40;

struct HotelRun {
    int shots = 0, wires = 0;
    bool won = false;
};

class AimedShots : public InvestigationFixture {
protected:
    HotelRun play(uint64_t seed) {
        write("shootingHotel.json", R"({"items": []})");
        TestGameOptions o;
        o.resourceDir = resources_.string();
        o.seed = seed;
        game_ = std::make_unique<TestGame>(o);
        enter("shootingHotel", 0);
        HotelRun run;
        double lastX = NAN, lastY = NAN;
        int still = 0;
        for (int64_t t = 0; t < 40000; t += kFrame) {
            game().advance(kFrame);
            if (!game().engine().video().lastPath().empty()) break;
            const auto& r = manager().reticle();
            still = (r->alpha > 0 && std::abs(r->x - lastX) < 0.5 && std::abs(r->y - lastY) < 0.5) ? still + 1 : 0;
            lastX = r->x, lastY = r->y;
            if (still < 2) continue; // at rest for two frames: the player has seen it stop
            // The wire the cross-hair rests at: the one whose centre is nearest its aim point.
            const auto aim = manager().aimPoint();
            const InvestigateManager::Target* best = nullptr;
            double bestD = 1e9;
            for (const auto& w : manager().targets()) {
                const double d = std::hypot((w.left + w.right) / 2 - aim.x, (w.top + w.bottom) / 2 - aim.y);
                if (w.bodyHits == 0 && d < bestD) best = &w, bestD = d;
            }
            if (!best) continue;
            game().tap((best->left + best->right) / 2, (best->top + best->bottom) / 2);
            if (r->alpha == 0) ++run.shots; // the touch was taken as a shot
            still = 0;
        }
        for (const auto& w : manager().targets()) run.wires += w.bodyHits > 0 ? 1 : 0;
        run.won = game().engine().video().lastPath() == "Hotel/WallySprinklers.mp4";
        return run;
    }
};

TEST_F(AimedShots, AnAimedPlayerHitsEachWireAtOnceAndWinsEverySeed) {
    int shots = 0, wires = 0, won = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const HotelRun r = play(seed);
        shots += r.shots, wires += r.wires, won += r.won ? 1 : 0;
    }
    const double perWire = wires ? double(shots) / wires : 0;
    std::cout << "aimed hotel player: " << shots << " shots, " << wires << " wires hit, " << perWire
              << " shots a wire, " << won << " of " << kSeeds << " seeds won\n";
    RecordProperty("shotsPerWire", std::to_string(perWire));
    RecordProperty("seedsWon", std::to_string(won) + "/" + std::to_string(kSeeds));
    EXPECT_EQ(won, kSeeds);
    EXPECT_LE(perWire, 1.1);
}

} // namespace
} // namespace tamsel::testing
