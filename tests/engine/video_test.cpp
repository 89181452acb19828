// Videos decoded by FFmpeg, on small generated clips: headless on the virtual clock and in the window on
// SDL's dummy drivers and the real clock. A video lasts the file's own length, its end comes once and from
// the loop, stopping releases it, a broken file reports the decoder's message before its end, and a new
// video replaces the one playing.
#ifdef TAMSEL_HAVE_FFMPEG

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "EngineFixture.h"
#include "engine/backend/common/VideoDecoder.h"
#include "tests/support/TestClips.h"

using namespace engine;

namespace {

// One event as the listener got it; at is the engine's time in milliseconds, not the time since
// the video began.
struct Heard {
    VideoEvent::Phase phase;
    std::string message;
    int64_t at;
};

// Collects what a video's listener hears, with the engine time of each event.
struct Listener {
    std::vector<Heard> heard;
    // The function returned refers to this object and to the engine, so a Listener must stay where
    // it is for as long as its video can still report.
    std::function<void(const VideoEvent&)> fn(Engine& e) {
        return [this, &e](const VideoEvent& ev) { heard.push_back({ev.phase, ev.message, e.nowMs()}); };
    }
    // Counts ends only, so an Error event before the end does not matter. Each comparison adds 0
    // or 1.
    int ends() const {
        int n = 0;
        for (const auto& h : heard) n += h.phase == VideoEvent::Phase::Ended;
        return n;
    }
};

// Reads the length with a decoder of its own, apart from the player under test. open() returns an
// error text that is empty on success; a failure gives -1, which no expected length comes near.
int64_t fileLengthMs(const std::filesystem::path& file) {
    VideoDecoder d;
    return d.open(file, file.filename().string()).empty() ? d.info().durationMs : -1;
}

// A removed object can still be listed among the children, so the list being non-empty proves
// nothing. Only children not marked as removed count as being on screen.
bool liveChildren(Group& g) {
    for (const auto& c : g.children())
        if (!c->isRemoved()) return true;
    return false;
}

class HeadlessVideo : public enginetest::EngineTest {
protected:
    // Writes into the resource folder, so that play() finds the clip under the same relative name.
    // The check is an EXPECT because GoogleTest's fatal assertions work only in functions
    // returning void; the path comes back even if writing failed.
    std::filesystem::path clip(const std::string& name, int ms, bool sound) {
        auto file = resources / name;
        std::string error;
        EXPECT_TRUE(tamsel::testing::writeTestClip(file, ms, sound, &error)) << error;
        return file;
    }
    // Goes through a saved PNG, so it checks what a screenshot shows. Gives -1, far from any grey,
    // if the file cannot be loaded.
    int centreGrey() {
        const auto png = (root / "shot.png").string();
        EXPECT_TRUE(eng->screenshot(png));
        SDL_Surface* s = IMG_Load(png.c_str());
        if (!s) return -1;
        // Fixes the layout at four bytes a pixel in the order red, green, blue, alpha, whatever
        // the PNG was loaded as. The offset below relies on it.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        // The pixel at (640, 360), the middle of the stage. Rows are stepped by pitch because SDL
        // may pad them.
        const auto* p = static_cast<const uint8_t*>(rgb->pixels) + 360 * rgb->pitch + 640 * 4;
        // The green byte; in a grey picture one channel is enough.
        const int grey = p[1];
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(s);
        return grey;
    }
};

struct LengthCase {
    int ms;
    bool sound;
};

// Joins the clip helpers of HeadlessVideo to a parameter, so each LengthCase runs as a test with
// its own engine and its own clip.
class HeadlessLength : public HeadlessVideo, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(HeadlessLength, EndsOnceAfterTheFilesOwnLength) {
    const auto [ms, sound] = GetParam();
    const auto file = clip("Video/clip.mp4", ms, sound);
    const int64_t length = fileLengthMs(file);
    // Stops the test here if the file could not be read, since all later times are worked out from
    // length.
    ASSERT_NEAR(length, ms, 60) << "the container's length is the clip's";
    Listener l;
    eng->video().play("Video/clip.mp4", l.fn(*eng));
    EXPECT_TRUE(eng->video().isPlaying());
    EXPECT_EQ(eng->video().playingPath(), "Video/clip.mp4");
    // Ends 70 ms short of the length, with the view still up. The 3000 ms further down go far past
    // it, so a second end would be noticed.
    eng->advanceBy(length - 70);
    EXPECT_TRUE(l.heard.empty()) << "nothing before its length";
    EXPECT_TRUE(liveChildren(eng->stage().overlay("video")));
    eng->advanceBy(3000);
    ASSERT_EQ(l.heard.size(), 1u);
    EXPECT_EQ(l.heard[0].phase, VideoEvent::Phase::Ended);
    // at is compared with length directly, which counts on the engine's clock standing at zero
    // when play() is called.
    EXPECT_GE(l.heard[0].at, length);
    EXPECT_LT(l.heard[0].at, length + 67) << "at the first frame after its end";
    EXPECT_FALSE(eng->video().isPlaying());
    EXPECT_EQ(eng->video().playingPath(), "");
    EXPECT_FALSE(liveChildren(eng->stage().overlay("video")));
}

INSTANTIATE_TEST_SUITE_P(Clips, HeadlessLength,
                         ::testing::Values(LengthCase{500, false}, LengthCase{1250, true}, LengthCase{2000, true}));

TEST_F(HeadlessVideo, AScreenshotShowsThePictureDueAtThatMoment) {
    clip("Video/grey.mp4", 1000, false);
    eng->video().play("Video/grey.mp4", nullptr);
    // Frames last 62.5 ms, so frame 10 starts at 625 ms and 600 lies between the two.
    eng->advanceBy(600); // frame 9 (562.5 ms) is due
    EXPECT_NEAR(centreGrey(), tamsel::testing::clipGrey(9), 8);
    // 800 ms in all, before frame 13 at 812.5 ms.
    eng->advanceBy(200); // frame 12 (750 ms)
    EXPECT_NEAR(centreGrey(), tamsel::testing::clipGrey(12), 8);
}

TEST_F(HeadlessVideo, StopReleasesTheViewAndTheEndStillComesOnceFromTheLoop) {
    clip("Video/long.mp4", 2000, true);
    Listener l;
    eng->video().play("Video/long.mp4", l.fn(*eng));
    eng->advanceBy(300);
    // The state and the view change inside stop() itself; only the Ended event waits for the loop.
    eng->video().stop();
    EXPECT_TRUE(l.heard.empty()) << "never from inside stop()";
    EXPECT_FALSE(eng->video().isPlaying());
    EXPECT_FALSE(liveChildren(eng->stage().overlay("video")));
    // Goes past the clip's own 2000 ms, so an end that still came at its natural time would be
    // counted as a second one.
    eng->advanceBy(3000);
    ASSERT_EQ(l.ends(), 1);
    EXPECT_LT(l.heard[0].at, 300 + 67);
    eng->video().stop(); // nothing playing: nothing happens
    eng->advanceBy(100);
    EXPECT_EQ(l.ends(), 1);
}

TEST_F(HeadlessVideo, ANewVideoReplacesThePlayingOneWhichEndsAtOnce) {
    clip("Video/a.mp4", 2000, false);
    clip("Video/b.mp4", 500, false);
    Listener a, b;
    eng->video().play("Video/a.mp4", a.fn(*eng));
    eng->advanceBy(300);
    eng->video().play("Video/b.mp4", b.fn(*eng));
    EXPECT_EQ(eng->video().lastPath(), "Video/b.mp4");
    // Enough for the loop to deliver the end of the first video, but far too short for the second
    // to reach its 500 ms.
    eng->advanceBy(100);
    ASSERT_EQ(a.ends(), 1) << "the first ends when replaced";
    EXPECT_TRUE(b.heard.empty());
    size_t covers = 0;
    // rfind with position 0 tests for a prefix. The colon matters: it keeps out the picture object
    // named "video frame", so only whole views are counted. Removed views may still be listed and
    // are skipped.
    for (const auto& c : eng->stage().overlay("video").children()) covers += !c->isRemoved() && c->name.rfind("video:", 0) == 0;
    EXPECT_EQ(covers, 1u) << "one view at a time";
    // Passes the first clip's natural end at 2000 ms as well, so a late second end from it would
    // show.
    eng->advanceBy(3000);
    ASSERT_EQ(b.ends(), 1);
    // The second clip began at 300 ms, so its 500 ms cannot be over before 800.
    EXPECT_GE(b.heard[0].at, 300 + 500) << "the second plays its whole length";
    EXPECT_EQ(a.ends(), 1);
}

// Broken files: the decoder's message comes first, then the end, both from the next frame.
struct BrokenCase {
    // Chooses how the file is broken and also ends the test's name, so it must be unique and made
    // of letters, digits or underscores.
    const char* name;
    const char* expect; // part of the message
};

class HeadlessBroken : public HeadlessVideo, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(HeadlessBroken, ReportTheDecodersMessageThenEnd) {
    const BrokenCase c = GetParam();
    // A std::string, so that the comparisons below look at the text and not at pointers. "missing"
    // matches none of them, and no file is written.
    const std::string kind = c.name;
    const auto file = resources / "Video/broken.mp4";
    if (kind == "garbage") enginetest::writeFile(file, std::string(4096, '\x5A'));
    if (kind == "empty") enginetest::writeFile(file, "");
    if (kind == "truncated") {
        const auto good = clip("Video/good.mp4", 1000, true);
        std::ifstream in(good, std::ios::binary);
        // The extra brackets around the first argument stop the line from being read as a function
        // declaration.
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        enginetest::writeFile(file, bytes.substr(0, bytes.size() / 2));
    }
    Listener l;
    eng->video().play("Video/broken.mp4", l.fn(*eng));
    EXPECT_TRUE(l.heard.empty()) << "never from inside play()";
    eng->advanceBy(100);
    ASSERT_EQ(l.heard.size(), 2u);
    EXPECT_EQ(l.heard[0].phase, VideoEvent::Phase::Error);
    EXPECT_NE(l.heard[0].message.find("Video/broken.mp4"), std::string::npos) << l.heard[0].message;
    // For "empty" and "truncated" the expected part is just ": ", so the decoder's wording is left
    // open there.
    EXPECT_NE(l.heard[0].message.find(c.expect), std::string::npos) << l.heard[0].message;
    EXPECT_EQ(l.heard[1].phase, VideoEvent::Phase::Ended);
    EXPECT_FALSE(eng->video().isPlaying());
    EXPECT_FALSE(liveChildren(eng->stage().overlay("video"))) << "no black screen left behind";
    // The error goes to the console as well as to the listener.
    EXPECT_TRUE(eng->console().contains("video error: "));
}

// The last argument names each test after its case, such as "garbage", in place of a number.
INSTANTIATE_TEST_SUITE_P(Files, HeadlessBroken,
                         ::testing::Values(BrokenCase{"missing", "No such file"}, BrokenCase{"garbage", "Invalid data"},
                                           BrokenCase{"empty", ": "}, BrokenCase{"truncated", ": "}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the window, on SDL's dummy drivers and the real clock ---

class WindowVideo : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.path();
        eng = enginetest::makeWindowEngine(root);
        // Set after the engine is built, so the time SDL takes to start does not count.
        start = std::chrono::steady_clock::now();
    }
    // Destroys the engine while the temporary folder still exists.
    void TearDown() override { eng.reset(); }
    // A steady clock never runs backwards, so neither does the time handed to step().
    int64_t clockMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    }
    // Runs the loop on the real clock until `done` or the time runs out.
    void runUntil(const std::function<bool()>& done, int64_t maxMs) {
        // Running out of time is not reported, so callers check the result afterwards. A done that
        // always returns false makes this a plain wait with the loop running.
        const int64_t until = clockMs() + maxMs;
        while (!done() && clockMs() < until) {
            eng->step(clockMs());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    enginetest::TempFolder temp{"window-video"};
    std::filesystem::path root;
    std::unique_ptr<Engine> eng;
    std::chrono::steady_clock::time_point start;
};

TEST_F(WindowVideo, PictureAndSoundPlayOnTheRealClockAndEndAfterTheFilesLength) {
    ASSERT_FALSE(eng->isHeadless());
    const auto file = root / "res" / "Video/clip.mp4";
    ASSERT_TRUE(tamsel::testing::writeTestClip(file, 1000, true));
    const int64_t length = fileLengthMs(file);
    Listener l;
    const int64_t playedAt = clockMs();
    // Brings the engine's time up to playedAt before the video starts, so that event times can be
    // measured from it.
    eng->step(playedAt);
    eng->video().play("Video/clip.mp4", l.fn(*eng));
    bool pictureSeen = false, soundHeard = false;
    // The condition also looks for picture and sound at each turn, because both are gone by the
    // time the end is heard.
    runUntil([&] {
        for (const auto& c : eng->stage().overlay("video").children())
            if (c->name == "video frame" && c->isVisible && !c->isRemoved()) pictureSeen = true;
        for (const auto& p : eng->audio().playing()) soundHeard = soundHeard || p.path == "video:Video/clip.mp4";
        return !l.heard.empty();
    }, 8000);
    ASSERT_EQ(l.heard.size(), 1u);
    EXPECT_EQ(l.heard[0].phase, VideoEvent::Phase::Ended);
    EXPECT_GE(l.heard[0].at - playedAt, length) << "not before the file's length";
    EXPECT_LT(l.heard[0].at - playedAt, length + 1500) << "nor long after it";
    EXPECT_TRUE(pictureSeen);
    EXPECT_TRUE(soundHeard) << "the sound track plays through the engine's audio";
    EXPECT_TRUE(eng->audio().playing().empty()) << "and is released with the video";
    // Keeps the loop running a little longer to catch a second end.
    runUntil([] { return false; }, 300);
    EXPECT_EQ(l.ends(), 1);
}

TEST_F(WindowVideo, BrokenFileStoppedAndReplacedVideosNeverHang) {
    enginetest::writeFile(root / "res" / "Video/bad.mp4", std::string(2048, '\x11'));
    ASSERT_TRUE(tamsel::testing::writeTestClip(root / "res" / "Video/long.mp4", 3000, true));
    Listener bad, first, second;
    eng->video().play("Video/bad.mp4", bad.fn(*eng));
    runUntil([&] { return bad.ends() > 0; }, 5000);
    ASSERT_EQ(bad.heard.size(), 2u);
    EXPECT_EQ(bad.heard[0].phase, VideoEvent::Phase::Error);
    EXPECT_FALSE(bad.heard[0].message.empty());

    eng->video().play("Video/long.mp4", first.fn(*eng));
    runUntil([&] { return false; }, 200);
    eng->video().play("Video/long.mp4", second.fn(*eng)); // replaces the first while its worker decodes
    // The clip lasts 3000 ms and has had little more than 200, so an end within this limit can
    // only come from being replaced.
    runUntil([&] { return first.ends() > 0; }, 1000);
    EXPECT_EQ(first.ends(), 1);
    runUntil([] { return false; }, 300);
    eng->video().stop();
    runUntil([&] { return second.ends() > 0; }, 1000);
    EXPECT_EQ(second.ends(), 1);
    // The sound tracks of both long videos must be released, the replaced one as well as the
    // stopped one.
    EXPECT_TRUE(eng->audio().playing().empty());
    // A video playing when the engine goes is stopped with it (its worker is joined, nothing is heard).
    eng->video().play("Video/long.mp4", nullptr);
    runUntil([] { return false; }, 100);
}

} // namespace

#endif
