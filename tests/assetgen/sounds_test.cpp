#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "tests/assetgen/TempDir.h"
#include "tools/assetgen/sound/Audio.h"
#include "tools/assetgen/sound/Music.h"
#include "tools/assetgen/sound/Sfx.h"

using namespace assetgen;

namespace {

struct OggInfo {
    int channels = 0;
    long rate = 0;
    long long frames = -1;
    long long decoded = 0;
};

// Decodes the whole stream, so a broken file fails here and not only in the game.
OggInfo decodeOgg(const std::filesystem::path& p) {
    OggInfo info;
    OggVorbis_File vf;
    if (ov_fopen(p.string().c_str(), &vf) != 0) return info;
    vorbis_info* vi = ov_info(&vf, -1);
    info.channels = vi->channels;
    info.rate = vi->rate;
    info.frames = ov_pcm_total(&vf, -1);
    char buf[8192];
    int section = 0;
    for (long n; (n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0;) info.decoded += n / (2 * vi->channels);
    ov_clear(&vf);
    return info;
}

float peak(const PcmClip& c) {
    float m = 0;
    for (float s : c.samples) m = std::max(m, std::fabs(s));
    return m;
}

TEST(SoundEffects, AreAudibleMonoClipsOfSensibleLengthThatReadBack) {
    // Longer by design: the search run lasts as long as its start sound, the car sound covers the drive.
    const std::map<std::string, std::pair<double, double>> longer = {
        {"SFX/StartSearch.ogg", {17.0, 17.0}}, {"SFX/carInsideDrive.wav", {5.0, 6.0}}};
    TempDir dir;
    for (const auto& r : soundEffects()) {
        SCOPED_TRACE(r.path);
        PcmClip clip = r.make();
        EXPECT_GT(peak(clip), 0.3f);
        // Effects peak at -6 dB, the gunshots a decibel louder: under the voices' peaks.
        EXPECT_LE(peak(clip), kEffectPeak * 1.122f) << peak(clip);
        auto range = longer.count(r.path) ? longer.at(r.path) : std::make_pair(0.04, 2.0);
        EXPECT_GE(clip.seconds(), range.first - 0.01);
        EXPECT_LE(clip.seconds(), range.second + 0.01);
        auto p = dir.path / r.path;
        ASSERT_TRUE(writeSound(p, clip));
        if (p.extension() == ".wav") {
            auto back = readWav(p);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->rate, 44100);
            EXPECT_EQ(back->channels, 1);
            EXPECT_EQ(back->samples.size(), clip.samples.size());
        } else {
            OggInfo info = decodeOgg(p);
            EXPECT_EQ(info.channels, 1);
            EXPECT_EQ(info.frames, (long long)clip.samples.size());
            EXPECT_EQ(info.decoded, info.frames);
        }
    }
}

TEST(SoundEffects, WavHeaderIsPlain16BitPcm) {
    TempDir dir;
    PcmClip clip;
    clip.samples = {0.0f, 0.5f, -0.5f, 1.0f};
    ASSERT_TRUE(writeWav(dir.path / "x.wav", clip));
    std::ifstream in(dir.path / "x.wav", std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(b.size(), 44u + 8u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(b[20], 1); // PCM
    EXPECT_EQ(b[22], 1); // mono
    EXPECT_EQ(b[24] | (b[25] << 8) | (b[26] << 16), 44100);
    EXPECT_EQ(b[34], 16); // bits per sample
    EXPECT_EQ(b[40] | (b[41] << 8), 8); // data bytes
}

TEST(Music, TracksAreStereoLoopsOfTwentyToFortySecondsWithoutASeam) {
    TempDir dir;
    for (const auto& r : musicTracks()) {
        SCOPED_TRACE(r.path);
        PcmClip clip = r.make();
        ASSERT_EQ(clip.channels, 2);
        // Every track sits at the music's level of the mix, well under the voices.
        EXPECT_NEAR(rmsDb(clip), kMusicRmsDb, 1.0);
        EXPECT_GE(kVoiceRmsDb - rmsDb(clip), 10.0);
        EXPECT_GE(clip.seconds(), 20.0);
        EXPECT_LE(clip.seconds(), 40.0);
        // Across the loop point the wave moves no more than it does from sample to sample inside the track.
        std::vector<float> steps;
        size_t frames = clip.samples.size() / 2;
        for (size_t i = 1; i < frames; ++i) steps.push_back(std::fabs(clip.samples[2 * i] - clip.samples[2 * (i - 1)]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        float seam = std::fabs(clip.samples[0] - clip.samples[2 * (frames - 1)]);
        EXPECT_LE(seam, steps[steps.size() * 999 / 1000]);
        auto p = dir.path / r.path;
        ASSERT_TRUE(writeOgg(p, clip));
        OggInfo info = decodeOgg(p);
        EXPECT_EQ(info.channels, 2);
        EXPECT_EQ(info.rate, 44100);
        EXPECT_EQ(info.frames, (long long)frames);
        EXPECT_EQ(info.decoded, info.frames);
    }
}

TEST(Music, SameRecipeGivesTheSameTrack) {
    const auto& r = musicTracks().front();
    EXPECT_EQ(r.make().samples, r.make().samples);
}

} // namespace
