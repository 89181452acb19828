// The window's mixer heard from outside: SDL's disk audio driver writes the mixed output to a file, and each
// volume group (music streamed, voices and effects on mixer channels) must follow its setting, 0 % silent.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/media/Audio.h"
#include "engine/factory/makeEngine.h"
#include "tools/assetgen/sound/Audio.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A loud tone, 16-bit stereo at the mixer's own rate, long enough to be decoded aside like a voice clip.
std::string toneWav(double hz, int ms) {
    const int rate = 44100;
    const uint32_t frames = uint32_t(rate) * uint32_t(ms) / 1000, bytes = frames * 4;
    std::string s;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { s.push_back(char(v & 0xFF)), s.push_back(char(v >> 8)); };
    s += "RIFF";
    u32(36 + bytes);
    s += "WAVEfmt ";
    u32(16);
    u16(1), u16(2), u32(rate), u32(rate * 4), u16(4), u16(16);
    s += "data";
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto v = uint16_t(int16_t(std::lround(12000 * std::sin(6.2831853 * hz * i / rate))));
        u16(v), u16(v);
    }
    return s;
}

class MixedOutput : public ::testing::Test {
protected:
    void SetUp() override {
        out_ = temp_.path() / "mixed.raw";
        enginetest::writeFile(temp_.path() / "res/music.wav", toneWav(220, 3000));
        enginetest::writeFile(temp_.path() / "res/voice.wav", toneWav(330, 3000));
        enginetest::writeFile(temp_.path() / "res/effect.wav", toneWav(440, 1000));
        // The window backend on the dummy video driver, its audio on the disk driver.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
        EngineOptions o;
        o.headless = false;
        o.resourceDir = (temp_.path() / "res").string();
        o.documentsDir = (temp_.path() / "doc").string();
        eng_ = makeEngine(o);
        eng_->console().setEcho(false);
    }
    void TearDown() override {
        eng_.reset();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // What the mixer wrote over `ms` (interleaved stereo), after letting a change reach the device (a few of
    // its 23 ms buffers).
    std::vector<int16_t> heard(int ms) {
        std::this_thread::sleep_for(150ms);
        const auto from = std::filesystem::file_size(out_);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        const auto to = std::filesystem::file_size(out_);
        std::ifstream in(out_, std::ios::binary);
        in.seekg(std::streamoff(from));
        std::vector<int16_t> s((to - from) / 4 * 2);
        in.read(reinterpret_cast<char*>(s.data()), std::streamsize(s.size() * 2));
        return s;
    }
    // RMS in dB below full scale of what the mixer wrote over `ms`.
    double heardDb(int ms = 300) {
        const std::vector<int16_t> s = heard(ms);
        double sum = 0;
        for (int16_t v : s) sum += double(v) * v;
        return s.empty() ? -999 : 10 * std::log10(sum / double(s.size()) / (32768.0 * 32768.0) + 1e-20);
    }
    enginetest::TempFolder temp_{"mixed-output"};
    std::filesystem::path out_;
    std::unique_ptr<Engine> eng_;
};

TEST_F(MixedOutput, EachGroupFollowsItsVolumeAndZeroIsSilent) {
    ASSERT_TRUE(std::filesystem::exists(out_)) << "the disk audio driver did not open";
    auto& audio = eng_->audio();
    struct Case {
        AudioGroup group;
        SoundHandle sound;
    };
    const Case cases[] = {
        {AudioGroup::Music, audio.loadStream("music.wav")},
        {AudioGroup::Voices, audio.loadSound("voice.wav")},
        {AudioGroup::Effects, audio.loadSound("effect.wav")},
    };
    EXPECT_LT(heardDb(), -90) << "nothing plays yet";
    for (const auto& c : cases) {
        const char* name = audioGroupName(c.group);
        ASSERT_TRUE(c.sound) << name;
        for (AudioGroup g : {AudioGroup::Music, AudioGroup::Voices, AudioGroup::Effects})
            audio.setGroupVolume(g, g == c.group ? 100 : 0); // the other groups turned off must not matter
        const int channel = audio.play(c.sound, {.loops = -1, .onComplete = nullptr, .group = c.group});
        ASSERT_GT(channel, 0) << name;
        for (int i = 0; i < 20; ++i) eng_->step(10 * i); // a clip decoded aside starts from the loop
        const double full = heardDb();
        EXPECT_NEAR(full, -11.7, 1.0) << name << " at 100 %"; // the tone's own level: nothing turns it down
        audio.setGroupVolume(c.group, 50);
        EXPECT_NEAR(heardDb() - full, -6.0, 1.0) << name << " at 50 %";
        audio.setGroupVolume(c.group, 0);
        EXPECT_LT(heardDb(), -90) << name << " at 0 % is silent";
        audio.stop(channel);
        eng_->step(1000);
    }
    // A track started while its group is at 0 % is never heard at full volume first.
    audio.setGroupVolume(AudioGroup::Music, 0);
    audio.play(cases[0].sound, {.loops = -1, .onComplete = nullptr, .group = AudioGroup::Music});
    EXPECT_LT(heardDb(), -90) << "music started at 0 %";
}

// A looping track runs on through its loop point: no gap and no dip where it starts again, as the player hears it.
TEST_F(MixedOutput, AMusicLoopPlaysOnThroughItsSeam) {
    // Exactly 441 periods of 441 Hz in a second, so the wave itself runs on across the loop point.
    assetgen::PcmClip loop;
    loop.channels = 2;
    for (int i = 0; i < 44100; ++i) {
        const float v = 0.3f * std::sin(6.2831853f * 441.0f * float(i) / 44100.0f);
        loop.samples.push_back(v);
        loop.samples.push_back(v);
    }
    ASSERT_TRUE(assetgen::writeOgg(temp_.path() / "res/loop.ogg", loop));
    auto& audio = eng_->audio();
    auto track = audio.loadStream("loop.ogg");
    ASSERT_TRUE(track);
    ASSERT_GT(audio.play(track, {.loops = -1, .onComplete = nullptr, .group = AudioGroup::Music}), 0);
    const std::vector<int16_t> s = heard(2600); // two loop points at least
    ASSERT_GT(s.size(), 2u * 44100 * 2);
    // Every 5 ms window holds the tone at its level (a gap or a restart from silence would dip).
    const size_t window = 2 * 220;
    double quietest = 0;
    for (size_t at = 0; at + window <= s.size(); at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; i += 2) sum += double(s[i]) * s[i];
        const double db = 10 * std::log10(sum / double(window / 2) / (32768.0 * 32768.0) + 1e-20);
        quietest = at == 0 ? db : std::min(quietest, db);
    }
    EXPECT_GT(quietest, 20 * std::log10(0.3 / std::sqrt(2.0)) - 1.5) << "the loop dips where it starts again";
    // And nowhere does the wave jump further than a sine of this pitch moves in one sample, with room for
    // the codec.
    int jump = 0;
    for (size_t i = 2; i < s.size(); i += 2) jump = std::max(jump, std::abs(int(s[i]) - int(s[i - 2])));
    EXPECT_LT(jump, int(0.3 * 32768 * 6.2831853 * 441 / 44100 * 1.6)) << "a click at the seam";
}

} // namespace
