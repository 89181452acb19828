// An investigation through the engine: finds, the view change, slots, traps, the exit sign, the direct exit,
// the time charged per tap, voice clips and bad input. Each test writes the hot spots it needs.
#include <gtest/gtest.h>

#include "tests/investigate/investigationFixture.h"

namespace tamsel::testing {
namespace {

// Hot spots in screen coordinates: the warehouse shifts its file by (130, -20).
std::string spot(int view, double x, double y, double x1, double y1, const std::string& more) {
    // Edges are cut to whole numbers, so a spot's place is exact only when whole coordinates are
    // passed. spot(1, 500, 300, 700, 500, ...) writes x 370, y 320, x1 570 and y1 520, and the
    // scene's shift brings those back to the numbers the test taps at.
    auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
    // `more` goes in as raw text, so it must be the inside of a JSON object: key and value pairs
    // without the braces. When it is empty the comma is left out too, since a comma before the
    // closing brace would make the record invalid.
    return "{\"id\": " + std::to_string(view) + ", \"x\": " + n(x - 130) + ", \"y\": " + n(y + 20) + ", \"x1\": " +
           n(x1 - 130) + ", \"y1\": " + n(y1 + 20) + (more.empty() ? "" : ", " + more) + "}";
}

// The file the warehouse reads its hot spots from; the tests for unusable input also look for this
// name in the console lines.
constexpr const char* kFile = "InvestMooreWarehouse.json";

// Adds nothing to the fixture; the empty class only gives these tests a suite name of their own.
class Investigation : public InvestigationFixture {};

// The two advances bracket the change: after 340 ms the second view is already in place but the
// manager is still busy, and after 740 ms, past the full 650, the curtain is clear and taps are
// free again.
TEST_F(Investigation, AFindChangesTheViewBehindTheCurtainIn650Ms) {
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 2)"));
    start("mooreWarehouse");
    ASSERT_EQ(manager().currentView(), 1);
    EXPECT_EQ(tapMinutes(600, 400), 2);
    EXPECT_TRUE(manager().busy());
    // A tap while the view changes finds nothing but still costs time.
    EXPECT_EQ(tapMinutes(600, 400), 2);
    game().advance(340);
    EXPECT_EQ(manager().currentView(), 2) << "the new view is placed once the curtain is dark";
    EXPECT_EQ(manager().picture()->name, "InvestigateMooreWarehouse/OutsideB.jpg");
    EXPECT_TRUE(manager().busy());
    game().advance(400);
    EXPECT_FALSE(manager().busy());
    EXPECT_DOUBLE_EQ(scene()->curtain()->alpha, 0);
    // Both taps count, 2 + 2, although the second one led nowhere.
    EXPECT_EQ(scene()->minutesCharged(), 4);
}

// The tap at (900, 200) lies right of the spot's edge at 700 and above its top at 300, so it
// misses on both axes. The ring fades out and grows to three times its size within 600 ms, while
// the view stays as it was.
TEST_F(Investigation, AMissShowsTheRingAtTheTapAndCostsNothing) {
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 2)"));
    start("mooreWarehouse");
    EXPECT_EQ(tapMinutes(900, 200), 0);
    const auto& ring = manager().missRing();
    EXPECT_DOUBLE_EQ(ring->x, 900);
    EXPECT_DOUBLE_EQ(ring->y, 200);
    EXPECT_GT(ring->alpha, 0.9);
    game().advance(600);
    EXPECT_DOUBLE_EQ(ring->alpha, 0);
    EXPECT_NEAR(ring->xScale, 3, 1e-9);
    EXPECT_EQ(manager().currentView(), 1);
}

