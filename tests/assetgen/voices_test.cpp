/*
 * Checks the path from authored data to voice clips: jobs are collected from the fixture chapters
 * and the voice-line table, a speaker's name picks a voice, and each job becomes a WAV or Ogg
 * clip, spoken or silent. The clips are read back from disk and measured, so the encoders are
 * tested along with the speech. The last test runs the whole generator three times on one output
 * folder, where each run depends on the files and times the run before it left. Output goes to
 * temporary folders.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <set>

#include <vorbis/vorbisfile.h>

#include <sstream>

#include "tests/assetgen/TempDir.h"
#include "tools/assetgen/sound/Audio.h"
#include "tools/assetgen/Paths.h"
#include "tools/assetgen/sound/Voices.h"

using namespace assetgen;
namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(TAMSEL_FIXTURE_DIR) / "assetgen" / "fixtures";

TEST(VoiceJobs, ComeFromVoicedScenesAndTheVoiceLineTableWithPathsKeptInside) {
    TempDir out;
    std::ostringstream log;
    // Two jobs survive from the fixtures, the scene's first and the table's second. Entries that
    // cannot be used are left out and written to the log, which is checked below.
    auto jobs = collectVoiceJobs(kFixtures, out.path, log);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].out, out.path / "Voice/Fixture/1.wav");
    EXPECT_EQ(jobs[0].lines, (std::vector<std::string>{"Agent Tamsel, I did not expect you.", "Come in."}));
    EXPECT_EQ(jobs[0].speaker, "Holly");
    EXPECT_EQ(jobs[1].out, out.path / "ConversationAudio/Fixture.ogg");
    EXPECT_EQ(jobs[1].lines, (std::vector<std::string>{"Pick the social search first."}));
    // Each bad entry is named with its file and where in it.
    std::string text = log.str();
    EXPECT_NE(text.find("fixtureChapter.json scene 3"), std::string::npos) << text;
    EXPECT_NE(text.find("brokenChapter.json"), std::string::npos) << text;
    EXPECT_NE(text.find("/etc/absolute.wav"), std::string::npos) << text;
    EXPECT_NE(text.find("NotText.wav"), std::string::npos) << text;
}

TEST(VoiceJobs, PathsFromDataStayInTheResourceFolder) {
    const std::pair<const char*, bool> cases[] = {
        {"Voice/A/1.wav", true}, {"a.ogg", true},        {"", false},         {"/abs/x.wav", false},
        {"../x.wav", false},     {"Voice/../../x", false}, {"Voice/", false},
    };
    // confined gives no value for a path it refuses. "Voice/../../x" steps into Voice, back to the
    // root and then above it, so it is refused although it starts inside; "Voice/" is refused
    // because it names no file.
    for (auto [path, ok] : cases) EXPECT_EQ(confined("/res", path).has_value(), ok) << path;
}

TEST(VoiceClips, SilentStandInLastsSeventyMillisecondsACharacterAndAtLeastOneAndAHalfSeconds) {
    const std::pair<std::vector<std::string>, double> cases[] = {
        {{"Hi."}, 1.5},
        {{std::string(100, 'a')}, 7.0},
        {{std::string(30, 'a'), std::string(20, 'b')}, 3.5},
        {{}, 1.5},
    };
    TempDir dir;
    for (const auto& [lines, seconds] : cases) {
        EXPECT_DOUBLE_EQ(silentSeconds(lines), seconds);
        VoiceJob job{dir.path / "v.wav", lines, "", {}};
        std::string error;
        // The false asks for the silent clip, so this test runs the same with or without
        // espeak-ng.
        ASSERT_TRUE(makeVoiceClip(job, false, error)) << error;
        auto clip = readWav(job.out);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->seconds(), seconds + 0.24, 0.01); // plus the short pauses at both ends
        EXPECT_EQ(*std::max_element(clip->samples.begin(), clip->samples.end()), 0.0f);
    }
}

TEST(VoiceClips, SpokenClipFollowsTheTextAndOggOutputDecodes) {
    if (!espeakAvailable()) GTEST_SKIP() << "espeak-ng is not installed";
    TempDir dir;
    const std::string text = "Agent Tamsel, the warehouse burned on Sunday night and nobody saw a thing.";
    for (const char* name : {"clip.wav", "clip.ogg"}) {
        VoiceJob job{dir.path / name, {text, "Call me."}, "Moore", {}};
        std::string error;
        ASSERT_TRUE(makeVoiceClip(job, true, error)) << error;
        double seconds = 0;
        if (job.out.extension() == ".wav") {
            auto clip = readWav(job.out);
            ASSERT_TRUE(clip);
            seconds = clip->seconds();
            EXPECT_GT(*std::max_element(clip->samples.begin(), clip->samples.end()), 0.05f);
            // Spoken at the voices' level of the mix, whatever espeak's own loudness.
            EXPECT_NEAR(rmsDb(*clip, kSpeechGateDb), kVoiceRmsDb, 1.5);
        } else {
            OggVorbis_File vf;
            ASSERT_EQ(ov_fopen(job.out.string().c_str(), &vf), 0);
            // Link -1 asks for the length of the whole stream. ov_clear also closes the file that
            // ov_fopen opened.
            seconds = ov_time_total(&vf, -1);
            ov_clear(&vf);
        }
        // Fifteen words at about 165 a minute, a pause and two short words: roughly five seconds.
        EXPECT_GT(seconds, 3.0) << name;
        EXPECT_LT(seconds, 9.0) << name;
        // The .say.txt file beside the clip must not be left behind once the clip is made.
        EXPECT_FALSE(fs::exists(job.out.string() + ".say.txt"));
    }
}

TEST(VoiceClips, EveryoneHasAVoiceAndUnknownSpeakersKeepTheirs) {
    // A line without a speaker gets Tamsel's voice. Spaces in a name and the case of its letters
    // make no difference to the voice found.
    EXPECT_EQ(voiceFor("").voice, voiceFor("Tamsel").voice);
    EXPECT_EQ(voiceFor("Eric Evans").voice, voiceFor("EricEvans").voice);
    EXPECT_NE(voiceFor("Holly").voice, voiceFor("Moore").voice);
    EXPECT_EQ(voiceFor("Barista").voice, voiceFor("barista").voice);
    for (const char* who : {"Tamsel", "Kyler", "Ramesh", "Moore", "Holly", "Williams", "Wally", "MacKay",
                            "EricEvans", "Jonathan", "HelpDesk", "Narrator", "Stranger"}) {
        VoiceDef v = voiceFor(who);
        EXPECT_GE(v.speed, 150) << who;
        EXPECT_LE(v.speed, 180) << who;
    }
    // Each person sounds like no one else; the narrator is Tamsel telling the story.
    EXPECT_EQ(voiceFor("Narrator").voice, voiceFor("Tamsel").voice);
    // insert reports false for a voice already in the set, which names the second person using it.
    // Narrator is left out because it shares Tamsel's voice on purpose.
    std::set<std::string> heard;
    for (const char* who : {"Tamsel", "Kyler", "Ramesh", "Moore", "Holly", "Williams", "Wally", "MacKay",
                            "EricEvans", "Jonathan", "HelpDesk"})
        EXPECT_TRUE(heard.insert(voiceFor(who).voice).second) << who << " shares a voice";
}

} // namespace

#include "tools/assetgen/Generator.h"

namespace {

TEST(GeneratorRun, RedoesOnlyWhatIsOlderThanItsInput) {
    TempDir out;
    GeneratorOptions o;
    o.source = kFixtures;
    o.out = out.path;
    // Silent clips keep the result independent of an installed espeak-ng.
    o.useEspeak = false;
    o.threads = 2;
    o.only = {"copy", "voices"};
    std::ostringstream log;
    GeneratorReport first = generateAll(o, log);
    // The unusable fixture entries are logged by the voice step but are not expected to count as
    // problems.
    EXPECT_EQ(first.problems, 0);
    EXPECT_GT(first.written, 0);
    EXPECT_TRUE(fs::exists(out.path / "Voice/Fixture/1.wav"));
    EXPECT_TRUE(fs::exists(out.path / "ConversationData/fixtureChapter.json")); // the authored tree is copied
    EXPECT_FALSE(fs::exists(out.path.parent_path() / "escape.wav"));

    GeneratorReport second = generateAll(o, log);
    EXPECT_EQ(second.written, 0);
    // Everything the first run wrote must be found up to date, so the two counts match exactly.
    EXPECT_EQ(second.skipped, first.written);

    // A clip older than its chapter is made again; the voice-line table's clip is left alone.
    // Older than the chapter however old the checkout's files are: an hour before the older of its two copies.
    const auto chapterTime = std::min(fs::last_write_time(kFixtures / "ConversationData/fixtureChapter.json"),
                                      fs::last_write_time(out.path / "ConversationData/fixtureChapter.json"));
    // An hour before the earlier of the two chapter times is older than both, so the clip is stale
    // whichever copy it is compared with.
    auto old = chapterTime - std::chrono::hours(1);
    fs::last_write_time(out.path / "Voice/Fixture/1.wav", old);
    GeneratorReport third = generateAll(o, log);
    EXPECT_EQ(third.written, 1);
    EXPECT_GT(fs::last_write_time(out.path / "Voice/Fixture/1.wav"), old);
}

} // namespace
