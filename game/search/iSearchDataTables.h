// The authored tables behind iSearchData: the bodies of every person's results and the bonus lines.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tamsel::iSearchData {

// Twelve texts a person: index 2 * (node - 1) for quick, + 1 for full.
using Bodies = std::array<std::string_view, 12>;

// Null for anyone but the four. Kyler's first ten are Holly's (his cover shares her records).
const Bodies* bodiesOf(std::string_view person);

struct BonusRow {
    std::string_view person;
    int node;
    char depth;
    std::string_view line;
    std::string_view flag; // "" for none
};
const std::vector<BonusRow>& bonusRows();

} // namespace tamsel::iSearchData
