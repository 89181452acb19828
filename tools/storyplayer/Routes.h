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
    // Questions (their ids) asked first whenever a checklist offers them and they are not yet asked; the
    // rapport talks are asked only when named here, and their searches are then run to open them.
    std::vector<const char*> questions;
    // Choices made on the screens themselves: the screen's name and what its entry in the screen steps
    // does differently ("shootingWally: shoot").
    std::vector<std::pair<const char*, const char*>> screenPicks;
    // Why the route cannot yet play to the end, or nullptr when it must. A route that finishes though it
    // says it cannot fails the check, so the reason goes when the gap is closed.
    const char* unfinished = nullptr;

    // The route's own answer at that question; 0 when the route leaves it open.
    int answerFor(const std::string& chapter, int scene) const;
    bool picks(const std::string& screen, const std::string& what) const;
};

const std::vector<Route>& routes();
const Route* findRoute(const std::string& name);

} // namespace storyplayer
