// Tamsel's own home: the bedroom with the clock, the kitchen, the living room, the deck over the hills
// and the front door.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"

namespace assetgen::places {

void tamselBedroom(Doc& d, const PlaceDef& s) {
    room(d, 0x5A6478, 0x5A4030, 430);
    window(d, s, 820, 90, 300, 250, "bay", 0xE8E4DA);
    // Blinds: moonlight or dawn comes through in stripes.
    std::string slats;
    // Twelve slats from y = 100 to 320, drawn after the window so that they lie over it. Their
    // span of 820 to 1120 repeats the window's x and width, so the two must move together.
    for (int i = 0; i < 12; ++i) slats += f("M820 %dH1120", 100 + i * 20);
    stroke(d, slats, 0xD8D4C8, 7, 0.75f);
    slab(d, 40, 300, 700, 140, 0x4A3424, 6); // headboard
    rect(d, 20, 420, 760, 300, 0x3A2A20);  // bed frame
    slab(d, 760, 380, 140, 110, 0x5A3A26, 4); // nightstand
    lamp(d, s, 830, 240, 0xE8D0A0);
    rect(d, 800, 368, 40, 12, 0x1A1A1A, 3); // the phone on the nightstand
    // The phone's light is strong at dawn alone; this compares the name itself, so other hours,
    // known or not, get 0.1.
    glow(d, 820, 370, 60, 0x2FD6F5, s.time == "dawn" ? 0.6f : 0.1f);
}

void tamselKitchen(Doc& d, const PlaceDef& s) {
    room(d, 0xD8CCB4, 0x6A4A32, 470);
    window(d, s, 480, 40, 420, 190, "bay");
    wallCabinets(d, 40, 150, 0xE8E2D4, 20, 460);
    wallCabinets(d, 40, 150, 0xE8E2D4, 930, 1280);
    rect(d, 0, 240, 1280, 90, 0xC8D4D8); // tiled splash back
    std::string tiles;
    // The grid stays on the splash back: uprights run from 240 to 330, and the rows stop at 300
    // because the cabinets begin at 330.
    for (int x = 0; x < 1280; x += 40) tiles += f("M%d 240V330", x);
    for (int y = 240; y < 330; y += 30) tiles += f("M0 %dH1280", y);
    stroke(d, tiles, 0xA8B4B8, 1.5f);
    cabinets(d, 330, 0xE8E2D4, 0x3A3A3E);
    d << "<ellipse cx=\"210\" cy=\"318\" rx=\"56\" ry=\"10\" fill=\"#2a2a2a\"/>"; // the stove ring
    rect(d, 1040, 270, 90, 60, 0x2A2A2A, 6); // the coffee machine
    rect(d, 1050, 250, 70, 24, 0x3A3A3A, 4);
    // Placed at the top edge at x = 300, 640 and 980, evenly about the middle of the picture.
    for (int i = 0; i < 3; ++i) lamp(d, s, 300 + i * 340, 0, 0x3A4A5A);
}

void tamselLivingRoom(Doc& d, const PlaceDef& s) {
    room(d, 0x8A7060, 0x6A4A30, 480);
    window(d, s, 520, 60, 700, 330, "bay", 0xF0ECE4, 3);
    shelfBooks(d, 40, 110, 360, 370, 0x5A3A26, 11);
    sofa(d, 520, 500, 480, 0x4A5A6A);
    rect(d, 540, 580, 440, 30, 0x3A2A1A, 6); // coffee table
    lamp(d, s, 450, 230);
    plant(d, 1200, 420, 0.9f);
}

void tamselDeck(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 380);
    // dim holds at dawn, evening and night but not at sunset, when the hills keep their daytime
    // green.
    hills(d, 290, dim(s) ? 0x1A222A : 0x5A7A66, 70, 9);
    water(d, s, 330, 470);
    // Deck boards and the railing.
    rect(d, 0, 470, 1280, 250, d.linear(0, 470, 0, 720, {{0, 0xA07850}, {1, 0x5A3A22}}));
    std::string boards;
    for (int y = 490; y < 720; y += 34) boards += f("M0 %dH1280", y);
    stroke(d, boards, 0x4A2E1A, 3, 0.6f);
    std::string rail;
    for (int x = 20; x < 1280; x += 70) rail += f("M%d 360V470", x);
    stroke(d, rail, 0x6A4A30, 10);
    // Drawn after the posts so that the rail covers their top ends, which also lie at y = 360.
    stroke(d, "M0 360H1280", 0x7A5A3A, 16);
    plant(d, 1180, 420, 1.1f);
}

void tamselFrontDoor(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 300);
    hills(d, 260, dim(s) ? 0x141A22 : 0x5A7A66, 60, 4);
    // Covers the sky and hills from y = 120 down, leaving the strip above it for the view.
    rect(d, 0, 120, 1280, 480, 0x7A8A94); // the house's shingled front
    std::string shingles;
    for (int y = 130; y < 600; y += 24) shingles += f("M0 %dH1280", y);
    stroke(d, shingles, 0x5A6A74, 2, 0.6f);
    door(d, 520, 200, 220, 380, 0x2A4A6A);
    window(d, s, 140, 220, 240, 180, "trees", 0xF0F0F0);
    window(d, s, 900, 220, 240, 180, "trees", 0xF0F0F0);
    lamp(d, s, 800, 230, 0xF0D890);
    // The step meets the door's foot at 200 + 380 = 580; the ground drawn next starts at 600 and
    // hides its lowest 10 units.
    slab(d, 420, 580, 420, 30, 0x8A8A8A);
    rect(d, 0, 600, 1280, 120, d.linear(0, 600, 0, 720, {{0, 0x5A6A4A}, {1, 0x2A3424}}));
    plant(d, 440, 520, 0.8f);
}

} // namespace assetgen::places
