/*
 * Builds the full list of things the routes should reach and counts how many of them a set of play
 * results did reach. coverageGroups derives the list from the game's own tables and the chapter
 * files, so new rules, chapters and scenes join it by themselves. coverage pours all results into
 * one set of strings and looks up each item there. An item and a reached entry meet only when
 * their text is identical, so the prefixes such as "rule ", "chapter " and "flag " must stay the
 * same on both sides.
 */
#include "tools/storyplayer/Coverage.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "game/flow/storyRules.h"
#include "game/save/achievements.h"
#include "game/state/storyNames.h"

namespace storyplayer {

namespace {

// Rules whose changes branch name the branch they took.
const std::map<std::string, std::string> kLetteredRules = {{"37", "fabcd"}, {"40", "abcd"}, {"49", "abc"}};

// Written out by hand, so a new dispatch of the router is not covered until it is added here.
const char* const kDispatches[] = {"Conversation", "evidenceCaseReview", "ResumeCase", "Investigate", "warehouseMap",
                                   "showMap", "stopWorking", "DriveScreen", "EndGame", "RestartMooreCase"};

std::vector<std::string> chapterNames(const std::filesystem::path& resources) {
    std::vector<std::string> names;
    // With an error code the iterator does not throw when the folder cannot be opened; the list is
    // then empty.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(resources / "ConversationData", ec))
        if (e.path().extension() == ".json" && e.path().stem() != "imageSets") names.push_back(e.path().stem().string());
    // Directory order is unspecified, and sorting keeps the report the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// The flags the players' answers set (every answer record of every chapter), which later chapters or the
// router read: each is a choice the routes should have made at least once.
std::vector<std::string> answerFlags(const std::filesystem::path& resources, const std::vector<std::string>& chapters) {
    std::set<std::string> flags;
    for (const auto& name : chapters) {
        std::ifstream in(resources / "ConversationData" / (name + ".json"));
        // Parsing without exceptions yields a discarded value for a broken or unreadable file.
        // That is not an object, so the next line skips the chapter.
        const auto chapter = nlohmann::json::parse(in, nullptr, false);
        if (!chapter.is_object() || !chapter.contains("scenes") || !chapter["scenes"].is_array()) continue;
        for (const auto& scene : chapter["scenes"]) {
            // Other scene types may have a conditionTable too, but only a BasicDialogue record
            // stands for an answer the player gives.
            if (!scene.is_object() || scene.value("sceneType", "") != "BasicDialogue" || !scene.contains("conditionTable")) continue;
            for (const auto& record : scene["conditionTable"])
                if (record.is_object() && record.contains("addVariables"))
                    for (const auto& v : record["addVariables"])
                        if (v.is_object() && v.contains("var") && v["var"].is_string()) flags.insert(v["var"].get<std::string>());
        }
    }
    std::vector<std::string> items;
    for (const auto& f : flags) items.push_back("flag " + f);
    return items;
}

// Every scene with text of every chapter, as the game decodes the files.
std::vector<std::string> textScenes(const std::filesystem::path& resources, const std::vector<std::string>& chapters) {
    // Unlike answerFlags, this goes through the game's decoder, so scene ids and types are those
    // the game itself would use.
    std::vector<std::string> items;
    for (const auto& name : chapters) {
        std::ifstream in(resources / "ConversationData" / (name + ".json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Console quiet; // a broken file is storylint's to report
        quiet.setEcho(false);
        const auto decoded = tamsel::decodeChapter(name + ".json", text, quiet);
        for (const auto& scene : decoded.scenes)
            if (isTextScene(scene)) items.push_back(sceneItem(name, scene.id));
    }
    return items;
}

} // namespace

bool isTextScene(const tamsel::SceneRecord& scene) {
    const bool shown = scene.sceneType == "BasicContinue" || scene.sceneType == "PathSpecial" || scene.sceneType == "BasicDialogue";
    // One line with words is enough; a shown scene whose lines are all empty is not asked of the
    // routes.
    return shown && std::any_of(scene.lines.begin(), scene.lines.end(), [](const std::string& l) { return !l.empty(); });
}

std::string sceneItem(const std::string& chapter, int id) { return "scene " + chapter + " " + std::to_string(id); }

std::vector<CoverageGroup> coverageGroups(const std::filesystem::path& resources) {
    CoverageGroup rules{"rules and branches", {}}, router{"overrides and dispatches", {}}, chapters{"chapters", {}},
        scenes{"scenes with text", {}}, achievements{"achievements at 100%", {}}, answers{"flags set by answers", {}};
    for (const auto& rule : tamsel::storyRules()) {
        // A lettered rule is replaced by its branches: 40 gives "rule 40a" to "rule 40d" and no
        // plain "rule 40", while a rule outside the table gives a single item.
        auto lettered = kLetteredRules.find(rule.id);
        if (lettered == kLetteredRules.end()) rules.items.push_back(std::string("rule ") + rule.id);
        else
            for (char letter : lettered->second) rules.items.push_back(std::string("rule ") + rule.id + letter);
    }
    router.items = {"override 1", "override 2"};
    for (const char* d : kDispatches) router.items.push_back(std::string("dispatch ") + d);
    const auto names = chapterNames(resources);
    for (const auto& c : names) chapters.items.push_back("chapter " + c);
    scenes.items = textScenes(resources, names);
    answers.items = answerFlags(resources, names);
    std::set<std::string> seen;
    // An achievement may have several steps in the table. The set lets it through once, at its
    // first place, so table order is kept.
    for (const auto& step : tamsel::achievementTable())
        if (seen.insert(step.achievement).second) achievements.items.push_back(std::string("achievement ") + step.achievement);
    return {rules, router, chapters, scenes, achievements, answers};
}

CoverageReport coverage(const std::vector<PlayResult>& results, const std::filesystem::path& resources,
                        const std::map<std::string, std::string>& awaiting) {
    std::set<std::string> reached;
    for (const auto& r : results) {
        // Results are joined, not compared: an item counts as reached when a single route got
        // there.
        reached.insert(r.reached.begin(), r.reached.end());
        reached.insert(r.scenes.begin(), r.scenes.end());
        for (const auto& c : r.chapters) reached.insert("chapter " + c);
        // Percentages are not added up across routes; 60 in one and 40 in another do not make a
        // reached achievement.
        for (const auto& [name, percent] : r.achievements)
            if (percent >= 100) reached.insert("achievement " + name);
    }
    CoverageReport report;
    char line[160];
    std::snprintf(line, sizeof line, "%-26s %8s %8s %8s %8s\n", "coverage", "items", "reached", "waiting", "missing");
    report.table += line;
    for (const auto& group : coverageGroups(resources)) {
        int got = 0, wait = 0, miss = 0;
        for (const auto& item : group.items) {
            // Each item lands in exactly one of three counts, so reached, waiting and missing add
            // up to the items column. A listed item that was reached still counts as reached but
            // also goes to stale, which makes ok() false. A waiting item leaves ok() alone.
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
