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
        // Ramesh's verdict on three head hits: the reticle rests on bodies only, and a shot far from it
        // scatters, so the range steps never land three on the heads.
        {"scene TrainingFinish 12", "the range steps cannot put three shots on the heads"},
        {"scene TrainingFinish 24", "the range steps cannot put three shots on the heads"},
        {"scene TrainingFinish 27", "the range steps cannot put three shots on the heads"},
        // Holly's answer when Evans is already named: her night of the fire is offered in the same visit right
        // after the Evans answer (the finale follows that night), and the checklist steps leave before it.
        {"scene HollyConversation 111", "the checklist steps leave a visit before a question held back for it"},
    };
    return table;
}

} // namespace storyplayer
