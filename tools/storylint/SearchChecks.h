// The background searches' results as the results screen shows them, and the search flags the rest of the
// game reads: every person's twelve results present, Kyler's borrowed ones equal to Holly's, every page's
// texts within the panel, and every flag the case data, the search screen and the router expect of a search
// granted by one.
#pragma once

#include <string>
#include <vector>

#include "game/search/iSearchData.h"
#include "tools/storylint/Findings.h"
#include "tools/storylint/RouterProbe.h"

namespace engine { class FontService; }

namespace storytools {

inline constexpr const char* kSearchBodiesFile = "game/search/iSearchDataBodies.cpp";

struct SearchPerson {
    std::string person; // "Moore"
    std::vector<tamsel::SearchResultEntry> entries;
};

// The game's own results, person by person.
std::vector<SearchPerson> gameSearchResults();

// A flag or search identifier something outside the searches reads, expecting a search to grant it.
struct SearchReader {
    std::string flag;
    std::string reader;
    std::string question; // the case question it opens ("" when it opens none)
};
const std::vector<SearchReader>& searchReaders();

struct SearchCheck {
    engine::FontService* fonts = nullptr;               // null: page layouts are not measured
    const std::vector<RouterOutcome>* outcomes = nullptr; // null: the overheat's route is not checked
    const std::vector<SearchReader>* readers = nullptr;   // null: searchReaders()
};

void checkSearchResults(const std::vector<SearchPerson>& people, const SearchCheck& check, Findings& f);

} // namespace storytools
