// Places around the city met once or twice: the clinic, the appraiser's shop, the park, the van, the car,
// the cemetery, the school gate and the bridge.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen::places {

// Paints each place back to front: sky, skyline or room first, then ground and furniture, then
// whatever stands nearest. The painters share no state and can be called in any order. Most pass
// the place definition on to helpers such as sky, water and window, and some also test fog or
// dimness for their own colours; the clinic and the van ignore it.
void clinic(Doc& d, const PlaceDef&) {
    room(d, 0xDCE8EC, 0x9AA8AC, 480, false);
    slab(d, 300, 320, 680, 160, 0xE8EEF0, 6); // front desk
    rect(d, 290, 310, 700, 14, 0x4A8A9A);
    rect(d, 380, 120, 520, 70, 0x2A7A8A, 6);
    label(d, 640, 166, 30, "HAIGHT-ASHBURY CLINIC", 0xFFFFFF);
    // Files stacked on the desk and chairs along the wall.
    for (int i = 0; i < 5; ++i) slab(d, 760 + i * 4.0f, 270 - i * 16.0f, 140, 16, blend(0xE8C860, 0x80A0D0, i / 4.0f), 2);
    // The third chair ends at 220 + 76 = 296, just short of the desk at 300.
    for (int i = 0; i < 3; ++i) slab(d, 40 + i * 90.0f, 380, 76, 90, 0x4A7A8A, 8);
    ceilingLights(d, 4, 8);
    rect(d, 1060, 120, 160, 200, 0xF4F8F8);
    // The cross spans 1080 to 1200 and 160 to 280, which centres it on the white panel at 1140,
    // 220.
    path(d, "M1120 160h40v40h40v40h-40v40h-40v-40h-40v-40h40z", 0xD83A3A, 0.9f);
}

void appraiserShop(Doc& d, const PlaceDef& s) {
    room(d, 0x5A3A26, 0x3A2618, 480);
    for (int row = 0; row < 4; ++row) {
        rect(d, 40, 110 + row * 90.0f, 700, 10, 0x2A1A10);
        for (int i = 0; i < 16; ++i) {
            // y is the shelf's top edge, where the bottle shape stands. The shape is 80 high and
            // shelves are 90 apart and 10 thick, so a bottle just reaches the underside of the
            // shelf above.
            float x = 60 + i * 42.0f, y = 110 + row * 90.0f;
            // Gives blend weights 0, 0.5 and 1, shifted by one bottle on each row so that colours
            // don't line up in columns. The float cast keeps the 0.5 from being cut to 0.
            uint32_t c = blend(0x6A3A10, 0x2A4A2A, float((i + row) % 3) / 2);
            d << f("<path d=\"M%.0f %.0fv-50q0 -10 6 -16v-14h8v14q6 6 6 16v50z\" fill=\"%s\" opacity=\"0.9\"/>", x, y, hex(c).c_str());
        }
    }
    window(d, s, 820, 80, 380, 260, "street", 0x2A1A10);
    slab(d, 780, 380, 460, 100, 0x4A2A18, 4);
    // Each ledger starts 6 higher and is 6 taller than the last, so all three stand on the desk
    // top at 380.
    for (int i = 0; i < 3; ++i) slab(d, 820 + i * 60.0f, 340 - i * 6.0f, 50, 40 + i * 6.0f, 0x7A1A1A, 2); // ledgers
    lamp(d, s, 1160, 230, 0x2A5A3A);
}

