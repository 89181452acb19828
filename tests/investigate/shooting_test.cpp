// The shooting sequences through the engine: the training's scoring at its thresholds, scatter and recoil by
// the distance from the aim point, the hotel's wires and time limit, the Wally standoff, the goon, and what
// carries over in a program run.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/investigate/investigationFixture.h"

namespace tamsel::testing {
namespace {

// Shared by the plain tests and, through inheritance, by the parameterised suites for scoring, aim
// and wires. The usual order is to write the file, start, wait for the reticle, then alternate
// shootAt() and recover().
class Shooting : public InvestigationFixture {
protected:
    // Lane one leads straight to lane two, lane two to the exit view (the training shifts by (126, -25)).
    void writeTraining() {
        // View 1 is lane one and view 11 is lane two. Both doors lie at 1000 to 1200 by 600 to 680
        // on screen, so a tap at (1100, 640) hits the centre of either.
        write("shootingTraining.json", R"({"items": [
            {"id": 1, "x": 874, "y": 625, "x1": 1074, "y1": 705, "nextId": 11},
            {"id": 11, "x": 874, "y": 625, "x1": 1074, "y1": 705, "nextId": 13, "turnOnExit": "yes"}]})");
    }
    // A readable file with no hot spots is enough where shots and the time limit alone decide the
    // outcome.
    void writeEmpty(const char* file) { write(file, R"({"items": []})"); }

    // Fires with the aim point on (x, y): the reticle is put where that holds, so the shot lands exactly there.
    void shootAt(double x, double y) {
        // The aim point lies 336 left of and 67 above the reticle's position. To aim at (657, 344)
        // the reticle goes to (993, 411). The tap follows at once, before the patrol can carry the
        // reticle away. A failed assert leaves only this helper, not the calling test.
        auto r = manager().reticle();
        ASSERT_GT(r->alpha, 0) << "the reticle takes the shot only while it shows";
        r->x = x + 336;
        r->y = y + 67;
        game().tap(x, y);
    }
    // Waits until the reticle shows again after a shot (the recoil is at most 450 ms).
    void recover() { game().advance(500); }
    // Body hits into the one target it aims at now, `n` times.
    void bodyHits(int n, double x, double y) {
        // Each hit uses up about 500 ms of the lane, so eight in a row need some 4 seconds before
        // its time runs out.
        for (int i = 0; i < n; ++i) {
            shootAt(x, y);
            recover();
        }
    }
};

// --- the training ---

TEST_F(Shooting, TheTrainingStartsAtLaneOneAndTheReticleShowsWhenTheTargetStands) {
    writeTraining();
    // No settle time, so the first arrival can be watched: hidden at 1400 ms, shown by 1600 ms. On
    // arrival the travel time also goes up from 1500 to 2500 ms.
    start("shootingTraining", {}, 0);
    EXPECT_TRUE(manager().shooting());
    EXPECT_DOUBLE_EQ(manager().gun()->alpha, 1);
    EXPECT_DOUBLE_EQ(manager().reticle()->alpha, 0);
    EXPECT_EQ(manager().travelTimeMs(), 1500);
    game().advance(1400);
    EXPECT_DOUBLE_EQ(manager().reticle()->alpha, 0);
    EXPECT_EQ(tapMinutes(700, 350), 0) << "taps find nothing while shooting";
    game().advance(200);
    EXPECT_DOUBLE_EQ(manager().reticle()->alpha, 1);
    EXPECT_EQ(manager().travelTimeMs(), 2500);
    EXPECT_DOUBLE_EQ(manager().gun()->x, 640);
    EXPECT_EQ(manager().slots().size(), 6u);
}

// Body hits for the target of lane one and the two targets of lane two, then head hits. A flag in
// neither list is simply not checked for that case.
struct ScoreCase {
    const char* label;
    int laneOne, laneTwoA, laneTwoB, heads;
    std::vector<const char*> set, notSet;
};

