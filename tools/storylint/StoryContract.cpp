/*
 * Gathers what the game expects the chapters to set, and reads from a decoded chapter which flags
 * it sets, tests and uses as once-only markers. contractFlags joins the chapter-only flags, the
 * achievement table and the case questions into one list with a reason for each entry. The fixed
 * lists are built on the first call and returned by reference, so they stay valid for the rest of
 * the run. The functions that take a chapter follow the interpreter's rules by scene type, so a
 * change to those rules has to be made here too.
 */
#include "tools/storylint/StoryContract.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "game/case/iDataTables.h"
#include "game/save/achievements.h"
#include "game/state/storyFlags.h"
#include "game/state/storyNames.h"

namespace storytools {

namespace names = tamsel::names;

const std::vector<std::string>& chapterOnlyFlags() {
    const auto& listed = tamsel::flags::kChapterOnly;
    static const std::vector<std::string> flags(std::begin(listed), std::end(listed));
    return flags;
}

const std::vector<ElsewhereFlag>& achievementFlagsSetElsewhere() {
    namespace f = tamsel::flags;
    // Flags listed here are left out of the achievement part of contractFlags, so an entry that
    // chapters alone set would go unchecked.
    static const std::vector<ElsewhereFlag> flags = {
        {f::kTrainInvest4, "the training investigation"},
        {f::kTrainInvest5, "the training investigation"},
        {f::kTrainInvest6, "the training investigation"},
        {f::kTrainPerfectHits, "the training range"},
        {"TrainPassed", "the router after the training"},
        {f::kMWInvest1, "the warehouse investigation"},
        {f::kMWInvest2, "the warehouse investigation"},
        {f::kMWInvest3, "the warehouse investigation"},
        {f::kHollyLives, "the warehouse standoff"},
    };
    return flags;
}

std::vector<ContractFlag> contractFlags() {
    std::vector<ContractFlag> out;
    // These come first, so a flag that also earns an achievement keeps this reason and is not
    // listed twice.
    for (const auto& f : chapterOnlyFlags())
        out.push_back({f, "the router or the case file tests it and only chapters set it", ""});
    const auto& elsewhere = achievementFlagsSetElsewhere();
    for (const auto& step : tamsel::achievementTable()) {
        const std::string flag = step.flag;
        // flag is a std::string, so this compares the text and not the pointers.
        const bool other = std::any_of(elsewhere.begin(), elsewhere.end(), [&](const ElsewhereFlag& e) { return flag == e.flag; });
        // Looks through the whole list so far, which also covers a flag that appears in more than
        // one row of the achievement table.
        const bool listed = std::any_of(out.begin(), out.end(), [&](const ContractFlag& c) { return c.flag == flag; });
        if (!other && !listed)
            out.push_back({flag, std::string("it earns the achievement ") + step.achievement, ""});
    }
    // Moore's first question is asked in the first meeting, and the router marks it asked after that chapter
    // (its rule for MooreHollyConversation), so his interview never needs to.
    static const std::set<std::string> askedByTheRouter = {"MooreQuestion1"};
    // A row with id X and location Moore asks for the flag XComplete in MooreConversation. Unlike
    // the entries above, it names the one chapter that must set the flag.
    for (const auto& q : tamsel::caseTables::questionRows()) {
        if (askedByTheRouter.count(std::string(q.id))) continue;
        const std::string chapter = std::string(q.location) + "Conversation";
        out.push_back({std::string(q.id) + "Complete", "it marks the question " + std::string(q.id) + " as asked", chapter});
    }
    return out;
}

// SceneChecker lets steps go to 0 in these chapters alone, so a new interview chapter has to be
// added here.
bool isInterviewChapter(const std::string& chapter) {
    return chapter == "HollyConversation" || chapter == "MooreConversation" || chapter == "WilliamsConversation";
}

// An entry is a chapter with a step, so a chapter may appear more than once: CallJonathanScotch is
// started at 1 and, once MooreInsuranceC, at 2.
const std::vector<ScreenStart>& screenStarts() {
    static const std::vector<ScreenStart> starts = {
        {names::kDisplayMap, "HollyConversation", 1, "Holly's house"},
        {names::kDisplayMap, "MooreHollyConversation", 1, "Moore's apartment before HollyActive"},
        {names::kDisplayMap, "MooreConversation", 1, "Moore's apartment once HollyActive"},
        {names::kDisplayMap, "WilliamsConversation", 1, "City Jail"},
        {names::kDisplayMap, "AtHomeDay", 1, "home"},
        {names::kDisplayMap, "AtFBIDay", 1, "the office"},
        {names::kDisplayMap, "HAClinicWilliams", 1, "the clinic"},
        {names::kEvidenceCaseReview, "TamselHomeAssignmentB", 1, "Unlock on the Kyler photo page"},
        {names::kEvidenceCaseReview, "CallJonathanScotch", 1, "Unlock on the insurance page"},
        {names::kEvidenceCaseReview, "CallJonathanScotch", 2, "Unlock on the insurance page once MooreInsuranceC"},
    };
    return starts;
}

namespace {

void addNamed(std::set<std::string>& into, const std::vector<tamsel::FlagEntry>& flags) {
    // An entry without a value is skipped, so it adds no flag name.
    for (const auto& f : flags)
        if (f) into.insert(*f);
}

} // namespace

std::set<std::string> flagsSetBy(const tamsel::Chapter& chapter) {
    std::set<std::string> out;
    for (const auto& s : chapter.scenes) {
        const auto& table = s.conditionTable;
        // The flags of later records are never set in this type, and counting them would make a
        // contract flag look fulfilled.
        if ((s.sceneType == "BasicContinue") && !table.empty()) addNamed(out, table.front().addVariables);
        if (s.sceneType == "PathSpecial")
            for (const auto& r : table) addNamed(out, r.addVariables);
        // Stops at four because there are four answers, lines B to E; a fifth record belongs to
        // none.
        if (s.sceneType == "BasicDialogue")
            for (size_t i = 0; i < table.size() && i < 4; ++i) addNamed(out, table[i].addVariables);
    }
    return out;
}

std::set<std::string> flagsTestedBy(const tamsel::Chapter& chapter) {
    std::set<std::string> out;
    for (const auto& s : chapter.scenes) {
        if (s.sceneType != "Condition") continue;
        for (const auto& r : s.conditionTable) {
            // Both lists count as tested, since a record can depend on a flag being set or on its
            // being unset.
            addNamed(out, r.equalsVars);
            addNamed(out, r.notEqualsVars);
        }
    }
    return out;
}

std::set<std::string> onceOnlyMarkersOf(const tamsel::Chapter& chapter) {
    std::set<std::string> out;
    for (const auto& s : chapter.scenes)
        if (s.sceneType == "PathSpecial")
            for (const auto& r : s.conditionTable) addNamed(out, r.addVariables);
    // flagsSetBy takes the same records for PathSpecial, so each marker is also among the flags
    // the chapter sets.
    return out;
}

} // namespace storytools
