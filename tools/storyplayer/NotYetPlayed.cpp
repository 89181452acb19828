// What no route reaches yet, and why: the gaps of the screen steps and routes, not of the game. Remove an
// entry when a route reaches it (the check fails on a listed item that is reached).
#include "tools/storyplayer/Coverage.h"

namespace storyplayer {

const std::map<std::string, std::string>& notYetPlayed() {
    const char* r0 = "every route that solves the second case leaves it by Stop Working at home once Moore has named his supplier, so Kyler's call never comes at bed time";
    const char* r1 = "the friendships need the rapport answers of both interviews in one visit; the explorer does not plan them";
    const char* r2 = "no route yet finishes a scene as InvestMooreWarehouse (the city map names it as the next scene of the warehouse trips)";
    const char* r3 = "no entry runs a search until it overheats";
    const char* r6 = "no route works on until bed time away from home (the office sleep)";
    static const std::map<std::string, std::string> table = {
        {"rule 49c", r0},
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
        {"rule 6", r2},
        {"rule 11", r3},
        {"rule 12", r3},
        {"chapter HelpDeskNew", r3},
        {"chapter SleepTamselOffice", r6},
    };
    return table;
}

} // namespace storyplayer