TEST_F(Investigation, AFindFoundAgainKeepsItsSlotAndSoundsOnlyWithoutOne) {
    // The two spots differ in what decides the sound: the first fills slot 2 and saves a flag, the
    // second has magFind 0 and so no slot. Both lead back to view 1, so they can be tapped again
    // without walking back.
    writeItems(kFile, spot(1, 100, 300, 300, 500, R"("nextId": 1, "magFind": 2, "SFX": 5, "SaveId": "MWInvest2")") + "," +
                          spot(1, 600, 300, 800, 500, R"("nextId": 1, "magFind": 0, "SFX": 5)"));
    start("mooreWarehouse", {}, 1600);
    const std::string swoosh = "SFX/WetPowerUpSwoosh.wav";
    game().tap(200, 400);
    EXPECT_TRUE(playingNow(swoosh));
    EXPECT_TRUE(has("MWInvest2"));
    EXPECT_TRUE(manager().slotLit(2));
    EXPECT_FALSE(manager().slotLit(1));
    // Long enough for the swoosh to run out. The assert below makes sure of it, because a sound
    // left over from the first tap would look like a new one after the second.
    game().advance(2500);
    ASSERT_FALSE(playingNow(swoosh));
    EXPECT_EQ(tapMinutes(200, 400), 2) << "found again";
    EXPECT_FALSE(playingNow(swoosh)) << "a lit slot does not sound again";
    EXPECT_EQ(manager().picture()->name, "InvestigateMooreWarehouse/OutsideA.jpg");
    game().advance(2500);
    game().tap(700, 400);
    EXPECT_TRUE(playingNow(swoosh)) << "a find without a slot sounds every time";
    game().advance(800);
    // magFind counts slots from 1 and the list from 0, so slot 2 is slots()[1].
    EXPECT_GT(manager().slots()[1].lit->alpha, 0.99);
    EXPECT_LT(manager().slots()[1].empty->alpha, 0.01);
}

TEST_F(Investigation, ATrapSpringsUnlessItsFlagIsSet) {
    // One file serves both halves of the test; only the flag given to the second start differs.
    // Without KeyFound the tap plays the film and ends the visit as failed, with the view
    // unchanged; with it the same tap walks on to view 2.
    const std::string trap = spot(1, 500, 300, 700, 500,
                                  R"("nextId": 2, "checkTrap": true, "trapVariable": "KeyFound", "trapVideo": "T/trap.mp4")");
    writeItems(kFile, trap);
    start("mooreWarehouse");
    EXPECT_EQ(tapMinutes(600, 400), 0) << "a sprung trap takes no time";
    EXPECT_DOUBLE_EQ(manager().missRing()->x, 600);
    EXPECT_EQ(game().engine().video().lastPath(), "T/trap.mp4");
    EXPECT_TRUE(scene()->leaving());
    EXPECT_EQ(manager().currentView(), 1);
    game().advance(600);
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "failedInvestigate");

    start("mooreWarehouse", {"KeyFound"});
    EXPECT_EQ(tapMinutes(600, 400), 2) << "a safe trap is an ordinary find";
    game().advance(800);
    EXPECT_EQ(manager().currentView(), 2);
    EXPECT_EQ(game().sceneName(), "investigateScene");
}

TEST_F(Investigation, TheExitSignStaysUntilAFindWithoutItAndLeavesOnce) {
    // The taps go round 1, 2, 3 and back to 1, then out of 1 again by its second spot. The sign
    // comes on with the first find, stays through the second, goes with the third and is back
    // after the fourth, ready to be pressed.
    writeItems(kFile, spot(1, 100, 300, 300, 500, R"("nextId": 2, "turnOnExit": "yes")") + "," +
                          spot(2, 100, 300, 300, 500, R"("nextId": 3, "turnOnExit": "yes")") + "," +
                          spot(3, 100, 300, 300, 500, R"("nextId": 1, "turnOnExit": "no")") + "," +
                          spot(1, 900, 300, 1100, 500, R"("nextId": 2, "turnOnExit": "yes")"));
    start("mooreWarehouse");
    const auto& sign = manager().exitSign();
    EXPECT_DOUBLE_EQ(sign->alpha, 0);
    game().tap(200, 400);
    game().advance(800);
    EXPECT_DOUBLE_EQ(sign->alpha, 1);
    EXPECT_DOUBLE_EQ(sign->y, 650);
    game().tap(200, 400);
    game().advance(800);
    EXPECT_DOUBLE_EQ(sign->alpha, 1) << "a second find with the sign keeps it";
    game().tap(200, 400);
    game().advance(800);
    EXPECT_DOUBLE_EQ(sign->alpha, 0) << "a find without it hides it";
    // Hiding the sign moves it as well as fading it: it stands at y 650 when shown and at 800 when
    // away, so both values are checked.
    EXPECT_DOUBLE_EQ(sign->y, 800);
    game().tap(1000, 400);
    game().advance(800);
    ASSERT_TRUE(game().tapNamed("ExitLocation"));
    EXPECT_TRUE(scene()->leaving());
    game().advance(500);
    game().tap(640, 650); // a second touch while the curtain darkens does nothing
    // Together with the 500 ms before the second touch this makes 1100 ms, enough for the curtain
    // to close and the scene to change.
    game().advance(600);
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "investigateScene");
    EXPECT_EQ(game().engine().scenes().history().back(), "gameLoop");
}

