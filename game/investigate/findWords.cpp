/*
 * Looks up the player's text by save flag or trap video in two fixed tables, scanned in order for
 * an exact match. The find texts also steer behaviour: their opening word decides whether a find
 * counts as taken away, and a taken find's patch picture is named from the view's path and the
 * flag.
 */
#include "game/investigate/findWords.h"

#include "game/state/storyFlags.h"

namespace tamsel {

namespace {

struct FindWord {
    const char* saveId;
    const char* text;
};
const FindWord kFinds[] = {
    {flags::kTrainInvest1, "Found: sunglasses"},
    {flags::kTrainInvest2, "Found: a used needle"},
    {flags::kTrainInvest3, "Found: a nightclub lighter"},
    {flags::kTrainInvest4, "Found: an ashtray"},
    {flags::kTrainInvest5, "Found: a ticket"},
    {flags::kTrainInvest6, "Found: a receipt"},
    {flags::kMWInvest1, "Found: a ladder under the window"},
    {flags::kMWInvest2, "Found: pour marks on the wall"},
    {flags::kMWInvest3, "Found: a forced window"},
    {"HollyHouseWindow", "Found: broken glass"},
    {"HollyHouseBlood", "Found: blood on the rug"}, {"HollyHouseBackDoor", "Back door opened for Kyler"},
    {"PierShippingLogs", "Found: shipping logs"}, {"PierPaymentWally", "Found: a payment to Wally"},
    {"PierBuyerList", "Found: a list of buyers"}, {"HotelKeycard", "Taken: the keycard"},
};

struct TrapWord {
    const char* video;
    const char* text;
};
const TrapWord kTraps[] = {
    {"Hotel/TrapElevatorShaft.mp4", "The service lift was a trap: without the staff keycard its doors opened on an empty shaft."},
    {"InvestigateMooreWarehouse/TrapBeamFalls.mp4", "The short cut was a trap: the charred beam came down. The search starts again."},
    {"InvestigateHollyHouse/TrapShotThroughDoor.mp4", "The bathroom was a trap: going in alone, before Kyler was in the house."},
    {"WallyWarehouse/TrapTripwire.mp4", "The lit gap between the crates was wired: a trap. The search starts again."},
};

} // namespace

std::string foundText(const std::string& saveId) {
    for (const auto& f : kFinds)
        if (saveId == f.saveId) return f.text;
    // The manager's showFound leaves its label alone when it gets empty text.
    return "";
}

// The prefix in the table is the only mark of a taken find, so rewording it there changes the
// answer here. An unknown flag gives empty text, and so false.
bool takenAway(const std::string& saveId) { return foundText(saveId).rfind("Taken: ", 0) == 0; }

std::string takenPatchFile(const std::string& viewFile, const std::string& saveId) {
    const auto dot = viewFile.rfind('.');
    const auto slash = viewFile.rfind('/');
    // A dot starts an extension only after the last slash: in "Rooms.v2/lobby" the dot is at 5 and
    // the slash at 8, so the whole path is kept.
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return viewFile.substr(0, hasExt ? dot : viewFile.size()) + "_" + saveId + "_taken.png";
}

std::string trapText(const std::string& video) {
    for (const auto& t : kTraps)
        if (video == t.video) return t.text;
    return "That way was a trap. The search starts again.";
}

} // namespace tamsel
