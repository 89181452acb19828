// Holly's house: the cottage from the road, the porch and the rooms inside.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"
#include "tools/assetgen/art/Scatter.h"

namespace assetgen::places {

// Shapes go on back to front, because in SVG a later shape covers an earlier one. The sky runs to
// 340 and the water starts at 300, so the two bands overlap and leave no gap.
void hollyHouseOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 340);
    water(d, s, 300, 420);
    // The hill shape is filled down to 720, so besides covering the foot of the water it serves as
    // the ground behind the cottage and the fence.
    hills(d, 420, dim(s) ? 0x101A14 : 0x4A6A3A, 90, 14);
    slab(d, 380, 200, 520, 260, dim(s) ? 0x6A7478 : 0xE8E4D8); // the cottage
    path(d, "M350 210L640 80L930 210Z", 0x6A3A2A);
    door(d, 600, 300, 90, 160, 0x2A5A6A, dark(s));
    // The hills and cottage walls change colour with dim, but the windows, fence and bushes follow
    // this flag, so the two groups need not switch together.
    bool night = dark(s);
    rect(d, 430, 270, 110, 90, night ? 0xFFD890 : 0x6A8AA0);
    rect(d, 740, 270, 110, 90, night ? 0x141A20 : 0x6A8AA0);
    // The glow sits at the middle of the left window, 430 + 110 / 2 = 485 and 270 + 90 / 2 = 315,
    // the one that is lit after dark. Move both together.
    if (night) glow(d, 485, 315, 160, 0xFFD890, 0.5f);
    // The fence with roses.
    std::string pickets;
    // The pickets are gathered in one string and stroked once. x runs from 0 to 1258, which makes
    // 38 pickets ending at 560, where the road begins.
    for (int x = 0; x < 1280; x += 34) pickets += f("M%d 470V560", x);
    stroke(d, pickets, night ? 0x8A8A88 : 0xF0F0E8, 10);
    stroke(d, "M0 500H1280", night ? 0x8A8A88 : 0xF0F0E8, 8);
    Scatter r(4);
    for (int i = 0; i < 40; ++i) {
        float x = r.next() * 1280, y = 460 + r.next() * 60;
        d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"12\" fill=\"%s\"/>", x, y, hex(night ? 0x1A2A1A : 0x3A6A2A).c_str());
        // The draw is made on each pass whether or not a rose appears, so changing 0.6 alters
        // which bushes bloom but not where the bushes stand.
        if (r.next() < 0.6f) d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"7\" fill=\"%s\"/>", x, y - 4, hex(night ? 0x5A2A30 : 0xD8304A).c_str());
    }
    rect(d, 0, 560, 1280, 160, d.linear(0, 560, 0, 720, {{0, night ? 0x2A2A2Cu : 0x8A8070u}, {1, 0x2A2620}}));
}

// The house wall covers the left 380 units of sky and water, so it has to follow them. The door is
// open at any hour, and the glow is centred on it at 110 + 100 and 140 + 200.
void hollyPorch(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 360);
    water(d, s, 320, 420);
    rect(d, 0, 0, 380, 720, 0xE8E4D8);
    door(d, 110, 140, 200, 400, 0x2A5A6A, true);
    glow(d, 210, 340, 200, 0xFFD890, 0.35f);
    std::string rail;
    for (int x = 400; x < 1280; x += 60) rail += f("M%d 400V540", x);
    stroke(d, rail, 0xF0F0E8, 10);
    stroke(d, "M380 400H1280", 0xF0F0E8, 14);
    rect(d, 0, 540, 1280, 180, d.linear(0, 540, 0, 720, {{0, 0xA88868}, {1, 0x4A3424}}));
    plant(d, 1180, 470, 1.0f);
    Scatter r(9);
    // The petals fall between 520 and 540, along the near edge of the rail's foot, and are drawn
    // after the floor so that it doesn't cut off their lower halves.
    for (int i = 0; i < 12; ++i) d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"8\" fill=\"#d8304a\"/>", 400 + r.next() * 860, 520 + r.next() * 20);
}

void hollyKitchen(Doc& d, const PlaceDef& s) {
    room(d, 0xC8E0DC, 0x8A6A4A, 470);
    window(d, s, 440, 50, 400, 220, "sea", 0xF4F4EE);
    wallCabinets(d, 40, 150, 0xF4F0E4, 240, 420);
    // The back door on the right-hand wall, the cabinets stopping short of it.
    wallCabinets(d, 40, 150, 0xF4F0E4, 870, 940);
    // The run stops at 930 because the door's frame starts 10 units left of the door itself, at
    // 965.
    cabinets(d, 330, 0xF4F0E4, 0x6A5A4A, 240, 930);
    door(d, 975, 210, 170, 260, 0x8A6A4A);
    slab(d, 40, 90, 190, 380, 0xF8F4E8, 8); // the fridge, with children's drawings
    rect(d, 60, 130, 60, 50, 0xF0C040);
    rect(d, 140, 160, 70, 50, 0x60A0E0);
    rect(d, 80, 230, 80, 60, 0xE86A6A);
    for (int i = 0; i < 2; ++i) lamp(d, s, 450 + i * 380, 0, 0x2A7A76);
    plant(d, 860, 390, 0.6f);
}