class TrainingScore : public Shooting, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(TrainingScore, FlagsAtTheirThresholds) {
    const auto& c = GetParam();
    writeTraining();
    start("shootingTraining", {"HeadShotFail"}, 1600); // left from an earlier run: the range clears it
    EXPECT_FALSE(has("HeadShotFail"));
    bodyHits(c.laneOne, 657, 344);
    int heads = c.heads;
    for (; heads > 0 && c.laneOne == 0; --heads) bodyHits(1, 656, 290); // heads in lane one only when it is missed
    game().advance(enteredAt_ + 11000 + 1500 + 100 - game().engine().nowMs());
    ASSERT_FALSE(manager().shooting());
    EXPECT_FALSE(has("TrainPerfectHits")) << "scored at the end of lane two only";
    game().tap(1100, 640);
    game().advance(2400);
    ASSERT_EQ(manager().currentView(), 11);
    ASSERT_TRUE(manager().shooting());
    game().advance(1000);
    bodyHits(c.laneTwoA, 413 + 54, 349 + 29);
    bodyHits(c.laneTwoB, 773 + 54, 349 + 29);
    for (; heads > 0; --heads) bodyHits(1, 465, 320);
    EXPECT_EQ(manager().totalHeadHits(), c.heads);
    game().advance(24000);
    EXPECT_FALSE(manager().shooting());
    for (const char* f : c.set) EXPECT_TRUE(has(f)) << f;
    for (const char* f : c.notSet) EXPECT_FALSE(has(f)) << f;
}

