// The city map played with keys: the focus goes from place to place in reading order, Activate presses the
// focused place as a finger would, Back takes the agent back to the case where the map has that way, and a
// message waits for Activate or Back as it waits for a tap anywhere.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/travel/displayMap.h"
#include "tests/travel/mapFixture.h"

namespace tamsel::testing {
namespace {

using engine::Key;
using Places = std::vector<std::string>;

class MapKeys : public MapGame {
public:
    // The place whose label has the focus.
    std::string focused() {
        auto now = map().keys()->focus().current();
        for (const auto& s : map().spots())
            if (now && now == s.label) return s.place;
        return now ? "(not a place)" : "";
    }
    Places tour() {
        Places places;
        map().keys()->focus().clear();
        for (int i = 0; i < 20; ++i) {
            key(Key::Right);
            const auto p = focused();
            if (p.empty() || (!places.empty() && p == places.front())) break;
            places.push_back(p);
        }
        return places;
    }
    bool focusOn(const std::string& place) {
        for (int i = 0; i < 20 && focused() != place; ++i) key(Key::Down);
        return focused() == place;
    }
};

struct MapTourCase {
    const char* label;
    int mapId;
    const char* location;
    std::vector<const char*> flags;
    Places expected;
};

class MapTour : public ::testing::TestWithParam<MapTourCase> {};

TEST_P(MapTour, VisitsEveryPlaceOnceTopToBottom) {
    const auto& c = GetParam();
    MapKeys g;
    g.open(c.mapId, c.location, 11, c.flags);
    EXPECT_EQ(g.tour(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapTour,
    ::testing::Values(
        MapTourCase{"FirstMap", 1, "CoffeeShop", {}, {"CoffeeToWarehouse"}},
        MapTourCase{"SecondMap", 2, "MooresWarehouse", {}, {"WarehouseToHome", "WarehouseToFBI"}},
        MapTourCase{"GeneralMap", 3, "FBIOffice", {},
                    {"TamselHome", "FBIOffice", "Williams(CityJail)", "MooresWarehouse", "MooresApartment"}},
        MapTourCase{"GeneralMapWithHollyAndTheClinic", 3, "FBIOffice", {"HollyActive", "HAClinicActive"},
                    {"HollyHouse", "TamselHome", "FBIOffice", "Williams(CityJail)", "Haight-Ashbury-Clinic",
                     "MooresWarehouse", "MooresApartment"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MapKeysPress, ActivateOnAPlaceTravelsThere) {
    MapKeys g;
    g.open(3, "FBIOffice", 11);
    g.key(Key::Activate); // the first press only shows the focus
    EXPECT_EQ(g.map().inputState(), 0);
    ASSERT_TRUE(g.focusOn("TamselHome"));
    g.key(Key::Activate);
    EXPECT_EQ(g.save().getLocation(), "TamselHome");
    EXPECT_TRUE(g.runUntilScene("DrivingDay", 1200));
}

struct MapBackCase {
    const char* label;
    int mapId;
    const char* location;
    int hour;
    bool backToCase;
};

class MapBack : public ::testing::TestWithParam<MapBackCase> {};

TEST_P(MapBack, LeavesForTheCaseOnlyWhereThePlaceHereLeadsThere) {
    const auto& c = GetParam();
    MapKeys g;
    g.open(c.mapId, c.location, c.hour);
    const std::string before = g.save().getLocation();
    g.key(Key::Back);
    g.advance(1500);
    // Back leaves as the place here does: through the game loop that resumes the case, with no drive.
    const auto& h = g.engine().scenes().history();
    EXPECT_EQ(std::find(h.begin(), h.end(), "gameLoop") != h.end(), c.backToCase);
    EXPECT_EQ(std::find(h.begin(), h.end(), "DrivingDay"), h.end());
    EXPECT_EQ(g.save().getLocation(), before);
    if (!c.backToCase) EXPECT_EQ(g.map().inputState(), 0) << "nothing was pressed";
}

INSTANTIATE_TEST_SUITE_P(Cases, MapBack,
                         ::testing::Values(MapBackCase{"FromTheOffice", 3, "FBIOffice", 11, true},
                                           MapBackCase{"FromHomeAtNight", 3, "TamselHome", 22, true},
                                           MapBackCase{"FromTheApartmentInHours", 3, "MooresApartment", 11, true},
                                           MapBackCase{"FromTheApartmentOutOfHours", 3, "MooresApartment", 21, false},
                                           MapBackCase{"FirstMapHasNone", 1, "CoffeeShop", 9, false},
                                           MapBackCase{"SecondMapHasNone", 2, "MooresWarehouse", 11, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(MapKeysPress, AMessageWaitsForActivateAndTheFocusForTheMap) {
    MapKeys g;
    g.open(3, "FBIOffice", 11, {"MWInvest1", "MWInvest2", "MWInvest3"});
    ASSERT_TRUE(g.focusOn("MooresWarehouse"));
    g.key(Key::Activate);
    g.advance(1100);
    ASSERT_EQ(g.map().inputState(), DisplayMap::kMessageShown);
    EXPECT_EQ(g.map().closedMessage()->alpha, 1);
    g.key(Key::Down); // the arrows wait with the message
    EXPECT_EQ(g.map().inputState(), DisplayMap::kMessageShown);
    g.key(Key::Activate);
    g.advance(600);
    EXPECT_EQ(g.map().closedMessage()->alpha, 0);
    EXPECT_EQ(g.map().inputState(), 1) << "idle again a second after, as after a tap";
    g.advance(500);
    EXPECT_EQ(g.map().inputState(), 0);
    EXPECT_EQ(g.save().getLocation(), "FBIOffice");
}

} // namespace
} // namespace tamsel::testing
