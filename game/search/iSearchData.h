// What every background search finds: for each of the four people who can be searched, one result entry per
// kind of search and depth (twelve a person), and the one lookup the results screen makes. Authored data
// only; nothing is kept between calls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/passedData.h"

namespace tamsel {

struct SearchResultEntry {
    std::string id;     // "Kylerq6": person, depth letter, node number
    std::string header; // by kind and depth, the same for everyone
    std::string body;   // the findings, in a case file's voice
    std::string bonus;  // "" when the result grants nothing
    std::optional<std::string> unlockVariable; // the main flag the bonus grants, saved on leaving the results
    bool operator==(const SearchResultEntry&) const = default;
};

namespace iSearchData {

// The four people, in tab order of their search targets ("TabMoore" ... "TabKyler").
const std::vector<std::string>& searchablePeople();

// The header of a kind (node 1..6) at a depth ('q' or 'f'); "" outside the table.
std::string headerFor(int node, char depth);

// The person's twelve entries: node 1 quick, node 1 full, node 2 quick, ... node 6 full. Empty for anyone else.
std::vector<SearchResultEntry> entriesOf(std::string_view person);

// The entries of `searchTarget`'s person ("TabHolly" -> Holly) whose id matches a record of `searchData`, in
// the order of `searchData` (an id listed twice comes twice, an id the person lacks adds nothing).
std::vector<SearchResultEntry> getSearchResultsText(const std::string& searchTarget,
                                                    const std::vector<SearchResultRecord>& searchData);

// The person's name of a search target ("TabMoore" -> "Moore"), or nothing when it is not one of the four.
std::optional<std::string> personOfTarget(const std::optional<std::string>& searchTarget);

} // namespace iSearchData
} // namespace tamsel
