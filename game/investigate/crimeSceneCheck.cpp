/*
 * Builds the limits that an investigation's file is parsed against, then puts the file of each
 * investigation through the parser with them. Unreadable files, parser problems and off-screen hot
 * spots become findings as the loop goes. Flags set by usable records gather across files, so
 * unset ones can be reported only after the last file.
 */
#include "game/investigate/crimeSceneCheck.h"

#include <set>

#include "engine/core/Engine.h"
#include "game/case/iDataTables.h"
#include "game/state/storyFlags.h"

namespace tamsel {

CrimeSceneLimits crimeSceneLimits(const Investigation& investigation) {
    CrimeSceneLimits l;
    l.slots = investigation.slots;
    for (const auto& v : caseTables::viewRows())
        if (v.key == investigation.key) l.views.insert(v.number);
    // Sounds take two steps, key to set name, then set name to numbers; a key without a set allows
    // no sounds.
    std::string_view set;
    for (const auto& s : caseTables::soundSetOf())
        if (s.key == investigation.key) set = s.set;
    for (const auto& s : caseTables::soundRows())
        if (!set.empty() && s.set == set) l.sounds.insert(s.number);
    return l;
}

const std::vector<std::string>& flagsOnlyFindsSet() {
    static const std::vector<std::string> finds = {flags::kTrainInvest1, flags::kTrainInvest2, flags::kTrainInvest3,
                                                   flags::kMWInvest1,    flags::kMWInvest2,    flags::kMWInvest3};
    return finds;
}

std::vector<CrimeSceneFinding> checkCrimeSceneFiles(
    const std::function<std::optional<std::string>(const std::string& file)>& read) {
    std::vector<CrimeSceneFinding> out;
    std::set<std::string> saved;
    for (const auto& inv : investigations()) {
        const std::string name(inv.file);
        auto text = read(name);
        // An unreadable file adds no flags either, so it can also cause unset-flag findings at the
        // end.
        if (!text) {
            out.push_back({name, "", "cannot be read"});
            continue;
        }
        const auto file = parseCrimeScene(*text, inv.dx, inv.dy, crimeSceneLimits(inv));
        for (const auto& p : file.problems) out.push_back({name, p.where(), p.what});
        for (const auto& h : file.items) {
            // Only usable records get here: a flag on a record the parser skipped does not count
            // as set.
            if (h.SaveId) saved.insert(*h.SaveId);
            // A hot spot reaching off the screen has a part no touch can find.
            if (h.x < 0 || h.y < 0 || h.x1 > engine::kStageWidth || h.y1 > engine::kStageHeight)
                out.push_back({name, "item " + std::to_string(h.index), "reaches off the 1280 by 720 screen once shifted"});
        }
    }
    for (const auto& f : flagsOnlyFindsSet())
        if (!saved.count(f)) out.push_back({"", "", "no crime-scene file sets " + f + ", which the game reads"});
    return out;
}

} // namespace tamsel
