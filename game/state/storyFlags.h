// The flags the game's code tests by name. Chapters set most flags and test them themselves; these are the
// ones code reads, so a typo here or in a chapter is a wrong turn nobody sees. The story linter reads
// `kChapterOnly` to ask that some chapter sets each of them.
#pragma once

namespace tamsel::flags {

// Set only by chapters; the router and the case file test them.
inline constexpr const char* kHollyEricEvansComplete = "HollyEricEvansComplete";
inline constexpr const char* kHollyGoodFriend = "HollyGoodFriend";
inline constexpr const char* kHollyGoodFriendRepeat = "HollyGoodFriendRepeat";
inline constexpr const char* kMooreGoodFriends = "MooreGoodFriends";
inline constexpr const char* kMooreGoodFriendsRepeat = "MooreGoodFriendsRepeat";
inline constexpr const char* kMooreInsuranceD = "MooreInsuranceD";
inline constexpr const char* kMooreQuestionInsuranceComplete = "MooreQuestionInsuranceComplete";
inline constexpr const char* kMooreQuestionSupplierComplete = "MooreQuestionSupplierComplete";
inline constexpr const char* kMooreRapportBikeComplete = "MooreRapportBikeComplete";
inline constexpr const char* kMooreRapportSexComplete = "MooreRapportSexComplete";
inline constexpr const char* kTrainFailBook = "TrainFailBook";
inline constexpr const char* kWilliamsFreeA = "WilliamsFreeA";
inline constexpr const char* kWilliamsFreeAComplete = "WilliamsFreeAComplete";

inline constexpr const char* kChapterOnly[] = {
    kHollyEricEvansComplete,   kHollyGoodFriend,
    kHollyGoodFriendRepeat,    kMooreGoodFriends,
    kMooreGoodFriendsRepeat,   kMooreInsuranceD,
    kMooreQuestionInsuranceComplete, kMooreQuestionSupplierComplete,
    kMooreRapportBikeComplete, kMooreRapportSexComplete,
    kTrainFailBook,            kWilliamsFreeA,
    kWilliamsFreeAComplete,
};

// Set by code in one place and tested in another: a game exists (the menu's Resume); the second case is
// under way; Williams, Holly's thread and the clinic are open; Kyler's photo is out; the insurance page's
// steps; Moore's apartment is closed for the rest of the visit; evidence not yet seen.
inline constexpr const char* kGameStarted = "gameStarted";
inline constexpr const char* kMooreActive = "MooreActive";
inline constexpr const char* kWilliamsActive = "WilliamsActive";
inline constexpr const char* kHollyActive = "HollyActive";
inline constexpr const char* kHAClinicActive = "HAClinicActive";
inline constexpr const char* kKylerPhotoPublished = "KylerPhotoPublished";
inline constexpr const char* kMooreInsuranceA = "MooreInsuranceA";
inline constexpr const char* kMooreInsuranceB = "MooreInsuranceB";
inline constexpr const char* kMooreInsuranceC = "MooreInsuranceC";
inline constexpr const char* kMooresApartmentLocked = "MooresApartmentLocked";
inline constexpr const char* kEvidenceNew = "EvidenceNew";

// Set by the investigations as the player finds things: the training's three finds the story needs and its
// three extra ones, and the three in Moore's warehouse.
inline constexpr const char* kTrainInvest1 = "TrainInvest1";
inline constexpr const char* kTrainInvest2 = "TrainInvest2";
inline constexpr const char* kTrainInvest3 = "TrainInvest3";
inline constexpr const char* kTrainInvest4 = "TrainInvest4";
inline constexpr const char* kTrainInvest5 = "TrainInvest5";
inline constexpr const char* kTrainInvest6 = "TrainInvest6";
inline constexpr const char* kMWInvest1 = "MWInvest1";
inline constexpr const char* kMWInvest2 = "MWInvest2";
inline constexpr const char* kMWInvest3 = "MWInvest3";

// The range's scoring, set at the end of its second lane: a target never hit, too many head shots, enough
// body hits or too few. The others are older scorings a new run clears with them.
inline constexpr const char* kAllTargetFail = "AllTargetFail";
inline constexpr const char* kHeadShotFail = "HeadShotFail";
inline constexpr const char* kTrainPerfectHits = "TrainPerfectHits";
inline constexpr const char* kTrainSparse = "TrainSparse";
inline constexpr const char* kTrainHitAll = "TrainHitAll";
inline constexpr const char* kTrainMissed = "TrainMissed";
inline constexpr const char* kTrainNoHeads = "TrainNoHeads";
inline constexpr const char* kTrainHeads = "TrainHeads";
inline constexpr const char* kTrainWildShot = "TrainWildShot";
inline constexpr const char* kTrainCleanShot = "TrainCleanShot";

// How the warehouse standoffs ended when Tamsel held fire until the time ran out.
inline constexpr const char* kHollyLives = "HollyLives";
inline constexpr const char* kNoGoonShot = "NoGoonShot";

} // namespace tamsel::flags