void park(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 360);
    // Fog pulls the skyline towards the pale grey; other weather leaves its colour alone here. The
    // bridge keeps a 0.2 share of that grey even without fog, for distance.
    skyline(d, s, 330, blend(0x6A7888, 0xC8CED4, s.weather == "fog" ? 0.6f : 0.0f), 5, 120);
    // The Golden Gate's towers faint in the distance.
    uint32_t bridge = blend(0xC0502A, 0xC8CED4, s.weather == "fog" ? 0.6f : 0.2f);
    stroke(d, "M980 330V150M1160 330V150", bridge, 14);
    stroke(d, "M900 250Q1070 330 1240 250M980 150Q1070 250 1160 150", bridge, 4);
    rect(d, 0, 330, 1280, 390, d.linear(0, 330, 0, 720, {{0, 0x6A9A4A}, {1, 0x2A4A24}}));
    path(d, "M520 720Q600 480 700 340H760Q720 480 820 720Z", 0xC8B890); // the path
    for (int i = 0; i < 5; ++i) {
        // The third tree moves from 620 to 1020, because at 620 it would stand on the path.
        float x = 60 + i * 280.0f + (i == 2 ? 400 : 0);
        if (x > 1280) continue;
        stroke(d, f("M%.0f 420V300", x), 0x4A3020, 22);
        d << f("<circle cx=\"%.0f\" cy=\"260\" r=\"90\" fill=\"%s\"/>", x, hex(0x3A6A34).c_str());
    }
    // The bench by the path.
    slab(d, 860, 470, 340, 30, 0x6A4A30, 4);
    slab(d, 860, 410, 340, 26, 0x6A4A30, 4);
    stroke(d, "M880 500V560M1180 500V560", 0x2A2A2A, 10);
}

void surveillanceVan(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x2A2E34}, {1, 0x101214}}));
    for (int i = 0; i < 3; ++i) {
        float x = 200 + i * 300.0f;
        // The group's origin is the screen's centre, so the same fixed markup serves all three
        // screens. The glow below is outside the group and needs full picture coordinates.
        d << f("<g transform=\"translate(%.0f 200)\">", x) +
                 "<rect x=\"-120\" y=\"-80\" width=\"240\" height=\"160\" rx=\"8\" fill=\"#0a0c10\"/><rect x=\"-110\" "
                 "y=\"-70\" width=\"220\" height=\"140\" fill=\"#1a4a3a\"/><path d=\"M-100 0H-60L-50 -30L-40 30L-30 "
                 "0H100\" stroke=\"#6aff9a\" stroke-width=\"4\" fill=\"none\"/></g>";
        glow(d, x, 200, 200, 0x4AE08A, 0.15f);
    }
    slab(d, 0, 400, 1280, 80, 0x3A3E44);
    // Every third lamp, starting with the first, is red: 4 of the 12.
    for (int i = 0; i < 12; ++i) d << f("<circle cx=\"%d\" cy=\"440\" r=\"6\" fill=\"%s\"/>", 100 + i * 90, i % 3 ? "#2a2a2a" : "#e5484d");
    d << "<path d=\"M1080 380q40 -70 80 0\" stroke=\"#1a1a1a\" stroke-width=\"12\" fill=\"none\"/>"; // a headset
}

void carInside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 360);
    skyline(d, s, 380, dim(s) ? 0x0C1018 : 0x4A5260, 33, 200);
    rect(d, 0, 360, 1280, 200, d.linear(0, 360, 0, 560, {{0, 0x2A2A30}, {1, 0x141418}}));
    // All lane lines start at one vanishing point, 640, 380, and spread to 100 through 1180 at the
    // bottom.
    for (int i = 0; i < 6; ++i) stroke(d, f("M640 380L%d 560", 100 + i * 216), 0xE8E0B0, 3, 0.4f);
    // Lights of the traffic appear only in dim scenes, red and amber by turns, at three heights.
    if (dim(s))
        for (int i = 0; i < 10; ++i) glow(d, 100 + i * 120.0f, 330 + (i % 3) * 20.0f, 40, i % 2 ? 0xFFD080 : 0xFF4040, 0.6f);
    // The windscreen frame and the dashboard.
    path(d, "M0 0H1280V60Q640 20 0 60Z", 0x0A0A0C);
    path(d, "M0 0V600L120 600L60 0Z", 0x0A0A0C);
    path(d, "M1280 0V600L1160 600L1220 0Z", 0x0A0A0C);
    // Comes after the road and the side pillars to cover their lower ends, which run on to 560 and
    // 600.
    rect(d, 0, 520, 1280, 200, d.linear(0, 520, 0, 720, {{0, 0x1A1C20}, {1, 0x08080A}}));
    glow(d, 900, 580, 80, 0x2FD6F5, 0.5f);
}