// The four panes put upright bars at 575, 790 and 1005. The shelf's height of 370 gives five rows
// and brings its foot to 480, the floor line.
void hollyLivingRoom(Doc& d, const PlaceDef& s) {
    room(d, 0xE4DCCC, 0x7A5A3C, 480);
    window(d, s, 360, 50, 860, 340, "sea", 0xF4F4EE, 4);
    shelfBooks(d, 30, 110, 280, 370, 0x8A6A4A, 5);
    sofa(d, 520, 510, 420, 0x6A8A88);
    // A guitar against the wall and a rolled yoga mat.
    d << "<g transform=\"translate(1180 380) rotate(-12)\"><ellipse cy=\"60\" rx=\"50\" ry=\"60\" fill=\"#b06a30\"/>"
         "<ellipse cy=\"-10\" rx=\"38\" ry=\"40\" fill=\"#b06a30\"/><circle cy=\"30\" r=\"14\" fill=\"#2a1a10\"/>"
         "<rect x=\"-7\" y=\"-190\" width=\"14\" height=\"170\" fill=\"#3a2a1a\"/></g>";
    rect(d, 350, 430, 40, 110, 0x6A3A8A, 18);
    lamp(d, s, 1040, 250, 0xF0E0C0);
}

void hollyBedroom(Doc& d, const PlaceDef& s) {
    room(d, 0xB8C8D0, 0x6A5040, 440);
    window(d, s, 780, 80, 320, 240, "sea");
    slab(d, 60, 340, 620, 140, 0xE8E0D8, 10);
    slab(d, 40, 440, 660, 200, 0xD8D0E0, 10); // the bed
    slab(d, 880, 300, 300, 240, 0x8A6A4A, 4); // the chest of drawers, drawers pulled out
    for (int i = 0; i < 3; ++i) {
        // The drawers are 320 wide against the chest's 300 and shift by 20 on odd passes, starting
        // at 870, 890 and 870, so they stick out unevenly.
        slab(d, 870 + (i % 2) * 20, 320 + i * 72, 320, 60, 0x9A7A5A, 3);
        rect(d, 900 + (i % 2) * 20, 330 + i * 72, 260, 14, 0xE8D8E8, 4);
    }
    std::string clothes = "M300 640q40 -30 90 -6q40 -26 100 0M700 660q40 -20 80 0";
    stroke(d, clothes, 0xC8A0C0, 16);
}

void hollyBathroom(Doc& d, const PlaceDef& s) {
    room(d, 0xD8E4E8, 0xB8C4C8, 500, false);
    std::string tiles;
    for (int x = 0; x < 1280; x += 50) tiles += f("M%d 0V500", x);
    for (int y = 0; y < 500; y += 50) tiles += f("M0 %dH1280", y);
    stroke(d, tiles, 0xB8C4C8, 2);
    window(d, s, 900, 80, 240, 200, "sea", 0xF0F0F0);
    // The shower: a rail and a curtain.
    stroke(d, "M120 60H700", 0xC0C4C8, 10);
    std::string folds;
    // The curve's control point is 20 to the right, so a fold bulges 10 units at mid-height and
    // returns to its own x at the hem.
    for (int x = 130; x < 700; x += 40) folds += f("M%d 64Q%d 300 %d 560", x, x + 20, x);
    path(d, "M120 64H700V560H120Z", 0xE8F0F4, 0.85f);
    stroke(d, folds, 0xB8C8D0, 6, 0.8f);
    slab(d, 800, 360, 260, 140, 0xF4F4F4, 10); // the basin
    rect(d, 800, 320, 260, 40, 0xEEF4F8, 4);
    rect(d, 820, 120, 60, 180, 0xDDE8EE); // the mirror
}

// The side walls and floor share their inner corners with the back wall, 480 to 800 across and 220
// to 500 down. What stays visible of the first full rectangle is the ceiling, so moving one corner
// means moving its neighbours too.
void hollyHall(Doc& d, const PlaceDef& s) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x8A9498}, {1, 0x3A4044}}));
    path(d, "M0 0L480 220V500L0 720Z", 0x7A8488);
    path(d, "M1280 0L800 220V500L1280 720Z", 0x6A7478);
    rect(d, 480, 220, 320, 280, 0x9AA4A8);
    path(d, "M0 720L480 500H800L1280 720Z", 0x6A5040);
    door(d, 560, 260, 160, 240, 0x5A4A3A, true);
    rect(d, 120, 200, 160, 120, 0x3A4A5A); // a framed print
    rect(d, 400, 600, 460, 80, d.linear(0, 600, 0, 680, {{0, 0x7A2A2A}, {1, 0x4A1A1A}}), 6); // the hall rug
    glow(d, 640, 380, 200, 0xFFD890, dark(s) ? 0.35f : 0.1f);
}

} // namespace assetgen::places
