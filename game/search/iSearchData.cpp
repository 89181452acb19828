/*
 * Builds the text entries of the search results and picks out those that belong to a list of
 * result records. A tab name is first resolved to a person; all twelve entries of that person, six
 * nodes with quick and full each, are then assembled from the headers here and the bodies and
 * bonus rows of the tables. Ids such as "Mooreq1" join records to entries. An unknown tab or a
 * person without bodies gives an empty list, not an error.
 */
#include "game/search/iSearchData.h"

#include <array>
#include <vector>

#include "game/search/iSearchDataTables.h"

namespace tamsel::iSearchData {

namespace {

// Headers by node, quick then full. The misspelt "Newtwork" and the two blanks after the colon are the
// screen's own text.
constexpr std::array<std::array<std::string_view, 2>, 6> kHeaders = {{
    {"Scan Results:  Quick Background Check", "Scan Results:  Full Background Check"},
    {"Scan Results:  Quick Criminal Database Check", "Scan Results:  Full Criminal Database Check"},
    {"Scan Results:  Quick Financial Check", "Scan Results:  Full Financial Check"},
    {"Scan Results:  Quick Email Check", "Scan Results:  Full Email Check"},
    {"Scan Results:  Quick Phone / Text Message Check", "Scan Results:  Full Phone / Text Message Check"},
    {"Scan Results:  Quick Social Network Check", "Scan Results:  Full Social Newtwork Check"},
}};

// Returns the first matching row, or null when that scan has no bonus.
const BonusRow* bonusOf(std::string_view person, int node, char depth) {
    for (const auto& row : bonusRows())
        if (row.person == person && row.node == node && row.depth == depth) return &row;
    return nullptr;
}

} // namespace

const std::vector<std::string>& searchablePeople() {
    static const std::vector<std::string> people = {"Moore", "Holly", "Williams", "Kyler"};
    return people;
}

std::string headerFor(int node, char depth) {
    if (node < 1 || node > 6 || (depth != 'q' && depth != 'f')) return "";
    return std::string(kHeaders[static_cast<size_t>(node - 1)][depth == 'q' ? 0 : 1]);
}

std::vector<SearchResultEntry> entriesOf(std::string_view person) {
    std::vector<SearchResultEntry> out;
    const Bodies* bodies = bodiesOf(person);
    if (!bodies) return out;
    for (int node = 1; node <= 6; ++node) {
        for (char depth : {'q', 'f'}) {
            SearchResultEntry e;
            e.id = std::string(person) + depth + std::to_string(node);
            e.header = headerFor(node, depth);
            // Bodies lie in the same order as the loops, quick before full: node 3 full is at 2 *
            // 2 + 1 = 5.
            e.body = std::string((*bodies)[static_cast<size_t>(2 * (node - 1) + (depth == 'f' ? 1 : 0))]);
            if (const BonusRow* b = bonusOf(person, node, depth)) {
                e.bonus = std::string(b->line);
                // A bonus line without a flag leaves unlockVariable unset.
                if (!b->flag.empty()) e.unlockVariable = std::string(b->flag);
            }
            out.push_back(std::move(e));
        }
    }
    return out;
}

std::optional<std::string> personOfTarget(const std::optional<std::string>& searchTarget) {
    if (!searchTarget) return std::nullopt;
    // The match is exact: "TabMoore" gives "Moore", while plain "Moore" gives nothing.
    for (const auto& person : searchablePeople())
        if (*searchTarget == "Tab" + person) return person;
    return std::nullopt;
}

std::vector<SearchResultEntry> getSearchResultsText(const std::string& searchTarget,
                                                    const std::vector<SearchResultRecord>& searchData) {
    std::vector<SearchResultEntry> out;
    const auto person = personOfTarget(searchTarget);
    if (!person) return out;
    const auto entries = entriesOf(*person);
    // The result follows the order of searchData, not node order. An id listed twice appears
    // twice, and one that matches no entry is skipped.
    for (const auto& record : searchData)
        for (const auto& e : entries)
            if (e.id == record.id) out.push_back(e);
    return out;
}

} // namespace tamsel::iSearchData
