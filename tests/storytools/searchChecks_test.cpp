// storylint's checks of the background searches: the game's own results pass; each kind of fault in a
// doctored copy of them is reported with the search it concerns.
#include <gtest/gtest.h>

#include <functional>

#include "tools/storylint/SearchChecks.h"
#include "tools/storylint/TextMeter.h"

namespace storytools::testing {
namespace {

// Each test passes search results to checkSearchResults and looks at the Findings it fills: none
// for the game's own results, a matching one for each doctored copy, and exactly two when the
// readers and router outcomes are replaced. Faults are made in a fresh copy from
// gameSearchResults, so they do not carry over. helpDeskRouted supplies a chapter start from
// CallHelpDesk, without which an overheated search would be a finding of its own.
std::string listAll(const Findings& f) {
    std::string s;
    for (const auto& i : f.items()) s += (i.warning ? "warning: " : "") + i.text() + "\n";
    return s;
}

// Returns a reference into people, so a caller edits the result in place. An unknown id throws, so
// a row cannot quietly doctor nothing.
tamsel::SearchResultEntry& entry(std::vector<SearchPerson>& people, const std::string& id) {
    for (auto& p : people)
        for (auto& e : p.entries)
            if (e.id == id) return e;
    throw std::runtime_error("no entry " + id);
}

// An empty chapter makes a route that starts none: the scene is then gameLoop and the step 0,
// otherwise conversationScene and step 1.
RouterOutcome outcomeFrom(const std::string& from, const std::string& chapter) {
    RouterOutcome o;
    o.from = from;
    o.scene = chapter.empty() ? "gameLoop" : "conversationScene";
    o.chapter = chapter;
    o.step = chapter.empty() ? 0 : 1;
    return o;
}

// The list is static so that the returned reference, and the pointer the checks are given, stay
// valid.
const std::vector<RouterOutcome>& helpDeskRouted() {
    static const std::vector<RouterOutcome> outcomes = {outcomeFrom("CallHelpDesk", "HelpDeskNew")};
    return outcomes;
}

TEST(SearchChecks, TheGameOwnResultsAndFlagsDrawNoFinding) {
    TextMeter meter;
    ASSERT_NE(meter.fonts(), nullptr) << "the DejaVu face is needed for the page layout check";
    Findings f;
    checkSearchResults(gameSearchResults(), {.fonts = meter.fonts(), .outcomes = &helpDeskRouted()}, f);
    EXPECT_TRUE(f.items().empty()) << listAll(f);
}

struct Fault {
    const char* name;
    std::function<void(std::vector<SearchPerson>&)> doctor;
    const char* where;
    const char* what;
    bool warning = false;
};

TEST(SearchChecks, EachFaultIsReportedWithItsSearch) {
    // The "ungranted" row clears unlockVariable on both Mooreq3 and Mooref3, so that neither still
    // grants MooreQuestionInsurance; its finding names the question, not a search.
    const Fault faults[] = {
        {"missing", [](auto& p) { std::erase_if(p[0].entries, [](const auto& e) { return e.id == "Mooreq4"; }); },
         "Mooreq4", "no result for this search"},
        {"empty", [](auto& p) { entry(p, "Williamsf2").body.clear(); }, "Williamsf2", "the result has no body"},
        {"header", [](auto& p) { entry(p, "Hollyq6").header = "Scan Results: Social"; }, "Hollyq6", "the header is not"},
        {"kyler", [](auto& p) { entry(p, "Kylerf3").body += " And a yacht."; }, "Kylerf3", "differs from Hollyf3"},
        {"not extended", [](auto& p) { entry(p, "Mooref5").body = "Calls to suppliers only."; }, "Mooref5",
         "does not begin with its quick one", true},
        {"too long",
         [](auto& p) {
             // The right side is built before b changes, so a body of x becomes x x x.
             auto& b = entry(p, "Hollyf1").body;
             b += " " + b + " " + b;
         },
         "Hollyf1", "pixels into the bonus line"},
        {"long word", [](auto& p) { entry(p, "Williamsq5").body = std::string(300, 'W'); }, "Williamsq5",
         "pixels into the bonus line"},
        {"bonus below", [](auto& p) { entry(p, "Mooreq1").bonus = std::string(60, 'a') + " " + std::string(200, 'b'); },
         "Mooreq1", "below the results panel"},
        {"ungranted", [](auto& p) { entry(p, "Mooreq3").unlockVariable.reset(), entry(p, "Mooref3").unlockVariable.reset(); },
         "MooreQuestionInsurance", "no search result grants it"},
        {"no identifier", [](auto& p) { std::erase_if(p[3].entries, [](const auto& e) { return e.id == "Kylerf6"; }); },
         "Kylerf6", "no search result grants it"},
    };
    TextMeter meter;
    ASSERT_NE(meter.fonts(), nullptr);
    for (const auto& fault : faults) {
        auto people = gameSearchResults();
        // The "no identifier" row edits people[3] by position, so the order is checked first.
        ASSERT_EQ(people[3].person, "Kyler");
        fault.doctor(people);
        Findings f;
        checkSearchResults(people, {.fonts = meter.fonts(), .outcomes = &helpDeskRouted()}, f);
        // One matching finding is enough and others may stand beside it; where must be equal,
        // while what need only be contained.
        const bool found = std::any_of(f.items().begin(), f.items().end(), [&](const Finding& i) {
            return i.where == fault.where && i.what.find(fault.what) != std::string::npos && i.warning == fault.warning;
        });
        EXPECT_TRUE(found) << fault.name << "\nfound:\n" << listAll(f);
    }
}

TEST(SearchChecks, AQuestionTheCaseDataLacksAndAnUnroutedOverheat) {
    // The reader names a question the case data lacks, and the outcome below leaves CallHelpDesk
    // without a chapter, so each causes one finding.
    const std::vector<SearchReader> readers = {{"MooreRapportBike", "a renamed question", "MooreRapportBikeRenamed"}};
    const std::vector<RouterOutcome> none = {outcomeFrom("CallHelpDesk", "")};
    Findings f;
    checkSearchResults(gameSearchResults(), {.outcomes = &none, .readers = &readers}, f);
    ASSERT_EQ(f.items().size(), 2u) << listAll(f);
    EXPECT_EQ(f.items()[0].text(), "game/case/iDataQuestions.cpp: MooreRapportBikeRenamed: the searches grant this "
                                   "question, but the case data has no such question");
    EXPECT_EQ(f.items()[1].text(), "game/flow/storyRules.cpp: CallHelpDesk: an overheated search leads here, but no "
                                   "router rule starts a chapter from it");
}

} // namespace
} // namespace storytools::testing
