// Headless audio: a clip ends after its real length on the virtual clock; stopping notifies later.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <cstring>
#include <string>
#include <vector>

#include <vorbis/vorbisenc.h>

#include <cmath>

#include <SDL_mixer.h>

#include "EngineFixture.h"
#include "engine/backend/common/ClipLength.h"
#include "engine/backend/common/SoundData.h"
#include "engine/backend/sdl/ClipDecode.h"
#include "engine/backend/sdl/MixerAudio.h"

using namespace engine;

namespace {

// An OGG Vorbis file of a quiet tone of the given length (mono, 22050 Hz).
std::string ogg(int ms) {
    // The sample count sets the clip's length: 2500 ms gives 22050 * 2500 / 1000 = 55125 samples.
    // Multiplying before dividing keeps lengths that are not whole seconds exact.
    const int rate = 22050;
    const long samples = long(rate) * ms / 1000;
    std::string out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, 1, rate, 0.1f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_packet h0, h1, h2;
    // The three header packets must enter the stream first and in this order, since a Vorbis
    // decoder reads them before any sound.
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_page og;
    // A page's header and body point into the stream's own memory, which later calls may reuse, so
    // both are copied out at once. The flush that follows puts the headers on pages of their own,
    // because audio data has to begin on a fresh page.
    auto page = [&] { out.append(reinterpret_cast<char*>(og.header), og.header_len).append(reinterpret_cast<char*>(og.body), og.body_len); };
    while (ogg_stream_flush(&os, &og)) page();
    // Each turn feeds at most 1024 samples. For 2500 ms that makes 53 full blocks and one of 853;
    // the turn after that has n = 0 and closes the stream.
    for (long done = 0;;) {
        const long n = std::min<long>(1024, samples - done);
        if (n > 0) {
            // The buffer belongs to the encoder and is asked for anew before each write. The sine
            // runs on from done + i, so the tone has no jump where two blocks meet.
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (long i = 0; i < n; ++i) buf[0][i] = 0.1f * std::sin(float(done + i) * 0.05f);
            vorbis_analysis_wrote(&vd, int(n));
            done += n;
        } else {
            // Writing zero samples tells the encoder that the input is over, so that it gives up
            // what it still holds and marks the last packet as the end of the stream.
            vorbis_analysis_wrote(&vd, 0);
        }
        bool eos = false;
        // One write may yield no block or several, because the encoder looks ahead. Both inner
        // loops therefore drain it completely before more samples go in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    page();
                    eos = eos || ogg_page_eos(&og);
                }
            }
        }
        // The turn with n = 0 is the last even if no end page was seen. The flush forces out
        // packets that pageout kept back for a fuller page.
        if (eos || n <= 0) {
            while (ogg_stream_flush(&os, &og)) page();
            break;
        }
    }
    // The encoder state refers to vi, so the info is cleared last, and the block goes before the
    // state it was made from.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// Adds three sound files to the fresh engine of the base fixture: a good WAV, a broken one and an
// OGG, with lengths the tests below count on.
class AudioTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base must run first: it sets the resources path used here and makes the engine.
        EngineTest::SetUp();
        enginetest::writeFile(resources / "Sounds" / "beep.wav", enginetest::wav(1200));
        // The file has the RIFF and WAVE marks but no format or data chunk, so it is found and
        // then fails on its content.
        enginetest::writeFile(resources / "Sounds" / "bad.wav", "RIFF....WAVE");
        enginetest::writeFile(resources / "Music" / "theme.ogg", ogg(2500));
    }
};

TEST_F(AudioTest, ClipEndsAfterItsRealLength) {
    auto s = eng->audio().loadSound("Sounds/beep.wav");
    ASSERT_TRUE(s);
    EXPECT_EQ(eng->audio().durationMs(s), 1200);
    int64_t endedAt = -1;
    bool completed = false;
    // The first play option counts the extra passes: 0 plays once, 1 twice, and -1 loops until
    // stopped.
    int ch = eng->audio().play(s, {0, [&](const AudioCompletion& c) {
                                       endedAt = eng->nowMs();
                                       completed = c.completed;
                                   }});
    ASSERT_GT(ch, 0);
    eng->advanceBy(1190);
    EXPECT_TRUE(eng->audio().isPlaying(ch));
    EXPECT_EQ(endedAt, -1);
    // The clock moves from 1190 to 1290 ms, over the frames at 1200 and 1266, so the exact value
    // below also shows that the notice came on the first of them.
    eng->advanceBy(100);
    EXPECT_EQ(endedAt, 1200); // frame 18 falls on 1200 ms exactly
    EXPECT_TRUE(completed);
    EXPECT_FALSE(eng->audio().isPlaying(ch));
}

