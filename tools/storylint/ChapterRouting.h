// Where a step of the chapter interpreter can lead, worked out without playing: the one pass through the
// scene list in file order, then one more "Condition", exactly as the interpreter steps. Flags are not
// known, so every record that could match is followed; what a branch assumes about a flag (a matched
// record's flags, the marker a once-only scene has just set) is kept along it, so that branches which
// contradict themselves are not followed.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/conversation/chapterFile.h"

namespace storytools {

struct Landing {
    enum class Kind {
        Scene,              // a scene becomes current
        Checklist,          // a step to 0: the question checklist opens
        Missing,            // the id names no scene
        ConditionCurrent,   // a "Condition" would become current: the chain runs against the list order
        UntestedPathSpecial // a "PathSpecial" reached after its place in the list plays without its test
    };
    Kind kind = Kind::Scene;
    int target = 0;
    std::vector<int> through; // routing scenes passed on the way, in order
    bool fallback = false;    // the target is scene 1 because no record of a Condition matched
};

class ChapterRouting {
public:
    explicit ChapterRouting(const tamsel::Chapter& chapter) : chapter_(chapter) {}

    // A step whose candidate is `candidate` (a nextId or an answer's gotoId).
    std::vector<Landing> step(int candidate) const;
    // Start-up at `startId`: a "Condition" start is matched once, nothing more.
    std::vector<Landing> start(int startId) const;
    // The candidates a scene's completion gives: its nextId, or each answer's jump of a choice.
    struct Source {
        int candidate;
        std::string label; // "nextId", "answer 2"
    };
    std::vector<Source> sourcesOf(const tamsel::SceneRecord& scene) const;

    // True when a step was cut short because the branches grew too many to follow.
    bool truncated() const { return truncated_; }

private:
    struct Facts;
    struct Branch;
    void pass(size_t from, int candidate, const Facts& facts, std::vector<int> through, std::optional<int> tested,
              bool fallback, std::vector<Landing>& out) const;
    void finish(int candidate, const Facts& facts, std::vector<int> through, std::optional<int> tested, bool fallback,
                std::vector<Landing>& out) const;
    std::vector<Branch> conditionBranches(const tamsel::SceneRecord& scene, const Facts& facts) const;
    std::vector<Branch> onceOnlyBranches(const tamsel::SceneRecord& scene, const Facts& facts) const;

    const tamsel::Chapter& chapter_;
    mutable long budget_ = 0;
    mutable bool truncated_ = false;
};

} // namespace storytools
