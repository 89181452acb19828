// The city map through the engine: the places each map shows and which are open, presses at the edges of
// the interview hours, the trips and what they write, the messages and their dismissal, the place the agent
// is at, and a location that names no place.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/Affine.h"
#include "game/travel/displayMap.h"
#include "tests/travel/mapFixture.h"

namespace tamsel::testing {
namespace {

// --- map 3: who is shown and open ---------------------------------------------------------------------

struct PlaceCase {
    // Doubles as the GoogleTest case name, which may hold only letters, digits and underscores.
    // That is why it is kept apart from the place keys, some of which contain brackets or hyphens.
    const char* label;
    // Progress flags saved before the map opens. An empty list means a fresh game.
    std::vector<const char*> flags;
    const char* place;
    bool shown;
    const char* marker; // frame of the marker when shown
    bool ring;          // when interviews were allowed
};

// Each case gets its own game, so flags saved for one case cannot open or close a place in the
// next.
class GeneralMapPlaces : public ::testing::TestWithParam<PlaceCase> {};

// Checks a place in two steps: first whether the map has a spot for it at all, then which marker
// frame and ring that spot carries. The flags and the remembered interview answer are set before
// the map opens, because the spots are looked up as they stand right after opening.
TEST_P(GeneralMapPlaces, ShownAndOpenByTheFlags) {
    const auto& c = GetParam();
    MapGame g;
    for (const char* f : c.flags) g.flag(f);
    g.data().canInterview = true; // the last bed-time check allowed interviews
    g.open(3, "FBIOffice", 10);
    const auto* s = g.map().spot(c.place);
    // A null spot means the place is not shown. The assertion ends the test on a mismatch, and the
    // return below covers places that are rightly hidden, so the marker is never read through a
    // null pointer.
    ASSERT_EQ(s != nullptr, c.shown);
    if (!s) return;
    EXPECT_EQ(s->marker->name, c.marker);
    EXPECT_EQ(s->ring != nullptr, c.ring);
}

// Rows for one place walk through its states. Holly's house has no spot without flags, is open
// with HollyActive, and stays visible but closed once HollyActiveComplete is added. The warehouse
// keeps its open marker with two MWInvest flags and loses it with the third. Closed places have no
// ring even though interviews are allowed in every row.
const PlaceCase kPlaceCases[] = {
    {"OfficeAlways", {}, "FBIOffice", true, "Location", true},
    {"HomeAlwaysOffMap", {}, "TamselHome", true, "OffMap", true},
    {"HollyHiddenBeforeActive", {}, "HollyHouse", false, "", false},
    {"HollyOpenWithAQuestion", {"HollyActive"}, "HollyHouse", true, "Location", true},
    {"HollyClosedWhenAllAsked", {"HollyActive", "HollyActiveComplete"}, "HollyHouse", true, "LocationNonActive", false},
    {"ApartmentOpenWithMooresFirstQuestion", {}, "MooresApartment", true, "Location", true},
    {"ApartmentLockedAfterAVisit", {"MooresApartmentLocked"}, "MooresApartment", true, "LocationNonActive", false},
    {"JailClosedWithoutWilliamsQuestion", {"WilliamsQuestion1Complete"}, "Williams(CityJail)", true, "LocationNonActive", false},
    {"WarehouseOpenUntilThreeVisits", {"MWInvest1", "MWInvest2"}, "MooresWarehouse", true, "Location", true},
    {"WarehouseClosedAfterThree", {"MWInvest1", "MWInvest2", "MWInvest3"}, "MooresWarehouse", true, "LocationNonActive", false},
    {"ClinicHiddenBeforeActive", {}, "Haight-Ashbury-Clinic", false, "", false},
    {"ClinicOpen", {"HAClinicActive"}, "Haight-Ashbury-Clinic", true, "Location", true},
    {"ClinicClosedWhenDone", {"HAClinicActive", "HAClinicComplete"}, "Haight-Ashbury-Clinic", true, "LocationNonActive", false},
};
INSTANTIATE_TEST_SUITE_P(Cases, GeneralMapPlaces, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Two answers are in play. The rings follow the value stored before opening, here false, so the
// apartment has none while home keeps its ring. Opening at 10 then works the answer out afresh,
// and both the map and the record say true afterwards.
TEST(GeneralMap, RingsOnInterviewPlacesOnlyWhenTheLastAnswerAllowedIt) {
    MapGame g;
    g.data().canInterview = false; // remembered from the last bed-time check
    g.open(3, "FBIOffice", 10);
    EXPECT_FALSE(g.spot("MooresApartment").ring);
    EXPECT_TRUE(g.spot("TamselHome").ring);
    EXPECT_TRUE(g.map().canInterview()) << "the hour decides the presses";
    EXPECT_EQ(g.data().canInterview, true);
}

// --- presses at the edges of the interview hours ------------------------------------------------------

struct HourCase {
    int hour;
    const char* place;
    bool travels;
};

// The same kind of press is repeated at different hours, and only the hour and the place decide
// whether it starts a trip or brings up a message.
class InterviewHours : public ::testing::TestWithParam<HourCase> {};

TEST_P(InterviewHours, InterviewPlacesOnlyFromEightToSevenFiftyNine) {
    const auto& c = GetParam();
    MapGame g;
    g.open(3, "FBIOffice", c.hour);
    // Set after opening, because open() resets the minutes to 0. The press therefore happens at
    // half past: hour 19 means 19:30 and still travels, hour 20 means 20:30 and does not.
    g.data().minutes = 30;
    g.press(g.spot(c.place).marker);
    if (c.travels) {
        EXPECT_TRUE(g.goesNext("DrivingDay", 1200)) << c.hour << " " << c.place;
    } else {
        // Long enough for the message to reach full opacity and for its input state to be set.
        // Checking the scene name as well proves that the refused press did not start a trip.
        g.advance(1100);
        EXPECT_EQ(g.sceneName(), "displayMap");
        EXPECT_EQ(g.map().hoursMessage()->alpha, 1);
        EXPECT_EQ(g.map().inputState(), DisplayMap::kMessageShown);
    }
}

// The hours sit on both sides of each limit: 7 and 8 in the morning, 19 and 20 in the evening.
// Home at 20 shows that the limit does not bind every place, and the warehouse at 23 shows that it
// is not just the apartment's rule.
INSTANTIATE_TEST_SUITE_P(Cases, InterviewHours,
                         ::testing::Values(HourCase{7, "MooresApartment", false}, HourCase{8, "MooresApartment", true},
                                           HourCase{19, "MooresApartment", true}, HourCase{20, "MooresApartment", false},
                                           HourCase{20, "TamselHome", true},
                                           HourCase{23, "MooresWarehouse", false}));

TEST(GeneralMap, TheMapIsShadedAfterDarkAndClearByDay) {
    // Darkness starts at 20 and is over by 6, so it spans midnight. Hour 24 is included because
    // this game's clock counts it as a real hour, and it must be dark just like 23 and 5.
    const std::pair<int, bool> hours[] = {{10, false}, {19, false}, {20, true}, {23, true}, {24, true}, {5, true}, {6, false}};
    for (auto [hour, dark] : hours) {
        MapGame g;
        g.open(3, "FBIOffice", hour);
        EXPECT_EQ(g.find("nightShade") != nullptr, dark) << hour << ":00";
    }
    MapGame first; // the first map too, should it ever be shown at night
    // The null location leaves the saved one untouched, since only the shade matters here.
    first.open(1, nullptr, 22);
    EXPECT_NE(first.find("nightShade"), nullptr);
}

TEST(GeneralMap, HomeAndTheOfficeAtAnyHour) {
    MapGame g;
    g.open(3, "TamselHome", 23);
    g.press(g.spot("FBIOffice").label); // the label answers like the marker
    ASSERT_TRUE(g.goesNext("DrivingDay"));
    EXPECT_EQ(g.data().nextScene, "AtFBIDay");
    EXPECT_EQ(g.save().getLocation(), "FBIOffice");
}

// --- trips on map 3 -----------------------------------------------------------------------------------

struct TripCase {
    // Used as the test's name, so it must be unique and free of punctuation.
    const char* label;
    std::vector<const char*> flags;
    const char* from;
    const char* to;
    const char* type;
    const char* chapter;
    // Both ends are allowed. Equal values, such as 7 and 7, demand that exact number of minutes.
    int low, high;
    const char* music;
};

class GeneralMapTrips : public ::testing::TestWithParam<TripCase> {};

// The music is checked straight after the press and the rest once the driving scene has been
// reached. Travel time is drawn from a range, so it is compared with limits instead of one value.
// An absent caption counts as empty and fails.
TEST_P(GeneralMapTrips, WriteTheRecordAndDrive) {
    const auto& c = GetParam();
    MapGame g;
    for (const char* f : c.flags) g.flag(f);
    g.open(3, c.from, 11);
    g.press(g.spot(c.to).marker);
    EXPECT_EQ(g.globals().musicFileName, c.music) << "the music starts at the press";
    ASSERT_TRUE(g.goesNext("DrivingDay"));
    const auto& d = g.data();
    EXPECT_EQ(g.save().getLocation(), c.to);
    EXPECT_EQ(d.nextSceneType, c.type);
    EXPECT_EQ(d.nextScene, c.chapter);
    EXPECT_EQ(d.nextSceneId, 1);
    ASSERT_TRUE(d.travelMinutes);
    EXPECT_GE(*d.travelMinutes, c.low);
    EXPECT_LE(*d.travelMinutes, c.high);
    EXPECT_FALSE(d.travelTimeText.value_or("").empty());
}

// The chapter can depend on flags as well as on the destination: the apartment leads to
// MooreHollyConversation in a fresh game, but to MooreConversation once HollyActive is set. The
// minutes depend on the starting point too, which is why each row names both ends of the trip.
const TripCase kTripCases[] = {
    {"HomeToOffice", {}, "TamselHome", "FBIOffice", "Conversation", "AtFBIDay", 10, 20, "Music/Vossan2_Theme_Var1_MysteryLoop.ogg"},
    {"OfficeToHome", {}, "FBIOffice", "TamselHome", "Conversation", "AtHomeDay", 10, 20, "Music/Vossan2_Theme.ogg"},
    {"HomeToHolly", {"HollyActive"}, "TamselHome", "HollyHouse", "Conversation", "HollyConversation", 5, 15, "Music/MysteryTone_Pt2.ogg"},
    {"ApartmentBeforeHolly", {}, "TamselHome", "MooresApartment", "Conversation", "MooreHollyConversation", 15, 20, "Music/MysteryTone_Pt2.ogg"},
    {"ApartmentAfterHolly", {"HollyActive"}, "HollyHouse", "MooresApartment", "Conversation", "MooreConversation", 20, 30, "Music/MysteryTone_Pt1.ogg"},
    {"OfficeToJail", {}, "FBIOffice", "Williams(CityJail)", "Conversation", "WilliamsConversation", 7, 7, "Music/MysteryTone_Pt2.ogg"},
    {"HomeToWarehouse", {}, "TamselHome", "MooresWarehouse", "Investigate", "InvestMooreWarehouse", 15, 20, "Music/Vossan2_Theme.ogg"},
    {"OfficeToClinic", {"HAClinicActive"}, "FBIOffice", "Haight-Ashbury-Clinic", "Conversation", "HAClinicWilliams", 7, 7, "Music/Vossan2_Theme_Var1_MysteryLoop.ogg"},
};
INSTANTIATE_TEST_SUITE_P(Cases, GeneralMapTrips, ::testing::ValuesIn(kTripCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(GeneralMap, ThePlaceTheAgentIsAtGoesBackToTheCaseWithNoTimeSpent) {
    MapGame g;
    g.open(3, "FBIOffice", 11);
    // Read after opening, since open() sets the clock itself. Comparing with this value shows that
    // the way back to the case costs no time.
    const int minutes = g.data().minutes.value_or(0);
    g.press(g.spot("FBIOffice").marker);
    EXPECT_EQ(g.globals().musicFileName, "Music/Vossan2_Theme_Var1_MysteryLoop.ogg");
    ASSERT_TRUE(g.goesNext("PDACaseView", 1500));
    const auto& h = g.engine().scenes().history();
    EXPECT_EQ(std::find(h.begin(), h.end(), "DrivingDay"), h.end());
    // The last entry is the case view just reached, so the one before it is the scene that led
    // there.
    EXPECT_EQ(h.at(h.size() - 2), "gameLoop");
    EXPECT_EQ(g.save().getLocation(), "FBIOffice");
    EXPECT_EQ(g.data().minutes.value_or(0), minutes);
    EXPECT_EQ(g.data().time24Hour, 11);
}

// Sends the touch in two halves. The input state and the saved location must already have changed
// before the finger lifts, so a press cannot depend on the release.
TEST(GeneralMap, PressesCountWhenTheTouchBegins) {
    MapGame g;
    g.open(3, "FBIOffice", 11);
    const auto b = g.spot("TamselHome").marker->stageBounds();
    g.engine().touchBegan(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(g.map().inputState(), 1);
    EXPECT_EQ(g.save().getLocation(), "TamselHome");
    g.engine().touchEnded(b.x + b.width / 2, b.y + b.height / 2);
    // A second press while the trip is under way changes nothing.
    g.press(g.spot("FBIOffice").marker);
    EXPECT_EQ(g.save().getLocation(), "TamselHome");
    EXPECT_TRUE(g.goesNext("DrivingDay"));
}

TEST(GeneralMap, TheClosedPlaceMessageFadesInAndATapDismissesIt) {
    MapGame g;
    // All three flags are needed, as the warehouse stays open with only two. Hour 11 lies inside
    // the interview hours, so the message that appears is the one for a closed place, not the one
    // about hours.
    for (const char* f : {"MWInvest1", "MWInvest2", "MWInvest3"}) g.flag(f);
    g.open(3, "FBIOffice", 11);
    g.press(g.spot("MooresWarehouse").marker);
    g.advance(1100);
    const auto& m = g.map();
    EXPECT_EQ(m.closedMessage()->alpha, 1);
    EXPECT_EQ(m.inputState(), DisplayMap::kMessageShown);
    EXPECT_EQ(g.save().getLocation(), "FBIOffice");
    g.tap(100, 700); // anywhere
    g.advance(600);
    EXPECT_EQ(m.closedMessage()->alpha, 0);
    EXPECT_EQ(m.inputState(), 1) << "idle again only a second after the tap";
    // Brings the wait after the tap to about 1100 ms, past the second during which input stays
    // locked. The press that follows would be ignored if it came earlier.
    g.advance(500);
    EXPECT_EQ(m.inputState(), 0);
    g.press(g.spot("TamselHome").marker);
    EXPECT_TRUE(g.goesNext("DrivingDay"));
}

TEST(GeneralMap, ThePlayerMarkerStandsByTheCurrentPlace) {
    MapGame g;
    g.open(3, "TamselHome", 11);
    // The place's own position plus an offset to its centre, giving x = 350 and, below, y = 111.
    EXPECT_DOUBLE_EQ(g.map().player()->x, 325 + 25);
    EXPECT_DOUBLE_EQ(g.map().player()->y, 85 + 26);
}

TEST(GeneralMap, MarkerRingAndPlayerShareOneCentre) {
    MapGame g;
    // The jail has a ring only if interviews were allowed at the last check, and the assertion
    // below relies on that ring.
    g.data().canInterview = true;
    g.open(3, "Williams(CityJail)", 11);
    const auto& jail = g.spot("Williams(CityJail)");
    ASSERT_TRUE(jail.ring);
    EXPECT_NEAR(jail.ring->x, jail.marker->x, 0.5);
    EXPECT_NEAR(jail.ring->y, jail.marker->y, 0.5);
    EXPECT_NEAR(g.map().player()->x, jail.marker->x, 1.5);
    EXPECT_NEAR(g.map().player()->y, jail.marker->y, 1.5);
    EXPECT_DOUBLE_EQ(jail.marker->xScale, 1.2);
}

TEST(GeneralMap, ALocationThatNamesNoPlaceLeavesTheMarkerAtTheCornerAndSevenMinutes) {
    MapGame g;
    g.open(3, "Atlantis", 11);
    EXPECT_TRUE(g.consoleSaid("\"Atlantis\" is no place of the map"));
    const auto& player = *g.map().player();
    // Images are positioned by their centre, so half the width and half the height put the
    // picture's top-left corner at 0, 0.
    EXPECT_DOUBLE_EQ(player.x, player.width / 2) << "placed from the map's top-left corner";
    EXPECT_DOUBLE_EQ(player.y, player.height / 2);
    g.press(g.spot("TamselHome").marker);
    // From a known place such as the office, the trip home takes 10 to 20 minutes. With an unknown
    // start there is no such range, and the fixed 7 is used.
    EXPECT_EQ(g.data().travelMinutes, 7);
}

// --- maps 1 and 2 -------------------------------------------------------------------------------------

TEST(FirstMap, CoffeeShopToTheWarehouseOnly) {
    MapGame g;
    g.open(1, "CoffeeShop", 9);
    ASSERT_EQ(g.map().spots().size(), 1u);
    // A reference to the live record. The trip's details are already there before any press,
    // because this map has a single destination. Only the saved location waits for the press.
    const auto& d = g.data();
    EXPECT_EQ(d.nextSceneType, "Investigate");
    EXPECT_EQ(d.currentInvestigate, "mooreWarehouse");
    EXPECT_EQ(d.nextScene, "investigateScene");
    EXPECT_EQ(d.travelTimeText, "Traveling to Moore's Warehouse...");
    ASSERT_TRUE(d.travelMinutes);
    EXPECT_GE(*d.travelMinutes, 5);
    EXPECT_LE(*d.travelMinutes, 12);
    EXPECT_FALSE(g.clock().isShown()) << "map 1 shows no clock";
    // Resting positions and the current music are taken before the press, since the press starts
    // the movement they are compared with.
    const double startX = g.map().player()->x, startY = g.map().player()->y;
    const std::string music = g.globals().musicFileName;
    const double bannerAtRest = g.map().banner()->y;
    g.press(g.spot("CoffeeToWarehouse").label);
    EXPECT_EQ(g.save().getLocation(), "MooresWarehouse");
    g.advance(990);
    // The marker moves 8 left and 40 down over 2000 ms. After 990 ms that is about 4 left and 19.8
    // down, and the tolerances allow for the time the press itself takes. The scene changes before
    // the full movement is done.
    EXPECT_NEAR(g.map().player()->x, startX - 8 * 990 / 2000.0, 1.5);
    EXPECT_NEAR(g.map().player()->y, startY + 40 * 990 / 2000.0, 2.5);
    EXPECT_LT(g.map().banner()->alpha, 1);
    EXPECT_GT(g.map().banner()->y, bannerAtRest) << "map 1's banner sinks back";
    EXPECT_TRUE(g.goesNext("DrivingDay", 300));
    EXPECT_EQ(g.globals().musicFileName, music) << "no music change";
}

struct SecondMapCase {
    // The spot's key on this map names the trip, not the destination, so it differs from the
    // location that gets saved.
    const char* trip;
    const char* location;
    const char* chapter;
    const char* caption;
    int low, high;
};

class SecondMap : public ::testing::TestWithParam<SecondMapCase> {};

TEST_P(SecondMap, FromTheWarehouseToTheOfficeOrHome) {
    const auto& c = GetParam();
    MapGame g;
    g.open(2, "MooresWarehouse", 11);
    EXPECT_EQ(g.map().spots().size(), 2u);
    // Opening the map writes ResumeCase as the next scene type, and the press must replace it with
    // Conversation. The checks before and after the press together prove the overwrite.
    EXPECT_EQ(g.data().nextSceneType, "ResumeCase");
    EXPECT_TRUE(g.clock().isShown());
    g.press(g.spot(c.trip).marker);
    const auto& d = g.data();
    EXPECT_EQ(g.save().getLocation(), c.location);
    EXPECT_EQ(d.nextSceneType, "Conversation");
    EXPECT_EQ(d.nextScene, c.chapter);
    EXPECT_EQ(d.travelTimeText, c.caption);
    ASSERT_TRUE(d.travelMinutes);
    EXPECT_GE(*d.travelMinutes, c.low);
    EXPECT_LE(*d.travelMinutes, c.high);
    // Every spot on this map is expected to have a ring, and choosing one trip hides them all, not
    // just the ring that was pressed.
    for (const auto& s : g.map().spots()) EXPECT_FALSE(s.ring->isVisible);
    const double bannerAtRest = g.map().banner()->y;
    g.advance(900);
    EXPECT_LT(g.map().banner()->alpha, 1);
    EXPECT_NEAR(g.map().banner()->y, bannerAtRest, 1) << "map 2's banner fades where it is";
    EXPECT_TRUE(g.goesNext("DrivingDay"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondMap,
                         ::testing::Values(SecondMapCase{"WarehouseToFBI", "FBIOffice", "AtFBIDay",
                                                         "Traveling to FBI San Francisco Office...", 7, 10},
                                           SecondMapCase{"WarehouseToHome", "TamselHome", "AtHomeDay",
                                                         "Traveling to Home (Marin)...", 15, 25}));

TEST(MapRandom, TravelMinutesCoverTheirRange) {
    // Many trips from home to the office: every whole number from 10 to 20 turns up, and nothing else.
    std::vector<int> seen(31, 0);
    // One game serves all the trips, so the random draws follow on from each other instead of
    // starting again with each trip.
    MapGame g;
    for (int trip = 0; trip < 60; ++trip) {
        // Reopening puts the agent back at home. The previous press saved the office as the
        // location, and pressing the office from there would return to the case instead of
        // travelling.
        g.open(3, "TamselHome", 11);
        g.press(g.spot("FBIOffice").marker);
        const int m = g.data().travelMinutes.value_or(-1);
        // These two limits also guard the index below: a missing value becomes -1 and stops the
        // test here, before it could be used to reach into the vector.
        ASSERT_GE(m, 10);
        ASSERT_LE(m, 20);
        ++seen[m];
    }
    for (int m = 10; m <= 20; ++m) EXPECT_GT(seen[m], 0) << m;
}

} // namespace
} // namespace tamsel::testing
