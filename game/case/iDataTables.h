// The authored tables of the case file, kept apart from the rules that read them. Internal to iData.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tamsel::caseTables {

// One authored interview question, in checklist order within its person.
struct QuestionRow {
    std::string_view location; // "Holly", "Moore" or "Williams"
    std::string_view id;
    std::string_view text;
    bool isRapport;
    bool isLocked;
    std::optional<int> unlockCost;
    bool isFirst; // the person's required first question
};

struct PersonRow {
    std::string_view location;
    std::string_view heading; // a case note on the person
};

const std::vector<QuestionRow>& questionRows();
const std::vector<PersonRow>& personRows();

// Evidence page texts by key ("MooreWarehouse", "Insurance:none", "Insurance:MooreInsuranceB", ...).
std::string_view evidenceText(std::string_view key);
// Every evidence page text with its key, in table order (the story checks read them all).
std::vector<std::pair<std::string_view, std::string_view>> evidenceTexts();

struct ScanRow {
    int id;
    std::string_view scanType;
    int quick, full, quickAct, fullAct;
};
// The six kinds for the people of the warehouse case; Kyler differs in "social" only.
const std::vector<ScanRow>& scanRows();
const ScanRow& kylerSocialRow();

struct ViewRow {
    std::string_view key; // the investigation
    int number;
    std::string_view image;
    std::string_view overlay;
    std::string_view footsteps;
    std::string_view voice;
};
struct SoundRow {
    std::string_view set; // a sound set name
    int number;
    std::string_view path;
};
struct SoundSetOf {
    std::string_view key; // the investigation
    std::string_view set;
};
const std::vector<ViewRow>& viewRows();
const std::vector<SoundRow>& soundRows();
const std::vector<SoundSetOf>& soundSetOf();

} // namespace tamsel::caseTables
