// Every voice clip the build generated, decoded as the game's mixer hears it: headroom (no peak above
// -1 dBFS, no sample at full scale) and one spoken level for all of them.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/assetgen/sound/Audio.h"
#include "tools/assetgen/sound/Voices.h"

using namespace assetgen;
namespace fs = std::filesystem;

namespace {

TEST(EveryVoiceClip, KeepsHeadroomAndTheVoicesLevel) {
    std::ostringstream log;
    const auto jobs = collectVoiceJobs(fs::path(TAMSEL_SOURCE_DIR) / "resources", TAMSEL_RESOURCE_DIR, log);
    ASSERT_GT(jobs.size(), 400u) << "the chapters and the voice-line table speak hundreds of lines";
    int missing = 0, loudPeaks = 0, clippedClips = 0, offLevel = 0;
    float worstPeakDb = -200;
    for (const auto& job : jobs) {
        auto clip = job.out.extension() == ".ogg" ? readOgg(job.out) : readWav(job.out);
        if (!clip || clip->samples.empty()) {
            ++missing;
            ADD_FAILURE() << job.out << " is missing or unreadable";
            continue;
        }
        const PeakReport p = peaks(*clip);
        worstPeakDb = std::max(worstPeakDb, float(p.peakDb()));
        if (p.peakDb() > -1.0) ++loudPeaks, ADD_FAILURE() << job.out << " peaks at " << p.peakDb() << " dBFS";
        if (p.clipped) ++clippedClips, ADD_FAILURE() << job.out << " has " << p.clipped << " samples at full scale";
        // A stand-in for a missing speech engine is silent and has no level to keep.
        const double level = rmsDb(*clip, kSpeechGateDb);
        if (level > -199 && std::fabs(level - kVoiceRmsDb) > 2.0)
            ++offLevel, ADD_FAILURE() << job.out << " is spoken at " << level << " dB RMS";
    }
    std::cout << jobs.size() << " clips: " << loudPeaks << " peak above -1 dBFS, " << clippedClips
              << " have samples at full scale, " << offLevel << " are off the voices' level, worst peak "
              << worstPeakDb << " dBFS\n";
    EXPECT_EQ(missing + loudPeaks + clippedClips + offLevel, 0);
}

} // namespace
