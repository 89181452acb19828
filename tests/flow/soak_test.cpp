// A long session of random play must not grow: the peak memory of the process at the end stays within
// 10 % of its peak after the first hour. CI plays a few virtual hours; scripts/soak.sh plays a day
// (TAMSEL_SOAK_HOURS sets the hours, TAMSEL_SOAK_SEED the player).
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/RandomPlayer.h"
#include "tests/support/TempFolder.h"

namespace tamsel::testing {
namespace {

// The process's peak resident memory so far (VmHWM), in kB; 0 where /proc does not say.
long peakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// What the heap holds now (allocated blocks, large ones included), in kB.
long heapInUseKb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

double fromEnvironment(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atof(v) : fallback;
}

// AddressSanitizer keeps freed memory in quarantine and shadows all of it: under it the peak measures the
// sanitizer, not the game.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

TEST(Soak, PeakMemoryAfterHoursOfRandomPlayStaysWithinTenPercentOfTheFirstHour) {
    if (kUnderAddressSanitizer) GTEST_SKIP() << "peak memory under AddressSanitizer is the sanitizer's";
    const double hours = fromEnvironment("TAMSEL_SOAK_HOURS", 3);
    const auto seed = static_cast<uint64_t>(fromEnvironment("TAMSEL_SOAK_SEED", 2));
    TempFolder folder("soak");
    RandomPlayer player(seed, folder.path() / "documents");
    // Stops and new starts are part of random play (what outlives a game must not grow either);
    // TAMSEL_SOAK_ONE_GAME=1 keeps one game for the whole time, where what one game keeps must not grow.
    const bool oneGame = fromEnvironment("TAMSEL_SOAK_ONE_GAME", 0) != 0;
    player.allowRestarts(!oneGame);
    long firstHour = 0;
    const auto result = player.playFor(static_cast<int64_t>(hours * 3600 * 1000), [&](int hour) {
        if (hour == 1) firstHour = peakKb();
        std::cout << "hour " << hour << ": peak " << peakKb() << " kB, heap in use " << heapInUseKb() << " kB" << std::endl;
    });
    ASSERT_EQ(result.failure, "");
    const long end = peakKb();
    if (firstHour == 0) GTEST_SKIP() << "no peak memory figure here";
    std::cout << "soak: " << hours << " virtual hours, " << result.steps << " steps, " << result.restarts
              << " restarts; peak after the first hour " << firstHour << " kB, at the end " << end << " kB ("
              << (end - firstHour) * 100.0 / firstHour << " %)" << std::endl;
    EXPECT_LE(end, firstHour * 11 / 10);
}

} // namespace
} // namespace tamsel::testing
