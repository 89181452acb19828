// The training centre's mock apartment, a staged crime scene: its door, the living room and the other
// rooms, each drawn as itself, its right-hand wall (and, in the halls, the middle of the far wall) left bare
// for the doors the crime-scene file stands there.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"
#include "tools/assetgen/art/Scatter.h"

namespace assetgen::places {

namespace {

// The passage behind the bedroom: sliding closet doors on the left, a shelf with the receipt, the way out
// at the end. Two of its views: the closet end (the back hall's door in the middle) and the back hall.
void mockBackHall(Doc& d, const PlaceDef& s, bool closetEnd) {
    room(d, 0x7E8478, 0x44403A, 460);
    slab(d, 0, 90, 420, 380, 0xD8D2C4, 2); // sliding closet doors
    stroke(d, "M210 90V470", 0x9A948A, 4);
    rect(d, 180, 270, 8, 50, 0x6A645A, 3);
    rect(d, 232, 270, 8, 50, 0x6A645A, 3);
    if (closetEnd) {
        rect(d, 300, 470, 110, 26, 0x3A3A40, 4); // a bag dropped in a hurry
        slab(d, 880, 300, 220, 170, 0x5A4634, 4); // laundry basket
    } else {
        slab(d, 800, 450, 160, 14, 0x4A3020, 2); // the shelf the receipt lies on
        rect(d, 810, 464, 10, 40, 0x3A2418);
        rect(d, 940, 464, 10, 40, 0x3A2418);
        rect(d, 500, 150, 180, 120, 0x1A6A3A, 6); // the range's exit sign, seen down the passage
        label(d, 590, 222, 34, "RANGE", 0xE0FFE8);
    }
    ceilingLights(d, 2, 6, 0xFFF0D8, 120);
    (void)s;
}

} // namespace

void mockApartmentDoor(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x9A9484}, {1, 0x4A463E}}));
    door(d, 470, 110, 340, 470, 0x5A4030);
    rect(d, 610, 160, 60, 20, 0xD4B060, 3);
    // Police tape across the door.
    for (int i = 0; i < 2; ++i) {
        d << f("<g transform=\"rotate(%d 640 330)\"><rect x=\"380\" y=\"%d\" width=\"520\" height=\"40\" fill=\"#f0d020\"/>",
               i ? 12 : -10, 300 + i * 80);
        label(d, 640, 330 + i * 80, 22, "CRIME SCENE  DO NOT CROSS", 0x1A1A1A);
        d << "</g>";
    }
    rect(d, 0, 580, 1280, 140, d.linear(0, 580, 0, 720, {{0, 0x5A5048}, {1, 0x2A2420}}));
}

void mockApartment(Doc& d, const PlaceDef& s) {
    room(d, 0x8A7A6A, 0x5A4636, 470);
    // The right-hand wall stays bare: the kitchen door stands there.
    window(d, s, 560, 80, 320, 220, "street");
    sofa(d, 140, 520, 360, 0x7A3A2A);
    slab(d, 400, 498, 200, 24, 0x4A3020, 4); // the low table the sunglasses lie on
    rect(d, 414, 522, 14, 50, 0x3A2418);
    rect(d, 572, 522, 14, 50, 0x3A2418);
    // Staged clutter: a chair on its side, papers on the floor, an open drawer.
    d << "<g transform=\"translate(800 590) rotate(80)\"><rect x=\"-60\" y=\"-60\" width=\"120\" height=\"120\" "
         "fill=\"#4a3020\"/></g>";
    Scatter r(6);
    for (int i = 0; i < 10; ++i)
        d << f("<rect x=\"%.0f\" y=\"%.0f\" width=\"60\" height=\"44\" fill=\"#f4f0e6\" transform=\"rotate(%.0f %.0f %.0f)\"/>",
               200 + r.next() * 800, 560 + r.next() * 100, r.next() * 60 - 30, 230 + r.next() * 800, 580 + r.next() * 100);
    slab(d, 40, 250, 160, 220, 0x6A5040, 4);
}

// A coat rack and a mirror by the flat's front door; the door to the living room goes in the middle.
void mockEntry(Doc& d, const PlaceDef& s) {
    room(d, 0x9A8C76, 0x5A4636, 470);
    rect(d, 120, 150, 16, 320, 0x3A2A1E); // coat stand
    for (int i = 0; i < 3; ++i) slab(d, 70.0f + i * 40, 170 + 20.0f * (i % 2), 46, 150, blend(0x3A4A5A, 0x6A3A2A, i * 0.5f), 14);
    rect(d, 260, 120, 150, 200, 0xC8B890, 6); // mirror
    rect(d, 272, 132, 126, 176, d.linear(260, 120, 410, 320, {{0, 0xDCE4EA}, {1, 0x8A98A4}}));
    slab(d, 1010, 380, 180, 90, 0x5A3E2A, 4); // shoe cabinet
    rect(d, 820, 560, 300, 70, 0x6A2A2A, 6); // door mat, in front of the way in
    lamp(d, s, 640, 0, 0x3A4A5A);
}