// The warehouse's car shows the exit on the front view; after a walk round the side it is there again.
TEST_F(Investigation, TheExitSignComesBackWithTheViewItWasShownOn) {
    // The way back from view 2 carries no turnOnExit at all, so the sign can only return because
    // view 1 is remembered as a view that showed it. Unlike a spot with "no", a spot that leaves
    // the key out does not cancel that.
    writeItems(kFile, spot(1, 100, 300, 300, 500, R"("nextId": 1, "turnOnExit": "yes")") + "," +
                          spot(1, 900, 300, 1100, 500, R"("nextId": 2)") + "," +
                          spot(2, 100, 300, 300, 500, R"("nextId": 1)"));
    start("mooreWarehouse");
    const auto& sign = manager().exitSign();
    game().tap(200, 400);
    game().advance(800);
    ASSERT_DOUBLE_EQ(sign->alpha, 1);
    game().tap(1000, 400);
    game().advance(800);
    EXPECT_DOUBLE_EQ(sign->alpha, 0) << "not on the side view";
    game().tap(200, 400);
    game().advance(800);
    EXPECT_EQ(manager().currentView(), 1);
    EXPECT_DOUBLE_EQ(sign->alpha, 1) << "back at the front, the way out shows again";
    EXPECT_DOUBLE_EQ(sign->y, 650);
}

// A sprung trap's film ends the visit; when the search starts again, it says in words what happened.
TEST_F(Investigation, ASprungTrapSaysWhatHappenedWhenTheSearchStartsAgain) {
    writeItems(kFile, spot(1, 500, 300, 700, 500,
                           R"("nextId": 2, "checkTrap": true, "trapVariable": "MWBeamShored", "trapVideo": "InvestigateMooreWarehouse/TrapBeamFalls.mp4")"));
    start("mooreWarehouse");
    game().tap(600, 400);
    game().advance(600);
    ASSERT_EQ(game().data().currentScene, "failedInvestigate");
    // Uses enter and not start, so that the same running game goes on and still knows which trap
    // was sprung.
    enter("mooreWarehouse");
    EXPECT_NE(manager().subtitles().shownText().find("beam came down"), std::string::npos) << manager().subtitles().shownText();
    game().advance(6000);
    EXPECT_FALSE(manager().subtitles().showing()) << manager().subtitles().shownText();
    // A third visit without a new trap: the words must not come up again.
    game().gotoScene("gameLoop");
    enter("mooreWarehouse");
    EXPECT_FALSE(manager().subtitles().showing()) << "told once";
}

