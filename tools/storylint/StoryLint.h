// storylint: every check of the story in one run. Reads the chapters, their image sets and the story guide,
// asks the router which chapters it starts at which steps, and reports each problem as
// "file: scene id: what is wrong".
#pragma once

#include <optional>

#include "tools/storylint/Findings.h"
#include "tools/storylint/RouterProbe.h"
#include "tools/storylint/StoryData.h"

namespace storytools {

struct LintOptions {
    fs::path source;                   // the resource folder holding ConversationData/
    std::optional<fs::path> resources; // the generated resource folder: voice clips, pictures and videos must be there
    std::optional<fs::path> guide;     // the story guide to compare with the files
    bool router = true;                // the chapters the router and the screens start, and the router's rules
    bool contract = true;              // the flags only chapters set
    bool widths = true;                // lines measured against the stage
    bool searches = true;              // the search results and the search flags the game reads
    bool crimeScenes = true;           // the eight crime-scene files beside ConversationData/
    bool facts = true;                 // every text against the story's facts (storyFacts.json beside ConversationData/)
    // The router's outcomes when already probed (probing takes a few seconds); null: probe now.
    const std::vector<RouterOutcome>* routerOutcomes = nullptr;
};

struct LintResult {
    Findings findings;
    int chapters = 0;
    int scenes = 0;
    bool widthsMeasured = false;
};

LintResult lintStory(const LintOptions& options);

} // namespace storytools
