#include "game/save/fileSave.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

#include "game/state/GameContext.h"
#include "game/save/achievements.h"
#include "engine/io/Json.h"

namespace tamsel {

namespace {

constexpr const char* kLocationPrefix = "LOC:";
constexpr const char* kSelectPrefix = "Select:";
constexpr const char* kActionTrack = "Music/Vossan2_ActionLoop.ogg";

// Flags whose first saving marks unseen evidence.
constexpr std::array<const char*, 6> kNewEvidenceFlags = {"MWInvest1",       "MWInvest2",       "MooreInsuranceA",
                                                          "MooreInsuranceB", "MooreInsuranceC", "MooreInsuranceD"};
constexpr std::array<const char*, 2> kNewEvidenceSearchIds = {"Kylerq6", "Kylerf6"};

template <size_t N>
bool isOneOf(const std::string& s, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// One flag a line, each ended by a line feed; an empty list is an empty file.
std::string listText(const std::vector<std::string>& list) {
    std::string content;
    for (const auto& f : list) content += f + "\n";
    return content;
}

// Text that is not valid UTF-8 is written replaced rather than failing the save.
std::string recordText(const nlohmann::json& record) {
    return engine::writeJson(record);
}

// A flag is one line of its file: an empty one or one with a line break would not read back as itself.
bool storable(const std::string& flag, const char* file, engine::Console& console) {
    if (!flag.empty() && flag.find_first_of("\r\n") == std::string::npos) return true;
    console.print(std::string(file) + ": flag \"" + flag + "\" cannot be stored (empty or has a line break); ignored");
    return false;
}

} // namespace

FileSave::FileSave(GameContext& context) : ctx_(context) {}

// --- loading ---

namespace {

// Lines of a list file; empty lines (a missing final line feed, "\r\n" ends, blank lines) carry no flag, and a
// flag that appears twice is kept once, as the lists never hold copies. The copies are found through a set,
// so a file of many lines loads in time proportional to its length.
std::vector<std::string> readList(const engine::DocumentsFolder& docs, const char* file) {
    std::vector<std::string> list;
    auto lines = docs.readLines(file);
    if (!lines) return list;
    std::unordered_set<std::string_view> seen;
    seen.reserve(lines->size());
    for (std::string& line : *lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && seen.insert(line).second) list.push_back(line);
    }
    return list;
}

} // namespace

void FileSave::loadData() { flags_ = readList(ctx_.engine.documents(), kSaveFile); }
void FileSave::loadPermData() { perm_ = readList(ctx_.engine.documents(), kPermFile); }
void FileSave::loadSearchData() { search_ = readList(ctx_.engine.documents(), kSearchFile); }

// --- queries ---

bool FileSave::checkVariable(const std::optional<std::string>& flag) const { return !flag || contains(flags_, *flag); }

bool FileSave::checkPermVariable(const std::optional<std::string>& flag) const {
    return !flag || contains(perm_, *flag);
}

bool FileSave::checkSearchVariable(const std::string& id) const { return contains(search_, id); }

std::string FileSave::getLocation() const {
    for (const auto& f : flags_) {
        if (startsWith(f, kLocationPrefix)) return f.substr(4);
    }
    return "NotFOund";
}

// --- the flag list ---

void FileSave::saveData(const std::optional<std::string>& flag) {
    if (flag && *flag == "MusicAction") {
        playMusicTrack(ctx_, kActionTrack);
        return;
    }
    if (!flag || contains(flags_, *flag) || !storable(*flag, kSaveFile, ctx_.engine.console())) return;
    const std::string name = *flag; // the reference may point into a list we are about to grow
    if (isOneOf(name, kNewEvidenceFlags)) saveData(std::string("EvidenceNew"));
    if (ctx_.achievements) ctx_.achievements->check(name);
    ctx_.engine.console().print("adding..." + name);
    flags_.push_back(name);
    if (name == "MooreQuestionSupplierComplete") saveData(std::string("HollyEricEvans"));
}

void FileSave::commitSaveData() { commit({{kSaveFile, listText(flags_)}}); }

bool FileSave::checkpoint(const nlohmann::json& record) {
    return commit({{kPassedDataFile, recordText(record)}, {kSaveFile, listText(flags_)}});
}

void FileSave::removeData(const std::string& flag) {
    auto it = std::find(flags_.begin(), flags_.end(), flag);
    if (it == flags_.end()) return;
    flags_.erase(it);
    commit({{kSaveFile, listText(flags_)}});
}

void FileSave::saveLocation(const std::string& place) {
    auto it = std::find_if(flags_.begin(), flags_.end(),
                           [](const std::string& f) { return startsWith(f, kLocationPrefix); });
    if (it != flags_.end()) removeData(std::string(*it));
    saveData(kLocationPrefix + place);
}

void FileSave::clearInterviewSelectionsComplete() {
    std::vector<std::string> done;
    for (const auto& f : flags_) {
        if (startsWith(f, kSelectPrefix) && contains(flags_, f.substr(7) + "Complete")) done.push_back(f);
    }
    for (const auto& f : done) removeData(f);
}

// --- the permanent and search lists ---

void FileSave::savePermData(const std::optional<std::string>& flag) {
    if (!flag || contains(perm_, *flag) || !storable(*flag, kPermFile, ctx_.engine.console())) return;
    perm_.push_back(*flag);
    commit({{kPermFile, listText(perm_)}});
}

void FileSave::saveSearchData(const std::string& id) {
    if (contains(search_, id) || !storable(id, kSearchFile, ctx_.engine.console())) return;
    if (isOneOf(id, kNewEvidenceSearchIds)) saveData(std::string("EvidenceNew"));
    search_.push_back(id);
    commit({{kSearchFile, listText(search_)}});
}

// --- erasing and the passed-data file ---

void FileSave::eraseData() {
    flags_.clear();
    search_.clear();
    commit({{kSaveFile, ""}, {kSearchFile, ""}, {kPassedDataFile, ""}});
}

std::optional<nlohmann::json> FileSave::readPassedData() const {
    auto text = ctx_.engine.documents().readText(kPassedDataFile);
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    engine::JsonRead read = engine::readJson(*text);
    if (read.tooDeep()) {
        ctx_.engine.console().print(std::string(kPassedDataFile) + ": " + engine::describeJsonFailure(read) +
                                    "; read as no saved game");
        return std::nullopt;
    }
    nlohmann::json record = std::move(read.value);
    if (!record.is_object()) {
        ctx_.engine.console().print(std::string(kPassedDataFile) + ": not a JSON object; read as no saved game");
        return std::nullopt;
    }
    return record;
}

bool FileSave::savePassedData(const nlohmann::json& record) { return commit({{kPassedDataFile, recordText(record)}}); }

// A refused write leaves the lists in memory as they are (the documents folder says what failed).
bool FileSave::commit(std::vector<engine::FileWrite> files) { return ctx_.engine.documents().commit(std::move(files)); }

} // namespace tamsel