// A find is named in writing, and its lit spot dims once made, on this visit and the next.
TEST_F(Investigation, AFindIsNamedAndItsSpotStopsGlowing) {
    // The second spot saves no flag and is never tapped. It is there so that a count of one mark
    // shows that just the find that was made is dimmed, not every spot on the view.
    writeItems(kFile, spot(1, 100, 300, 300, 500, R"("nextId": 1, "magFind": 2, "SFX": 5, "SaveId": "MWInvest2")") + "," +
                          spot(1, 600, 300, 800, 500, R"("nextId": 1)"));
    start("mooreWarehouse");
    EXPECT_TRUE(manager().foundMarks().empty());
    game().tap(200, 400);
    EXPECT_EQ(manager().foundLabel()->text(), "Found: pour marks on the wall");
    EXPECT_DOUBLE_EQ(manager().foundLabel()->alpha, 1);
    game().advance(800);
    ASSERT_EQ(manager().foundMarks().size(), 1u);
    // The mark is measured on the stage, so its edges must match the spot's screen edges, 100 to
    // 300, and not the shifted numbers in the file.
    const auto b = manager().foundMarks()[0]->stageBounds();
    EXPECT_NEAR(b.x, 100, 1);
    EXPECT_NEAR(b.x + b.width, 300, 1);
    game().advance(4500);
    EXPECT_DOUBLE_EQ(manager().foundLabel()->alpha, 0);
    game().tap(200, 400);
    // The tap is a find once more, but its flag is already saved, so the label stays faded.
    EXPECT_DOUBLE_EQ(manager().foundLabel()->alpha, 0) << "named once, when made";
    game().gotoScene("gameLoop");
    enter("mooreWarehouse");
    EXPECT_EQ(manager().foundMarks().size(), 1u) << "still dim on the next visit";
}

// The hotel as it is built: the revolving door leads to the lobby, where the staff keycard lies on the desk.
class HotelKeycard : public InvestigationFixture {
protected:
    // Also the text searched for in the console when the picture is missing, so it must match the
    // path that the game prints.
    static constexpr const char* kPatch = "Hotel/HotelLobby_HotelKeycard_taken.png";
    // The card's edges on the screen. They give both the place to tap, the centre at (860, 445),
    // and the area the patch has to cover.
    static constexpr double kCardX = 820, kCardY = 420, kCardX1 = 900, kCardY1 = 470; // shifted edges
    // The override calls the fixture's own set-up first, which it would otherwise replace. The
    // patch picture is not copied here, because one of the tests needs it to be absent.
    void SetUp() override {
        InvestigationFixture::SetUp();
        copy("InvestHotelWally.json");
    }
    // The helpers return void because gtest's fatal asserts can be used only in functions that do.
    void toLobby() {
        game().tap(640, 525);
        game().advance(1500);
        ASSERT_EQ(manager().currentView(), 2);
    }
    void takeCard() {
        game().tap((kCardX + kCardX1) / 2, (kCardY + kCardY1) / 2);
        game().advance(1500);
        ASSERT_TRUE(has("HotelKeycard"));
    }
    // The lobby without the card lies over the card's area, centred on it; nothing dims it.
    void expectCardGone(const char* when) {
        ASSERT_EQ(manager().takenPatches().size(), 1u) << when;
        const auto& patch = manager().takenPatches()[0];
        EXPECT_EQ(patch->name, "taken patch");
        EXPECT_FALSE(patch->missing);
        EXPECT_TRUE(patch->parent()) << when;
        // The patch may be larger than the card but must reach past or up to all four of its
        // edges, and its centre may be at most one pixel from (860, 445). An off-centre patch
        // would show the lobby's background displaced.
        const auto b = patch->stageBounds();
        EXPECT_LE(b.x, kCardX);
        EXPECT_LE(b.y, kCardY);
        EXPECT_GE(b.x + b.width, kCardX1);
        EXPECT_GE(b.y + b.height, kCardY1);
        EXPECT_NEAR(b.x + b.width / 2, (kCardX + kCardX1) / 2, 1) << when;
        EXPECT_NEAR(b.y + b.height / 2, (kCardY + kCardY1) / 2, 1) << when;
        EXPECT_TRUE(manager().foundMarks().empty()) << when << ": a taken find is not dimmed";
    }
};

