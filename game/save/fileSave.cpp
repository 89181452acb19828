#include "game/save/fileSave.h"

#include <algorithm>
#include <array>

#include "game/state/GameContext.h"
#include "game/state/storyFlags.h"
#include "game/save/achievements.h"
#include "game/save/saveFileText.h"

namespace tamsel {

namespace {

// The lengths of these two prefixes are repeated as numbers in getLocation() (4) and
// clearInterviewSelectionsComplete() (7), so they must change together.
constexpr const char* kLocationPrefix = "LOC:";
constexpr const char* kSelectPrefix = "Select:";
constexpr const char* kActionTrack = "Music/Vossan2_ActionLoop.ogg";

// Flags whose first saving marks unseen evidence.
constexpr std::array<const char*, 6> kNewEvidenceFlags = {flags::kMWInvest1,        flags::kMWInvest2,
                                                          flags::kMooreInsuranceA, flags::kMooreInsuranceB,
                                                          flags::kMooreInsuranceC, flags::kMooreInsuranceD};
constexpr std::array<const char*, 2> kNewEvidenceSearchIds = {"Kylerq6", "Kylerf6"};

// Facts that bring something with them: the supplier's name leads to Holly; Holly's phone and social
// findings open the questions their bonus lines promise, and her background finding the faster searches.
struct FollowOn {
    const char* saved;
    const char* alsoSaved;
};
constexpr std::array<FollowOn, 4> kFollowOns = {{{flags::kMooreQuestionSupplierComplete, "HollyEricEvans"},
                                                 {"HollyPhoneRecords", "HollyNightOfFire"},
                                                 {"HollyEscortProfile", "HollyEscort"},
                                                 {"HollyRapportTeacher", "TabHollyBonus10"}}};

template <size_t N>
bool isOneOf(const std::string& s, const std::array<const char*, N>& names) {
    // With a std::string on the left, == compares the text and not the pointers.
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// A search backwards from position 0 can match only at 0, so the rest of the string is not
// scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A flag is one line of its file: an empty one or one with a line break would not read back as itself.
bool storable(const std::string& flag, const char* file, engine::Console& console) {
    if (!flag.empty() && flag.find_first_of("\r\n") == std::string::npos) return true;
    console.print(std::string(file) + ": flag \"" + flag + "\" cannot be stored (empty or has a line break); ignored");
    return false;
}

} // namespace

FileSave::FileSave(GameContext& context) : ctx_(context) {}

// --- loading ---

void FileSave::loadData() { flags_ = loadList(kSaveFile); }
void FileSave::loadPermData() { perm_ = loadList(kPermFile); }
void FileSave::loadSearchData() { search_ = loadList(kSearchFile); }

// A list file that is there but is no file to read (a FIFO, a link, something huge) is kept aside.
std::vector<std::string> FileSave::loadList(const char* file) {
    std::string refusal;
    auto lines = ctx_.engine.documents().readLines(file, &refusal);
    if (!refusal.empty()) keepAside(file, "the list starts empty");
    return flagListOf(lines);
}

void FileSave::keepAside(const std::string& file, const std::string& what) {
    const bool kept = ctx_.engine.documents().setAside(file);
    ctx_.engine.alerts().show("Saved game damaged",
                              file + " could not be read; " + what +
                                  (kept ? ", and the damaged file is kept as " + file + ".bad" : ""),
                              {"OK"});
}

// --- queries ---

bool FileSave::checkVariable(const std::optional<std::string>& flag) const { return !flag || contains(flags_, *flag); }

bool FileSave::checkPermVariable(const std::optional<std::string>& flag) const {
    return !flag || contains(perm_, *flag);
}

bool FileSave::checkSearchVariable(const std::string& id) const { return contains(search_, id); }

// The first location entry wins: "LOC:Harbor" gives "Harbor". saveLocation() removes the old entry
// before adding one.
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
    if (isOneOf(name, kNewEvidenceFlags)) saveData(std::string(flags::kEvidenceNew));
    if (ctx_.achievements) ctx_.achievements->check(name);
    ctx_.engine.console().print("adding..." + name);
    flags_.push_back(name);
    for (const auto& f : kFollowOns)
        if (name == f.saved) saveData(std::string(f.alsoSaved));
}

void FileSave::commitSaveData() { commit({{kSaveFile, flagListText(flags_)}}); }

bool FileSave::checkpoint(const nlohmann::json& record) {
    recordLost_ = false;
    return commit({{kPassedDataFile, passedDataText(record)}, {kSaveFile, flagListText(flags_)}});
}

// The rewrite covers the full list, so flags that saveData() had so far kept in memory reach the
// disk here too. An absent flag causes no write.
void FileSave::removeData(const std::string& flag) {
    auto it = std::find(flags_.begin(), flags_.end(), flag);
    if (it == flags_.end()) return;
    flags_.erase(it);
    commit({{kSaveFile, flagListText(flags_)}});
}

// The old location goes and the new one comes in one write: a quit between the two would leave none.
void FileSave::saveLocation(const std::string& place) {
    auto it = std::find_if(flags_.begin(), flags_.end(),
                           [](const std::string& f) { return startsWith(f, kLocationPrefix); });
    if (it != flags_.end()) flags_.erase(it);
    saveData(kLocationPrefix + place);
    commitSaveData();
}

void FileSave::clearInterviewSelectionsComplete() {
    // Matches are gathered first because removeData() erases from flags_, which would invalidate
    // the loop over it. "Select:Moore" is collected when "MooreComplete" is also listed; the
    // Complete flag itself stays.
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
    commit({{kPermFile, flagListText(perm_)}});
}

void FileSave::saveSearchData(const std::string& id) {
    if (contains(search_, id) || !storable(id, kSearchFile, ctx_.engine.console())) return;
    if (isOneOf(id, kNewEvidenceSearchIds)) saveData(std::string(flags::kEvidenceNew));
    search_.push_back(id);
    commit({{kSearchFile, flagListText(search_)}});
}

// --- erasing and the passed-data file ---

void FileSave::eraseData() {
    flags_.clear();
    search_.clear();
    commit({{kSaveFile, ""}, {kSearchFile, ""}, {kPassedDataFile, ""}});
}

std::optional<nlohmann::json> FileSave::readPassedData() const {
    return passedDataOf(ctx_.engine.documents().readText(kPassedDataFile), kPassedDataFile, ctx_.engine.console());
}

std::optional<nlohmann::json> FileSave::restorePassedData() {
    std::string refusal;
    auto text = ctx_.engine.documents().readText(kPassedDataFile, &refusal);
    auto read = readPassedDataText(text, kPassedDataFile, ctx_.engine.console());
    if (read.damaged || !refusal.empty()) {
        recordLost_ = !read.record;
        keepAside(kPassedDataFile, read.record ? "what could be read is resumed" : "there is no game to resume");
    }
    return read.record;
}

bool FileSave::savePassedData(const nlohmann::json& record) {
    recordLost_ = false;
    return commit({{kPassedDataFile, passedDataText(record)}});
}

// A refused write leaves the lists in memory as they are (the documents folder says what failed).
bool FileSave::commit(std::vector<engine::FileWrite> files) { return ctx_.engine.documents().commit(std::move(files)); }

} // namespace tamsel
