// Achievements earned by flags: the table of which flag earns what share of which achievement, and the
// identifiers the game service knows them by with the titles a player reads (configuration:
// "achievements.json" in the resource folder, keyed by the achievement names; each entry an identifier
// text, or an object with "identifier" and "title").
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tamsel {

struct GameContext;

struct AchievementStep {
    const char* flag;
    const char* achievement;
    int percent;
};

// The twenty-three flags of the thirteen achievements.
const std::vector<AchievementStep>& achievementTable();

class Achievements {
public:
    explicit Achievements(GameContext& context);

    static constexpr const char* kConfigFile = "achievements.json";

    // The step a flag earns, if any.
    static std::optional<AchievementStep> lookup(const std::string& flag);
    // Identifier of an achievement name, from the configuration; nothing when it has none.
    std::optional<std::string> identifier(const std::string& achievement) const;
    // The title of the achievement with that identifier; "" when the configuration gives none.
    std::string titleOf(const std::string& identifier) const;
    // Called by the save store on the first saving of a flag: one unlock request for a matching flag.
    void check(const std::string& flag);

private:
    void loadConfig();
    GameContext& ctx_;
    std::map<std::string, std::string> ids_;    // achievement name -> identifier
    std::map<std::string, std::string> titles_; // identifier -> title
};

} // namespace tamsel