TEST_F(HotelKeycard, TheTakenCardIsGoneFromTheLobbyOnThisVisitAndTheNext) {
    copy(kPatch);
    start("hotelWally");
    toLobby();
    EXPECT_TRUE(manager().takenPatches().empty()) << "the card still lies there";
    takeCard();
    EXPECT_EQ(manager().foundLabel()->text(), "Taken: the keycard");
    expectCardGone("this visit");
    // Away to the corridor, the patch goes with the lobby.
    game().tap(1090, 380);
    game().advance(1500);
    ASSERT_EQ(manager().currentView(), 3);
    EXPECT_TRUE(manager().takenPatches().empty());
    // On the second visit takeCard is not called, so the patch must come from what the game kept
    // of the first one.
    game().gotoScene("gameLoop");
    enter("hotelWally");
    toLobby();
    expectCardGone("the next visit");
}

// Without the picture the card is dimmed as any find, and the console says why, once.
TEST_F(HotelKeycard, AMissingPatchDimsTheCardWithOneLine) {
    // The patch is deliberately not copied, so taking the card has to fall back to the mark used
    // for other finds.
    start("hotelWally");
    toLobby();
    takeCard();
    EXPECT_TRUE(manager().takenPatches().empty());
    EXPECT_EQ(manager().foundMarks().size(), 1u);
    int lines = 0;
    // The comparison gives 0 or 1, so a line counts once however often the path stands in it.
    for (const auto& l : game().console().lines()) lines += l.find(kPatch) != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(Investigation, ADirectExitLeavesWithTheSceneTheRouterSet) {
    // nextId and SaveId are given only to show that they are passed over: the visit ends instead
    // of going to view 5, and the flag stays unset. The tap still costs its two minutes.
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("isDirectExit": true, "nextId": 5, "SaveId": "Ignored")"));
    start("mooreWarehouse");
    // Set after the start, as the router would leave it. A direct exit must keep this value,
    // whereas the exit sign leaves "investigateScene" and a sprung trap "failedInvestigate".
    game().data().currentScene = "InvestMooreWarehouse";
    EXPECT_EQ(tapMinutes(600, 400), 2);
    EXPECT_FALSE(has("Ignored")) << "a direct exit uses no other key";
    game().advance(1100);
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "InvestMooreWarehouse");
}

TEST_F(Investigation, FindsAlreadyMadeLightTheirSlotsOnReEntry) {
    // The file holds finds for slots 3 and 1, but only the flag of slot 3 is set beforehand. Slot
    // 2 has no spot here and still gets its empty image.
    writeItems(kFile, spot(1, 100, 300, 300, 500, R"("nextId": 1, "magFind": 3, "SFX": 5, "SaveId": "MWInvest3")") + "," +
                          spot(1, 400, 300, 500, 500, R"("nextId": 1, "magFind": 1, "SFX": 5, "SaveId": "MWInvest1")"));
    start("mooreWarehouse", {"MWInvest3"}, 0);
    game().advance(540); // the first frame after 520 ms
    const auto& slots = manager().slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_GT(slots[2].lit->alpha, 0.99) << "lit within the first 520 ms";
    EXPECT_DOUBLE_EQ(slots[0].lit->alpha, 0);
    game().advance(1000);
    EXPECT_DOUBLE_EQ(slots[0].empty->alpha, 1);
    EXPECT_DOUBLE_EQ(slots[1].empty->alpha, 1);
    EXPECT_DOUBLE_EQ(slots[2].empty->alpha, 0) << "a lit slot's empty image stays away";
    EXPECT_DOUBLE_EQ(slots[0].empty->x, 60);
    EXPECT_DOUBLE_EQ(slots[2].empty->x, 140);
}

TEST_F(Investigation, WithoutSlotsFindsStillSound) {
    // Written out by hand in the file's own coordinates, because spot() applies the warehouse's
    // shift and this is the hotel's file.
    write("InvestHotelWally.json", R"({"items": [{"id": 1, "x": 370, "y": 320, "x1": 570, "y1": 520, "nextId": 1,
                                        "magFind": 0, "SFX": 3}]})");
    start("hotelWally");
    EXPECT_TRUE(manager().slots().empty());
    game().tap(600, 400);
    EXPECT_TRUE(playingNow("SFX/WalkGravelA.wav"));
}

