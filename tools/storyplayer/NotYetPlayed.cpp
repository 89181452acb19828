// What no route reaches yet, and why: the gaps of the screen steps and routes, not of the game. Remove an
// entry when a route reaches it (the check fails on a listed item that is reached).
#include "tools/storyplayer/Coverage.h"

namespace storyplayer {

const std::map<std::string, std::string>& notYetPlayed() {
    const char* r0 = "the second case is explored, not solved: no route yet asks the questions that bring Kyler's call about Holly, so the ending is not played";
    const char* r1 = "the friendships need the rapport answers of both interviews in one visit; the explorer does not plan them";
    const char* r2 = "no route yet finishes a scene as InvestMooreWarehouse (the city map names it as the next scene of the warehouse trips)";
    const char* r3 = "no entry runs a search until it overheats";
    const char* r4 = "the evidence review's waiting steps are not yet played to their calls";
    const char* r6 = "no route works on until bed time away from home (the office sleep)";
    static const std::map<std::string, std::string> table = {
        {"rule 21", r0},
        {"dispatch EndGame", r0},
        {"rule 23", r0},
        {"rule 24", r0},
        {"rule 25", r0},
        {"rule 26", r0},
        {"rule 27", r0},
        {"rule 28", r0},
        {"rule 29", r0},
        {"rule 30", r0},
        {"rule 31", r0},
        {"rule 32", r0},
        {"rule 33", r0},
        {"rule 47", r0},
        {"rule 48", r0},
        {"rule 49c", r0},
        {"override 2", r0},
        {"chapter KylerGotoHollyCall", r0},
        {"chapter MooreDead", r0},
        {"chapter WallyShower", r0},
        {"chapter WarehouseEricIntro", r0},
        {"chapter WarehouseHollyKilled", r0},
        {"chapter WarehouseHollyLives", r0},
        {"chapter ShootGoon", r0},
        {"chapter TamselShootsBarrel", r0},
        {"chapter ForkLiftRunIn", r0},
        {"chapter WrapUp", r0},
        {"chapter KylerNoEricCM", r0},
        {"achievement gameFinished", r0},
        {"achievement hollySaved", r0},
        {"achievement ericSteps", r0},
        {"rule 36", r1},
        {"rule 37a", r1},
        {"rule 37b", r1},
        {"rule 37c", r1},
        {"rule 38", r1},
        {"rule 39", r1},
        {"rule 40a", r1},
        {"rule 40b", r1},
        {"rule 40c", r1},
        {"chapter KylerCafeSexWithMoore", r1},
        {"chapter KylerHollyWarning", r1},
        {"chapter KylerRomp", r1},
        {"achievement hollyFriend", r1},
        {"achievement mooreFriend", r1},
        {"achievement kylerFriend", r1},
        {"achievement mooreFriendAgain", r1},
        {"achievement workout", r1},
        {"rule 6", r2},
        {"rule 11", r3},
        {"rule 12", r3},
        {"chapter HelpDeskNew", r3},
        {"rule 41", r4},
        {"dispatch evidenceCaseReview", r4},
        {"chapter CallJonathanScotch", r4},
        {"chapter SleepTamselOffice", r6},
    };
    return table;
}

} // namespace storyplayer
