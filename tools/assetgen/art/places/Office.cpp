// The field office: the open floor, a desk, Ramesh's office and the gym.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen::places {

void officeFloor(Doc& d, const PlaceDef& s) {
    room(d, 0x3A4A5A, 0x2A3038, 480, false);
    window(d, s, 60, 50, 1160, 260, "city", 0x2A3440, 6);
    for (int i = 0; i < 4; ++i) {
        // Desks start at 60, 360, 660 and 960. The monitor is drawn around its own origin, 180
        // wide, then scaled by 0.6 to 108 and moved to the desk's middle, x + 125.
        float x = 60 + i * 300.0f;
        slab(d, x, 400, 250, 90, 0x5A6068, 2);
        d << "<g transform=\"translate(" + std::to_string(int(x + 125)) + " 350) scale(0.6)\"><rect x=\"-90\" y=\"-66\" "
             "width=\"180\" height=\"120\" rx=\"6\" fill=\"#101418\"/><rect x=\"-82\" y=\"-58\" width=\"164\" "
             "height=\"104\" fill=\"#1c5a7a\"/></g>";
        glow(d, x + 125, 350, 120, 0x2FD6F5, 0.18f);
    }
    // The board follows the desks and so stands in front of the fourth.
    slab(d, 880, 330, 340, 150, 0xD8C8A0); // the case board
    stroke(d, "M900 360H1080M900 390H1040M900 420H1100", 0x5A5A5A, 4);
    ceilingLights(d, 5, 6);
}

void officeDesk(Doc& d, const PlaceDef& s) {
    room(d, 0x44546A, 0x2A3038, 470, false);
    window(d, s, 720, 50, 500, 300, "city", 0x2A3440, 3);
    rect(d, 60, 80, 280, 200, 0xC8B890); // a cork board
    // The remainder picks the column and the whole-number division the row: i = 3 lands at 210 and
    // 190.
    for (int i = 0; i < 4; ++i) rect(d, 80 + (i % 2) * 130.0f, 100 + (i / 2) * 90.0f, 100, 70, 0xF4F0E6);
    slab(d, 420, 270, 160, 200, 0x3A4048, 4); // filing cabinet
    // The two lines split the cabinet's height of 200 into three drawers of 66, 66 and 68.
    stroke(d, "M420 336H580M420 402H580", 0x2A3038, 4);
    lamp(d, s, 640, 240, 0x2A4A6A);
}

void rameshOffice(Doc& d, const PlaceDef& s) {
    room(d, 0x4A4238, 0x3A2E24, 470, false);
    window(d, s, 780, 60, 440, 300, "city", 0x2A2420, 3);
    shelfBooks(d, 40, 80, 380, 400, 0x3A2A1E, 17);
    rect(d, 470, 90, 200, 140, 0x2A2A30); // a framed seal
    d << "<circle cx=\"570\" cy=\"160\" r=\"52\" fill=\"#1e3060\" stroke=\"#d4b060\" stroke-width=\"6\"/>";
    // The letters must follow the seal, which is centred in its frame at 570, 160.
    label(d, 570, 172, 30, "FBI", 0xE0C060);
    d << "<path d=\"M700 80V420\" stroke=\"#5a5a5a\" stroke-width=\"4\"/><path d=\"M700 80h60v40h-60z\" fill=\"#2a4a8a\"/>";
    lamp(d, s, 720, 280, 0x2A4A3A);
}

void officeGym(Doc& d, const PlaceDef&) {
    room(d, 0x5A6470, 0x2A2C30, 470, false);
    rect(d, 0, 0, 1280, 470, 0x4A5460, 0, 0.4f);
    slab(d, 60, 120, 540, 300, 0xA8B4C0); // the mirror wall
    // The third value of a stop is its opacity. The white sheen builds up to 0.3 halfway along the
    // diagonal and is gone by 0.6, so one edge looks sharper.
    rect(d, 60, 120, 540, 300, d.linear(60, 120, 600, 420, {{0, 0xFFFFFF, 0}, {0.5f, 0xFFFFFF, 0.3f}, {0.6f, 0xFFFFFF, 0}}));
    // Radii cycle through 26, 32 and 38. Neighbours add up to 70 at most, so at 80 apart the
    // weights don't touch.
    for (int i = 0; i < 6; ++i) d << f("<circle cx=\"%d\" cy=\"440\" r=\"%d\" fill=\"#1a1a1a\"/>", 760 + i * 80, 26 + (i % 3) * 6);
    stroke(d, "M720 300H1240", 0x8A8A8A, 8);
    label(d, 1000, 240, 40, "FBI FITNESS", 0xE8E8E8);
    ceilingLights(d, 4, 6);
}

} // namespace assetgen::places
