// Seeded random players over every screen (see tests/support/RandomPlayer.h). CI plays a few seeds;
// scripts/random-players.sh plays thousands. TAMSEL_RANDOM_SEED=N replays one seed, TAMSEL_RANDOM_SEEDS=N
// plays seeds 1..N, TAMSEL_RANDOM_STEPS=N sets the steps a player takes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/RandomPlayer.h"
#include "tests/support/TempFolder.h"

namespace tamsel::testing {
namespace {

// Runs one random player for each chosen seed and fails when its result carries a failure text.
// The seed list is read from the environment when the suite is instantiated, before the tests run,
// while the number of steps is read inside each test. Each run has its own temporary folder, so no
// saved documents pass between seeds. Two further tests check the player itself: which console
// lines it accepts, and whether a seed repeats its game.
int fromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::vector<uint64_t> seeds() {
    // 0 means that no single seed was asked for, which also covers text that atoi cannot read as a
    // number.
    if (const int one = fromEnvironment("TAMSEL_RANDOM_SEED", 0)) return {static_cast<uint64_t>(one)};
    std::vector<uint64_t> out;
    // With neither variable set this gives seeds 1 to 6.
    for (int s = 1; s <= fromEnvironment("TAMSEL_RANDOM_SEEDS", 6); ++s) out.push_back(static_cast<uint64_t>(s));
    return out;
}

class RandomPlayers : public ::testing::TestWithParam<uint64_t> {};

TEST_P(RandomPlayers, KeepEveryRuleAtEveryStep) {
    TempFolder folder("random-player");
    RandomPlayer player(GetParam(), folder.path() / "documents");
    const auto result = player.play(fromEnvironment("TAMSEL_RANDOM_STEPS", 1500));
    EXPECT_EQ(result.failure, "") << "replay: TAMSEL_RANDOM_SEED=" << GetParam() << " build/tests/test_flow --gtest_filter='*RandomPlayers*'";
    std::string scenes;
    for (const auto& s : result.scenes) scenes += " " + s;
    RecordProperty("scenes", scenes);
    std::cout << "seed " << GetParam() << ": " << result.steps << " steps, " << result.virtualMs / 1000 << " virtual s, "
              << result.restarts << " restarts, scenes:" << scenes << ", rules: " << result.storyRules.size() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayers, ::testing::ValuesIn(seeds()));

TEST(RandomPlayerRules, KnownConsoleLinesOnly) {
    for (const char* ok : {"adding...MooreActive", "systemEvent applicationSuspend", "renderer: software (no GPU)"})
        EXPECT_TRUE(RandomPlayer::knownLine(ok)) << ok;
    // The bare "adding" must be refused although "adding...MooreActive" passes, so matching on the
    // word alone is too loose.
    for (const char* bad : {"image unreadable: X.jpg", "ConversationData/A.json: scene 3: no nextId", "adding"})
        EXPECT_FALSE(RandomPlayer::knownLine(bad)) << bad;
}

// A failing seed must replay exactly, or its report is worthless.
TEST(RandomPlayerRules, TheSameSeedPlaysTheSameGame) {
    RandomPlayResult runs[2];
    for (auto& run : runs) {
        // Made anew for each run, because documents left by the first would give the second a
        // different start.
        TempFolder folder("random-replay");
        run = RandomPlayer(11, folder.path() / "documents").play(400);
    }
    EXPECT_EQ(runs[0].virtualMs, runs[1].virtualMs);
    EXPECT_EQ(runs[0].restarts, runs[1].restarts);
    EXPECT_EQ(runs[0].scenes, runs[1].scenes);
    EXPECT_EQ(runs[0].storyRules, runs[1].storyRules);
}

} // namespace
} // namespace tamsel::testing
