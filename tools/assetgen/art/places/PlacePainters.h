// The painters of the places, one per place name, each drawn in the file of its location.
#pragma once

#include "tools/assetgen/art/places/Places.h"

namespace assetgen::places {

// TamselHome.cpp
void tamselBedroom(svg::Doc& d, const PlaceDef& s);
// This and the other painters share one signature because the table in Places.cpp stores them as
// plain function pointers; a place can be drawn by name once it has an entry there.
void tamselKitchen(svg::Doc& d, const PlaceDef& s);
void tamselLivingRoom(svg::Doc& d, const PlaceDef& s);
void tamselDeck(svg::Doc& d, const PlaceDef& s);
void tamselFrontDoor(svg::Doc& d, const PlaceDef& s);

// Training.cpp
void trainingOutside(svg::Doc& d, const PlaceDef& s);
// Takes the PlaceDef for the signature's sake and reads nothing from it; the hour reaches the room
// through the wash drawPlace lays afterwards.
void briefingRoom(svg::Doc& d, const PlaceDef& s);
void range(svg::Doc& d, const PlaceDef& s);
void rangeLobby(svg::Doc& d, const PlaceDef& s);

// TrainingFlat.cpp
void mockApartmentDoor(svg::Doc& d, const PlaceDef& s);
void mockApartment(svg::Doc& d, const PlaceDef& s);
void mockEntry(svg::Doc& d, const PlaceDef& s);
// Asks room for a floor without boards and draws its own tiles, whose lines spread from the far
// wall: the one for x = 0 runs from 427 at the back to -640 at the front.
void mockKitchen(svg::Doc& d, const PlaceDef& s);
void mockHallway(svg::Doc& d, const PlaceDef& s);
void mockBedroom(svg::Doc& d, const PlaceDef& s);
// Shares its drawing with mockPassage, told apart by one flag, so a change to the walls or the
// closet doors shows in both.
void mockClosetHall(svg::Doc& d, const PlaceDef& s);
void mockPassage(svg::Doc& d, const PlaceDef& s);
// Repeats mockApartment's wall, floor and sofa colours as literals for the close view, so
// recolouring one means recolouring the other.
void mockSofa(svg::Doc& d, const PlaceDef& s);

// Hotel.cpp
void hotelFront(svg::Doc& d, const PlaceDef& s);
void hotelLobby(svg::Doc& d, const PlaceDef& s);
void hotelCorridor(svg::Doc& d, const PlaceDef& s);
void hotelSuite(svg::Doc& d, const PlaceDef& s);
void hotelServiceHall(svg::Doc& d, const PlaceDef& s);
void hotelStairwell(svg::Doc& d, const PlaceDef& s);
void serviceLift(svg::Doc& d, const PlaceDef& s);

// Warehouse.cpp
void dogpatchOutside(svg::Doc& d, const PlaceDef& s);
void dogpatchSide(svg::Doc& d, const PlaceDef& s);
void dogpatchBack(svg::Doc& d, const PlaceDef& s);
void dogpatchInside(svg::Doc& d, const PlaceDef& s);

// Pier70.cpp
void pierOutside(svg::Doc& d, const PlaceDef& s);
void pierWarehouse(svg::Doc& d, const PlaceDef& s);
void pierOfficeWall(svg::Doc& d, const PlaceDef& s);

// HollyHouse.cpp
void hollyHouseOutside(svg::Doc& d, const PlaceDef& s);
void hollyPorch(svg::Doc& d, const PlaceDef& s);
void hollyKitchen(svg::Doc& d, const PlaceDef& s);
void hollyLivingRoom(svg::Doc& d, const PlaceDef& s);
void hollyBedroom(svg::Doc& d, const PlaceDef& s);
void hollyBathroom(svg::Doc& d, const PlaceDef& s);
void hollyHall(svg::Doc& d, const PlaceDef& s);

// MooreApartment.cpp
void mooreStreet(svg::Doc& d, const PlaceDef& s);
void mooreDoor(svg::Doc& d, const PlaceDef& s);
void mooreLivingRoom(svg::Doc& d, const PlaceDef& s);

// Office.cpp
void officeFloor(svg::Doc& d, const PlaceDef& s);
void officeDesk(svg::Doc& d, const PlaceDef& s);
void rameshOffice(svg::Doc& d, const PlaceDef& s);
void officeGym(svg::Doc& d, const PlaceDef& s);

// Jail.cpp
void jailOutside(svg::Doc& d, const PlaceDef& s);
void jailCorridor(svg::Doc& d, const PlaceDef& s);
void jailVisitingRoom(svg::Doc& d, const PlaceDef& s);

// Cafe.cpp
void cafeOutside(svg::Doc& d, const PlaceDef& s);
void cafeInside(svg::Doc& d, const PlaceDef& s);
void cafeTable(svg::Doc& d, const PlaceDef& s);
void tableTop(svg::Doc& d, const PlaceDef& s);

// City.cpp
void clinic(svg::Doc& d, const PlaceDef& s);
void appraiserShop(svg::Doc& d, const PlaceDef& s);
void park(svg::Doc& d, const PlaceDef& s);
void surveillanceVan(svg::Doc& d, const PlaceDef& s);
// Registered under the key "car", not under its own function name.
void carInside(svg::Doc& d, const PlaceDef& s);
void cemetery(svg::Doc& d, const PlaceDef& s);
void schoolGate(svg::Doc& d, const PlaceDef& s);
void goldenGate(svg::Doc& d, const PlaceDef& s);

// Backdrops.cpp
void tileFloor(svg::Doc& d, const PlaceDef& s);
void corkBoard(svg::Doc& d, const PlaceDef& s);
// Also what drawPlace falls back to for a place name it does not find.
void blankWall(svg::Doc& d, const PlaceDef& s);
// drawAtmosphere returns at once for the place named "black", so vignette, weather and text band
// do not touch it.
void black(svg::Doc& d, const PlaceDef& s);

} // namespace assetgen::places
