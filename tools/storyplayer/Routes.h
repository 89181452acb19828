// The named routes through the story: which answer the player holds in each conversation that asks, and
// what the player picks on the screens that offer a choice. A question takes the route's answer (the
// first when the route leaves it open) and the next one each time the conversation asks it again, so a
// route only names where it leaves the main line.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace storyplayer {

struct AnswerChoice {
    const char* chapter;
    int scene;  // the BasicDialogue scene of the chapter
    int answer; // 1 = line B, 2 = line C, ...
};

struct Route {
    const char* name;
    const char* about;
    std::vector<AnswerChoice> answers;
    // The question picked each time a checklist opens (its text); the first open question when none is named.
    std::vector<const char*> questions;
    // Choices made on the screens themselves, by scene name and what to do there ("shootingWally: miss
    // Eric's partner"). A screen that is still a stand-in cannot make them; the play says so.
    std::vector<std::pair<const char*, const char*>> picks;

    // The route's own answer at that question; 0 when the route leaves it open.
    int answerFor(const std::string& chapter, int scene) const;
};

const std::vector<Route>& routes();
const Route* findRoute(const std::string& name);

} // namespace storyplayer
