/*
 * Follows one step through a chapter's "Condition" and "PathSpecial" scenes without playing it and
 * lists the places where it may land. step() hands a candidate id to pass(), which walks the scene
 * list in file order and forks once per branch from conditionBranches() or onceOnlyBranches();
 * finish() turns the id left at the end into a Landing. start() skips that walk and matches at
 * most one Condition. Each branch carries its own copy of Facts, so siblings never share
 * assumptions. budget_ counts the pass() calls of one step, while truncated_, once set, stays set
 * for the life of the object.
 */
#include "tools/storylint/ChapterRouting.h"

#include <algorithm>
#include <map>

namespace storytools {

using tamsel::FlagEntry;
using tamsel::SceneRecord;

namespace {

constexpr long kBudget = 200000; // routing calls per step; real chapters need a few hundred

// Indexed by the answer number less one: answer 1 stands on line B, because line A holds the
// question.
const char* const kAnswerKeys[] = {"B", "C", "D", "E"};

enum class Truth { Yes, No, Unknown };

} // namespace

// What one branch takes to be true of the flags. A name missing from the map is unknown, which is
// not the same as known to be unset.
struct ChapterRouting::Facts {
    std::map<std::string, bool> known;
    // An entry without a name counts as set, as the save store treats it.
    Truth truth(const FlagEntry& f) const {
        if (!f) return Truth::Yes;
        auto it = known.find(*f);
        if (it == known.end()) return Truth::Unknown;
        return it->second ? Truth::Yes : Truth::No;
    }
    void assume(const FlagEntry& f, bool set) {
        if (f) known[*f] = set;
    }
};

struct ChapterRouting::Branch {
    int target;
    Facts facts;
    bool fallback = false;
};

// Tries the records by qID from 1 up to the table's size, not in list order, so a qID outside that
// range is never tried. The result can be empty: a certain match without a gotoId ends the search
// and adds no branch of its own.
std::vector<ChapterRouting::Branch> ChapterRouting::conditionBranches(const SceneRecord& scene, const Facts& start) const {
    std::vector<Branch> out;
    Facts facts = start;
    const int n = static_cast<int>(scene.conditionTable.size());
    for (int k = 1; k <= n; ++k) {
        for (const auto& r : scene.conditionTable) {
            if (r.qID != k) continue;
            bool no = false, unknown = false;
            std::vector<std::pair<FlagEntry, bool>> open; // conditions not yet known: flag, must be set
            for (const auto& f : r.equalsVars) {
                auto t = facts.truth(f);
                if (t == Truth::No) no = true;
                if (t == Truth::Unknown) unknown = true, open.emplace_back(f, true);
            }
            for (const auto& f : r.notEqualsVars) {
                auto t = facts.truth(f);
                if (t == Truth::Yes) no = true;
                if (t == Truth::Unknown) unknown = true, open.emplace_back(f, false);
            }
            // One condition known to fail rules the record out, whatever the open ones are, and
            // teaches nothing new about them.
            if (no) continue;
            if (r.gotoId) {
                // The match is assumed on a copy, since the search goes on below with `facts` for
                // the case where this record does not match.
                Facts matched = facts;
                for (const auto& [f, set] : open) matched.assume(f, set);
                out.push_back({*r.gotoId, matched});
            }
            if (!unknown) return out; // it matches for certain: nothing after it is tried
            // Not matching says something only when a single condition was open.
            if (open.size() == 1) facts.assume(open[0].first, !open[0].second);
        }
    }
    // No record was certain to match, so the step may also fall through to scene 1; the flag marks
    // that this target was not written in the chapter.
    out.push_back({1, facts, true});
    return out;
}

// Goes through the records in list order: a record with a marker already set jumps, otherwise its
// markers become set and the next record is tried. Two records naming the same marker show why
// facts are kept: not jumping at the first sets it, so the second is then certain to jump.
std::vector<ChapterRouting::Branch> ChapterRouting::onceOnlyBranches(const SceneRecord& scene, const Facts& start) const {
    std::vector<Branch> out;
    Facts facts = start;
    for (const auto& r : scene.conditionTable) {
        bool anySet = false, anyUnknown = false;
        for (const auto& f : r.addVariables) {
            auto t = facts.truth(f);
            anySet = anySet || t == Truth::Yes;
            anyUnknown = anyUnknown || t == Truth::Unknown;
        }
        Facts after = facts;
        for (const auto& f : r.addVariables) after.assume(f, true);
        if (anySet) {
            if (r.gotoId) out.push_back({*r.gotoId, after});
            return out;
        }
        if (anyUnknown && r.gotoId) out.push_back({*r.gotoId, after}); // one of them had been set before
        facts = after;
    }
    // No record jumped, so the scene's own id is the target. pass() reads that as the scene
    // playing after its test.
    out.push_back({scene.id, facts});
    return out;
}

// `through` is taken by value so that each branch extends its own list. `tested` holds the id of a
// PathSpecial whose test has just let it stay, and any later jump clears it.
void ChapterRouting::pass(size_t from, int candidate, const Facts& facts, std::vector<int> through,
                          std::optional<int> tested, bool fallback, std::vector<Landing>& out) const {
    // The count is shared by the whole recursion of a step. A branch cut here adds no landing, so
    // the list is then incomplete and truncated() tells the caller.
    if (++budget_ > kBudget) {
        truncated_ = true;
        return;
    }
    const auto& scenes = chapter_.scenes;
    for (size_t i = from; i < scenes.size(); ++i) {
        const SceneRecord& s = scenes[i];
        if (s.id != candidate) continue;
        const bool condition = s.sceneType == "Condition";
        if (!condition && s.sceneType != "PathSpecial") continue;
        auto next = through;
        next.push_back(s.id);
        for (const auto& b : condition ? conditionBranches(s, facts) : onceOnlyBranches(s, facts)) {
            const bool stays = !condition && b.target == s.id;
            // Going on from i + 1 means an entry is passed at most once per step, which also
            // bounds the recursion. With the list 5, 3, 8, a jump from 3 to 5 finds no entry left
            // and goes to finish().
            pass(i + 1, b.target, b.facts, next, stays ? std::optional<int>(s.id) : std::nullopt,
                 fallback || b.fallback, out);
        }
        return;
    }
    finish(candidate, facts, std::move(through), tested, fallback, out);
}

void ChapterRouting::finish(int candidate, const Facts& facts, std::vector<int> through, std::optional<int> tested,
                            bool fallback, std::vector<Landing>& out) const {
    auto land = [&](Landing::Kind kind, int target, const std::vector<int>& way, bool fb) {
        out.push_back({kind, target, way, fb});
    };
    auto kindOf = [&](int id, bool wasTested) {
        if (id == 0) return Landing::Kind::Checklist;
        const SceneRecord* s = chapter_.find(id);
        if (!s) return Landing::Kind::Missing;
        if (s->sceneType == "Condition") return Landing::Kind::ConditionCurrent;
        if (s->sceneType == "PathSpecial" && !wasTested) return Landing::Kind::UntestedPathSpecial;
        return Landing::Kind::Scene;
    };
    const SceneRecord* first = candidate == 0 ? nullptr : chapter_.find(candidate);
    // The walk ended on a Condition that lies behind it in the list. It is matched once more, but
    // its target is not followed: a second Condition there is reported as ConditionCurrent.
    if (first && first->sceneType == "Condition") {
        through.push_back(first->id);
        for (const auto& b : conditionBranches(*first, facts))
            land(kindOf(b.target, false), b.target, through, fallback || b.fallback);
        return;
    }
    land(kindOf(candidate, tested == candidate), candidate, through, fallback);
}

std::vector<Landing> ChapterRouting::step(int candidate) const {
    budget_ = 0;
    std::vector<Landing> out;
    pass(0, candidate, Facts{}, {}, std::nullopt, false, out);
    return out;
}

// Only a Condition is routed here. A PathSpecial start counts as a plain Scene, because start-up
// makes no once-only test.
std::vector<Landing> ChapterRouting::start(int startId) const {
    std::vector<Landing> out;
    const SceneRecord* first = chapter_.find(startId);
    if (!first) return {{Landing::Kind::Missing, startId, {}, false}};
    if (first->sceneType != "Condition") return {{Landing::Kind::Scene, startId, {}, false}};
    for (const auto& b : conditionBranches(*first, Facts{})) {
        Landing l{Landing::Kind::Scene, b.target, {startId}, b.fallback};
        const SceneRecord* s = b.target == 0 ? nullptr : chapter_.find(b.target);
        if (b.target == 0) l.kind = Landing::Kind::Checklist;
        else if (!s) l.kind = Landing::Kind::Missing;
        else if (s->sceneType == "Condition") l.kind = Landing::Kind::ConditionCurrent;
        out.push_back(l);
    }
    return out;
}

std::vector<ChapterRouting::Source> ChapterRouting::sourcesOf(const SceneRecord& scene) const {
    std::vector<Source> out;
    const auto& t = scene.sceneType;
    if (t == "BasicContinue" || t == "PathSpecial" || t == "PassThru") {
        if (scene.nextId) out.push_back({*scene.nextId, "nextId"});
        return out;
    }
    if (t != "BasicDialogue") return out;
    for (int n = 1; n <= 4; ++n) {
        if (scene.lines[n].empty()) continue; // an empty line offers no answer
        auto r = std::find_if(scene.conditionTable.begin(), scene.conditionTable.end(),
                              [&](const tamsel::ConditionRecord& c) { return c.qID == n; });
        const std::string label = "answer " + std::to_string(n) + " (line " + kAnswerKeys[n - 1] + ")";
        // An answer without a record leads to scene 1, while a record without a gotoId gives no
        // source at all.
        if (r == scene.conditionTable.end()) out.push_back({1, label});
        else if (r->gotoId) out.push_back({*r->gotoId, label});
    }
    return out;
}

} // namespace storytools
