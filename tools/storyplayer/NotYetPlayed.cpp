// What no route reaches yet, and why: the gaps of the screen steps and routes, not of the game. Remove an
// entry when a route reaches it (the check fails on a listed item that is reached).
#include "tools/storyplayer/Coverage.h"

namespace storyplayer {

const std::map<std::string, std::string>& notYetPlayed() {
    const char* r1 = "no screen of the game starts KylerCafeSexWithMoore (the story keeps the chapter ready), so neither it nor its rule can be played";
    static const std::map<std::string, std::string> table = {
        {"rule 36", r1},
        {"chapter KylerCafeSexWithMoore", r1},
        {"flag TamselCalledItRapport", r1},
        {"flag TamselDeniedFlirting", r1},
    };
    return table;
}

} // namespace storyplayer
