// The shooting sequences' table against what its rows name: an investigation that sets shooting items up, a
// sheet holding the frames the sequence draws, the videos its end plays and the flag it saves. A typo in
// any of them would leave a sequence that never shoots, draws empty images or ends on a missing video.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/investigate/crimeSceneFile.h"
#include "game/investigate/shootingSequences.h"
#include "game/state/GameContext.h"
#include "game/toolkit/SheetDescriptor.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

bool shipped(const char* path) {
    return path && std::filesystem::exists(std::filesystem::path(TAMSEL_RESOURCE_DIR) / path);
}

TEST(ShootingSequences, EveryRowNamesWhatItDrawsAndHowItEnds) {
    TestGame game;
    int rows = 0;
    for (const auto& inv : investigations()) {
        const ShootingSequence* seq = findShootingSequence(std::string(inv.key));
        if (!seq) continue;
        ++rows;
        SCOPED_TRACE(seq->key);
        EXPECT_TRUE(inv.shooting) << "its investigation sets no shooting items up";
        const auto& sheet = game.ctx().sheets->get(seq->module);
        for (const char* frame : {seq->gunFrame, "Target", "MuzzleFlare"})
            EXPECT_TRUE(sheet.getFrameIndex(frame)) << frame;
        if (seq->sparkAndHoles) EXPECT_TRUE(sheet.getFrameIndex("BulletHole"));
        if (seq->wires)
            for (const char* w : {"WireShot1", "WireShot2", "WireShot3"}) EXPECT_TRUE(sheet.getFrameIndex(w)) << w;
        switch (seq->end) {
        case ShootingEnd::Scored:
            EXPECT_EQ(seq->scoredLane, seq->secondLaneView ? seq->firstLane + 1 : seq->firstLane);
            break;
        case ShootingEnd::LastTargetWins:
            EXPECT_TRUE(shipped(seq->wonVideo));
            EXPECT_TRUE(shipped(seq->lostVideo));
            break;
        case ShootingEnd::HoldFire:
            EXPECT_NE(seq->holdFireFlag, nullptr);
            if (seq->firstShotVideo) EXPECT_TRUE(shipped(seq->firstShotVideo));
            if (seq->holdFireVideo) EXPECT_TRUE(shipped(seq->holdFireVideo));
            break;
        }
    }
    EXPECT_EQ(rows, 4) << "the range, the hotel and the two standoffs";
    EXPECT_EQ(findShootingSequence("mooreWarehouse"), nullptr);
}

} // namespace
} // namespace tamsel::testing
