// The Larkin Grand: the front, the lobby, the corridor and suite, the service hall, stairwell and lift.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"
#include "tools/assetgen/art/Scatter.h"

namespace assetgen::places {

void hotelFront(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 400);
    slab(d, 200, 30, 880, 520, 0x5A3A3A);
    Scatter r(12);
    // Windows are sorted into two strings, so 96 of them need at most two paths. When dim is false
    // the threshold is 0, nothing is lit, and the check before the second path skips the empty
    // string.
    std::string lit, unlit;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 12; ++col) {
            // Columns start at 230 and end at 1042, rows start at 50 and end at 416. That keeps
            // the grid inside the facade and above the canopy at 440.
            std::string w = f("M%d %dh42v30h-42z", 230 + col * 70, 50 + row * 48);
            (r.next() < (dim(s) ? 0.55f : 0.0f) ? lit : unlit) += w;
        }
    path(d, unlit, dim(s) ? 0x1A1418 : 0x8AA0B8);
    if (!lit.empty()) path(d, lit, 0xFFD890, 0.9f);
    path(d, "M400 440H880L920 480H360Z", 0x8A1A22); // canopy
    label(d, 640, 472, 28, "LARKIN GRAND", 0xF0D890, "DejaVu Serif");
    rect(d, 470, 480, 340, 110, 0x2A1A18);
    glow(d, 640, 530, 300, 0xFFD890, 0.5f);
    // The street comes after the entrance, whose rectangle reaches 590, so that its foot is cut
    // cleanly at 580.
    rect(d, 0, 580, 1280, 140, d.linear(0, 580, 0, 720, {{0, 0x3A3A40}, {1, 0x18181C}}));
    stroke(d, "M0 590H1280", 0x8A8A8A, 6);
}

void hotelLobby(Doc& d, const PlaceDef&) {
    // The room's own floorboards are turned off, since the tile lines drawn next would clash with
    // them.
    room(d, 0x8A6A4A, 0x6A5A48, 480, false);
    std::string tiles;
    // Lines spread from 80 apart at the far wall to 200 apart at the front. At i = 8 the upper end
    // is 1280, the canvas edge, so the range of 10 covers the floor into its far corners.
    for (int i = -10; i <= 10; ++i) tiles += f("M%d 480L%d 720", 640 + i * 80, 640 + i * 200);
    for (int y = 500; y < 720; y += 44) tiles += f("M0 %dH1280", y);
    stroke(d, tiles, 0x4A3A2A, 2, 0.5f);
    // The columns stand at 80, 420, 760 and 1100. The desk, 420 to 860, is drawn later and so
    // passes in front of the middle two.
    for (int i = 0; i < 4; ++i) slab(d, 80 + i * 340.0f, 60, 60, 420, 0xC8B088); // columns
    slab(d, 420, 330, 440, 150, 0x5A2A1A, 4); // reception desk
    rect(d, 410, 320, 460, 14, 0xD4B060);
    rect(d, 480, 210, 320, 60, 0x3A1A10, 4);
    label(d, 640, 252, 30, "RECEPTION", 0xE8C870, "DejaVu Serif");
    glow(d, 640, 60, 260, 0xFFE0A0, 0.6f); // chandelier
    // Nine beads from 560 to 720 centre on the chandelier's glow at 640, alternating between
    // heights 60 and 72.
    for (int i = 0; i < 9; ++i) d << f("<circle cx=\"%d\" cy=\"%d\" r=\"7\" fill=\"#fff0c0\"/>", 560 + i * 20, 60 + (i % 2) * 12);
    plant(d, 1200, 430, 1.0f);
    plant(d, 80, 430, 1.0f);
}

void hotelCorridor(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x8A5A44}, {1, 0x4A2A22}}));
    path(d, "M0 0L520 230V470L0 720Z", 0x7A4A3A);
    path(d, "M1280 0L760 230V470L1280 720Z", 0x6A3E32);
    rect(d, 520, 230, 240, 240, 0x9A6A50);
    path(d, "M0 720L520 470H760L1280 720Z", 0x6A1A22); // carpet
    std::string pattern;
    // The near ends run from -100 to 1300 and the far ends from 540 to 736, which keeps the
    // pattern within the carpet's far edge of 520 to 760.
    for (int i = 0; i < 8; ++i) pattern += f("M%d 720L%d 470", -100 + i * 200, 540 + i * 28);
    stroke(d, pattern, 0xC8A050, 3, 0.4f);
    // Doors along both walls, numbered brass plates.
    for (int i = 0; i < 3; ++i) {
        // Doors shrink with distance: x is 60, 210, 360, the height 420, 270, 120 and the width
        // 110, 85, 60. The last ends at 420, short of the back wall at 520.
        float t = i / 3.0f, x = 60 + 150 * i, top = 100 + 90 * i, h = 420 - 150 * i, w = 110 - 25 * i;
        path(d, f("M%.0f %.0fL%.0f %.0fV%.0fL%.0f %.0fZ", x, top, x + w, top + 30, top + h - 10, x, top + h), 0x3A1E16);
        // The right-hand door mirrors the left about the middle of the canvas, so the width is
        // subtracted: x = 60 gives 1220, with the far edge at 1110.
        float rx = 1280 - x;
        path(d, f("M%.0f %.0fL%.0f %.0fV%.0fL%.0f %.0fZ", rx, top, rx - w, top + 30, top + h - 10, rx, top + h), 0x3A1E16);
        glow(d, x + w / 2, top - 30, 90 - 20 * t, 0xFFD890, 0.4f);
        glow(d, rx - w / 2, top - 30, 90 - 20 * t, 0xFFD890, 0.4f);
    }
    door(d, 590, 300, 100, 170, 0x3A1E16);
    rect(d, 610, 240, 60, 20, 0xD4B060, 3);
}

