/*
 * Turns a PlaceDef's names into a picture in two passes over one 1280 x 720 Doc. drawPlace looks
 * the painter up by name, lets it draw and darkens the result for the hour; drawAtmosphere then
 * adds what lies over everything drawn so far. The people belong between the two calls, which is
 * why night has a wash in each. The name lists and the checks read the same tables as the drawing,
 * so a new row or painter entry is listed and accepted without further edits.
 */
#include "tools/assetgen/art/places/Places.h"

#include <algorithm>
#include <map>

#include "tools/assetgen/art/places/PlaceLight.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen {

namespace {

using Painter = void (*)(svg::Doc&, const PlaceDef&);

// The key is the name a PlaceDef carries and need not equal the function's: "car" leads to
// carInside. The map is built on first use and kept, so the iterator drawPlace takes into it stays
// good.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> t = {
        {"black", places::black},
        {"tamselBedroom", places::tamselBedroom},
        {"tamselKitchen", places::tamselKitchen},
        {"tamselLivingRoom", places::tamselLivingRoom},
        {"tamselDeck", places::tamselDeck},
        {"tamselFrontDoor", places::tamselFrontDoor},
        {"cafeOutside", places::cafeOutside},
        {"cafeInside", places::cafeInside},
        {"cafeTable", places::cafeTable},
        {"tableTop", places::tableTop},
        {"tileFloor", places::tileFloor},
        {"corkBoard", places::corkBoard},
        {"blankWall", places::blankWall},
        {"jailOutside", places::jailOutside},
        {"jailCorridor", places::jailCorridor},
        {"jailVisitingRoom", places::jailVisitingRoom},
        {"hotelFront", places::hotelFront},
        {"hotelLobby", places::hotelLobby},
        {"hotelCorridor", places::hotelCorridor},
        {"hotelSuite", places::hotelSuite},
        {"hotelStairwell", places::hotelStairwell},
        {"hotelServiceHall", places::hotelServiceHall},
        {"hollyHouseOutside", places::hollyHouseOutside},
        {"hollyPorch", places::hollyPorch},
        {"hollyKitchen", places::hollyKitchen},
        {"hollyLivingRoom", places::hollyLivingRoom},
        {"hollyBedroom", places::hollyBedroom},
        {"hollyBathroom", places::hollyBathroom},
        {"hollyHall", places::hollyHall},
        {"mooreStreet", places::mooreStreet},
        {"mooreDoor", places::mooreDoor},
        {"mooreLivingRoom", places::mooreLivingRoom},
        {"clinic", places::clinic},
        {"officeFloor", places::officeFloor},
        {"officeDesk", places::officeDesk},
        {"rameshOffice", places::rameshOffice},
        {"officeGym", places::officeGym},
        {"appraiserShop", places::appraiserShop},
        {"park", places::park},
        {"surveillanceVan", places::surveillanceVan},
        {"trainingOutside", places::trainingOutside},
        {"briefingRoom", places::briefingRoom},
        {"mockApartmentDoor", places::mockApartmentDoor},
        {"mockApartment", places::mockApartment},
        {"mockEntry", places::mockEntry},
        {"mockKitchen", places::mockKitchen},
        {"mockHallway", places::mockHallway},
        {"mockBedroom", places::mockBedroom},
        {"mockClosetHall", places::mockClosetHall},
        {"mockPassage", places::mockPassage},
        {"mockSofa", places::mockSofa},
        {"serviceLift", places::serviceLift},
        {"range", places::range},
        {"rangeLobby", places::rangeLobby},
        {"car", places::carInside},
        {"pierOutside", places::pierOutside},
        {"pierWarehouse", places::pierWarehouse},
        {"pierOfficeWall", places::pierOfficeWall},
        {"dogpatchOutside", places::dogpatchOutside},
        {"dogpatchSide", places::dogpatchSide},
        {"dogpatchBack", places::dogpatchBack},
        {"dogpatchInside", places::dogpatchInside},
        {"cemetery", places::cemetery},
        {"schoolGate", places::schoolGate},
        {"goldenGate", places::goldenGate},
    };
    return t;
}

// Works for both TimeOfDay and Weather because each row has a name; the order of the table is
// kept.
template <class Row>
std::vector<std::string> namesOf(const std::vector<Row>& rows) {
    std::vector<std::string> v;
    for (const auto& row : rows) v.push_back(row.name);
    return v;
}

// A wash over the whole picture.
void wash(svg::Doc& d, uint32_t colour, float opacity) { svg::rect(d, 0, 0, 1280, 720, colour, 0, opacity); }

} // namespace

const std::vector<std::string>& placeNames() {
    // The lambda fills the list once, on the first call. Names come out in the map's sorted order,
    // not as written above, whereas times and weathers keep their table order.
    static const std::vector<std::string> v = [] {
        std::vector<std::string> names;
        for (const auto& [name, painter] : painters()) names.push_back(name);
        return names;
    }();
    return v;
}
const std::vector<std::string>& placeTimes() {
    static const std::vector<std::string> v = namesOf(places::timesOfDay());
    return v;
}
const std::vector<std::string>& placeWeathers() {
    static const std::vector<std::string> v = namesOf(places::weathers());
    return v;
}
bool isPlace(const std::string& p) { return painters().count(p) > 0; }
// The match is exact, capitals included. Drawing does not refuse a name that fails here: timeOf
// quietly gives the "day" row.
bool isPlaceTime(const std::string& t) {
    return std::find(placeTimes().begin(), placeTimes().end(), t) != placeTimes().end();
}
bool isPlaceWeather(const std::string& w) {
    return std::find(placeWeathers().begin(), placeWeathers().end(), w) != placeWeathers().end();
}

void drawPlace(svg::Doc& d, const PlaceDef& s) {
    auto it = painters().find(s.place);
    (it == painters().end() ? places::blankWall : it->second)(d, s);
    // After dark the room itself is dimmer; lamps drawn by the place already glow through.
    // A fire lights its own night.
    const places::TimeOfDay& t = places::timeOf(s);
    // The room's opacity decides whether there is a wash at all; firelight only changes its
    // strength. Night normally darkens by 0.38 but by 0.12 in a fire, evening by 0.18 either way,
    // and day not at all.
    if (t.room.opacity > 0)
        wash(d, t.room.colour, places::weatherOf(s).ownLight ? t.roomByFirelight : t.room.opacity);
}

void drawAtmosphere(svg::Doc& d, const PlaceDef& s, bool calmBottom) {
    if (s.place == "black") return;
    const places::TimeOfDay& t = places::timeOf(s);
    if (t.overPeople.opacity > 0) wash(d, t.overPeople.colour, t.overPeople.opacity);
    // Comes after the night wash, so rain or fog is not darkened by it, and before the vignette,
    // which does darken the weather. The pointer is null for a weather that lays nothing over the
    // picture, such as overcast.
    if (auto overlay = places::weatherOf(s).overlay) overlay(d);
    // A soft vignette, and the lower band darkened so the five lines of text read on any picture.
    svg::rect(d, 0, 0, 1280, 720, d.radial(640, 330, 820, {{0.55f, 0x000000, 0}, {1, 0x000000, 0.45f}}));
    // The band is clear at y = 400, reaches 0.45 at 512 (0.35 of its height of 320) and 0.78 at
    // the bottom edge, on top of the vignette already there.
    if (calmBottom)
        svg::rect(d, 0, 400, 1280, 320,
                  d.linear(0, 400, 0, 720, {{0, 0x000000, 0}, {0.35f, 0x000000, 0.45f}, {1, 0x000000, 0.78f}}));
}

} // namespace assetgen
