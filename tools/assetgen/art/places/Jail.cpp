// The city jail: outside, the cell corridor and the visiting room.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen::places {

void jailOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 560);
    skyline(d, s, 560, 0x8A9098, 41, 300);
    slab(d, 120, 90, 1040, 470, 0x8A8E90);
    std::string slits;
    // Forty-eight slits go into one path. The lowest row ends at 490, just above the entrance
    // block at 500.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 12; ++col) slits += f("M%d %dh16v60h-16z", 170 + col * 82, 130 + row * 100);
    path(d, slits, 0x2A2E32);
    rect(d, 440, 36, 400, 50, 0x5A5E62, 4);
    label(d, 640, 74, 34, "CITY JAIL", 0xE8E8E0);
    slab(d, 540, 500, 200, 70, 0x5A5E62);
    // The ground follows the entrance block, which reaches 570, and trims it at 560.
    rect(d, 0, 560, 1280, 160, d.linear(0, 560, 0, 720, {{0, 0x6A6A6A}, {1, 0x3A3A3A}}));
    std::string lot;
    for (int x = 0; x < 1280; x += 160) lot += f("M%d 600L%d 720", x, x - 60);
    stroke(d, lot, 0xE8E8D8, 5, 0.7f);
    stroke(d, "M0 120H1280", 0x5A5A5A, 3, 0.8f); // razor wire on the fence line
}

void jailCorridor(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xA8ACA0}, {1, 0x5A5E54}}));
    path(d, "M0 0L500 250V470L0 720Z", 0x8A8E84);
    path(d, "M1280 0L780 250V470L1280 720Z", 0x7A7E74);
    rect(d, 500, 250, 280, 220, 0x9A9E94);
    path(d, "M0 720L500 470H780L1280 720Z", 0x6A6A62);
    // Cell bars down the left, a guard's door at the far end.
    std::string b;
    for (int i = 0; i < 9; ++i) {
        // t is the position along the left wall, 0 at the front and 1 at the far corner. A bar
        // spans 40 + 210t to 700 - 230t, which at t = 1 gives 250 and 470, the wall's own far
        // corners, so the bars shrink in step with the wall.
        float x = 40 + i * 52.0f, t = x / 500;
        b += f("M%.0f %.0fV%.0f", x, 40 + 210 * t, 700 - 230 * t);
    }
    stroke(d, b, 0x2A2C2A, 9);
    slab(d, 590, 290, 100, 180, 0x4A5A6A);
    for (int i = 0; i < 4; ++i) {
        float t = i / 4.0f;
        rect(d, 540 + 0 * t, 20 + i * 60.0f, 200, 8, 0xF0F4E8);
    }
    glow(d, 640, 120, 400, 0xE8F0D8, 0.25f);
}

void jailVisitingRoom(Doc& d, const PlaceDef& s) {
    room(d, 0xB8BCA8, 0x6A6A60, 470, false);
    rect(d, 0, 300, 1280, 170, 0x8A9484); // a painted band on the block wall
    std::string blocks;
    for (int y = 20; y < 470; y += 40) blocks += f("M0 %dH1280", y);
    // The joints are stroked after the painted band so that they show through it.
    stroke(d, blocks, 0x9AA090, 2, 0.6f);
    // The view "none" matches no scene in window, which leaves sky behind the glass.
    window(d, s, 520, 60, 240, 140, "none", 0x5A5E58);
    // Bars stand from 530 to 740, inside the window's 520 to 760, with cross rails at 80 and 140.
    // They must follow the window to lie over it.
    bars(d, 530, 750, 60, 200, 30, 0x2A2C2A);
    door(d, 1040, 150, 170, 320, 0x5A6A7A);
    rect(d, 1080, 190, 90, 60, 0x8AA0B0);
    rect(d, 50, 80, 150, 110, 0xE8E8E0); // the visiting rules on the wall
    stroke(d, "M70 110H180M70 130H170M70 150H180M70 170H150", 0x5A5A5A, 3);
    ceilingLights(d, 3, 8, 0xF8FCEC);
}

} // namespace assetgen::places