void cemetery(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 380);
    water(d, s, 300, 380);
    hills(d, 380, 0x3A4A3A, 60, 8);
    for (int i = 0; i < 7; ++i) {
        float x = 60 + i * 190.0f, y = 420 + (i % 2) * 20.0f;
        // Leaves a gap in the middle of the row, at x 630.
        if (i == 3) continue;
        slab(d, x, y - 100, 70, 100, 0x7A7E82);
        // The curve rises half as far as its control point, so the stone's rounded top is 15
        // pixels high, not 30.
        path(d, f("M%.0f %.0fQ%.0f %.0f %.0f %.0fZ", x, y - 100, x + 35, y - 130, x + 70, y - 100), 0x7A7E82);
    }
    rect(d, 0, 460, 1280, 260, d.linear(0, 460, 0, 720, {{0, 0x3A5034}, {1, 0x1A2418}}));
    stroke(d, "M120 360V200M120 230Q60 180 40 260M120 250Q190 200 210 270", 0x2A2A26, 12); // a bare tree
}

void schoolGate(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 460);
    hills(d, 400, 0x5A7A4A, 80, 21);
    slab(d, 160, 150, 960, 300, 0xD8B898);
    path(d, "M140 160L640 80L1140 160Z", 0x8A3A2A);
    for (int i = 0; i < 6; ++i) window(d, s, 200.0f + i * 150, 210, 100, 90, "none", 0xF4F4F0, 1);
    label(d, 640, 190, 26, "MUIR BEACH ELEMENTARY", 0x5A2A1A);
    rect(d, 0, 450, 1280, 270, d.linear(0, 450, 0, 720, {{0, 0x8A8A80}, {1, 0x4A4A44}}));
    std::string gate;
    for (int x = 0; x < 1280; x += 40) gate += f("M%d 420V560", x);
    // The bars go over the ground, and the two rails then tie them together 20 pixels in from
    // either end.
    stroke(d, gate, 0x2A4A2A, 8);
    stroke(d, "M0 440H1280M0 540H1280", 0x2A4A2A, 8);
    // Children's drawings in the windows.
    for (int i = 0; i < 6; ++i) rect(d, 215.0f + i * 150, 225, 30, 30, i % 2 ? 0xF0C040 : 0x60A0E0);
}

void goldenGate(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 460);
    hills(d, 440, dim(s) ? 0x2A1A2A : 0x4A5A4A, 110, 12);
    water(d, s, 440, 720);
    uint32_t red = 0xC0402A;
    // Only the towers darken in dim scenes; cables and deck keep fixed shades of the same red.
    path(d, "M330 430V90H370V430ZM890 430V60H934V430Z", shade(red, dim(s) ? 0.6f : 1.0f));
    // The main cable's joints at 350, 90 and 912, 60 are the middles of the tower tops, so moving
    // a tower means moving these too.
    stroke(d, "M0 200Q350 420 350 90Q620 420 912 60Q1100 340 1280 260", shade(red, 0.8f), 6);
    rect(d, 0, 400, 1280, 22, shade(red, 0.7f));
    std::string cables;
    for (int x = 20; x < 1280; x += 26) cables += f("M%d 400V%d", x, 300);
    stroke(d, cables, shade(red, 0.8f), 1.5f, 0.5f);
    glow(d, 1080, 440, 220, 0xFFD890, 0.7f);
}

} // namespace assetgen::places