// Seven body hits in all earn TrainPerfectHits, as in 3 + 2 + 2, and six give TrainSparse. A
// target never hit sets AllTargetFail whatever the total: 0 + 4 + 4 makes 8 and earns both flags.
// Two head hits are let pass, the third sets HeadShotFail.
INSTANTIATE_TEST_SUITE_P(
    Scores, TrainingScore,
    ::testing::ValuesIn(std::vector<ScoreCase>{
        {"SevenBodyHits", 3, 2, 2, 0, {"TrainPerfectHits"}, {"TrainSparse", "AllTargetFail", "HeadShotFail"}},
        {"SixBodyHits", 2, 2, 2, 0, {"TrainSparse"}, {"TrainPerfectHits", "AllTargetFail"}},
        {"TwoHeadHits", 3, 2, 2, 2, {"TrainPerfectHits"}, {"HeadShotFail"}},
        {"ThreeHeadHits", 3, 2, 2, 3, {"TrainPerfectHits", "HeadShotFail"}, {}},
        {"LaneOneNeverHit", 0, 4, 4, 0, {"AllTargetFail", "TrainPerfectHits"}, {}},
        {"LaneTwoTargetNeverHit", 4, 4, 0, 0, {"AllTargetFail"}, {}},
    }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Shooting, AHeadHitIsAMissAndEachCommentSpeaksOncePerRun) {
    copy("voiceLines.json");
    writeTraining();
    start("shootingTraining", {}, 1600);
    shootAt(656, 290);
    EXPECT_EQ(manager().totalHeadHits(), 1);
    EXPECT_EQ(manager().totalBodyHits(), 0);
    for (const char* s : {"SFX/ricochetB.wav", "SFX/ricochetC.wav", "ConversationAudio/PT2.ogg", "ConversationAudio/PT3.ogg"})
        EXPECT_TRUE(playingNow(s)) << s;
    // Both comments heard at once are written one after the other.
    const std::string words = manager().subtitles().shownText();
    EXPECT_EQ(words.rfind("Head shot!", 0), 0u) << words;
    EXPECT_NE(words.find("Miss. Breathe out"), std::string::npos) << words;
    game().advance(6000);
    shootAt(656, 290);
    EXPECT_TRUE(playingNow("SFX/ricochetB.wav"));
    EXPECT_FALSE(playingNow("ConversationAudio/PT2.ogg")) << "once in a program run";
    EXPECT_FALSE(playingNow("ConversationAudio/PT3.ogg"));
}

TEST_F(Shooting, TheInstructorsCommentsFollowTheVoicesVolumeAndTheShotsTheEffects) {
    writeTraining();
    start("shootingTraining", {}, 1600);
    shootAt(656, 290); // a head hit: two ricochets and both comments
    int spoken = 0;
    for (const auto& p : game().engine().audio().playing()) {
        const bool comment = p.path.rfind("ConversationAudio/", 0) == 0;
        spoken += comment;
        EXPECT_EQ(p.group, comment ? engine::AudioGroup::Voices : engine::AudioGroup::Effects) << p.path;
    }
    EXPECT_EQ(spoken, 2);
}

TEST_F(Shooting, GunshotsTakeTurns) {
    writeTraining();
    start("shootingTraining", {}, 1600);
    shootAt(657, 344);
    EXPECT_TRUE(playingNow("SFX/RevolverGunshot_ZA02.438.wav"));
    EXPECT_TRUE(playingNow("SFX/bulletWoodImpact.wav"));
    // The first gunshot must have ended, or its path would still be in the list when the second is
    // checked.
    game().advance(3000);
    shootAt(657, 344);
    EXPECT_TRUE(playingNow("SFX/RevolverGunshot_ZA02.439.wav"));
    EXPECT_FALSE(playingNow("SFX/RevolverGunshot_ZA02.438.wav"));
}

struct AimCase {
    // Added to x and taken from y, so both axes are equally far off. A negative value tests the
    // opposite diagonal.
    double offset; // from the aim point, in x and y
    bool scatters;
    int recoilMs;
};

class Aim : public Shooting, public ::testing::WithParamInterface<AimCase> {};

TEST_P(Aim, ScatterBeyondFifteenAndRecoilByDistance) {
    writeTraining();
    const auto c = GetParam();
    start("shootingTraining", {}, 1600);
    int scattered = 0;
    // Scatter is random and a single shot may land on the mark by chance, so at least four of the
    // six have to miss it.
    for (int shot = 0; shot < 6; ++shot) {
        auto r = manager().reticle();
        ASSERT_GT(r->alpha, 0);
        const double ax = 650, ay = 340;
        r->x = ax + 336, r->y = ay + 67;
        const double tx = ax + c.offset, ty = ay - c.offset;
        const auto before = game().engine().nowMs();
        game().tap(tx, ty);
        // The bullet hole marks the shot point, 140 below its centre.
        const engine::DisplayObject* hole = nullptr;
        // Holes from earlier rounds were moved to x 0 at the end of their round, so the one found
        // here belongs to this shot.
        for (const auto& child : r->parent()->children())
            if (child->name == "BulletHole" && child->x != 0) hole = child.get();
        ASSERT_NE(hole, nullptr);
        const double sx = hole->x, sy = hole->y - 140;
        // The allowed spread grows with the distance: 26 for an offset of 16, 50 for 40.
        const double spread = std::floor(std::abs(c.offset)) + 10;
        if (c.scatters) {
            EXPECT_LE(std::abs(sx - tx), spread);
            EXPECT_LE(std::abs(sy - ty), spread);
            scattered += (sx != tx || sy != ty);
        } else {
            EXPECT_DOUBLE_EQ(sx, tx);
            EXPECT_DOUBLE_EQ(sy, ty);
        }
        // Looks 80 ms before and 80 ms after the expected end. For 250 ms the reticle must be
        // hidden at 170 and back at 330.
        game().advance(c.recoilMs - 80);
        EXPECT_DOUBLE_EQ(r->alpha, 0) << "still recoiling";
        game().advance(160);
        EXPECT_DOUBLE_EQ(r->alpha, 1) << "the recoil took " << c.recoilMs;
        (void)before;
        for (auto& h : r->parent()->children())
            if (h->name == "BulletHole") h->x = 0;
    }
    if (c.scatters) {
        EXPECT_GT(scattered, 3);
    }
}

// The values sit on both sides of each step: recoil changes at 5 and at 15, while scatter begins
// only above 15. An offset of exactly 15 has the longest recoil and still lands true.
INSTANTIATE_TEST_SUITE_P(Distances, Aim,
                         ::testing::ValuesIn(std::vector<AimCase>{
                             {0, false, 250}, {4, false, 250}, {5, false, 350}, {14, false, 350},
                             {15, false, 450}, {16, true, 450}, {-40, true, 450}}));

// --- the hotel ---

struct WireCase {
    const char* label;
    std::vector<int> wires; // in the order shot
    bool won;
};

class HotelWires : public Shooting, public ::testing::WithParamInterface<WireCase> {};

// Indexed by wire number from 1 to 3; row 0 is only a filler.
const double kWire[4][2] = {{0, 0}, {303, 292}, {620, 268}, {997, 280}};

TEST_P(HotelWires, WireThreeWinsAtTheReticlesNextArrival) {
    writeEmpty("shootingHotel.json");
    start("shootingHotel", {}, 1600);
    ASSERT_DOUBLE_EQ(manager().reticle()->alpha, 1);
    for (int w : GetParam().wires) {
        shootAt(kWire[w][0], kWire[w][1]);
        recover();
    }
    // The wait in recover() is enough for the reticle to arrive again, and that is when a hit on
    // wire 3 is settled. Without that hit nothing is decided until the time limit runs out.
    if (GetParam().won) {
        EXPECT_EQ(game().data().WallyPassed, true);
        EXPECT_EQ(game().engine().video().lastPath(), "Hotel/WallySprinklers.mp4");
    } else {
        game().advance(24000);
        EXPECT_EQ(game().data().WallyPassed, false);
        EXPECT_EQ(game().engine().video().lastPath(), "Hotel/WallyBarrelExplodes.mp4");
    }
    game().advance(30000);
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "failedInvestigate") << "won or lost, the hotel ends by video";
}

