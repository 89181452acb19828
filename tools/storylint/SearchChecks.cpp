/*
 * Checks the search results person by person and adds what it finds to one Findings list, then
 * runs the checks that need all the people at once. checkSearchResults is the entry and works on
 * the people handed to it, so a caller may pass gameSearchResults() or a list of its own. The
 * checks find results by id, built from person, depth letter and node number, as in "Kylerq6".
 * Page measuring and the overheat route depend on what SearchCheck supplies.
 */
#include "tools/storylint/SearchChecks.h"

#include <algorithm>
#include <set>

#include "engine/display/Text.h"
#include "game/case/iDataTables.h"
#include "game/search/searchScanResults.h"

namespace storytools {

namespace {

using tamsel::ResultsPageLayout;
using tamsel::SearchResultEntry;

// Null when nobody has the id. The pointer leads into the caller's vector, so it holds only while
// that vector is unchanged.
const SearchResultEntry* entryOf(const std::vector<SearchPerson>& people, const std::string& id) {
    for (const auto& p : people)
        for (const auto& e : p.entries)
            if (e.id == id) return &e;
    return nullptr;
}

// Twelve results a person, each with its header and a body; a full body as a rule extends its quick one.
void checkComplete(const SearchPerson& p, Findings& f) {
    for (int node = 1; node <= 6; ++node) {
        for (char depth : {'q', 'f'}) {
            const std::string id = p.person + depth + std::to_string(node);
            const auto it = std::find_if(p.entries.begin(), p.entries.end(), [&](const SearchResultEntry& e) { return e.id == id; });
            if (it == p.entries.end()) {
                f.problem(kSearchBodiesFile, id, "no result for this search");
                // Nothing was found, so the iterator must not be dereferenced by the body and
                // header tests below.
                continue;
            }
            if (it->body.empty()) f.problem(kSearchBodiesFile, id, "the result has no body");
            if (it->header != tamsel::iSearchData::headerFor(node, depth))
                f.problem(kSearchBodiesFile, id, "the header is not \"" + tamsel::iSearchData::headerFor(node, depth) + "\"");
        }
        // Looked up again because this comparison needs both depths together. If either is missing
        // it stays silent, as the loop above has already reported that.
        const auto quick = std::find_if(p.entries.begin(), p.entries.end(), [&](const SearchResultEntry& e) { return e.id == p.person + "q" + std::to_string(node); });
        const auto full = std::find_if(p.entries.begin(), p.entries.end(), [&](const SearchResultEntry& e) { return e.id == p.person + "f" + std::to_string(node); });
        // The quick body's last character is left out of the comparison, so the full text may
        // carry on where the quick one stopped: "He left." is cut to "He left", which "He left,
        // then returned." begins with. This gives a warning only, not a problem.
        if (quick != p.entries.end() && full != p.entries.end() && !quick->body.empty() &&
            full->body.rfind(quick->body.substr(0, quick->body.size() - 1), 0) != 0)
            f.warn(kSearchBodiesFile, full->id, "the full result does not begin with its quick one");
    }
}

// Kyler's cover borrows Holly's records for the first five kinds.
void checkKylerBorrowsHolly(const std::vector<SearchPerson>& people, Findings& f) {
    // Node 6 is left out: Kyler's sixth results may differ from Holly's, and searchReaders() names
    // them as flags in their own right.
    for (int node = 1; node <= 5; ++node) {
        for (char depth : {'q', 'f'}) {
            const std::string n = std::string(1, depth) + std::to_string(node);
            const auto* kyler = entryOf(people, "Kyler" + n);
            const auto* holly = entryOf(people, "Holly" + n);
            // Only the bodies are compared. A pair with one side missing is passed over, since
            // checkComplete reports gaps for each person in the list.
            if (kyler && holly && kyler->body != holly->body)
                f.problem(kSearchBodiesFile, "Kyler" + n, "differs from Holly" + n + ", whose records Kyler's cover shares");
        }
    }
}

struct Laid {
    double height = 0;
};

// Size, weight and wrap width must match what the results page draws with; otherwise lines break
// elsewhere and the measured height means nothing.
Laid layOut(engine::FontService& fonts, const std::string& s, bool bold) {
    engine::TextOptions o;
    o.text = s;
    o.fontSize = ResultsPageLayout::kFontSize;
    o.bold = bold;
    o.wrapWidth = ResultsPageLayout::kWrap;
    return {engine::Text(&fonts, o).height};
}

// The page as the results screen lays it out (a word too long for a line is cut there): the body ends above
// the bonus line, and the bonus line inside the panel.
void checkPage(engine::FontService& fonts, const SearchResultEntry& e, Findings& f) {
    const Laid header = layOut(fonts, e.header, true), body = layOut(fonts, e.body, false),
               bonus = layOut(fonts, e.bonus, true);
    // The body's top follows from the header's height, so a header that wraps onto a second line
    // leaves less room for the body.
    const double bodyBottom = ResultsPageLayout::bodyTop(header.height) + body.height;
    // Ending exactly at the bonus line is allowed. The message drops fractions, so an overrun of
    // 12.7 is given as 12 pixels.
    if (bodyBottom > ResultsPageLayout::kBonusTop)
        f.problem(kSearchBodiesFile, e.id, "the body runs " + std::to_string(int(bodyBottom - ResultsPageLayout::kBonusTop)) +
                                               " pixels into the bonus line; shorten it");
    if (ResultsPageLayout::kBonusTop + bonus.height > ResultsPageLayout::kPanelBottom)
        f.problem(kSearchBodiesFile, e.id, "the bonus line runs below the results panel");
}

void checkReaders(const std::vector<SearchPerson>& people, const std::vector<SearchReader>& readers, Findings& f) {
    std::set<std::string> granted;
    for (const auto& p : people)
        for (const auto& e : p.entries)
            if (e.unlockVariable) granted.insert(*e.unlockVariable);
    for (const auto& r : readers) {
        // A reader is satisfied by an unlock variable or by the id of a result itself; the second
        // way covers entries such as "Kylerq6".
        if (!granted.count(r.flag) && !entryOf(people, r.flag))
            f.problem(kSearchBodiesFile, r.flag, r.reader + " reads it, but no search result grants it");
        if (r.question.empty()) continue;
        const auto& rows = tamsel::caseTables::questionRows();
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& q) { return q.id == r.question; }))
            f.problem("game/case/iDataQuestions.cpp", r.question, "the searches grant this question, but the case data has no such question");
    }
}

