// Pier 70: the storage unit from the quay and the warehouse hall inside, with and without its office wall.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen::places {

namespace {

void pierWarehouseHall(Doc& d, bool officeWall) {
    room(d, 0x3A3632, 0x2A2622, 500, false);
    // Roof trusses and a catwalk.
    std::string truss;
    for (int i = 0; i < 8; ++i) truss += f("M%d 0L%d 110", i * 183, i * 183 + 90);
    stroke(d, truss, 0x1A1816, 10);
    stroke(d, "M0 110H1280", 0x1A1816, 12);
    rect(d, 0, 200, 1280, 16, 0x4A4440);
    std::string rail;
    for (int x = 0; x < 1280; x += 50) rail += f("M%d 150V200", x);
    stroke(d, rail, 0x4A4440, 4);
    stroke(d, "M0 150H1280", 0x5A5450, 6);
    // Stacks of crates down both sides and a bottling line at the back.
    if (officeWall) {
        slab(d, 0, 180, 560, 320, 0x7A6446, 2);
        std::string seams;
        for (int x = 120; x < 560; x += 120) seams += f("M%d 180V500", x);
        stroke(d, seams, 0x5A4630, 3);
        rect(d, 40, 250, 150, 100, 0xE8D8A0, 2); // the office window, lit
        stroke(d, "M115 250V350M40 300H190", 0x5A4630, 5);
    }
    for (int side = officeWall ? 1 : 0; side < 2; ++side)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                float x = side ? 900 + c * 130.0f : 10 + c * 130.0f, y = 380 - r * 100.0f;
                slab(d, x, y, 124, 96, 0x8A6A40, 2);
                d << f("<rect x=\"%.0f\" y=\"%.0f\" width=\"124\" height=\"96\" fill=\"none\" stroke=\"#4a3418\" "
                       "stroke-width=\"5\"/><rect x=\"%.0f\" y=\"%.0f\" width=\"64\" height=\"22\" fill=\"#efe4c8\"/>",
                       x, y, x + 30, y + 36);
            }
    slab(d, 440, 320, 400, 80, 0x5A6068, 4);
    for (int i = 0; i < 10; ++i) rect(d, 460 + i * 38.0f, 290, 14, 30, 0x6A3A10, 3);
    glow(d, 640, 220, 420, 0xFFD8A0, 0.25f);
}

} // namespace

void pierOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 400);
    water(d, s, 470, 720);
    slab(d, 140, 160, 1000, 310, 0x4A4440); // the old brick warehouse
    path(d, "M120 170L640 80L1160 170Z", 0x3A3430);
    rect(d, 480, 280, 320, 190, 0x2A2622);
    std::string door;
    for (int i = 0; i < 9; ++i) door += f("M480 %dH800", 290 + i * 20);
    stroke(d, door, 0x1A1816, 3);
    label(d, 640, 250, 30, "MACKAY STORAGE  PIER 70", 0xD8D0B8);
    label(d, 640, 380, 60, "9", 0xD8D0B8);
    stroke(d, "M520 380H760", 0x8A8A8A, 6); // the chain across the gate
    rect(d, 880, 330, 70, 140, 0x1A1816); // the side door, open
    glow(d, 915, 400, 120, 0xFFD890, dim(s) ? 0.4f : 0.0f);
    stroke(d, "M0 470H1280", 0x3A3028, 14);
    for (int i = 0; i < 9; ++i) stroke(d, f("M%d 470V720", 40 + i * 150), 0x2A2018, 16);
    glow(d, 200, 200, 100, 0xFFE0A0, 0.5f);
}

void pierWarehouse(Doc& d, const PlaceDef&) { pierWarehouseHall(d, false); }

// Where the side office opens off the hall: a plywood partition with a window in place of the left stacks.
void pierOfficeWall(Doc& d, const PlaceDef&) { pierWarehouseHall(d, true); }

} // namespace assetgen::places
