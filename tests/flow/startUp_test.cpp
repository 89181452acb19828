// Start-up: first launch, a launch over a saved game, the bed-time check and the system events.
#include <gtest/gtest.h>

#include "game/state/recordRules.h"
#include "game/toolkit/SheetDescriptor.h"
#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

using testing::TestGame;
using testing::TestGameOptions;

// With no documents the record holds just its defaults. It is compared as whole JSON as well as
// field by field, so a field that newly gets a start value fails here until the expected text
// names it.
TEST(StartUp, FirstLaunchStartsOnMondayMorningWithNothingSaved) {
    TestGame g;
    const auto& d = g.data();
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.time24Hour, 8);
    EXPECT_EQ(d.minutes, 0);
    EXPECT_EQ(d.evidenceSpriteData, "evidenceUI/CaseBurningMacK.png");
    // Nothing else is present.
    EXPECT_EQ(d.toJson(), nlohmann::json::parse(R"({"day":1,"time24Hour":8,"minutes":0,
        "evidenceSpriteData":"evidenceUI/CaseBurningMacK.png"})"));
    EXPECT_TRUE(g.save().flags().empty());
    EXPECT_TRUE(g.save().permFlags().empty());
    EXPECT_TRUE(g.save().searchFlags().empty());
    // The default picture names CaseBurningMacK while the loaded sheet is CaseKyler, so the
    // default does not decide the sheet. A saved record that names the other sheet, or the flag
    // "MooreActive", does. The pointer is asserted because the next line reads through it.
    ASSERT_NE(g.globals().evidencesheetData, nullptr);
    EXPECT_EQ(g.globals().evidencesheetData->module(), "evidenceUI.CaseKyler");
    EXPECT_EQ(g.sceneName(), "startMenu");
    EXPECT_FALSE(g.readDocument("passedDataSave")); // nothing restored, nothing written back
}

TEST(StartUp, FillsTheServicesRecordAndStartsTheTheme) {
    TestGame g;
    auto& v = g.globals();
    // The services are checked for being set, not for what they do. The bed-time check is called
    // in a test of its own below.
    EXPECT_TRUE(v.adjustTime && v.checkIfBedTime && v.unlockAchievement);
    EXPECT_TRUE(v.beep5 && v.beep3High && v.beep4 && v.click);
    EXPECT_TRUE(g.ctx().myLoadedDisplayData.UISprite);
    EXPECT_EQ(v.musicFileName, "Music/Vossan2_Theme.ogg");
    auto playing = g.engine().audio().playing();
    // Exactly one channel may be busy. The assertion also ends the test before playing[0] is read
    // from an empty list.
    ASSERT_EQ(playing.size(), 1u);
    // The handle kept in the globals has to be the channel the theme plays on, or code that goes
    // by it would reach another channel.
    EXPECT_EQ(playing[0].channel, v.musicHandle);
    EXPECT_EQ(playing[0].path, "Music/Vossan2_Theme.ogg");
    EXPECT_TRUE(playing[0].looping);
}

