// The story as the tools read it: every chapter file of a resource folder (decoded exactly as the game
// decodes it, with the raw JSON of each scene beside it for the checks the decoder does not make) and the
// chapters' image-set table.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/conversation/chapterFile.h"
#include "tools/storylint/Findings.h"

namespace storytools {

namespace fs = std::filesystem;

inline constexpr const char* kChapterFolder = "ConversationData";
inline constexpr const char* kImageTableFile = "ConversationData/imageSets.json";

struct ChapterFile {
    std::string name; // "WrapUp"
    std::string file; // "ConversationData/WrapUp.json"
    bool readable = false;
    tamsel::Chapter chapter; // valid when the file held a list of scenes
    // Raw JSON of each decoded scene, in the same order as chapter.scenes.
    std::vector<nlohmann::json> raw;
    // Raw entries the decoder left out (not an object, no id of 1 or more), with their place in the list.
    std::vector<std::pair<size_t, nlohmann::json>> dropped;
};

// Who a picture's data puts in view, and in what pose.
struct InView {
    std::string who; // the data's key: "kyler", "ericevans", "guard"
    std::string pose;
};

struct ImageTable {
    bool loaded = false;
    std::map<int, std::string> pictures;                           // id -> file
    std::map<int, std::pair<std::string, std::string>> byLocation; // id -> (at home, elsewhere)
    std::map<std::string, std::vector<int>> chapters;              // chapter -> ids in list order
    // From the pictures described in data (both places for the location-dependent ids): who is in view,
    // and who is only heard (on the phone, behind a door).
    std::map<int, std::vector<InView>> inView;
    std::map<int, std::set<std::string>> heard;

    bool hasPicture(int id) const { return pictures.count(id) || byLocation.count(id); }
    // Every file an id can show (both places for the location-dependent ids).
    std::vector<std::string> filesOf(int id) const;
};

struct Story {
    fs::path root; // the resource folder holding ConversationData/
    std::vector<ChapterFile> chapters; // sorted by name
    ImageTable images;

    const ChapterFile* find(const std::string& name) const;
};

// Reads every "*.json" of root/ConversationData but the image table; what cannot be read is reported.
Story loadStory(const fs::path& root, Findings& findings);

// One chapter from its text (for tests and single files).
ChapterFile readChapter(const std::string& name, const std::string& file, const std::optional<std::string>& text,
                        Findings& findings);

ImageTable readImageTable(const std::optional<std::string>& text, Findings& findings);

// A path read from a chapter stays inside the resource folder: relative, no "..", no root.
bool isConfinedPath(const std::string& relative);

std::optional<std::string> readFile(const fs::path& path);

} // namespace storytools
