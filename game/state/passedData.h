// The passed-data record: the story state handed from screen to screen, persisted as one JSON object.
// Every field starts absent. Members of the saved object that this version does not know are kept and
// written back, so nothing a newer version wrote is lost.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine { class Console; }

namespace tamsel {

// One page of the evidence review, as the case data builds it.
struct EvidenceRecord {
    std::string spriteName;
    int unlock = 0;                              // lock slots: 0, 1 or 3
    std::optional<int> code;                     // cleared slots; absent when unlock is 0
    bool notConfirmed = false;                   // a step waits: the Unlock button starts conversationName
    std::string text;
    std::optional<std::string> conversationName; // "" or absent when none
    bool operator==(const EvidenceRecord&) const = default;
};

// One result of the last background search ("Kylerq6").
struct SearchResultRecord {
    std::string id;
    bool operator==(const SearchResultRecord&) const = default;
};

struct PassedData {
    std::optional<std::string> currentScene;
    std::optional<std::string> currentInvestigate;
    std::optional<std::string> nextSceneType;
    std::optional<std::string> nextScene;
    std::optional<int> nextSceneId;
    std::optional<std::string> ConversationJSON;
    std::optional<std::string> ConversationData;
    std::optional<int> ConversationSceneId;
    std::optional<int> currentSceneId;
    std::optional<int> day;
    std::optional<int> time24Hour;
    std::optional<int> minutes;
    std::optional<bool> mustSleep;
    std::optional<bool> canInterview;
    std::optional<bool> canQuitWork;
    std::optional<int> mapId;
    std::optional<int> travelMinutes;
    std::optional<std::string> travelTimeText;
    std::optional<std::string> caseExit;
    std::optional<std::string> searchTarget;
    std::optional<std::vector<SearchResultRecord>> searchData;
    std::optional<std::vector<EvidenceRecord>> evidenceData;
    std::optional<int> evidenceId;
    std::optional<std::string> evidenceSpriteData;
    std::optional<bool> WallyPassed;
    std::optional<std::vector<std::string>> activeMapLocationsI;
    // Written and never read.
    std::optional<bool> resumeGame;
    std::optional<int> nextId;
    std::optional<std::vector<std::string>> activeMapLocations;
    std::optional<std::string> scannedSheetData;

    // Members of a saved object that this version does not know.
    nlohmann::json unknownMembers = nlohmann::json::object();

    // Exactly the present fields (and the unknown members).
    nlohmann::json toJson() const;
    // Copies each member found over what the record holds; a member of the wrong type is skipped with one
    // console line naming it (console may be null).
    void assignFrom(const nlohmann::json& object, engine::Console* console);
    // Sets one field by its name from a JSON value of its type; returns what was wrong ("" when set);
    // null makes the field absent. An unknown name or a value of another type, which leaves the field as it was.
    std::string setField(const std::string& name, const nlohmann::json& value);
};

} // namespace tamsel