TEST_F(Investigation, TheThirtyFirstTapThatTakesTimeChargesNothing) {
    // The spot leads back to its own view, so the same tap can be repeated as often as the test
    // needs.
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 1)"));
    start("mooreWarehouse");
    auto& d = game().data();
    // Thirty taps at two minutes make exactly one hour, so the clock should stand at 10:00 when
    // the limit is reached.
    d.day = 1, d.time24Hour = 9, d.minutes = 0;
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(tapMinutes(600, 400), 2) << i;
        // Waits out the view change, so that each tap meets a manager that is free again.
        game().advance(800);
    }
    EXPECT_EQ(d.time24Hour, 10);
    EXPECT_EQ(d.minutes, 0);
    game().tap(600, 400);
    game().advance(800);
    EXPECT_EQ(d.time24Hour, 10) << "the clock stays for the rest of the visit";
    EXPECT_EQ(d.minutes, 0);
    // The scene's own count goes on, 31 taps at two minutes, although the clock no longer moves.
    EXPECT_EQ(scene()->minutesCharged(), 62);
}

// A tap while a view's clip speaks is not lost: a ring marks it at once, and it is acted on (and charged)
// when the clip ends. The clip's words stand written meanwhile.
TEST_F(Investigation, ATapDuringAVoiceClipIsMarkedAndKeptUntilTheClipEnds) {
    // The clip and its written words are separate files, and this test needs both: one to hold the
    // tap back, the other to fill the subtitles.
    copy("ConversationAudio/PMW1.ogg");
    copy("voiceLines.json");
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 2)"));
    start("mooreWarehouse");
    ASSERT_TRUE(manager().voicePlaying());
    // rfind with position 0 finds a match only at the very start, so this asks whether the text
    // begins with these words.
    EXPECT_EQ(manager().subtitles().shownText().rfind("The MacKay warehouse", 0), 0u) << manager().subtitles().shownText();
    EXPECT_EQ(tapMinutes(600, 400), 0);
    EXPECT_EQ(manager().currentView(), 1) << "not yet";
    EXPECT_TRUE(manager().tapKept());
    EXPECT_GT(manager().busyMark()->alpha, 0) << "but marked where it was taken";
    EXPECT_DOUBLE_EQ(manager().busyMark()->x, 600);
    EXPECT_DOUBLE_EQ(manager().missRing()->alpha, 0);
    // Covers the rest of the clip and the view change that the kept tap sets off. The two minutes
    // are charged then, once, and not when the finger came down.
    game().advance(15000);
    ASSERT_FALSE(manager().voicePlaying());
    EXPECT_FALSE(manager().tapKept());
    EXPECT_DOUBLE_EQ(manager().busyMark()->alpha, 0);
    EXPECT_EQ(manager().currentView(), 2) << "the kept tap went through the door";
    EXPECT_EQ(scene()->minutesCharged(), 2);
    EXPECT_FALSE(manager().subtitles().showing()) << "the words go with the clip";
}

TEST_F(Investigation, AViewsVoiceClipFollowsTheVoicesVolume) {
    copy("ConversationAudio/PMW1.ogg");
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 2)"));
    start("mooreWarehouse");
    ASSERT_TRUE(manager().voicePlaying());
    const auto heard = game().engine().audio().playing();
    // With just one sound playing, the entry checked below can only be the clip.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].path, "ConversationAudio/PMW1.ogg");
    EXPECT_EQ(heard[0].group, engine::AudioGroup::Voices);
}

TEST_F(Investigation, AViewSpeaksOnlyTheFirstTimeItShows) {
    copy("ConversationAudio/PMW1.ogg");
    // The spot leads from view 1 to view 1, so the view is placed afresh without the player going
    // elsewhere. The picture is still set; only the clip is left out.
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 1)"));
    start("mooreWarehouse");
    game().advance(15000);
    ASSERT_FALSE(manager().voicePlaying());
    game().tap(600, 400);
    game().advance(800);
    EXPECT_FALSE(manager().voicePlaying()) << "the same view again, without its clip";
    EXPECT_EQ(manager().picture()->name, "InvestigateMooreWarehouse/OutsideA.jpg");
}

