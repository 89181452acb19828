/*
 * Supplies the fixed settings of the shooting scenes and finds the set that belongs to an
 * investigation's key. The rows are constants, and the search returns a pointer straight into
 * them, so a caller neither frees nor changes a row and may hold the pointer. A key without a row
 * gives null, which has to be tested before a field is read.
 */
#include "game/investigate/shootingSequences.h"

#include "game/investigate/investigateManager.h"
#include "game/state/storyFlags.h"

namespace tamsel {

namespace {

using M = InvestigateManager;
constexpr double kGunScale = 2.01;
constexpr const char* kHotelLost =
    "Too late: the third wire was still whole when the barrels went up. Shoot it before the time runs out.";

// The initialisers must keep the order in which the struct declares its fields, and one left out
// would silently become zero or null. Videos and flags depend on the row's end: shootingGoon is
// HoldFire with a null firstShotVideo, so a shot plays no film, while holding fire has a flag to
// save and a film.
const ShootingSequence kSequences[] = {
    {.key = "shootingTraining", .module = "shootingRange.shootingRangeTraining", .gunFrame = "TamselGun",
     .gunScale = kGunScale, .gunY = 360, .reticleY = 825, .flashY = 315, .sparkAndHoles = true,
     .shootingSounds = M::MissComment, .popUpTargets = true, .wires = false, .bonusSlots = 3, .firstLane = 1,
     .secondLaneView = 11, .readyBeat = true, .lostNotice = nullptr, .wholeInvestigation = false,
     .steerable = false, .end = ShootingEnd::Scored, .wonVideo = nullptr, .lostVideo = nullptr,
     .firstShotVideo = nullptr, .holdFireFlag = nullptr, .holdFireVideo = nullptr, .scoredLane = 2},
    {.key = "shootingHotel", .module = "Hotel.HotelShooting", .gunFrame = "TamselGun", .gunScale = kGunScale,
     .gunY = 385, .reticleY = 850, .flashY = 340, .sparkAndHoles = true, .shootingSounds = M::PopUp - 1,
     .popUpTargets = false, .wires = true, .bonusSlots = 0, .firstLane = 3, .secondLaneView = 0,
     .readyBeat = true, .lostNotice = kHotelLost, .wholeInvestigation = true, .steerable = true,
     .end = ShootingEnd::LastTargetWins, .wonVideo = "Hotel/WallySprinklers.mp4",
     .lostVideo = "Hotel/WallyBarrelExplodes.mp4", .firstShotVideo = nullptr, .holdFireFlag = nullptr,
     .holdFireVideo = nullptr, .scoredLane = 0},
    {.key = "shootingWally", .module = "Warehouse.shootWally", .gunFrame = "TamselBack", .gunScale = 1,
     .gunY = 385, .reticleY = 850, .flashY = 340, .sparkAndHoles = false, .shootingSounds = M::PopUp - 1,
     .popUpTargets = false, .wires = false, .bonusSlots = 0, .firstLane = 4, .secondLaneView = 0,
     .readyBeat = false, .lostNotice = nullptr, .wholeInvestigation = true, .steerable = false,
     .end = ShootingEnd::HoldFire, .wonVideo = nullptr, .lostVideo = nullptr,
     .firstShotVideo = "Warehouse/HollyShot.mp4", .holdFireFlag = flags::kHollyLives, .holdFireVideo = nullptr,
     .scoredLane = 0},
    {.key = "shootingGoon", .module = "Warehouse.shootWally", .gunFrame = "TamselBack", .gunScale = 1,
     .gunY = 385, .reticleY = 850, .flashY = 340, .sparkAndHoles = false, .shootingSounds = M::PopUp - 1,
     .popUpTargets = false, .wires = false, .bonusSlots = 0, .firstLane = 5, .secondLaneView = 0,
     .readyBeat = false, .lostNotice = nullptr, .wholeInvestigation = true, .steerable = false,
     .end = ShootingEnd::HoldFire, .wonVideo = nullptr, .lostVideo = nullptr, .firstShotVideo = nullptr,
     .holdFireFlag = flags::kNoGoonShot, .holdFireVideo = "Ending/TamselShotAt.mp4", .scoredLane = 0},
};

} // namespace

const ShootingSequence* findShootingSequence(const std::string& key) {
    // Comparing a std::string with a char pointer compares the text, case included, so each row
    // needs a non-null key. The first match wins; a later row repeating a key would never be
    // found.
    for (const auto& s : kSequences)
        if (key == s.key) return &s;
    return nullptr;
}

} // namespace tamsel
