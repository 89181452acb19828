// The city map's tables: interview hours at their edges, travel ranges both ways, destinations, open places.
#include <gtest/gtest.h>

#include "game/travel/mapRules.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

// The sample hours sit on both sides of each edge: 7 is closed and 8 open, 19 open and 20 closed.
// Hour 19 counts as a whole, so interviews run until 19:59.
TEST(MapRules, InterviewHoursRunFromEightToSevenFiftyNine) {
    const std::pair<int, bool> hours[] = {{1, false}, {7, false}, {8, true}, {12, true}, {19, true}, {20, false}, {24, false}};
    for (auto [hour, open] : hours) EXPECT_EQ(mapRules::isInterviewHour(hour), open) << hour;
}

struct RangeCase {
    const char *from, *to;
    int low, high;
};
class TravelRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(TravelRange, IsTheSameEitherWay) {
    const auto& c = GetParam();
    // Runs the row as given and then swapped, so the table needs each pair once. The row for
    // TamselHome and HollyHouse, for instance, must give 5 to 15 from either end, and the names in
    // the failure text tell which direction broke.
    for (auto [a, b] : {std::pair{c.from, c.to}, std::pair{c.to, c.from}}) {
        const auto r = mapRules::travelRange(a, b);
        EXPECT_EQ(r.low, c.low) << a << " " << b;
        EXPECT_EQ(r.high, c.high) << a << " " << b;
    }
}

// The last row uses a place name found in no other row and still expects a range, 7 to 7, so an
// unfamiliar name must yield numbers and not an error.
const RangeCase kRanges[] = {
    {"TamselHome", "FBIOffice", 10, 20},          {"TamselHome", "HollyHouse", 5, 15},
    {"TamselHome", "MooresApartment", 15, 20},    {"TamselHome", "MooresWarehouse", 15, 20},
    {"MooresApartment", "HollyHouse", 20, 30},    {"FBIOffice", "HollyHouse", 15, 20},
    {"FBIOffice", "Williams(CityJail)", 7, 7},    {"NotFOund", "TamselHome", 7, 7},
};
INSTANTIATE_TEST_SUITE_P(Cases, TravelRange, ::testing::ValuesIn(kRanges));

struct DestinationCase {
    const char* place;
    bool hollyActive;
    const char *type, *chapter, *caption, *music;
};
class Destinations : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(Destinations, NameTheNextSceneCaptionAndMusic) {
    const auto& c = GetParam();
    const auto d = mapRules::destinationFor(c.place, c.hollyActive);
    // Stops the test here when there is no destination, because the lines below read through d.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nextSceneType, c.type);
    EXPECT_EQ(d->chapter, c.chapter);
    EXPECT_EQ(d->caption, c.caption);
    EXPECT_EQ(d->music, c.music);
}

// MooresApartment is listed twice because the Holly flag changes its chapter and music while the
// scene type and caption stay the same. The other places are tried with one value of the flag, so
// the table says nothing about them with the other.
const DestinationCase kDestinations[] = {
    {"HollyHouse", true, "Conversation", "HollyConversation", "Traveling to Holly's House in Muir Beach...", "Music/MysteryTone_Pt2.ogg"},
    {"MooresWarehouse", true, "Investigate", "", "Traveling to Moore's warehouse...", "Music/Vossan2_Theme.ogg"},
    {"MooresApartment", false, "Conversation", "MooreHollyConversation", "Traveling to Moore's apartment in Daly City...", "Music/MysteryTone_Pt2.ogg"},
    {"MooresApartment", true, "Conversation", "MooreConversation", "Traveling to Moore's apartment in Daly City...", "Music/MysteryTone_Pt1.ogg"},
    {"Williams(CityJail)", true, "Conversation", "WilliamsConversation", "Traveling to City Jail to see Williams...", "Music/MysteryTone_Pt2.ogg"},
    {"TamselHome", true, "Conversation", "AtHomeDay", "Traveling to Marin (Home)...", "Music/Vossan2_Theme.ogg"},
    {"FBIOffice", false, "Conversation", "AtFBIDay", "Traveling to FBI's San Francisco office...", "Music/Vossan2_Theme_Var1_MysteryLoop.ogg"},
    {"Haight-Ashbury-Clinic", true, "Conversation", "HAClinicWilliams", "Traveling to clinic to check out Williams' story...", "Music/Vossan2_Theme_Var1_MysteryLoop.ogg"},
};
INSTANTIATE_TEST_SUITE_P(Cases, Destinations, ::testing::ValuesIn(kDestinations));

TEST(MapRules, OpenPlacesFollowTheFlagsAndTheInterviewList) {
    TestGame g;
    auto& save = g.save();
    // The first two HollyHouse checks differ in this list alone, with the save unchanged, so it is
    // the list that opens the house.
    const std::vector<std::string> none, holly{"HollyHouse"};
    EXPECT_TRUE(mapRules::isOpen("TamselHome", save, none));
    EXPECT_TRUE(mapRules::isOpen("FBIOffice", save, none));
    EXPECT_FALSE(mapRules::isOpen("HollyHouse", save, none));
    EXPECT_TRUE(mapRules::isOpen("HollyHouse", save, holly));
    // Flags pile up in the same save from here on, so the order matters: the warehouse has to be
    // checked with two visits saved before the third one closes it.
    save.saveData(std::string("MWInvest1"));
    save.saveData(std::string("MWInvest2"));
    EXPECT_TRUE(mapRules::isOpen("MooresWarehouse", save, none)) << "two of three visits done";
    save.saveData(std::string("MWInvest3"));
    EXPECT_FALSE(mapRules::isOpen("MooresWarehouse", save, none));
    EXPECT_TRUE(mapRules::isOpen("Haight-Ashbury-Clinic", save, none));
    save.saveData(std::string("HAClinicComplete"));
    EXPECT_FALSE(mapRules::isOpen("Haight-Ashbury-Clinic", save, none));
    EXPECT_FALSE(mapRules::destinationFor("CoffeeShop", true)) << "the coffee shop is on map 1 only";
}

} // namespace
} // namespace tamsel::testing
