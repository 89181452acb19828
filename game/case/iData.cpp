// The rules of the case file: questions filtered and marked by the flags, interview places, evidence pages,
// scan kinds, PDA portraits and investigation views, all built fresh from the authored tables.
#include "game/case/iData.h"

#include <algorithm>
#include <array>

#include "game/case/iDataTables.h"
#include "game/state/GameContext.h"
#include "game/state/storyFlags.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"

namespace tamsel {

namespace tables = caseTables;

// Turns the authored question rows and the saved flags into checklists of what a person can be
// asked, and into the map places worth visiting. A name picks a builder, which copies that
// person's rows, lets filterQuestions drop what is not available, and then lets markQuestions set
// the selection and completion marks and count what is open. That order matters, because marking
// looks at the front of the filtered list. checkForInterviews runs the same builders and uses only
// their open counts.
IData::IData(GameContext& context) : ctx_(context) {}

namespace {

// Rows keep their table order, which decides which question ends up at the front for
// markQuestions. A location without rows gives an empty list, and one without a person row leaves
// the heading unset.
QuestionList buildList(std::string_view location) {
    QuestionList list;
    for (const auto& person : tables::personRows())
        if (person.location == location) list.heading = std::string(person.heading);
    for (const auto& row : tables::questionRows()) {
        if (row.location != location) continue;
        InterviewQuestion q;
        q.location = std::string(row.location);
        q.id = std::string(row.id);
        q.selected = false;
        q.myText = std::string(row.text);
        q.isRapport = row.isRapport;
        q.isLocked = row.isLocked;
        q.unlockCost = row.unlockCost;
        // Other rows leave the optional empty, which isFirstQuestion reads as false.
        if (row.isFirst) q.isFirst = true;
        list.questions.push_back(std::move(q));
    }
    return list;
}

bool isFirstQuestion(const InterviewQuestion& q) { return q.isFirst.value_or(false); }
bool isCompleted(const InterviewQuestion& q) { return q.completed.value_or(false); }

} // namespace

// Works in three passes on the caller's copies: clear locks, drop questions not yet available,
// then drop those still locked. Clearing must come first, or a question already unlocked would
// vanish outside the two research places.
void IData::filterQuestions(std::vector<InterviewQuestion>& questions) const {
    const FileSave& save = *ctx_.fileSave;
    for (auto& q : questions)
        if (q.isLocked && save.checkVariable(q.id + ":Unlocked")) q.isLocked = false;
    // A question becomes available when the flag named by its bare id is set; a first question
    // needs no such flag.
    std::erase_if(questions, [&](const InterviewQuestion& q) { return !save.checkVariable(q.id) && !isFirstQuestion(q); });
    // A locked rapport question can be seen, and researched, only at the office or at home.
    const std::string place = save.getLocation();
    if (place == "FBIOffice" || place == "TamselHome") return;
    std::erase_if(questions, [](const InterviewQuestion& q) { return q.isLocked; });
}

// Returns how many questions are neither completed nor locked. The count is taken before trimming
// but also fits the trimmed list, since trimming removes completed questions only.
int IData::markQuestions(std::vector<InterviewQuestion>& questions) const {
    if (questions.empty()) return 0;
    const FileSave& save = *ctx_.fileSave;
    InterviewQuestion& first = questions.front();
    // Only the front question can hold back the others. While it does, completion flags are not
    // read, so a list of four unlocked questions counts as four open.
    if (isFirstQuestion(first) && !save.checkVariable(first.id + "Complete")) {
        // The required first question must be asked before any other; nothing counts as asked yet.
        first.myText += " (required first question)";
        for (auto& q : questions) q.selected = false;
        first.selected = true;
    } else {
        for (auto& q : questions) {
            if (save.checkVariable("Select:" + q.id)) q.selected = true;
            if (save.checkVariable(q.id + "Complete")) q.completed = true;
        }
    }
    const int open = static_cast<int>(
        std::count_if(questions.begin(), questions.end(), [](const InterviewQuestion& q) { return !isCompleted(q) && !q.isLocked; }));
    if (questions.size() > 8) trimQuestions(questions);
    return open;
}

// Expects more than 8 questions: the completed first question goes without a size check, then
// completed ones go from the front until 8 remain. Ten questions with the first and three others
// completed lose the first and one more. Open questions are never removed, so eleven with two
// completed stop at nine.
void IData::trimQuestions(std::vector<InterviewQuestion>& questions) {
    auto firstDone = std::find_if(questions.begin(), questions.end(),
                                  [](const InterviewQuestion& q) { return isFirstQuestion(q) && isCompleted(q); });
    if (firstDone != questions.end()) questions.erase(firstDone);
    while (questions.size() > 8) {
        auto done = std::find_if(questions.begin(), questions.end(), isCompleted);
        if (done == questions.end()) return;
        questions.erase(done);
    }
}

namespace {
InterviewQuestions build(const IData& data, std::string_view location) {
    InterviewQuestions result;
    result.list = buildList(location);
    data.filterQuestions(result.list.questions);
    result.openCount = data.markQuestions(result.list.questions);
    return result;
}
} // namespace

InterviewQuestions IData::buildHollyQuestions() const { return build(*this, "Holly"); }
InterviewQuestions IData::buildMooreQuestions() const { return build(*this, "Moore"); }
InterviewQuestions IData::buildWilliamsQuestions() const { return build(*this, "Williams"); }

// A person's tab name and conversation name lead to the same builder, so both show the same
// checklist.
InterviewQuestions IData::getInterviewQuestions(const std::string& name) const {
    using Builder = InterviewQuestions (IData::*)() const;
    static const std::array<std::pair<std::string_view, Builder>, 6> names = {{
        {"TabHolly", &IData::buildHollyQuestions},
        {"HollyConversation", &IData::buildHollyQuestions},
        {"TabMoore", &IData::buildMooreQuestions},
        {"MooreConversation", &IData::buildMooreQuestions},
        {"TabWilliams", &IData::buildWilliamsQuestions},
        {"WilliamsConversation", &IData::buildWilliamsQuestions},
    }};
    for (const auto& [key, builder] : names)
        if (key == name) return (this->*builder)();
    return {};
}

void IData::checkForInterviews(const std::string& area) {
    PassedData& pd = ctx_.passedData;
    // Both lists are emptied before the area is checked, so another area leaves no places from an
    // earlier call.
    pd.activeMapLocations = std::vector<std::string>{};
    pd.activeMapLocationsI = std::vector<std::string>{};
    if (area != "MooreWarehouse") return;
    auto& places = *pd.activeMapLocationsI;
    if (buildHollyQuestions().openCount > 0) places.push_back("HollyHouse");
    // Moore's place needs an open question and the apartment flag unset; the other two depend on
    // their open counts alone.
    const bool mooreOpen = buildMooreQuestions().openCount > 0;
    if (mooreOpen && !ctx_.fileSave->checkVariable(std::string(flags::kMooresApartmentLocked)))
        places.push_back("MooresApartment");
    if (buildWilliamsQuestions().openCount > 0) places.push_back("Williams(CityJail)");
}

} // namespace tamsel