TEST(StartUp, ALaunchDuringTheMooreCaseRestoresItAndWritesTheRecordBack) {
    TestGameOptions o;
    // The flags are saved one to a line. The "LOC:" line holds the place, which getLocation gives
    // back without its prefix.
    o.documents = {{"mySaveData.txt", "gameStarted\nMooreActive\nLOC:FBIOffice\n"},
                   {"myPermData.txt", "GameStarted\n"},
                   {"mySearchSaveData.txt", "Kylerq6\n"},
                   {"passedDataSave", R"({"currentScene":"MooreConversation","day":3,"time24Hour":14,)"
                                      R"("minutes":20,"evidenceSpriteData":"evidenceUI/CaseKyler.png","extra":1})"}};
    TestGame g(o);
    // "MooreActive" outweighs the record: the sheet is CaseBurningMacK although the saved picture
    // is CaseKyler, and that picture stays as it was saved.
    EXPECT_EQ(g.globals().evidencesheetData->module(), "evidenceUI.CaseBurningMacK");
    EXPECT_EQ(g.data().currentScene, "MooreConversation");
    EXPECT_EQ(g.data().day, 3);
    EXPECT_EQ(g.data().time24Hour, 14);
    EXPECT_EQ(g.data().evidenceSpriteData, "evidenceUI/CaseKyler.png"); // the saved value wins over the default
    EXPECT_EQ(g.save().getLocation(), "FBIOffice");
    EXPECT_TRUE(g.save().checkPermVariable(std::string("GameStarted")));
    EXPECT_TRUE(g.save().checkSearchVariable("Kylerq6"));
    // Both sides are compared as parsed JSON, so key order and spacing do not count.
    EXPECT_EQ(nlohmann::json::parse(*g.readDocument("passedDataSave")), g.data().toJson());
    EXPECT_EQ(g.data().toJson()["extra"], 1);
}

// The second case's first morning sets its sheet before the warehouse saves "MooreActive": a game resumed
// then reads the sheet the record names, and the evidence review finds the two agreeing.
TEST(StartUp, AResumeInTheSecondCaseBeforeTheWarehouseKeepsTheRecordsEvidenceSheet) {
    TestGameOptions o;
    o.documents = {{"mySaveData.txt", "gameStarted\n"},
                   {"passedDataSave", R"({"currentScene":"NewCaseCoffeeShop","day":1,"time24Hour":9,"minutes":5,)"
                                      R"("currentInvestigate":"mooreWarehouse","evidenceSpriteData":"evidenceUI/CaseBurningMacK.png"})"}};
    TestGame g(o);
    EXPECT_EQ(g.globals().evidencesheetData->module(), "evidenceUI.CaseBurningMacK");
    std::string out;
    // The script opens the evidence review and gives it 1500 ms. A result other than 0 fails the
    // test, and the script's output then goes into the message.
    ASSERT_EQ(g.runScript("scene evidenceCaseReview\nwait 1500\n", &out), 0) << out;
    EXPECT_FALSE(g.console().contains("read with its own descriptor"));
}

TEST(StartUp, ASavedRecordWithoutAClockGetsTheClockDefaultWhenTheClockIsBuilt) {
    TestGameOptions o;
    o.documents = {{"passedDataSave", R"({"currentScene":"WrapUp","day":5})"}};
    TestGame g(o);
    EXPECT_EQ(g.data().currentScene, "WrapUp");
    // Without time24Hour the whole clock falls back, the saved day included: day 5 becomes day 1
    // at 08:00, while currentScene keeps its saved value.
    EXPECT_EQ(g.data().day, 1);
    EXPECT_EQ(g.data().time24Hour, 8);
    EXPECT_EQ(g.clock().text()->text(), "Monday 08:00 AM");
    // What was written back is the record as restored, before the clock formed its text.
    EXPECT_EQ(nlohmann::json::parse(*g.readDocument("passedDataSave"))["day"], 5);
    EXPECT_EQ(g.globals().evidencesheetData->module(), "evidenceUI.CaseKyler");
}

TEST(StartUp, ADamagedSavedRecordStartsFromTheDefaults) {
    TestGameOptions o;
    // The text breaks off inside the JSON object, so it cannot be parsed. The launch has to
    // survive that, take the defaults and name the file on the console.
    o.documents = {{"passedDataSave", "{\"day\":3,"}};
    TestGame g(o);
    EXPECT_EQ(g.data().day, 1);
    EXPECT_EQ(g.data().time24Hour, 8);
    EXPECT_TRUE(g.console().contains("passedDataSave"));
}

// What one hour must give. In the rows below sleep is due from 21 through 24 and again up to 7,
// interviews fit 8 to 18, and work cannot be quit from 8 to 15. At 19 and 20 it is too late to
// interview and too early to sleep.
struct BedTime {
    int hour;
    bool mustSleep, canInterview, canQuitWork;
};

