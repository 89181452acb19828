#include "tools/storyplayer/Coverage.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "game/flow/storyRules.h"
#include "game/save/achievements.h"
#include "game/state/storyNames.h"

namespace storyplayer {

namespace {

// Rules whose changes branch name the branch they took.
const std::map<std::string, std::string> kLetteredRules = {{"37", "abcd"}, {"40", "abcd"}, {"49", "abc"}};

const char* const kDispatches[] = {"Conversation", "evidenceCaseReview", "ResumeCase", "Investigate", "warehouseMap",
                                   "showMap", "stopWorking", "DriveScreen", "EndGame", "RestartMooreCase"};

std::vector<std::string> chapterNames(const std::filesystem::path& resources) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(resources / "ConversationData", ec))
        if (e.path().extension() == ".json" && e.path().stem() != "imageSets") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<CoverageGroup> coverageGroups(const std::filesystem::path& resources) {
    CoverageGroup rules{"rules and branches", {}}, router{"overrides and dispatches", {}}, chapters{"chapters", {}},
        achievements{"achievements at 100%", {}};
    for (const auto& rule : tamsel::storyRules()) {
        auto lettered = kLetteredRules.find(rule.id);
        if (lettered == kLetteredRules.end()) rules.items.push_back(std::string("rule ") + rule.id);
        else
            for (char letter : lettered->second) rules.items.push_back(std::string("rule ") + rule.id + letter);
    }
    router.items = {"override 1", "override 2"};
    for (const char* d : kDispatches) router.items.push_back(std::string("dispatch ") + d);
    for (const auto& c : chapterNames(resources)) chapters.items.push_back("chapter " + c);
    std::set<std::string> seen;
    for (const auto& step : tamsel::achievementTable())
        if (seen.insert(step.achievement).second) achievements.items.push_back(std::string("achievement ") + step.achievement);
    return {rules, router, chapters, achievements};
}

CoverageReport coverage(const std::vector<PlayResult>& results, const std::filesystem::path& resources) {
    std::set<std::string> reached;
    for (const auto& r : results) {
        reached.insert(r.reached.begin(), r.reached.end());
        for (const auto& c : r.chapters) reached.insert("chapter " + c);
        for (const auto& [name, percent] : r.achievements)
            if (percent >= 100) reached.insert("achievement " + name);
    }
    CoverageReport report;
    const auto& awaiting = notYetPlayed();
    char line[160];
    std::snprintf(line, sizeof line, "%-26s %8s %8s %8s %8s\n", "coverage", "items", "reached", "waiting", "missing");
    report.table += line;
    for (const auto& group : coverageGroups(resources)) {
        int got = 0, wait = 0, miss = 0;
        for (const auto& item : group.items) {
            const bool listed = awaiting.count(item) > 0;
            if (reached.count(item)) {
                ++got;
                if (listed) report.stale.push_back(item);
            } else if (listed) {
                ++wait;
                report.waiting.push_back(item);
            } else {
                ++miss;
                report.missing.push_back(item);
            }
        }
        std::snprintf(line, sizeof line, "%-26s %8zu %8d %8d %8d\n", group.title.c_str(), group.items.size(), got, wait, miss);
        report.table += line;
    }
    return report;
}

} // namespace storyplayer