INSTANTIATE_TEST_SUITE_P(Orders, HotelWires,
                         ::testing::ValuesIn(std::vector<WireCase>{
                             {"OneAndTwo", {1, 2}, false},
                             {"ThreeFirst", {3}, true},
                             {"AllThree", {1, 2, 3}, true},
                             {"NoneHit", {}, false},
                         }),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Shooting, TheHotelsWireOverlayShowsAtItsFirstHit) {
    writeEmpty("shootingHotel.json");
    start("shootingHotel", {}, 1600);
    shootAt(kWire[2][0], kWire[2][1]);
    EXPECT_NE(game().find("WireShot2"), nullptr);
    EXPECT_EQ(game().find("WireShot1"), nullptr);
    // WallyPassed is an optional, so undecided can be told apart from lost.
    EXPECT_EQ(game().data().WallyPassed, std::nullopt) << "wire 2 alone decides nothing";
}

// The time limit runs out between the hit on wire 3 and the reticle's next arrival: the hit stands.
TEST_F(Shooting, TheHotelTimeLimitJustAfterWireThreeStillWins) {
    writeEmpty("shootingHotel.json");
    start("shootingHotel", {}, 1600);
    game().advance(24000 - 1600 - 400);
    const auto fromEnd = game().engine().nowMs();
    // Shown by hand, since shootAt() refuses a hidden reticle and the test needs its shot at this
    // moment.
    manager().reticle()->alpha = 1;
    shootAt(kWire[3][0], kWire[3][1]);
    // The hit alone settles nothing yet.
    ASSERT_FALSE(game().data().WallyPassed.has_value());
    game().advance(300); // the limit comes before the recoil's end (250 ms or more)
    EXPECT_EQ(game().data().WallyPassed, true);
    EXPECT_EQ(game().engine().video().lastPath(), "Hotel/WallySprinklers.mp4");
    game().advance(2000);
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "failedInvestigate");
    (void)fromEnd;
}

// --- Wally and the goon ---

