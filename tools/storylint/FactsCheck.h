// The facts check over every text the player reads: the chapters' shown scenes, the interview questions and
// case notes, the evidence pages, the background searches' results, the crime-scene files and the voice
// lines said outside the chapters, each against the story's table of facts (StoryFacts.h).
#pragma once

#include <vector>

#include "tools/storylint/StoryData.h"
#include "tools/storylint/StoryFacts.h"

namespace storytools {

// The texts of the chapters (a dialogue's question and each answer apart, a narration's lines as one) and,
// from the game and the resource folder, every other text above.
std::vector<StoryText> chapterTexts(const Story& story);
std::vector<StoryText> storyTexts(const Story& story, const fs::path& source);

// Reads source/storyFacts.json and reports every text that states one of its facts otherwise.
void checkStoryFacts(const Story& story, const fs::path& source, Findings& findings);

} // namespace storytools
