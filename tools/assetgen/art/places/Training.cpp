// The training centre: the grounds, the briefing room and the firing range with its lobby.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen::places {

void trainingOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 520);
    hills(d, 420, 0x6A8A5A, 80, 17);
    rect(d, 0, 430, 1280, 100, 0x6A8A5A);
    slab(d, 200, 170, 880, 350, 0xB8B0A0);
    // The windows start at x = 240 and the last ends at 968 + 70 = 1038, inside the building's 200
    // to 1080.
    for (int i = 0; i < 8; ++i) window(d, s, 240.0f + i * 104, 220, 70, 100, "none", 0x5A5A5A, 1);
    rect(d, 520, 360, 240, 160, 0x2A3A5A);
    label(d, 640, 350, 26, "FBI TRAINING CENTER", 0x2A3040);
    for (int i = 0; i < 3; ++i) {
        float x = 120 + i * 60.0f;
        stroke(d, f("M%.0f 520V150", x), 0xC8C8C8, 5);
        path(d, f("M%.0f 155h70q-10 20 0 40h-70z", x), i == 1 ? 0x1E3060 : 0xB02A2A);
    }
    // Starts at 520, where the building and the flag poles end, so their feet stand on its far
    // edge.
    rect(d, 0, 520, 1280, 200, d.linear(0, 520, 0, 720, {{0, 0x7A7A78}, {1, 0x3A3A3A}}));
    d << "<g transform=\"translate(1080 570)\"><rect x=\"-100\" y=\"-40\" width=\"200\" height=\"60\" rx=\"14\" "
         "fill=\"#3a4a5a\"/><path d=\"M-60 -40L-40 -70H50L70 -40Z\" fill=\"#1a2430\"/></g>";
}

void briefingRoom(Doc& d, const PlaceDef&) {
    room(d, 0x7A8068, 0x4A4A40, 470);
    slab(d, 330, 80, 620, 280, 0xF0F2EE, 6); // the whiteboard
    d << "<rect x=\"330\" y=\"80\" width=\"620\" height=\"280\" fill=\"none\" stroke=\"#8a8a8a\" stroke-width=\"8\"/>";
    label(d, 640, 130, 30, "FIELD CERTIFICATION", 0x203060);
    stroke(d, "M370 180H760M370 220H700M370 260H820M370 300H640", 0x3060A0, 6, 0.7f);
    d << "<circle cx=\"1110\" cy=\"170\" r=\"70\" fill=\"#1e3060\" stroke=\"#d4b060\" stroke-width=\"6\"/>";
    label(d, 1110, 182, 34, "FBI", 0xE0C060);
    // Rows of empty chairs.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            // The second row is shifted 60 to the right and 90 down and drawn later, so it stands
            // in front. Its chair backs begin at 480, just under the first row's seats, which end
            // at 478.
            float x = 90 + i * 200.0f + row * 60, y = 470 + row * 90.0f;
            slab(d, x, y - 80, 90, 70, 0x2A3040, 8);
            slab(d, x - 6, y - 14, 102, 22, 0x1E2430, 6);
        }
    ceilingLights(d, 4, 6);
}

void range(Doc& d, const PlaceDef&) {
    room(d, 0x4A4E54, 0x2E3034, 430, false);
    // Seven lines bound six lanes and open towards the viewer: 120 apart at y = 430, 280 apart at
    // y = 720. The middle one, i = 3, stays at x = 640. The room's own boards are switched off so
    // that they do not cross these.
    for (int i = 0; i <= 6; ++i) stroke(d, f("M%d 430L%d 720", 280 + i * 120, -200 + i * 280), 0x1A1C20, 6);
    for (int i = 0; i < 6; ++i) {
        // Half a lane in from the lines, at 340, 460 and so on to 940, so each target hangs in the
        // middle of its lane's far end.
        float x = 340 + i * 120.0f;
        rect(d, x - 30, 230, 60, 110, 0xF4F0E6); // paper targets
        d << f("<ellipse cx=\"%.0f\" cy=\"290\" rx=\"22\" ry=\"34\" fill=\"none\" stroke=\"#1a1a1a\" stroke-width=\"3\"/>"
               "<circle cx=\"%.0f\" cy=\"255\" r=\"12\" fill=\"none\" stroke=\"#1a1a1a\" stroke-width=\"3\"/>",
               x, x);
        stroke(d, f("M%.0f 230V0", x), 0x6A6A6A, 2);
    }
    rect(d, 0, 430, 1280, 14, 0xE0C040);
    // Drawn after the lanes because it must cover them; the lane numbers come later still because
    // they stand on it.
    slab(d, 0, 560, 1280, 60, 0x5A5E64); // the shooting bench
    for (int i = 0; i < 6; ++i) rect(d, 120 + i * 190.0f, 18, 120, 10, 0xF8F8E8, 4);
    label(d, 640, 600, 24, "LANE  1    2    3    4    5    6", 0xE0C040);
}

void rangeLobby(Doc& d, const PlaceDef& s) {
    room(d, 0x6A7060, 0x3A3C36, 470);
    window(d, s, 80, 90, 380, 260, "trees");
    // The clock's hands are fixed coordinates and show about ten past eight at every hour a
    // PlaceDef can name.
    d << "<circle cx=\"760\" cy=\"150\" r=\"70\" fill=\"#f4f4ee\" stroke=\"#2a2a2a\" stroke-width=\"8\"/>"
         "<path d=\"M760 150L724 167M760 150L808 122\" stroke=\"#1a1a1a\" stroke-width=\"7\" stroke-linecap=\"round\"/>";
    slab(d, 560, 320, 460, 150, 0x3A4048, 4); // the sign-in counter
    rect(d, 1060, 120, 160, 220, 0x2A3A5A);
    label(d, 1140, 160, 20, "RANGE", 0xE0C040);
    for (int i = 0; i < 3; ++i) slab(d, 1080.0f + i * 40, 200, 28, 100, 0x1A1A1A, 4); // ear muffs on hooks
    ceilingLights(d, 3, 6, 0xFFF2D0);
}

} // namespace assetgen::places