TEST_F(Shooting, AnyShotAtWallyKillsHolly) {
    writeEmpty("shootingWally.json");
    start("shootingWally", {}, 1600);
    ASSERT_DOUBLE_EQ(manager().reticle()->alpha, 1);
    // Far from the aim point but still on the reticle.
    const auto r = manager().reticle();
    // The aim point is 336 left of and 67 above the reticle, so this tap misses it by 636 and 267.
    // It counts all the same, because any shot here ends the standoff.
    game().tap(r->x + 300, r->y + 200);
    EXPECT_EQ(game().data().WallyPassed, false);
    EXPECT_EQ(game().engine().video().lastPath(), "Warehouse/HollyShot.mp4");
    // Runs past the six seconds after which holding fire would have saved the flag.
    game().advance(8000);
    EXPECT_FALSE(has("HollyLives")) << "the time limit was stopped";
    EXPECT_EQ(game().data().currentScene, "failedInvestigate");
}

TEST_F(Shooting, HoldingFireOnWallyForSixSecondsSavesHolly) {
    writeEmpty("shootingWally.json");
    start("shootingWally", {}, 0);
    game().advance(6100);
    EXPECT_TRUE(has("HollyLives"));
    EXPECT_DOUBLE_EQ(manager().gun()->alpha, 0);
    game().advance(1100);
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "investigateScene") << "a direct exit";
}

// The reverse of the Wally standoff: here the shot leads to the direct exit and holding fire to
// the video. The goon's outcome uses WallyPassed as well.
TEST_F(Shooting, TheGoonShotOrNot) {
    writeEmpty("shootingGoon.json");
    start("shootingGoon", {}, 1600);
    shootAt(198, 478);
    EXPECT_EQ(game().data().WallyPassed, false);
    game().advance(7000);
    EXPECT_FALSE(has("NoGoonShot"));
    EXPECT_EQ(game().sceneName(), "gameLoop");
    EXPECT_EQ(game().data().currentScene, "investigateScene") << "shot: a direct exit";

    // start() builds a new game, so the second half does not run on from the first.
    start("shootingGoon", {}, 0);
    game().advance(6100);
    EXPECT_TRUE(has("NoGoonShot"));
    EXPECT_EQ(game().engine().video().lastPath(), "Ending/TamselShotAt.mp4");
    game().advance(700);
    EXPECT_EQ(game().data().currentScene, "failedInvestigate") << "held: a video";
}

// --- what carries over ---

TEST_F(Shooting, TheTravelTimeOfATrainingRunCarriesToTheHotelUntilTheProgramRestarts) {
    writeTraining();
    writeEmpty("shootingHotel.json");
    start("shootingTraining", {}, 1600);
    EXPECT_EQ(manager().travelTimeMs(), 2500);
    // enter() keeps the running game, where start() would replace it and bring the travel time
    // back to 1500.
    enter("shootingHotel", 1600);
    EXPECT_EQ(manager().travelTimeMs(), 2500);
    // From the first arrival the patrol takes 2500 ms to its next target.
    const double x0 = manager().reticle()->x;
    // Still short of the 2500 ms leg, so the reticle is looked at on its way and must have left
    // x0.
    game().advance(2400);
    EXPECT_NE(manager().reticle()->x, x0);
    start("shootingHotel", {}, 1600);
    EXPECT_EQ(manager().travelTimeMs(), 1500) << "a new program run";
}

// --- fairness: where the cross-hair rests, the player's pick of a wire, the beats before a sequence ---

bool inside(const InvestigateManager::Target& t, engine::Point p) {
    return t.left < p.x && p.x < t.right && t.top < p.y && p.y < t.bottom;
}

// The patrol's resting aim lies on the wire (beside it, a precise shot at the resting cross-hair never hit).
TEST_F(Shooting, TheCrossHairComesToRestOnEachWireAndTheWireItIsTouchedOn) {
    writeEmpty("shootingHotel.json");
    start("shootingHotel", {}, 1600);
    const auto& wires = manager().targets();
    ASSERT_EQ(wires.size(), 3u);
    game().advance(1600); // the first patrol arrives
    EXPECT_TRUE(inside(wires[0], manager().aimPoint())) << manager().aimPoint().x << " " << manager().aimPoint().y;
    // A touch on wire 3, away from the reticle: the reticle goes there and rests on it.
    game().tap(997, 280);
    EXPECT_EQ(wires[2].bodyHits, 0) << "a touch beside the reticle is no shot";
    game().advance(2000);
    EXPECT_TRUE(inside(wires[2], manager().aimPoint()));
    shootAt(manager().aimPoint().x, manager().aimPoint().y);
    EXPECT_EQ(wires[2].bodyHits, 1) << "an aimed shot at the resting cross-hair hits";
    recover();
    EXPECT_EQ(game().data().WallyPassed, true);
    // A training target is wide enough for the designed aim: it stays where it was.
    EXPECT_DOUBLE_EQ(InvestigateManager::restPoint({603, 315, 715, 393, 656, 290, 1156}).x, 657);
    EXPECT_DOUBLE_EQ(InvestigateManager::restPoint({603, 315, 715, 393, 656, 290, 1156}).y, 344);
}

