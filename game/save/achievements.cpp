/*
 * Turns saved story flags into unlock requests for achievements. The constructor reads the
 * configuration into two maps, and each check then goes from flag to table step, from the step's
 * achievement name to an identifier, and from there to the request. Configuration trouble is
 * printed on the console and only costs the achievements concerned.
 */
#include "game/save/achievements.h"

#include <nlohmann/json.hpp>

#include "game/state/GameContext.h"
#include "game/state/storyFlags.h"
#include "engine/io/Json.h"

namespace tamsel {

// Percentages within one achievement are running totals, not shares to add up: YogaA carries 33,
// YogaB 66 and YogaC 100. A row's figure is sent as it stands, whichever of the other flags are
// saved.
const std::vector<AchievementStep>& achievementTable() {
    static const std::vector<AchievementStep> table = {
        {flags::kTrainInvest4, "trainingExtraFinds", 33},
        {flags::kTrainInvest5, "trainingExtraFinds", 66},
        {flags::kTrainInvest6, "trainingExtraFinds", 100},
        {flags::kTrainPerfectHits, "trainingPerfectHits", 100},
        {"TrainPassed", "trainingPassed", 100},
        {"YogaA", "yoga", 33},
        {"YogaB", "yoga", 66},
        {"YogaC", "yoga", 100},
        {"WorkoutA", "workout", 33},
        {"WorkoutB", "workout", 66},
        {"WorkoutC", "workout", 100},
        {"HollyGoodFriend", "hollyFriend", 100},
        {"MooreGoodFriends", "mooreFriend", 100},
        {"KylerGoodFriend", "kylerFriend", 100},
        {"GameFinished", "gameFinished", 100},
        {"MooreGoodFriendsRepeat", "mooreFriendAgain", 100},
        {flags::kMWInvest1, "warehouseFinds", 33},
        {flags::kMWInvest2, "warehouseFinds", 66},
        {flags::kMWInvest3, "warehouseFinds", 100},
        {"EricE1", "ericSteps", 33},
        {"EricE2", "ericSteps", 66},
        {"EricE3", "ericSteps", 100},
        {flags::kHollyLives, "hollySaved", 100},
    };
    return table;
}

// Loading already uses the context's engine, so the engine must be usable before this is
// constructed; the context must also outlive this object.
Achievements::Achievements(GameContext& context) : ctx_(context) { loadConfig(); }

std::optional<AchievementStep> Achievements::lookup(const std::string& flag) {
    for (const auto& step : achievementTable()) {
        if (flag == step.flag) return step;
    }
    return std::nullopt;
}

std::optional<std::string> Achievements::identifier(const std::string& achievement) const {
    auto it = ids_.find(achievement);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
}

std::string Achievements::titleOf(const std::string& identifier) const {
    auto it = titles_.find(identifier);
    return it == titles_.end() ? std::string() : it->second;
}

// Nothing here remembers earlier calls, so a repeated call sends a repeated request;
// FileSave::saveData prevents that by calling only for a flag not yet in its list.
void Achievements::check(const std::string& flag) {
    auto step = lookup(flag);
    if (!step) return;
    auto id = identifier(step->achievement);
    if (!id) {
        ctx_.engine.console().print(std::string(kConfigFile) + ": no identifier for achievement \"" +
                                    step->achievement + "\"; flag " + flag + " unlocks nothing");
        return;
    }
    ctx_.myGlobalVariables.unlockAchievement(*id, step->percent);
}

void Achievements::loadConfig() {
    auto& console = ctx_.engine.console();
    auto text = ctx_.engine.resources().readText(kConfigFile);
    if (!text) {
        console.print(std::string(kConfigFile) + ": missing; no achievement can be unlocked");
        return;
    }
    const engine::JsonRead read = engine::readJson(*text);
    const nlohmann::json& config = read.value;
    if (!read.ok() || !config.is_object()) {
        const std::string what = read.tooDeep() ? engine::describeJsonFailure(read) : "not a JSON object";
        console.print(std::string(kConfigFile) + ": " + what + "; no achievement can be unlocked");
        return;
    }
    for (auto& [name, value] : config.items()) {
        // Both forms of entry end in one value here. An object without "identifier" yields null,
        // which the string test below rejects, so one bad entry does not stop the rest.
        const auto id = value.is_object() ? value.value("identifier", nlohmann::json()) : value;
        if (!id.is_string() || id.get<std::string>().empty()) {
            console.print(std::string(kConfigFile) + ": \"" + name + "\" is not an identifier text; skipped");
            continue;
        }
        ids_[name] = id.get<std::string>();
        // The identifier is already stored, so a missing title does not block the unlock; titleOf
        // then returns an empty string.
        const auto title = value.is_object() ? value.value("title", nlohmann::json()) : nlohmann::json();
        if (title.is_string() && !title.get<std::string>().empty()) titles_[id.get<std::string>()] = title.get<std::string>();
        else console.print(std::string(kConfigFile) + ": \"" + name + "\" has no title; its banner shows the identifier");
    }
}

} // namespace tamsel
