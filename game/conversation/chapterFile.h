// A chapter file decoded into scene records. Decoding is tolerant: every key is read with its type checked,
// a value of the wrong type counts as absent, and what is wrong is said on the console once, naming the file
// and the scene id. The interpreter then decides what an absent key means when a step reaches it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine { class Console; }

namespace tamsel {

// A flag entry {"var": name}; an entry without a text name stays absent (the save store treats an absent
// flag as present).
using FlagEntry = std::optional<std::string>;

struct ConditionRecord {
    std::optional<int> qID;
    std::optional<int> gotoId; // digit strings are read as the number
    std::vector<FlagEntry> addVariables;
    std::vector<FlagEntry> equalsVars;
    std::vector<FlagEntry> notEqualsVars;
};

struct SceneRecord {
    int id = 0;
    std::string sceneType;
    nlohmann::json imageId;           // number or text, null when absent
    std::array<std::string, 5> lines; // bodyTextA..bodyTextE
    std::optional<std::string> voiceFile;
    std::optional<int> nextId;
    bool hasConditionTable = false;
    std::vector<ConditionRecord> conditionTable;
    std::optional<int> exitType;
    std::string exitLoadName;
};

struct Chapter {
    std::string file;  // the resource path it was read from
    bool valid = false; // the file was read and held a list of scenes
    std::vector<SceneRecord> scenes;

    // First scene in list order with the id, or null.
    const SceneRecord* find(int id) const;
};

// Decodes a chapter from its text. Scenes that are not objects or have no whole-number id are left out.
Chapter decodeChapter(const std::string& file, const std::optional<std::string>& text, engine::Console& console);

// The six scene types.
bool isKnownSceneType(const std::string& type);

// Matches a "Condition" scene: records tried in the order of their qID (1..N, list order within a qID).
// Returns the gotoId of the first record that matches, 1 when none does; nothing when the matching record
// has no usable gotoId. isSet answers whether a flag is set.
using FlagTest = std::function<bool(const FlagEntry&)>;
std::optional<int> matchCondition(const SceneRecord& scene, const FlagTest& isSet);

// The text of an imageId, and its number (-1 when it is not a whole number).
std::string imageIdText(const nlohmann::json& imageId);
int imageIdNumber(const nlohmann::json& imageId);

} // namespace tamsel
