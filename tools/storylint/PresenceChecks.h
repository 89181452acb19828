// Pictures against lines: whoever speaks in a scene is in its picture (or heard, on the phone or through a
// door), and nobody the story guide marks as away or dead is seen up and about.
#pragma once

#include "tools/storylint/Findings.h"
#include "tools/storylint/StoryData.h"
#include "tools/storylint/StoryGuide.h"

namespace storytools {

// Speakers who need not be in view: Tamsel tells the story in the first person and the narrator is Tamsel.
bool speaksUnseen(const std::string& personKey);

// `guide` may be null: then only the speakers are checked.
void checkPresence(const Story& story, const StoryGuide* guide, Findings& findings);

} // namespace storytools
