/*
 * Gathers the game's texts into one flat list and hands it to checkFacts with the fact table.
 * Chapters come from the loaded Story, case and search texts from tables built into the program,
 * and the rest from JSON files under the source folder. Each collector appends to the same vector
 * and tags a text with its file and its place there, so that a finding can point back to it.
 */
#include "tools/storylint/FactsCheck.h"

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

#include "game/case/iDataTables.h"
#include "game/investigate/crimeSceneFile.h"
#include "tools/storylint/SearchChecks.h"

namespace storytools {

namespace {

constexpr const char* kQuestionsFile = "game/case/iDataQuestions.cpp";
constexpr const char* kEvidenceFile = "game/case/iDataEvidence.cpp";
constexpr const char* kVoiceLinesFile = "voiceLines.json";

// Every string of a JSON document, with where it stands ("items/3/label").
void stringsOf(const nlohmann::json& j, const std::string& at, const std::string& file, std::vector<StoryText>& out) {
    // Only string values are kept: keys serve just to build the path, and numbers, booleans and
    // nulls are skipped. The path grows by one part per level, from "items" to "items/3" to
    // "items/3/label".
    if (j.is_string()) out.push_back({file, at, j.get<std::string>()});
    else if (j.is_object())
        for (const auto& [key, value] : j.items()) stringsOf(value, at.empty() ? key : at + "/" + key, file, out);
    else if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) stringsOf(j[i], at + "/" + std::to_string(i), file, out);
}

void jsonTexts(const fs::path& source, const std::string& file, std::vector<StoryText>& out) {
    const auto text = readFile(source / file);
    if (!text) return; // the crime-scene and voice checks report a missing file
    // Refused when nested too deep (stringsOf recurses once per level); the crime-scene check names why.
    const engine::JsonRead read = engine::readJson(*text);
    if (read.ok()) stringsOf(read.value, "", file, out);
}

void caseTexts(std::vector<StoryText>& out) {
    namespace tables = tamsel::caseTables;
    // The file given here is only a label for the findings; the rows come from the compiled tables
    // and nothing is opened.
    for (const auto& q : tables::questionRows()) out.push_back({kQuestionsFile, std::string(q.id), std::string(q.text)});
    for (const auto& p : tables::personRows())
        out.push_back({kQuestionsFile, "case note " + std::string(p.location), std::string(p.heading)});
    for (const auto& [key, text] : tables::evidenceTexts()) out.push_back({kEvidenceFile, std::string(key), std::string(text)});
}

void searchTexts(std::vector<StoryText>& out) {
    for (const auto& person : gameSearchResults())
        for (const auto& e : person.entries) {
            out.push_back({kSearchBodiesFile, e.id, e.body});
            // The suffix tells a bonus text from the body of the same entry, which shares its id.
            if (!e.bonus.empty()) out.push_back({kSearchBodiesFile, e.id + " bonus", e.bonus});
        }
}

} // namespace

std::vector<StoryText> chapterTexts(const Story& story) {
    std::vector<StoryText> out;
    for (const auto& c : story.chapters)
        for (const auto& s : c.chapter.scenes) {
            const std::string at = sceneWhere(s.id);
            // Scene types not named in these two branches add nothing.
            if (s.sceneType == "BasicDialogue") {
                for (const auto& line : s.lines)
                    if (!line.empty()) out.push_back({c.file, at, line});
            } else if (s.sceneType == "BasicContinue" || s.sceneType == "PathSpecial") {
                // A sentence runs on over the lines of a narration.
                std::string joined;
                // Empty lines are dropped before the space is added, so "He left", "", "at nine."
                // becomes "He left at nine." with single spaces.
                for (const auto& line : s.lines)
                    if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
                if (!joined.empty()) out.push_back({c.file, at, joined});
            }
        }
    return out;
}

std::vector<StoryText> storyTexts(const Story& story, const fs::path& source) {
    std::vector<StoryText> out = chapterTexts(story);
    caseTexts(out);
    searchTexts(out);
    for (const auto& inv : tamsel::investigations()) jsonTexts(source, std::string(inv.file), out);
    jsonTexts(source, kVoiceLinesFile, out);
    return out;
}

void checkStoryFacts(const Story& story, const fs::path& source, Findings& f) {
    // The result of readFile is passed on unchecked, so a missing table is left to readFactTable,
    // which shares the findings list with the check below.
    const FactTable table = readFactTable(kFactsFile, readFile(source / kFactsFile), f);
    checkFacts(table, storyTexts(story, source), f);
}

} // namespace storytools