// An overheated run sends the router "CallHelpDesk"; a rule must start the help desk's chapter from it.
void checkOverheatRoute(const std::vector<RouterOutcome>& outcomes, Findings& f) {
    // Any chapter name will do here; which one it is isn't compared. An empty outcome list counts
    // as unrouted, while a null one skips the check in checkSearchResults.
    const bool routed = std::any_of(outcomes.begin(), outcomes.end(), [](const RouterOutcome& o) {
        return o.from == "CallHelpDesk" && !o.chapter.empty();
    });
    if (!routed) f.problem("game/flow/storyRules.cpp", "CallHelpDesk", "an overheated search leads here, but no router rule starts a chapter from it");
}

} // namespace

std::vector<SearchPerson> gameSearchResults() {
    std::vector<SearchPerson> out;
    for (const auto& person : tamsel::iSearchData::searchablePeople())
        out.push_back({person, tamsel::iSearchData::entriesOf(person)});
    return out;
}

const std::vector<SearchReader>& searchReaders() {
    // Kept by hand: when other code starts to read a search flag, it needs a row here to be
    // checked. An empty third field skips the question lookup.
    static const std::vector<SearchReader> readers = {
        {"MooreRapportBike", "the case screen's Moore questions", "MooreRapportBike"},
        {"MooreQuestionInsurance", "the case screen's Moore questions and insurance pages", "MooreQuestionInsurance"},
        {"HollyRapportTeacher", "the case screen's Holly questions", "HollyRapportTeacher"},
        {"HollyHouse", "the case screen's Holly questions", "HollyHouse"},
        {"MooreSearchHollyAlibi", "MooreConversation's alibi answer", ""},
        {"TabMooreBonus10", "the search screen's bonus factor", ""},
        {"TabMooreBonus25", "the search screen's bonus factor", ""},
        {"TabWilliamsBonus10", "the search screen's bonus factor", ""},
        {"TabWilliamsBonus25", "the search screen's bonus factor", ""},
        {"Kylerq6", "the Kyler evidence pages", ""},
        {"Kylerf6", "the Kyler evidence pages", ""},
    };
    return readers;
}

void checkSearchResults(const std::vector<SearchPerson>& people, const SearchCheck& check, Findings& f) {
    for (const auto& p : people) {
        checkComplete(p, f);
        if (check.fonts)
            for (const auto& e : p.entries) checkPage(*check.fonts, e, f);
    }
    checkKylerBorrowsHolly(people, f);
    checkReaders(people, check.readers ? *check.readers : searchReaders(), f);
    if (check.outcomes) checkOverheatRoute(*check.outcomes, f);
}

} // namespace storytools
