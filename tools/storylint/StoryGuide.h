// The story guide (docs/story.md): one "### ChapterName" section per chapter whose "- Sets:", "- Tests:",
// "- Once-only:" and "- Starts:" lines name flags (in backticks or double quotes) and start steps. The
// lint compares them with the chapter files and warns on each difference.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/storylint/Findings.h"
#include "tools/storylint/StoryData.h"

namespace storytools {

struct GuideChapter {
    int line = 0; // of its heading
    std::optional<std::set<std::string>> sets, tests, onceOnly;
    std::optional<std::set<int>> starts;
    // "- Away: MacKay (in Scotland)" and "- Dead: Moore; Holly from scene 46": person key -> first scene id
    // the mark holds from (0: the whole chapter).
    std::map<std::string, int> away, dead;
};

struct StoryGuide {
    std::string file; // as reported
    std::map<std::string, GuideChapter> chapters;
    // Lines meant to recur, from "- Catch-phrase: \"...\"" lines anywhere in the guide.
    std::set<std::string> catchPhrases;
};

StoryGuide parseStoryGuide(const std::string& file, const std::string& text);

// Warns per flag or step the guide and the files disagree on, per chapter without a section and per
// section without a file. `startsOf` gives the steps the game starts a chapter at.
void compareGuide(const StoryGuide& guide, const Story& story, const std::map<std::string, std::set<int>>& startsOf,
                  Findings& findings);

} // namespace storytools