class BedTimeCheck : public ::testing::TestWithParam<BedTime> {};

TEST_P(BedTimeCheck, FollowsTheHourAlone) {
    const BedTime& c = GetParam();
    // The first and the last minute of the hour must agree, so a check that also looked at the
    // minutes would fail.
    for (int minutes : {0, 59}) {
        PassedData d;
        d.time24Hour = c.hour;
        d.minutes = minutes;
        d.mustSleep = !c.mustSleep; // every flag is set anew
        d.canInterview = !c.canInterview;
        d.canQuitWork = !c.canQuitWork;
        checkIfBedTime(d);
        EXPECT_EQ(d.mustSleep, c.mustSleep) << c.hour;
        EXPECT_EQ(d.canInterview, c.canInterview) << c.hour;
        EXPECT_EQ(d.canQuitWork, c.canQuitWork) << c.hour;
    }
}

// The hours stand on both sides of each change, 7 and 8, 15 and 16, 18 and 19, 20 and 21, so a
// limit moved by one hour fails a row.
INSTANTIATE_TEST_SUITE_P(Cases, BedTimeCheck,
                         ::testing::Values(BedTime{1, true, false, true}, BedTime{7, true, false, true},
                                           BedTime{8, false, true, false}, BedTime{15, false, true, false},
                                           BedTime{16, false, true, true}, BedTime{18, false, true, true},
                                           BedTime{19, false, false, true}, BedTime{20, false, false, true},
                                           BedTime{21, true, false, true}, BedTime{23, true, false, true},
                                           BedTime{24, true, false, true}));

TEST(StartUp, TheServicesBedTimeCheckWorksOnTheSharedRecord) {
    TestGame g;
    // The service takes no argument, so it has to find this record by itself. Midnight is hour 24
    // here, not 0.
    g.data().time24Hour = 24;
    g.globals().checkIfBedTime();
    EXPECT_EQ(g.data().mustSleep, true);
    EXPECT_EQ(g.data().canInterview, false);
}

TEST(SystemEvents, EachIsLoggedAndOnlyTheStartSetsUpTheGameService) {
    TestGame g;
    g.advance(10); // the game service answers on the next turn of the loop
    // Three events are sent by hand. The start event, also expected in the log, comes from the
    // launch.
    g.engine().sendSystemEvent(engine::SystemEventType::ApplicationSuspend);
    g.engine().sendSystemEvent(engine::SystemEventType::ApplicationResume);
    g.engine().sendSystemEvent(engine::SystemEventType::ApplicationExit);
    for (const char* line : {"systemEvent applicationStart", "systemEvent applicationSuspend",
                             "systemEvent applicationResume", "systemEvent applicationExit"}) {
        EXPECT_TRUE(g.console().contains(line)) << line;
    }
    // The whole list is compared, so a second set-up on resume would show as extra calls.
    EXPECT_EQ(g.engine().gameService().calls(), (std::vector<std::string>{"init gamecenter", "loadLocalPlayer"}));
    EXPECT_EQ(g.data().toJson()["day"], 1); // suspend and exit change nothing
}

TEST(SystemEvents, AndroidLogsInBeforeLoadingThePlayer) {
    TestGameOptions o;
    o.platformName = "Android";
    TestGame g(o);
    g.advance(10);
    const auto& calls = g.engine().gameService().calls();
    ASSERT_EQ(calls.size(), 3u);
    // rfind from position 0 matches at the start of the text alone, so this asks whether the call
    // begins with "init".
    EXPECT_EQ(calls[0].rfind("init", 0), 0u);
    EXPECT_NE(calls[0], "init gamecenter");
    EXPECT_EQ(calls[1], "login");
    EXPECT_EQ(calls[2], "loadLocalPlayer");
}

} // namespace
} // namespace tamsel