TEST_F(AudioTest, OggStreamLastsItsEncodedLength) {
    auto s = eng->audio().loadStream("Music/theme.ogg");
    ASSERT_TRUE(s);
    EXPECT_NEAR(eng->audio().durationMs(s), 2500, 2);
    int64_t endedAt = -1;
    eng->audio().play(s, {0, [&](const AudioCompletion&) { endedAt = eng->nowMs(); }});
    eng->advanceBy(2400);
    EXPECT_EQ(endedAt, -1);
    // The frames near the end fall at 2466 and 2533 ms, so a clip of 2500 ms is reported at 2533,
    // inside the bounds below.
    eng->advanceBy(200);
    EXPECT_GE(endedAt, 2500);
    EXPECT_LE(endedAt, 2567); // the first frame at or after the end
}

TEST_F(AudioTest, StopNotifiesFromTheLoopNotFromInsideStop) {
    auto s = eng->audio().loadSound("Sounds/beep.wav");
    std::vector<std::string> log;
    int ch = eng->audio().play(s, {-1, [&](const AudioCompletion& c) {
                                       log.push_back(c.completed ? "completed" : "stopped");
                                   }});
    // Four passes of 1200 ms are over by 4800, so a clip that did not loop would have ended long
    // before.
    eng->advanceBy(5000);
    EXPECT_TRUE(eng->audio().isPlaying(ch)); // loops for ever
    EXPECT_TRUE(eng->audio().playing().at(0).looping);
    eng->audio().stop(ch);
    // This entry is logged before the clock moves again. A callback run inside stop would have put
    // "stopped" ahead of it.
    log.push_back("after stop");
    eng->advanceBy(100);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop", "stopped"}));
}

TEST_F(AudioTest, PauseHoldsTheEndBack) {
    auto s = eng->audio().loadSound("Sounds/beep.wav");
    int64_t endedAt = -1;
    eng->audio().play(s, {1, [&](const AudioCompletion&) { endedAt = eng->nowMs(); }}); // two passes
    // Of the 2400 ms, 1000 are played before the suspend and 1400 after it. The end is due at 1000
    // + 3000 + 1400 = 5400 ms, which is exactly frame 81.
    eng->advanceBy(1000);
    eng->sendSystemEvent(SystemEventType::ApplicationSuspend);
    eng->advanceBy(3000);
    eng->sendSystemEvent(SystemEventType::ApplicationResume);
    eng->advanceBy(5000);
    EXPECT_EQ(endedAt, 2400 + 3000);
}

TEST_F(AudioTest, MissingOrBrokenFilesGiveNullHandlesAndPlayNothing) {
    for (const char* p : {"Sounds/none.wav", "Sounds/bad.wav", "../x.wav"}) {
        // Clearing for each path lets the count below cover one load and one play: the pair leaves
        // a single console line, and play returns 0 for the empty handle.
        eng->console().clear();
        auto s = eng->audio().loadSound(p);
        EXPECT_FALSE(s) << p;
        EXPECT_EQ(eng->audio().play(s), 0) << p;
        EXPECT_EQ(eng->console().lines().size(), 1u) << p;
    }
}

} // namespace

// The mixer itself on SDL's dummy audio driver: music is opened as a stream, not decoded whole, and plays
// on the one music channel; a second stream replaces the first with a "stopped" notice.
class MixerTest : public AudioTest {
protected:
    void SetUp() override {
        // SDL reads the variable when the audio device is opened, so it has to be set before
        // MixerAudio::open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioTest::SetUp();
        enginetest::writeFile(resources / "Music" / "other.ogg", ogg(1500));
        ASSERT_TRUE(MixerAudio::open(*eng));
        mixer = std::make_unique<MixerAudio>(*eng);
    }
    void TearDown() override {
        // The mixer was built on *eng, so it must go before the base destroys the engine.
        mixer.reset();
        AudioTest::TearDown();
    }
    std::unique_ptr<MixerAudio> mixer;
};

TEST_F(MixerTest, MusicIsStreamedOnItsOwnChannelAndASecondTrackReplacesTheFirst) {
    auto theme = mixer->loadStream("Music/theme.ogg");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->chunk, nullptr) << "not decoded whole";
    EXPECT_NEAR(mixer->durationMs(theme), 2500, 30);
    std::vector<bool> ends;
    const int first = mixer->play(theme, {-1, [&](const AudioCompletion& c) { ends.push_back(c.completed); }});
    EXPECT_EQ(first, MixerAudio::kMusicChannel);
    auto beep = mixer->loadSound("Sounds/beep.wav");
    const int sound = mixer->play(beep, {});
    EXPECT_NE(sound, first) << "sounds keep their own channels";
    auto other = mixer->loadStream("Music/other.ogg");
    const int second = mixer->play(other, {-1, nullptr});
    EXPECT_EQ(second, MixerAudio::kMusicChannel);
    // The notices are read after an update, so one that waits for the loop has had its turn. The
    // single false is the looping theme, cut off by the second track.
    mixer->update(0);
    EXPECT_EQ(ends, std::vector<bool>{false});
    auto playing = mixer->playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing.back().path, "Music/other.ogg");
    EXPECT_TRUE(playing.back().looping);
    mixer->stop(second);
    mixer->update(0);
    EXPECT_FALSE(mixer->isPlaying(second));
    EXPECT_TRUE(mixer->isPlaying(sound));
}

