// What the rest of the game expects of the chapters: the flags only chapters set, the achievement flags
// they carry, the "Complete" flags of the interview questions, and the chapters that screens other than
// the router start (the router's own starts are read from the router itself, see RouterProbe).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/conversation/chapterFile.h"

namespace storytools {

// A required flag and why a chapter must set it.
struct ContractFlag {
    std::string flag;
    std::string why;
    std::string chapter; // the chapter that must set it; "" for any chapter
};

// The router and the case file test these, and nothing but a chapter sets them (the game's own list,
// `flags::kChapterOnly` in game/state/storyFlags.h).
const std::vector<std::string>& chapterOnlyFlags();

// Achievement flags that the story sets elsewhere (investigations, shootings, the router), with the setter.
struct ElsewhereFlag {
    const char* flag;
    const char* setBy;
};
const std::vector<ElsewhereFlag>& achievementFlagsSetElsewhere();

// Every flag a chapter must set: the two lists above and the achievement table, and each interview
// question's "Complete" flag in its person's chapter.
std::vector<ContractFlag> contractFlags();

// The three chapters with a question checklist (steps to 0 are theirs alone).
bool isInterviewChapter(const std::string& chapter);

// A chapter start made by a screen other than the router.
struct ScreenStart {
    const char* screen;
    const char* chapter;
    int step;
    const char* when;
};
const std::vector<ScreenStart>& screenStarts();

// The flags a chapter's scenes can set (the first record of a narration scene, every record of a once-only
// scene, the answer records of a choice), the flags its routing scenes test, and its once-only markers.
std::set<std::string> flagsSetBy(const tamsel::Chapter& chapter);
std::set<std::string> flagsTestedBy(const tamsel::Chapter& chapter);
std::set<std::string> onceOnlyMarkersOf(const tamsel::Chapter& chapter);

} // namespace storytools
