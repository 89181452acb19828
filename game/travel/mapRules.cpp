/*
 * Answers the questions the map scene asks about its places from constant tables and the saved
 * flags. generalMapPlaces() fixes the order and drawing positions, isOpen() and isInterviewHour()
 * decide whether a press may start a trip, and travelRange() and destinationFor() describe that
 * trip. Place names are the keys that join the tables, so a name must be spelled alike in all of
 * them. The functions keep no state of their own and change nothing in the save.
 */
#include "game/travel/mapRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/save/fileSave.h"
#include "game/state/storyFlags.h"

namespace tamsel::mapRules {

namespace {

constexpr const char* kPt1 = "Music/MysteryTone_Pt1.ogg";
constexpr const char* kPt2 = "Music/MysteryTone_Pt2.ogg";
constexpr const char* kTheme = "Music/Vossan2_Theme.ogg";
constexpr const char* kMysteryLoop = "Music/Vossan2_Theme_Var1_MysteryLoop.ogg";

struct Trip {
    std::string_view a, b;
    int low, high;
};
// One row serves both directions, so a pair is listed once.
constexpr std::array<Trip, 6> kTrips = {{
    {"TamselHome", "FBIOffice", 10, 20},
    {"TamselHome", "HollyHouse", 5, 15},
    {"TamselHome", "MooresApartment", 15, 20},
    {"TamselHome", "MooresWarehouse", 15, 20},
    {"MooresApartment", "HollyHouse", 20, 30},
    {"FBIOffice", "HollyHouse", 15, 20},
}};
constexpr int kDefaultMinutes = 7;

struct DestinationRow {
    std::string_view place;
    const char* type;
    const char* chapter;
    const char* caption;
    const char* music;
};
// Moore's apartment has no row because its chapter depends on a flag; destinationFor() handles it
// before searching here.
constexpr std::array<DestinationRow, 6> kDestinations = {{
    {"HollyHouse", "Conversation", "HollyConversation", "Traveling to Holly's House in Muir Beach...", kPt2},
    {"MooresWarehouse", "Investigate", "", "Traveling to Moore's warehouse...", kTheme},
    {"Williams(CityJail)", "Conversation", "WilliamsConversation", "Traveling to City Jail to see Williams...", kPt2},
    {"TamselHome", "Conversation", "AtHomeDay", "Traveling to Marin (Home)...", kTheme},
    {"FBIOffice", "Conversation", "AtFBIDay", "Traveling to FBI's San Francisco office...", kMysteryLoop},
    {"Haight-Ashbury-Clinic", "Conversation", "HAClinicWilliams", "Traveling to clinic to check out Williams' story...",
     kMysteryLoop},
}};

bool flag(const FileSave& save, const char* name) { return save.checkVariable(std::string(name)); }

} // namespace

const std::vector<Place>& generalMapPlaces() {
    // Built on the first call and kept until the program ends, so pointers from findPlace() stay
    // valid. The order matters: the scene counts slots along it, hidden places included.
    static const std::vector<Place> places = {
        {"FBIOffice", nullptr, {490, 280}, {530, 275}, "FBIOffice"},
        {"HollyHouse", flags::kHollyActive, {40, 20}, {40, 60}, "HollysHouse"},
        {"MooresWarehouse", nullptr, {600, 470}, {620, 500}, "MooresWarehouse"},
        {"TamselHome", nullptr, {325, 85}, {390, 90}, "TamselsHome"},
        {"MooresApartment", nullptr, {380, 600}, {430, 600}, "MooresApartment"},
        {"Williams(CityJail)", nullptr, {560, 380}, {600, 375}, "Williams(CityJail)"},
        {"Haight-Ashbury-Clinic", flags::kHAClinicActive, {380, 410}, {200, 450}, "Haight-Ashbury-Clinic"},
    };
    return places;
}

// An exact match that ignores whether the place is shown at the moment; null for an unknown name.
const Place* findPlace(const std::string& name) {
    for (const auto& p : generalMapPlaces())
        if (name == p.name) return &p;
    return nullptr;
}

// The hour is a whole number, so 19 covers everything up to 19:59.
bool isInterviewHour(int hour) { return hour >= 8 && hour <= 19; }

bool isAlwaysReachable(const std::string& place) { return place == kHome || place == kOffice; }

bool isOpen(const std::string& place, const FileSave& save, const std::vector<std::string>& interviewPlaces) {
    if (isAlwaysReachable(place)) return true;
    // Closes only when all three parts are done; with two flags set it is still open.
    if (place == "MooresWarehouse") return !(flag(save, flags::kMWInvest1) && flag(save, flags::kMWInvest2) && flag(save, flags::kMWInvest3));
    if (place == "Haight-Ashbury-Clinic") return !flag(save, "HAClinicComplete");
    // The remaining places are open only while they are in the interview list, so an empty list
    // closes them.
    return std::find(interviewPlaces.begin(), interviewPlaces.end(), place) != interviewPlaces.end();
}

MinuteRange travelRange(const std::string& from, const std::string& to) {
    for (const auto& t : kTrips)
        if ((t.a == from && t.b == to) || (t.a == to && t.b == from)) return {t.low, t.high};
    // Also the answer when both names are the same, as no row pairs a place with itself.
    return {kDefaultMinutes, kDefaultMinutes};
}

// The texts are copied into the result, so it does not depend on the tables. An unknown place
// gives nullopt, and startTrip() then leaves the next scene as it was.
std::optional<Destination> destinationFor(const std::string& place, bool hollyActive) {
    if (place == "MooresApartment") {
        // Before Holly's thread is open, the first visit to Moore's is the one with Holly.
        if (!hollyActive)
            return Destination{"Conversation", "MooreHollyConversation", "Traveling to Moore's apartment in Daly City...", kPt2};
        return Destination{"Conversation", "MooreConversation", "Traveling to Moore's apartment in Daly City...", kPt1};
    }
    for (const auto& d : kDestinations)
        if (d.place == place) return Destination{d.type, d.chapter, d.caption, d.music};
    return std::nullopt;
}

} // namespace tamsel::mapRules
