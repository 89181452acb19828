// Headless stand-ins: video (of builds without FFmpeg), alerts and the local game service.
#include "EngineFixture.h"
#include "engine/backend/common/StandInVideo.h"
#include "engine/factory/makeEngine.h"

using namespace engine;

namespace {

using DeviceTest = enginetest::EngineTest;

// A group marked removed may still be listed among the overlay's children, so the flag decides
// here and not the number of children.
bool bannerShown(Engine& e) {
    for (const auto& g : e.stage().overlay("banner").children())
        if (!g->isRemoved()) return true;
    return false;
}

TEST_F(DeviceTest, VideoStandInEndsAfter500Ms) {
    StandInVideo video(*eng);
    int64_t endedAt = -1;
    video.play("Videos/intro.m4v", [&](const VideoEvent& e) {
        if (e.phase == VideoEvent::Phase::Ended) endedAt = eng->nowMs();
    });
    EXPECT_TRUE(video.isPlaying());
    EXPECT_EQ(video.lastPath(), "Videos/intro.m4v");
    EXPECT_EQ(video.playingPath(), "Videos/intro.m4v");
    // One step of 1000 ms runs well past the end, yet the callback must read 500 from nowMs(): the
    // clock stands at the event's own time while it is delivered, not at the end of the step.
    eng->advanceBy(1000);
    EXPECT_EQ(endedAt, 500);
    EXPECT_FALSE(video.isPlaying());
    EXPECT_EQ(eng->stage().overlay("video").numChildren(), 0u); // the cover is gone
}

TEST_F(DeviceTest, VideoStandInStoppedOrReplacedEndsOnceFromTheLoop) {
    StandInVideo video(*eng);
    int firstEnds = 0, secondEnds = 0;
    // Both callbacks count events of any phase, so a final count of 1 also shows that nothing but
    // the end is reported.
    video.play("a.mp4", [&](const VideoEvent&) { ++firstEnds; });
    eng->advanceBy(100);
    video.play("b.mp4", [&](const VideoEvent&) { ++secondEnds; });
    EXPECT_EQ(firstEnds, 0) << "never from inside play()";
    // At 150 ms neither video has run its 500 ms, so this end can only come from the replacement.
    eng->advanceBy(50);
    EXPECT_EQ(firstEnds, 1);
    video.stop();
    // stop() clears isPlaying() at once but leaves the callback to the next advance, as play()
    // does for the video it replaces.
    EXPECT_EQ(secondEnds, 0);
    EXPECT_FALSE(video.isPlaying());
    // Goes past 600 ms, where b.mp4 would have ended by itself; an end still scheduled after
    // stop() would make the count 2.
    eng->advanceBy(1000);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(eng->stage().overlay("video").numChildren(), 0u);
}

TEST_F(DeviceTest, HeadlessAlertIsRecordedToldAndAnsweredWithItsFirstButtonLater) {
    int pressed = -1;
    eng->alerts().show("Error!", "no codec", {"OK"}, [&](int b) { pressed = b; });
    EXPECT_EQ(pressed, -1); // never from inside show()
    ASSERT_EQ(eng->alerts().shown().size(), 1u);
    EXPECT_EQ(eng->alerts().shown()[0].title, "Error!");
    EXPECT_TRUE(eng->console().contains("Error!"));
    // Advancing by zero moves no time but still delivers what is queued.
    eng->advanceBy(0);
    EXPECT_EQ(pressed, 0);
}

TEST_F(DeviceTest, GameServiceAnswersLaterAndKeepsEveryAchievementRequest) {
    std::vector<std::string> answers;
    GameService& gs = eng->gameService();
    gs.init("gamecenter", [&](bool ok) { answers.push_back(ok ? "init ok" : "init failed"); });
    gs.login([&](bool ok) { answers.push_back(ok ? "login ok" : "login failed"); });
    EXPECT_TRUE(answers.empty());
    eng->advanceBy(0);
    EXPECT_EQ(answers, (std::vector<std::string>{"init ok", "login ok"}));

    // Still logged and saved: it is the 33.5 entry the second run finds first in the file.
    gs.unlockAchievement({"second", 33.5}); // not complete: no banner
    EXPECT_FALSE(bannerShown(*eng));
    gs.unlockAchievement({"first", 100});
    EXPECT_EQ(gs.calls(), (std::vector<std::string>{"init gamecenter", "login", "unlock second 33.5",
                                                     "unlock first 100"}));
    EXPECT_TRUE(bannerShown(*eng));
    eng->advanceBy(2100);
    EXPECT_FALSE(bannerShown(*eng));

    // A later run appends to the list in the file.
    eng.reset();
    EngineOptions o;
    o.headless = true;
    o.resourceDir = resources.string();
    o.documentsDir = documents.string();
    eng = makeEngine(o);
    eng->console().setEcho(false);
    // Fetched anew from eng, because gs refers to the service of the engine destroyed above.
    eng->gameService().unlockAchievement({"third", 100});
    auto list = nlohmann::json::parse(*eng->documents().readText("gameService.json"));
    // Two entries from the first run and one from this; init and login add none.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["percentComplete"], 33.5);
    EXPECT_EQ(list[1]["identifier"], "first");
    EXPECT_EQ(list[2]["identifier"], "third");
}

// Banners wait for the one shown; each reads its title (the identifier when it has none) within the band.
TEST_F(DeviceTest, BannersComeOneAtATimeInTheirBand) {
    auto& gs = eng->gameService();
    // The band runs from x = 100 to 100 + 400 = 500, the limits checked below.
    gs.placeBanner({.left = 100, .top = 4, .width = 400});
    gs.unlockAchievement({"a.id", 100, true, "First Title"});
    gs.unlockAchievement({"b.id", 100, true, ""});
    // Complete, but its third field is false, so it must not take a turn between b.id and d.id.
    gs.unlockAchievement({"c.id", 100, false, "Not Shown"});
    gs.unlockAchievement({"d.id", 100, true, "A title far too long to stand on one line of a band this narrow"});
    // Relies on each banner being a group with its box first and its text last; a cast to a
    // reference throws on any other shape and fails the test. Removed groups are not filtered out,
    // so a finished banner must have left the overlay before the next check.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const auto& g : eng->stage().overlay("banner").children()) {
            auto& group = dynamic_cast<Group&>(*g);
            const auto& box = *group.children().front();
            EXPECT_GE(group.x, 100);
            EXPECT_LE(group.x + box.width, 500);
            EXPECT_EQ(group.y, 4);
            out.push_back(dynamic_cast<Text&>(*group.children().back()).text());
        }
        return out;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"Achievement unlocked: First Title"});
    // A single advance must both end the first banner and bring up the next.
    eng->advanceBy(2001);
    EXPECT_EQ(shown(), std::vector<std::string>{"Achievement unlocked: b.id"});
    eng->advanceBy(2001);
    EXPECT_EQ(shown(), std::vector<std::string>{"Achievement unlocked: A title far too long to stand on one line of a band this narrow"});
    eng->advanceBy(2001);
    EXPECT_TRUE(shown().empty());
}

TEST_F(DeviceTest, UnreadableGameServiceFileIsKeptAsideNotLost) {
    // The engine already exists when the damaged file is planted, so it is the unlock that meets
    // it: the old text moves to the .bad name and a new list starts with one entry.
    enginetest::writeFile(documents / "gameService.json", "{not json");
    eng->gameService().unlockAchievement({"first", 100});
    EXPECT_EQ(*eng->documents().readText("gameService.json.bad"), "{not json");
    EXPECT_EQ(nlohmann::json::parse(*eng->documents().readText("gameService.json")).size(), 1u);
    EXPECT_TRUE(eng->console().contains("gameService.json"));
}

} // namespace
