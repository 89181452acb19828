// Headless audio: a clip ends after its real length on the virtual clock; stopping notifies later.
#include <cstring>
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {

// A silent 16-bit mono PCM WAV of the given length, with an extra chunk before "data".
std::string wav(int ms, int rate = 8000) {
    const uint32_t bytes = static_cast<uint32_t>(rate) * 2 * ms / 1000;
    std::string s;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { s.push_back(char(v & 0xFF)), s.push_back(char(v >> 8)); };
    s += "RIFF";
    u32(4 + 8 + 16 + 8 + 3 + 1 + 8 + bytes);
    s += "WAVEfmt ";
    u32(16);
    u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    s += "LIST";
    u32(3);
    s += "abc";
    s.push_back('\0'); // odd chunks are padded
    s += "data";
    u32(bytes);
    s += std::string(bytes, '\0');
    return s;
}

class AudioTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        enginetest::writeFile(resources / "Sounds" / "beep.wav", wav(1200));
        enginetest::writeFile(resources / "Sounds" / "bad.wav", "RIFF....WAVE");
    }
};

TEST_F(AudioTest, ClipEndsAfterItsRealLength) {
    auto s = eng->audio().loadSound("Sounds/beep.wav");
    ASSERT_TRUE(s);
    EXPECT_EQ(eng->audio().durationMs(s), 1200);
    int64_t endedAt = -1;
    bool completed = false;
    int ch = eng->audio().play(s, {0, [&](const AudioCompletion& c) {
                                       endedAt = eng->nowMs();
                                       completed = c.completed;
                                   }});
    ASSERT_GT(ch, 0);
    eng->advanceBy(1190);
    EXPECT_TRUE(eng->audio().isPlaying(ch));
    EXPECT_EQ(endedAt, -1);
    eng->advanceBy(100);
    EXPECT_EQ(endedAt, 1200); // frame 18 falls on 1200 ms exactly
    EXPECT_TRUE(completed);
    EXPECT_FALSE(eng->audio().isPlaying(ch));
}

TEST_F(AudioTest, StopNotifiesFromTheLoopNotFromInsideStop) {
    auto s = eng->audio().loadSound("Sounds/beep.wav");
    std::vector<std::string> log;
    int ch = eng->audio().play(s, {-1, [&](const AudioCompletion& c) {
                                       log.push_back(c.completed ? "completed" : "stopped");
                                   }});
    eng->advanceBy(5000);
    EXPECT_TRUE(eng->audio().isPlaying(ch)); // loops for ever
    EXPECT_TRUE(eng->audio().playing().at(0).looping);
    eng->audio().stop(ch);
    log.push_back("after stop");
    eng->advanceBy(100);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop", "stopped"}));
}

TEST_F(AudioTest, PauseHoldsTheEndBack) {
    auto s = eng->audio().loadSound("Sounds/beep.wav");
    int64_t endedAt = -1;
    eng->audio().play(s, {1, [&](const AudioCompletion&) { endedAt = eng->nowMs(); }}); // two passes
    eng->advanceBy(1000);
    eng->sendSystemEvent(SystemEventType::ApplicationSuspend);
    eng->advanceBy(3000);
    eng->sendSystemEvent(SystemEventType::ApplicationResume);
    eng->advanceBy(5000);
    EXPECT_EQ(endedAt, 2400 + 3000);
}

TEST_F(AudioTest, MissingOrBrokenFilesGiveNullHandlesAndPlayNothing) {
    for (const char* p : {"Sounds/none.wav", "Sounds/bad.wav", "../x.wav"}) {
        eng->console().clear();
        auto s = eng->audio().loadSound(p);
        EXPECT_FALSE(s) << p;
        EXPECT_EQ(eng->audio().play(s), 0) << p;
        EXPECT_EQ(eng->console().lines().size(), 1u) << p;
    }
}

} // namespace
