// The shooting sequences, one row each: the training range, the hotel wires, Wally's standoff and the goon's
// barrels. A row holds everything that differs between them (the pictures, how the sequence starts, what a
// touch and a shot do, how it ends), so the manager reads its row and never compares the key.
#pragma once

#include <string>

namespace tamsel {

// How a sequence ends.
enum class ShootingEnd {
    Scored,        // the time runs out, the lane winds down and the range scores the last lane
    LastTargetWins, // hitting the last target wins; the time running out first loses
    HoldFire,      // the first shot ends it badly; holding fire until the time runs out is the good end
};

struct ShootingSequence {
    const char* key;
    // The pictures: the sheet, the gun's frame, scale and height, the reticle's and the flash's heights.
    const char* module;
    const char* gunFrame;
    double gunScale, gunY, reticleY, flashY;
    bool sparkAndHoles;
    int shootingSounds;  // the sheet's sounds it loads, by number from 1
    bool popUpTargets;   // the range's two targets that pop up
    bool wires;          // the hotel's three wires, lit as their targets are hit
    int bonusSlots;      // the last magnifier slots are bonus slots
    // The start: the lane of the first view, the view that starts the second lane (0: none), a "Ready" beat
    // first, and the words told before it after a lost try.
    int firstLane;
    int secondLaneView;
    bool readyBeat;
    const char* lostNotice;
    // The sequence is the whole investigation: it starts on the first view and needs no hot spot.
    bool wholeInvestigation;
    // A touch on a target sends the reticle there; only a touch on the drawn cross-hair is a shot.
    bool steerable;
    ShootingEnd end;
    const char* wonVideo;       // LastTargetWins
    const char* lostVideo;      // LastTargetWins, the time ran out
    const char* firstShotVideo; // HoldFire; none: Tamsel lowers the gun and leaves
    const char* holdFireFlag;   // HoldFire, saved when the time runs out
    const char* holdFireVideo;  // played then; none: Tamsel leaves
    int scoredLane;             // Scored: the lane whose end is scored
};

// The row of an investigation's key, or null for an investigation without shooting.
const ShootingSequence* findShootingSequence(const std::string& key);

} // namespace tamsel