TEST_F(MixerTest, AnOggClipLoadsAsASoundDecodedWhole) {
    // At 1500 ms the clip is under the two-second mark for decoding aside, so its chunk can be
    // checked straight after loading.
    auto voice = mixer->loadSound("Music/other.ogg"); // voices may come as OGG Vorbis
    ASSERT_TRUE(voice);
    EXPECT_NE(voice->chunk, nullptr);
    EXPECT_EQ(voice->music, nullptr);
    EXPECT_NEAR(mixer->durationMs(voice), 1500, 30);
    const int channel = mixer->play(voice, {});
    EXPECT_GT(channel, 0);
    EXPECT_NE(channel, MixerAudio::kMusicChannel);
}

// A clip of over two seconds (a voice) is decoded on a thread of its own; its channel waits for it.
TEST_F(MixerTest, ALongClipIsDecodedAsideAndStartsOnItsKeptChannel) {
    enginetest::writeFile(resources / "Voice" / "long.ogg", ogg(3000));
    auto voice = mixer->loadSound("Voice/long.ogg");
    ASSERT_TRUE(voice);
    EXPECT_NEAR(mixer->durationMs(voice), 3000, 30) << "known at once, from the file";
    std::vector<bool> ends;
    const int channel = mixer->play(voice, {0, [&](const AudioCompletion& c) { ends.push_back(c.completed); }});
    ASSERT_GT(channel, 0);
    EXPECT_TRUE(mixer->isPlaying(channel));
    const int other = mixer->play(mixer->loadSound("Sounds/beep.wav"), {});
    EXPECT_GT(other, 0);
    EXPECT_NE(other, channel) << "its channel is kept for it";
    // Polls for at most about 1000 * 5 ms = 5 seconds, calling update so that the mixer can take
    // over the finished decode.
    for (int i = 0; i < 1000 && !voice->chunk; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        mixer->update(0);
    }
    ASSERT_NE(voice->chunk, nullptr);
    // Three seconds of 44100 frames, two channels and two bytes a sample make 529200 bytes.
    EXPECT_EQ(voice->chunk->alen, Uint32(3 * 44100 * 2 * 2)) << "resampled to the mixer's 44.1 kHz stereo";
    // The mixer's channel numbers are one above SDL_mixer's, which start at 0; that leaves 0 free
    // to mean that nothing plays.
    EXPECT_TRUE(Mix_Playing(channel - 1));
    EXPECT_TRUE(ends.empty());
    mixer->stop(channel);
    mixer->update(0);
    EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(MixerTest, ALongClipStoppedOrLetGoWhileDecodingNeverStarts) {
    enginetest::writeFile(resources / "Voice" / "long.ogg", ogg(3000));
    auto stopped = mixer->loadSound("Voice/long.ogg");
    auto dropped = mixer->loadSound("Voice/long.ogg");
    std::vector<bool> ends;
    const int a = mixer->play(stopped, {0, [&](const AudioCompletion& c) { ends.push_back(c.completed); }});
    const int b = mixer->play(dropped, {0, [&](const AudioCompletion& c) { ends.push_back(c.completed); }});
    mixer->stop(a);
    // Release empties the caller's handle as well, so from here on only the stopped clip can be
    // polled.
    mixer->release(dropped);
    EXPECT_FALSE(dropped);
    // This wait leaves out update on purpose: the decode is finished before the mixer next looks,
    // and that update must still not start the clip.
    for (int i = 0; i < 1000 && !stopped->decode->done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    mixer->update(0);
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
    EXPECT_FALSE(mixer->isPlaying(a));
    EXPECT_FALSE(mixer->isPlaying(b));
    EXPECT_FALSE(Mix_Playing(a - 1));
    EXPECT_FALSE(Mix_Playing(b - 1));
}

TEST_F(AudioTest, ClipLengthIsKeptButFollowsAChangedFile) {
    const auto file = resources / "Sounds" / "grow.wav";
    enginetest::writeFile(file, enginetest::wav(300));
    EXPECT_EQ(clipLengthMs(file), 300);
    EXPECT_EQ(clipLengthMs(file), 300);
    // The two files differ in size, 4856 against 14456 bytes, so the change shows even if both
    // writes get the same time stamp.
    enginetest::writeFile(file, enginetest::wav(900)); // another size: read again
    EXPECT_EQ(clipLengthMs(file), 900);
    std::filesystem::remove(file);
    // A length kept from before must not outlive its file.
    EXPECT_FALSE(clipLengthMs(file));
}
