// What no route reaches yet, and why: the gaps of the screen steps and routes, not of the game. Remove an
// entry when a route reaches it (the check fails on a listed item that is reached).
#include "tools/storyplayer/Coverage.h"

namespace storyplayer {

const std::map<std::string, std::string>& notYetPlayed() {
    static const std::map<std::string, std::string> table = {
        // Stop Working opens endOfDayA at step 10 when the last bed-time check found it late, but the case
        // screen only opens after a check that found it was not (a late one starts a sleep chapter instead).
        {"scene endOfDayA 10", "the case screen never stands open at bed time"},
        {"scene endOfDayA 11", "the case screen never stands open at bed time"},
        // Kyler's breakfast needs Moore's friendship, which only the bike talk gives, and a flirt in it gives none.
        {"scene KylerRomp 17", "a flirt with Moore leaves no friendship with him, so no breakfast follows it"},
    };
    return table;
}

} // namespace storyplayer