// The hotel waits "Ready" before its 24 seconds; after a loss (also after a resume) it first says why.
TEST_F(Shooting, TheHotelWaitsForReadyAndALostTrySaysWhatHappened) {
    skipReadyBeat_ = false;
    writeEmpty("shootingHotel.json");
    start("shootingHotel", {}, 0);
    EXPECT_TRUE(manager().sequenceWaiting());
    EXPECT_FALSE(manager().shooting());
    EXPECT_EQ(manager().subtitles().shownText(), "Ready");
    game().advance(1500 + 20);
    EXPECT_TRUE(manager().shooting());
    game().advance(24000);
    ASSERT_EQ(game().data().WallyPassed, false);

    game().ctx().settings.showSubtitles = false; // notices are not subtitles: they show all the same
    enter("shootingHotel", 0);
    EXPECT_NE(manager().subtitles().shownText().find("third wire"), std::string::npos) << manager().subtitles().shownText();
    game().advance(3900);
    EXPECT_FALSE(manager().shooting()) << "time to read it";
    game().advance(200);
    EXPECT_EQ(manager().subtitles().shownText(), "Ready");
    game().advance(1500);
    EXPECT_TRUE(manager().shooting());
}

// The first lane waits for the player's first look; a touch on its door meanwhile opens nothing, and the lane's
// own times (and so its scoring) run from the end of the beat.
TEST_F(Shooting, TheFirstLaneWaitsForReadyWithoutChangingItsTimes) {
    skipReadyBeat_ = false;
    writeTraining();
    start("shootingTraining", {}, 0);
    EXPECT_TRUE(manager().sequenceWaiting());
    EXPECT_EQ(manager().subtitles().shownText(), "Ready");
    EXPECT_EQ(tapMinutes(1100, 640), 0);
    game().advance(1500);
    EXPECT_EQ(manager().currentView(), 1) << "the door under the Ready stays shut";
    ASSERT_TRUE(manager().shooting());
    const auto started = game().engine().nowMs();
    game().advance(11000 + 1500 - 100);
    EXPECT_TRUE(manager().shooting());
    game().advance(200);
    EXPECT_FALSE(manager().shooting()) << "11 s of lane and the 1.5 s wind-down, from the beat's end";
    (void)started;
}

// Both lanes' targets go when their lane is over: none is left standing in the views after the range.
TEST_F(Shooting, TargetsPoppedDownLeaveTheScreen) {
    writeTraining();
    start("shootingTraining", {}, 1600);
    game().advance(11000 + 1500 + 600);
    EXPECT_DOUBLE_EQ(manager().rangeTarget(1)->alpha, 0);
    game().tap(1100, 640);
    game().advance(2400);
    ASSERT_EQ(manager().currentView(), 11);
    game().advance(1000);
    EXPECT_DOUBLE_EQ(manager().rangeTarget(1)->alpha, 1);
    EXPECT_EQ(manager().rangeTarget(1)->sequence(), "TargetUp") << "the second lane's targets stand up again";
    game().advance(24000 + 1500 + 600);
    EXPECT_FALSE(manager().shooting());
    EXPECT_DOUBLE_EQ(manager().rangeTarget(1)->alpha, 0);
    EXPECT_DOUBLE_EQ(manager().rangeTarget(2)->alpha, 0);
}

} // namespace
} // namespace tamsel::testing
