// The checks of one chapter file: scene types and the keys each type needs, ids that exist, pictures of
// the chapter's own set, voice clips and videos, lines that fit the stage, and routing chains the
// interpreter would leave unresolved (from every scene and from every step the game starts it at).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/storylint/StoryData.h"

namespace storytools {

class TextMeter;

struct ChapterCheck {
    const ImageTable* images = nullptr;
    std::optional<fs::path> resources; // generated resource folder: clips, pictures and videos must be there
    const TextMeter* meter = nullptr;  // null: widths are not checked
    std::vector<int> startSteps;       // the steps the game starts the chapter at (1 when none is known)
    std::map<int, std::string> startedBy; // who starts it at a step, for messages
};

void checkChapter(const ChapterFile& chapter, const ChapterCheck& check, Findings& findings);

} // namespace storytools