// The finds saved before the visit starts, and the clip that view 3 should then speak.
struct ClipCase {
    std::vector<std::string> flags;
    const char* clip;
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class TrainingClip : public InvestigationFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(TrainingClip, FollowsHowManyItemsAreFound) {
    // All three clips are present in each case, so a wrong choice plays the wrong clip and is not
    // mistaken for a missing file.
    for (const char* c : {"ConversationAudio/PT4.ogg", "ConversationAudio/PT5.ogg", "ConversationAudio/PT6.ogg"}) copy(c);
    // View 3 of the training speaks PT4 or a later clip; the training shifts by (126, -25).
    write("shootingTraining.json", R"({"items": [{"id": 1, "x": 374, "y": 325, "x1": 574, "y1": 525, "nextId": 3}]})");
    // The range opens with shooting, and the long wait lets that end before the tap. With the
    // shift the spot covers 500 to 700 by 300 to 500, so (600, 400) is its centre.
    start("shootingTraining", GetParam().flags, 12700);
    ASSERT_FALSE(manager().shooting());
    game().tap(600, 400);
    game().advance(400);
    EXPECT_TRUE(playingNow(GetParam().clip));
}

// The number of finds decides, not which ones: none gives PT4, one gives PT5, and two or three
// give PT6.
INSTANTIATE_TEST_SUITE_P(Clips, TrainingClip,
                         ::testing::ValuesIn(std::vector<ClipCase>{
                             {{}, "ConversationAudio/PT4.ogg"},
                             {{"TrainInvest2"}, "ConversationAudio/PT5.ogg"},
                             {{"TrainInvest1", "TrainInvest3"}, "ConversationAudio/PT6.ogg"},
                             {{"TrainInvest1", "TrainInvest2", "TrainInvest3"}, "ConversationAudio/PT6.ogg"},
                         }));

TEST_F(Investigation, DustDriftsOnDustViewsOnly) {
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 5)") + "," + spot(5, 500, 300, 700, 500, R"("nextId": 1)"));
    start("mooreWarehouse");
    EXPECT_TRUE(manager().particles().empty());
    game().tap(600, 400);
    game().advance(800);
    ASSERT_EQ(manager().particles().size(), 3u);
    // Taken by value, because the list is emptied when the view changes and the particle is still
    // asked at the end whether it was removed.
    const auto p1 = manager().particles()[0];
    EXPECT_DOUBLE_EQ(p1->alpha, 0.7);
    EXPECT_DOUBLE_EQ(p1->xScale, 2);
    const double y0 = p1->y;
    game().advance(5000);
    EXPECT_GT(p1->y, y0) << "the dust drifts down";
    game().tap(600, 400);
    game().advance(800);
    EXPECT_TRUE(manager().particles().empty());
    EXPECT_TRUE(p1->isRemoved());
}

TEST_F(Investigation, AnUnknownInvestigationSearchesTheWarehouse) {
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 2)"));
    start("noSuchPlace");
    // The name itself is replaced, not just the file, so whatever reads currentInvestigate later
    // sees the warehouse too.
    EXPECT_EQ(game().data().currentInvestigate, "mooreWarehouse");
    EXPECT_EQ(manager().slots().size(), 3u);
    EXPECT_EQ(manager().hotSpots().size(), 1u);
    int lines = 0;
    for (const auto& l : game().console().lines()) lines += l.find("noSuchPlace") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// One unusable hot spot file; the label becomes the test's name, so it may hold only letters,
// digits and underscores.
struct BadInput {
    const char* label;
    std::string text; // "" writes no file
};

class UnusableFile : public InvestigationFixture, public ::testing::WithParamInterface<BadInput> {};

