// What all routes together must reach: every story rule and lettered branch, both overrides, every
// dispatch of the router, every chapter, every shown scene with text and every achievement at 100 percent. Items the player cannot
// reach yet are listed with the reason; the list may only shrink (a listed item that is reached is an
// error, so it never goes stale), and an unlisted item that no route reaches fails the check.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/conversation/chapterFile.h"
#include "tools/storyplayer/StoryPlayer.h"

namespace storyplayer {

struct CoverageGroup {
    std::string title;              // "rules and branches"
    std::vector<std::string> items; // "rule 37b"
};

// A scene the player sees with words on it: shown (narration or answers) and with a line that is not empty.
bool isTextScene(const tamsel::SceneRecord& scene);
// The coverage item of a chapter's scene: "scene MooreConversation 19".
std::string sceneItem(const std::string& chapter, int id);

std::vector<CoverageGroup> coverageGroups(const std::filesystem::path& resources);

// Item -> why no route reaches it yet.
const std::map<std::string, std::string>& notYetPlayed();

struct CoverageReport {
    std::vector<std::string> missing;    // neither reached nor waiting for a screen
    std::vector<std::string> waiting;    // not reached, and listed as not yet played
    std::vector<std::string> stale;      // reached, though listed as waiting
    std::string table;                   // the printed table
    bool ok() const { return missing.empty() && stale.empty(); }
};

// Against the list of items not yet played (the game's own list unless another is given).
CoverageReport coverage(const std::vector<PlayResult>& results, const std::filesystem::path& resources,
                        const std::map<std::string, std::string>& awaiting = notYetPlayed());

} // namespace storyplayer