void hotelSuite(Doc& d, const PlaceDef& s) {
    room(d, 0x6A5A6A, 0x4A3A3A, 480, false);
    window(d, s, 60, 60, 640, 340, "city", 0x2A2228, 4);
    // The curtains overlap the window's edges at 60 and 700, so they must follow it.
    path(d, "M40 40H110V470H40Z", 0x6A1A2A); // curtains
    path(d, "M660 40H730V470H660Z", 0x6A1A2A);
    door(d, 1010, 170, 160, 300, 0x3A2A22); // the side door
    sofa(d, 760, 520, 220, 0x2A2A34);
    slab(d, 300, 520, 380, 40, 0x2A1A14, 4); // low table
    glow(d, 900, 200, 260, 0xFFD890, 0.3f);
}

// The service passage behind the lobby: panelled walls and bare stretches where the bar's and the service
// doors stand, a house phone between them.
void hotelServiceHall(Doc& d, const PlaceDef&) {
    room(d, 0x7A5A44, 0x4A3A30, 480, false);
    // Eight panels, 140 wide with gaps of 20, fill the wall from 10 to 1270. The bare stretches
    // have to come after them to hide their outlines, and at 490 they also cover the skirting.
    for (int x = 0; x < 1280; x += 160) d << f("<rect x=\"%d\" y=\"60\" width=\"140\" height=\"380\" fill=\"none\" "
                                             "stroke=\"#5a4232\" stroke-width=\"4\"/>", x + 10);
    rect(d, 280, 160, 220, 330, 0x6A4C38); // the bare stretches the doors go on
    rect(d, 780, 160, 220, 330, 0x6A4C38);
    rect(d, 320, 110, 140, 36, 0x3A1A10, 4);
    label(d, 390, 136, 20, "BAR", 0xE8C870, "DejaVu Serif");
    rect(d, 820, 110, 140, 36, 0x2A2A2A, 4);
    label(d, 890, 136, 18, "STAFF ONLY", 0xE0E0E0);
    rect(d, 610, 300, 50, 80, 0x2A2A2A, 6); // house phone
    path(d, "M0 720L400 480H880L1280 720Z", 0x5A1A22);
    glow(d, 640, 40, 300, 0xFFE0A0, 0.35f);
}

void hotelStairwell(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x7A7E80}, {1, 0x3A3E40}}));
    // A step is 52 high and the next starts 52 lower and 40 further right, so the slabs meet
    // without gaps. The last reaches 728, just past the canvas.
    for (int i = 0; i < 9; ++i) {
        float y = 260 + i * 52.0f, x = 280 + i * 40.0f;
        slab(d, x, y, 1280 - x, 52, 0x8A8A88);
        rect(d, x, y, 1280 - x, 6, 0xB8B8B0);
        d << f("<ellipse cx=\"%.0f\" cy=\"%.0f\" rx=\"16\" ry=\"6\" fill=\"#3a4a5a\" opacity=\"0.5\"/>", x + 120 + (i % 2) * 60, y + 24);
    }
    // The rail runs almost parallel to the steps: 60 above the corner of the first and about 80
    // above that of the last.
    stroke(d, "M280 200L700 720", 0xC8C0A0, 10); // handrail
    door(d, 60, 120, 200, 360, 0xB02A22, true);
    rect(d, 90, 70, 140, 36, 0x1A6A3A, 4);
    label(d, 160, 98, 22, "EXIT", 0xE0FFE8);
    glow(d, 640, 40, 300, 0xF0F0E0, 0.25f);
}

// Inside the hotel's service lift: brushed steel, a handrail, the doors ahead with the floor shown over them.
void serviceLift(Doc& d, const PlaceDef&) {
    // This gradient runs left to right, brightest at 640, to look like brushed steel. The walls
    // and floor drawn later leave it showing in the ceiling.
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 1280, 0, {{0, 0x5A5E62}, {0.5f, 0x9A9EA2}, {1, 0x5A5E62}}));
    path(d, "M0 0L300 110V560L0 720Z", 0x6E7276); // side walls in perspective
    path(d, "M1280 0L980 110V560L1280 720Z", 0x62666A);
    rect(d, 300, 110, 680, 450, 0x8A8E92);
    std::string brush;
    for (int x = 310; x < 980; x += 14) brush += f("M%d 112V558", x);
    // The brushing goes on before the doors, which keeps its lines off them.
    stroke(d, brush, 0xA8ACB0, 1, 0.35f);
    slab(d, 440, 150, 200, 410, 0xB0B4B8, 2); // the doors, shut
    slab(d, 640, 150, 200, 410, 0xA8ACB0, 2);
    stroke(d, "M640 150V560", 0x3A3E42, 4);
    rect(d, 560, 112, 160, 34, 0x101214, 4); // floor display
    label(d, 640, 138, 24, "SERVICE", 0xFF6A3A);
    path(d, "M0 720L300 560H980L1280 720Z", 0x3A3A3C); // rubber floor
    stroke(d, "M0 470L300 420M1280 470L980 420", 0xD0D4D8, 10); // handrails
    // Two lights centre on 320 and 960, a quarter of the width in from either side.
    ceilingLights(d, 2, 4, 0xF4F8FF, 200);
}

} // namespace assetgen::places
