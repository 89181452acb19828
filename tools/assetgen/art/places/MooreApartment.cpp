// Moore's apartment: the street, the door and the living room.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen::places {

void mooreStreet(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 560);
    skyline(d, s, 560, 0xC8B0A8, 43, 260);
    slab(d, 120, 80, 1040, 480, 0xE8C8B8); // pastel stucco
    // Five columns from 170 to 970 and three rows from 120 to 380 make 15 windows. The view "none"
    // gives them plain sky behind the glass.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            window(d, s, 170.0f + col * 200, 120.0f + row * 130, 120, 90, "none", 0xF4F0E8);
    // The door overlaps the middle window of the bottom row, so it has to be drawn after the loop.
    door(d, 560, 400, 160, 160, 0x6A8AA0);
    rect(d, 0, 560, 1280, 160, d.linear(0, 560, 0, 720, {{0, 0x8A8A88}, {1, 0x4A4A48}}));
    stroke(d, "M0 570H1280", 0xB8B8B0, 6);
}

void mooreDoor(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xC8B8A0}, {1, 0x6A5A48}}));
    rect(d, 380, 40, 520, 680, 0x6A4A30); // the door frame
    rect(d, 400, 60, 480, 660, 0x2A2220);  // inside, dim
    // The open leaf lies over the dim interior. Its free edge at 500 starts 20 lower than the
    // hinge side at 400, which makes it seem to swing inwards.
    path(d, "M400 60L500 80V720H400Z", 0x8A6A4A);
    slab(d, 900, 180, 300, 360, 0xB8A890); // boxes stacked in the hall
    stroke(d, "M900 300H1200M1050 180V540", 0x8A7A5A, 4);
}

void mooreLivingRoom(Doc& d, const PlaceDef& s) {
    room(d, 0x9A9488, 0x5A4A3A, 480);
    window(d, s, 820, 70, 360, 260, "street", 0xE8E4DC);
    // A framed poster of a cafe racer: Moore's bike talk starts from it.
    d << "<g transform=\"translate(420 190)\"><rect x=\"-200\" y=\"-110\" width=\"400\" height=\"220\" "
         "fill=\"#2a2622\"/><rect x=\"-186\" y=\"-96\" width=\"372\" height=\"192\" fill=\"#e8dcc0\"/>"
         "<circle cx=\"-105\" cy=\"40\" r=\"46\" fill=\"#1a1a1a\"/><circle cx=\"105\" cy=\"40\" r=\"46\" "
         "fill=\"#1a1a1a\"/><circle cx=\"-105\" cy=\"40\" r=\"16\" fill=\"#9a9a9a\"/><circle cx=\"105\" "
         "cy=\"40\" r=\"16\" fill=\"#9a9a9a\"/><rect x=\"-40\" y=\"-4\" width=\"80\" height=\"50\" rx=\"6\" "
         "fill=\"#7a7a7a\"/><path d=\"M-60 -14Q-20 -58 40 -40L60 -14Z\" fill=\"#b8321e\"/><path d=\"M-120 "
         "-16H-60L-56 -4H-116Z\" fill=\"#2a2a2a\"/><path d=\"M-30 46L-150 52\" stroke=\"#c8c8c8\" "
         "stroke-width=\"8\"/><path d=\"M60 -14L105 40M70 -44L92 -52\" stroke=\"#3a3a3a\" stroke-width=\"8\" "
         "fill=\"none\"/><text x=\"0\" y=\"-70\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
         "font-size=\"22\" text-anchor=\"middle\" fill=\"#3a2a1a\">HIGHWAY ONE</text></g>";
    // Moving boxes everywhere.
    for (int i = 0; i < 4; ++i) {
        // Boxes stand at x = 40, 160, 280 and 400, with y alternating between 420 and 360. At 110
        // wide they keep a gap of 10.
        float x = 40 + i * 120.0f, y = 420 - (i % 2) * 60.0f;
        slab(d, x, y, 110, 90, 0xB0885A, 2);
        // The tape follows its own box, 20 below the top edge, and has to be drawn after the slab.
        stroke(d, f("M%.0f %.0fH%.0f", x, y + 20, x + 110), 0xD8C080, 8);
    }
    slab(d, 1020, 380, 220, 130, 0x5A4A3A, 24); // armchair
    // The arm overlaps the chair's left edge, from 1000 to 1060 against 1020, so it comes second.
    slab(d, 1000, 420, 60, 110, 0x4A3A2A, 20);
    // The y given to lamp is the top of the shade, so the foot of this one ends at 408.
    lamp(d, s, 700, 230, 0xE0D0B0);
}

} // namespace assetgen::places
