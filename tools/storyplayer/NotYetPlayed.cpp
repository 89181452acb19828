// What no route reaches yet, and why: the gaps of the screen steps and routes, not of the game. Remove an
// entry when a route reaches it (the check fails on a listed item that is reached).
#include "tools/storyplayer/Coverage.h"

namespace storyplayer {

const std::map<std::string, std::string>& notYetPlayed() {
    const char* r2 = "no route yet finishes a scene as InvestMooreWarehouse (the city map names it as the next scene of the warehouse trips)";
    const char* r3 = "no entry runs a search until it overheats";
    const char* r4 = "Kyler's warning comes only on a friendship route, and those give the warm answer to it";
    static const std::map<std::string, std::string> table = {
        {"rule 6", r2},
        {"rule 11", r3},
        {"rule 12", r3},
        {"chapter HelpDeskNew", r3},
        {"flag KylerTrustUseful", r4},
    };
    return table;
}

} // namespace storyplayer
