// The coffee shop: the street front, inside, and a table seen from above.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen::places {

// Paints the street front, the room and the table top back to front, so the order of the calls
// decides what hides what. The front and the room hand the place definition on to the sky and
// window helpers, while the table ignores it. Glows follow the glass or lamp they belong to, so
// their light lies over it.
void cafeOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 300);
    skyline(d, s, 300, 0x8A8A90, 21, 180);
    // Hides all below y 100, leaving just a strip of sky and skyline above the roof line.
    rect(d, 0, 100, 1280, 500, 0x6A3A2A); // brick front
    std::string bricks;
    for (int y = 110; y < 600; y += 22) bricks += f("M0 %dH1280", y);
    stroke(d, bricks, 0x4A2A1E, 2, 0.5f);
    path(d, "M140 150H1140L1180 220H100Z", 0x2A5A3A); // awning
    std::string stripes;
    for (int x = 150; x < 1140; x += 60) stripes += f("M%d 150L%d 220", x, x - 10);
    stroke(d, stripes, 0xE8E0C8, 22, 0.8f);
    label(d, 640, 204, 34, "VALENCIA COFFEE", 0xF4EAD0);
    window(d, s, 160, 240, 400, 300, "none", 0x1A2A1E);
    glow(d, 360, 400, 220, 0xFFC880, 0.5f);
    door(d, 620, 250, 160, 330, 0x1A2A1E);
    window(d, s, 840, 240, 300, 300, "none", 0x1A2A1E);
    glow(d, 990, 400, 200, 0xFFC880, 0.5f);
    // Starts 10 pixels above the foot of the brick front at 600, so no gap shows between them.
    rect(d, 0, 590, 1280, 130, d.linear(0, 590, 0, 720, {{0, 0x8A8A8A}, {1, 0x4A4A4A}}));
    stroke(d, "M0 600H1280", 0xA8A8A8, 6);
}

void cafeInside(Doc& d, const PlaceDef& s) {
    room(d, 0x7A5A44, 0x4A3424, 470);
    window(d, s, 40, 80, 460, 300, "street", 0x1A2A1E, 3);
    slab(d, 700, 70, 480, 190, 0x1A1A16, 6); // menu board
    label(d, 940, 118, 30, "MENU", 0xF0E8D0);
    std::string lines;
    for (int i = 0; i < 4; ++i) lines += f("M740 %dH%d", 150 + i * 26, 1080 - (i % 2) * 90);
    stroke(d, lines, 0xE8E0C8, 5, 0.7f);
    slab(d, 620, 340, 660, 140, 0x5A3A24); // counter
    rect(d, 620, 330, 660, 14, 0x2A1A10);
    slab(d, 1000, 270, 160, 70, 0xC8C8C8, 6); // espresso machine
    for (int i = 0; i < 3; ++i) {
        // Lamps hang at x 660, 960 and 1260; the last shade reaches 1300 and is cut by the frame's
        // edge.
        float lx = 660 + i * 300.0f;
        stroke(d, f("M%.0f 0V290", lx), 0x1A1A1A, 3);
        path(d, f("M%.0f 290L%.0f 290L%.0f 320L%.0f 320Z", lx - 20, lx + 20, lx + 40, lx - 40), 0x2A5A3A);
        glow(d, lx, 330, 160, 0xFFD890, 0.3f);
    }
    plant(d, 560, 430, 0.7f);
}

void cafeTable(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.radial(640, 300, 900, {{0, 0x8A5A36}, {1, 0x3A2414}}));
    std::string grain;
    for (int i = 0; i < 24; ++i) grain += f("M0 %dQ640 %d 1280 %d", 10 + i * 30, 20 + i * 30 + (i % 3) * 8, 5 + i * 30);
    stroke(d, grain, 0x2A1A0E, 2, 0.35f);
    glow(d, 640, 260, 500, 0xFFE0B0, 0.2f);
}

// Same picture under a second name, so a change to cafeTable shows in both.
void tableTop(Doc& d, const PlaceDef& s) { cafeTable(d, s); }

} // namespace assetgen::places