// Nothing to find: one line, then the investigation ends the normal way and the story goes on.
TEST_P(UnusableFile, EndsTheInvestigationThroughItsNormalExit) {
    if (!GetParam().text.empty()) write(kFile, GetParam().text);
    start("mooreWarehouse");
    // The normal exit leaves this scene name alone. Had the visit ended as a failure, it would
    // read "failedInvestigate" instead.
    game().data().currentScene = "InvestMooreWarehouse";
    // Nothing is tapped: the investigation has to end by itself.
    game().advance(2000);
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "InvestMooreWarehouse");
    int lines = 0;
    for (const auto& l : game().console().lines()) lines += l.find("the investigation ends") != std::string::npos;
    EXPECT_EQ(lines, 1);
    int aboutTheFile = 0;
    for (const auto& l : game().console().lines())
        aboutTheFile += l.rfind("investigateManager: InvestMooreWarehouse.json", 0) == 0;
    // The broken file gives three lines for its records, one with an id but no edges, one that is
    // a bare number and one more without edges, and a fourth for the end. A missing or cut-off
    // file has no records to skip, so just the last line remains. Making one side a std::string
    // compares the text and not the pointers.
    EXPECT_EQ(aboutTheFile, GetParam().label == std::string("EveryRecordBroken") ? 4 : 1)
        << "one line a skipped record, one for the end";
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableFile,
                         ::testing::ValuesIn(std::vector<BadInput>{
                             {"Missing", ""},
                             {"HalfWritten", R"({"items": [{"id": 1, "x")"},
                             {"EveryRecordBroken", R"({"items": [{"id": 99}, 7, {"id": 1}]})"},
                         }),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Investigation, AVideoErrorShowsTheAlertAndTheSceneStillLeaves) {
    writeItems(kFile, spot(1, 500, 300, 700, 500, R"("nextId": 2)"));
    start("mooreWarehouse");
    scene()->playVideo("Missing/video.mp4");
    // The error is handed to the scene directly, so the test does not depend on when or how a real
    // player would report it.
    scene()->onVideoEvent({engine::VideoEvent::Phase::Error, "cannot open Missing/video.mp4"});
    const auto& alerts = game().engine().alerts().shown();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().title, "Error!");
    EXPECT_EQ(alerts.back().message, "cannot open Missing/video.mp4");
    EXPECT_EQ(alerts.back().buttons, std::vector<std::string>{"OK"});
    // The scene leaves without anybody pressing OK, and the visit counts as failed, as after a
    // sprung trap.
    game().advance(800);
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "failedInvestigate");
}

// The spoken words' band must not hide what the player reads on a view: over the label under a hot spot it
// moves up, clear of the clock too; over a hot spot alone or nothing it stays above the bottom buttons.
TEST_F(Investigation, TheSubtitleBandLeavesTheViewsHotSpotsAndLabelsClear) {
    // The spot's lower edge decides, since its label stands below it. Ending at 540, the label
    // falls under the band and the band must move; ending at 600, the label is already below the
    // band; ending at 300, both are far above it.
    struct Case {
        const char* what;
        double x, y, x1, y1;
        bool moves;
    } const cases[] = {
        {"a label under the band", 500, 300, 700, 540, true},
        {"a hot spot under the band, its label below it", 500, 480, 700, 600, false},
        {"nothing under the band", 500, 200, 700, 300, false},
    };
    copy("ConversationAudio/PMW1.ogg");
    copy("voiceLines.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is written anew before each start, so each case begins with its own single
        // spot.
        writeItems(kFile, spot(1, c.x, c.y, c.x1, c.y1, R"("nextId": 2)"));
        start("mooreWarehouse");
        // Without words on the screen the box would say nothing about where the band goes, so the
        // case stops here.
        ASSERT_TRUE(manager().subtitles().showing());
        const auto& box = manager().subtitles().box();
        // In its usual place the band's lower edge is at 596. The first comparison is true when it
        // has left that place, and this must agree with what the case expects.
        EXPECT_EQ(box->y + box->height != 596, c.moves) << box->y;
        if (c.moves) EXPECT_GT(box->y, 68) << "under the clock";
    }
}

} // namespace
} // namespace tamsel::testing
