// The results texts: the lookup's order and repeats, the bonus flags, and the authored bodies' shape.
#include "game/search/iSearchData.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

// Only the id is supplied for each record. Order and repeats pass through untouched, because the
// first test depends on both.
std::vector<SearchResultRecord> records(std::initializer_list<const char*> ids) {
    std::vector<SearchResultRecord> out;
    for (const char* id : ids) out.push_back({id});
    return out;
}

TEST(ISearchData, ResultsFollowTheOrderOfTheRun) {
    // Four records go in and three come out: Mooreq1 belongs to another person and is dropped,
    // while the repeated Hollyf3 is kept.
    const auto r = iSearchData::getSearchResultsText("TabHolly", records({"Hollyf3", "Hollyq1", "Mooreq1", "Hollyf3"}));
    // A fatal check, since the lines below index three elements.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].header, "Scan Results:  Full Financial Check");
    EXPECT_EQ(r[0].unlockVariable, std::optional<std::string>("HollyHouse"));
    EXPECT_EQ(r[1].header, "Scan Results:  Quick Background Check");
    EXPECT_EQ(r[2].id, "Hollyf3") << "an id listed twice comes twice";
    EXPECT_TRUE(iSearchData::getSearchResultsText("TabHolly", {}).empty());
    // An id that matches its target's name is not enough: this pair yields an empty list rather
    // than a failure.
    EXPECT_TRUE(iSearchData::getSearchResultsText("TabMacKay", records({"MacKayq1"})).empty());
}

TEST(ISearchData, BonusLinesAndFlags) {
    struct Case {
        const char* id;
        const char* bonus;
        // An absent flag is distinct from an empty string. Bonus text and flag are independent
        // too: Kylerq5 shows the same line as Hollyq5 but unlocks nothing.
        std::optional<std::string> flag;
    };
    const Case cases[] = {
        {"Williamsq1", "Bonus:  Other Williams searches 10% faster.", "TabWilliamsBonus10"},
        {"Williamsf1", "Bonus:  Other Williams searches are 25% faster.", "TabWilliamsBonus25"},
        {"Williamsq2", "", std::nullopt},
        {"Mooref4", "Added Moore investigation question on escort services.", "MooreSearchEscort"},
        {"Mooreq2", "", std::nullopt},
        {"Hollyq5", "Added Holly investigation question on phone calls from Moore.", "HollyPhoneRecords"},
        {"Hollyf6", "Added Holly investigation question on about prostitution.", "HollyEscortProfile"},
        {"Kylerq5", "Added Holly investigation question on phone calls from Moore.", std::nullopt},
        {"Kylerq1", "Bonus: Searches 10% faster and added interview question on teaching (rapport)", std::nullopt},
        {"Kylerq6", "Added new item to your evidence folder.", std::nullopt},
    };
    for (const auto& c : cases) {
        // Cuts the depth letter and the digit, so "Williamsq1" becomes "Williams" and the target
        // "TabWilliams". This holds only while search numbers have one digit.
        const std::string person(c.id, std::string(c.id).size() - 2);
        const auto r = iSearchData::getSearchResultsText("Tab" + person, records({c.id}));
        ASSERT_EQ(r.size(), 1u) << c.id;
        EXPECT_EQ(r[0].bonus, c.bonus) << c.id;
        EXPECT_EQ(r[0].unlockVariable, c.flag) << c.id;
    }
}

TEST(ISearchData, EveryPersonHasTwelveBodiesEachFullExtendingItsQuick) {
    for (const auto& person : iSearchData::searchablePeople()) {
        const auto entries = iSearchData::entriesOf(person);
        ASSERT_EQ(entries.size(), 12u) << person;
        // Entries come in pairs, quick at the even index and full right after it, so index 4 is q3
        // and index 5 its full version.
        for (size_t i = 0; i < entries.size(); i += 2) {
            const auto& quick = entries[i];
            const auto& full = entries[i + 1];
            EXPECT_EQ(quick.id, person + "q" + std::to_string(i / 2 + 1));
            EXPECT_FALSE(quick.body.empty()) << quick.id;
            EXPECT_GT(full.body.size(), quick.body.size()) << full.id;
            // The full result repeats the quick one's opening words.
            const auto opening = quick.body.substr(0, std::min<size_t>(quick.body.size() - 1, 12));
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a prefix test. The opening is at most 12 characters and leaves out the last
            // character of a shorter quick body.
            EXPECT_EQ(full.body.rfind(opening, 0), 0u) << full.id;
        }
    }
    const auto kyler = iSearchData::entriesOf("Kyler");
    const auto holly = iSearchData::entriesOf("Holly");
    // Indexes 0 to 9 are the first five pairs, whose wording Kyler shares with Holly. Only bodies
    // are compared, as the flags may differ. The sixth pair starts at index 10 and has a quick
    // text of Kyler's own.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(kyler[i].body, holly[i].body);
    EXPECT_NE(kyler[10].body, holly[10].body);
    EXPECT_EQ(kyler[11].header, "Scan Results:  Full Social Newtwork Check");
}

} // namespace
} // namespace tamsel
