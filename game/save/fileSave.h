// The save store: the only owner of the three flag lists and the four save files in the documents folder.
// Lists keep insertion order and hold each flag once; comparison is exact. Every rewrite is atomic.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/FileCommit.h"

namespace tamsel {

struct GameContext;

class FileSave {
public:
    explicit FileSave(GameContext& context);

    static constexpr const char* kSaveFile = "mySaveData.txt";
    static constexpr const char* kSearchFile = "mySearchSaveData.txt";
    static constexpr const char* kPermFile = "myPermData.txt";
    static constexpr const char* kPassedDataFile = "passedDataSave";

    void loadData();
    void loadPermData();
    void loadSearchData();
    // An absent flag counts as present.
    bool checkVariable(const std::optional<std::string>& flag) const;
    bool checkPermVariable(const std::optional<std::string>& flag) const;
    bool checkSearchVariable(const std::string& id) const;
    // Memory only, with the side effects of a first saving.
    void saveData(const std::optional<std::string>& flag);
    void commitSaveData();
    // The router's checkpoint: the record and the flag list, committed together.
    bool checkpoint(const nlohmann::json& record);
    void removeData(const std::string& flag);
    void saveLocation(const std::string& place);
    std::string getLocation() const; // "NotFOund" when none
    void savePermData(const std::optional<std::string>& flag);
    void saveSearchData(const std::string& id);
    void clearInterviewSelectionsComplete();
    void eraseData();
    std::optional<nlohmann::json> readPassedData() const;
    // Start-up's read: a damaged file is kept aside (".bad") and the player told, so the next save
    // cannot overwrite the only copy.
    std::optional<nlohmann::json> restorePassedData();
    bool savePassedData(const nlohmann::json& record);
    // The saved record was damaged past reading: the flags alone cannot be resumed (until the next checkpoint).
    bool recordLost() const { return recordLost_; }

    const std::vector<std::string>& flags() const { return flags_; }
    const std::vector<std::string>& searchFlags() const { return search_; }
    const std::vector<std::string>& permFlags() const { return perm_; }

private:
    bool commit(std::vector<engine::FileWrite> files);
    std::vector<std::string> loadList(const char* file);
    void keepAside(const std::string& file, const std::string& what);
    GameContext& ctx_;
    bool recordLost_ = false;
    std::vector<std::string> flags_, search_, perm_;
};

} // namespace tamsel