// A galley kitchen: cabinets and the counter on the left, where the lighter lies; the fridge before the
// doorway on the right.
void mockKitchen(Doc& d, const PlaceDef& s) {
    room(d, 0xCFC6AE, 0x4A4A4E, 470, false);
    std::string tiles;
    for (int x = 0; x < 1280; x += 64) tiles += f("M%d 470L%d 720", 640 + (x - 640) / 3, x * 2 - 640);
    for (int y = 500; y < 720; y += 48) tiles += f("M0 %dH1280", y);
    stroke(d, tiles, 0x2A2A2E, 2, 0.4f);
    window(d, s, 440, 70, 280, 170, "street");
    wallCabinets(d, 40, 150, 0xE4DCC8, 20, 420);
    rect(d, 0, 250, 880, 130, 0xC0CCD0); // splash back
    cabinets(d, 380, 0xE4DCC8, 0x2E2E32, 0, 880);
    d << "<ellipse cx=\"600\" cy=\"372\" rx=\"50\" ry=\"8\" fill=\"#222\"/><ellipse cx=\"720\" cy=\"372\" rx=\"50\" ry=\"8\" fill=\"#222\"/>";
    slab(d, 150, 330, 70, 46, 0xB8BCC0, 6); // kettle
    rect(d, 500, 300, 60, 70, 0x2A2A2A, 6); // a pile of unwashed pans
    slab(d, 880, 150, 70, 320, 0xE8ECEE, 10); // fridge, its side to the doorway
    lamp(d, s, 440, 0, 0x3A4A5A);
}

// The flat's inner hallway: a console table with an ashtray's place on it, pictures, a runner.
void mockHallway(Doc& d, const PlaceDef& s) {
    room(d, 0x8C8070, 0x4E3A2C, 470);
    path(d, "M380 720L560 470H800L920 720Z", 0x5A2A2A); // runner
    slab(d, 620, 470, 220, 18, 0x4A3020, 3); // console table top at the ashtray's height
    rect(d, 640, 488, 12, 120, 0x3A2418);
    rect(d, 808, 488, 12, 120, 0x3A2418);
    for (int i = 0; i < 3; ++i) {
        slab(d, 80.0f + i * 170, 150, 130, 100, 0x2A2220, 2); // framed prints
        rect(d, 92.0f + i * 170, 162, 106, 76, blend(0x6A8AA0, 0xC89A60, i * 0.5f));
    }
    door(d, 160, 300, 120, 170, 0x6A4A34); // the bathroom, shut
    lamp(d, s, 500, 0, 0xE8D8B0);
}

// The bedroom: an unmade bed and a nightstand where the ticket was left; the closet door on the right.
void mockBedroom(Doc& d, const PlaceDef& s) {
    room(d, 0x6E7488, 0x4A3A2E, 450);
    window(d, s, 520, 80, 300, 200, "street", 0xE8E4DA);
    std::string slats;
    for (int i = 0; i < 9; ++i) slats += f("M520 %dH820", 92 + i * 20);
    stroke(d, slats, 0xD8D4C8, 7, 0.8f); // the blinds, shut
    slab(d, 20, 300, 200, 180, 0x4A3424, 6); // headboard, against the left wall
    rect(d, 0, 470, 560, 250, 0x3A2A20);
    path(d, "M0 470H540Q520 560 560 640H0Z", 0xE0DCD2); // rumpled sheets
    stroke(d, "M60 520Q200 560 300 510T520 560", 0xB8B2A4, 6);
    slab(d, 240, 480, 130, 90, 0x5A3A26, 4); // nightstand
    lamp(d, s, 305, 320, 0xE8D0A0);
    d << "<g transform=\"translate(780 600) rotate(-12)\"><rect x=\"-70\" y=\"-20\" width=\"140\" height=\"40\" fill=\"#2a3a5a\" rx=\"8\"/></g>";
}

void mockClosetHall(Doc& d, const PlaceDef& s) { mockBackHall(d, s, true); }

void mockPassage(Doc& d, const PlaceDef& s) { mockBackHall(d, s, false); }

// Down at the sofa the needle was found under: the sofa close, the floor beneath it in shadow.
void mockSofa(Doc& d, const PlaceDef& s) {
    room(d, 0x8A7A6A, 0x5A4636, 360);
    slab(d, 40, 200, 900, 170, shade(0x7A3A2A, 0.9f), 40); // back cushions
    slab(d, 0, 330, 960, 150, 0x7A3A2A, 34);
    slab(d, 900, 250, 110, 240, shade(0x7A3A2A, 0.8f), 30); // arm
    rect(d, 0, 480, 1000, 120, d.linear(0, 480, 0, 600, {{0, 0x000000, 0.7f}, {1, 0x000000, 0.1f}})); // under it
    for (float x : {60.0f, 880.0f}) rect(d, x, 478, 40, 30, 0x2A1A10, 4);
    Scatter r(8);
    for (int i = 0; i < 4; ++i)
        d << f("<rect x=\"%.0f\" y=\"%.0f\" width=\"70\" height=\"50\" fill=\"#f4f0e6\" transform=\"rotate(%.0f %.0f %.0f)\"/>",
               80 + r.next() * 400, 620 + r.next() * 40, r.next() * 60 - 30, 110 + r.next() * 400, 640 + r.next() * 40);
    (void)s;
}

} // namespace assetgen::places
