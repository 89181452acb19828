/*
 * Paints the 1280x720 backgrounds of story pictures and the stylised people who stand in them.
 * Control starts with styleFor, which turns a picture's path and description into a SceneStyle:
 * palette and place from the folder, then corrections from words in the text. paintSetting takes
 * that style and hands the canvas to the painter for its place, which layers shapes from back to
 * front, so the order of calls inside a painter decides what hides what. peopleIn finds cast names
 * in a text, and paintFigure draws one of them by the same key. Random details draw on the
 * caller's Rng, so adding or moving a draw changes the details that follow it.
 */
#include "tools/assetgen/art/scenery/Scenery.h"

#include <algorithm>
#include <map>

#include "tools/assetgen/sheets/Widgets.h"

namespace assetgen {
namespace {

// The table below fills these by position, so a new or moved field means editing each row. Colours
// are plain 0xRRGGBB numbers that styleFor passes through rgb().
struct FolderStyle {
    const char* folder;
    Setting setting;
    uint32_t wall, floor, accent, light;
};

// One palette and one place per folder, so a chapter's pictures read as one location.
const FolderStyle kFolders[] = {
    {"TamselHouse", Setting::Home, 0x5A3A28, 0x3A2618, 0xFFB547, 0xFFD59A},
    {"HelpDesk", Setting::Office, 0x1E3550, 0x14202E, 0x2FD6F5, 0xBFE8FF},
    {"Field", Setting::Street, 0x2A3A5A, 0x26262C, 0xFFB547, 0xFFE0A0},
    {"Ending", Setting::Ending, 0x3A2048, 0x1A1020, 0xFF8A4A, 0xFFC080},
    {"WilliamsCell", Setting::Cell, 0x3E463C, 0x2A2E28, 0xC8D0B0, 0xE8F0D0},
    {"CoffeeShopInside", Setting::Cafe, 0x5A4030, 0x3A2A20, 0xE0A060, 0xFFE0B0},
    {"CoffeeEnd", Setting::Cafe, 0x40302A, 0x2A1E18, 0xE08A50, 0xFFC890},
    {"Holly", Setting::BeachHouse, 0x2A5058, 0x5A4A38, 0x7FE0D0, 0xE0FFF8},
    {"MooreHolly", Setting::Apartment, 0x3A3048, 0x2A2230, 0xC08AE0, 0xE8D0FF},
    {"TrainingConversation", Setting::Training, 0x3A4030, 0x2A2E24, 0xD0D060, 0xF0F0C0},
    {"Warehouse", Setting::Warehouse, 0x2A2622, 0x1A1816, 0xFF8A3D, 0xFFC080},
    {"Hotel", Setting::Hotel, 0x4A2028, 0x2A1418, 0xE0B050, 0xFFE0A0},
    {"InvestigateMooreWarehouse", Setting::Warehouse, 0x2E2A26, 0x1E1A18, 0xFF8A3D, 0xFFC080},
    {"shootingRange", Setting::Range, 0x3A3E44, 0x2A2C30, 0xFFD040, 0xF8F8E8},
    {"InvestigateHollyHouse", Setting::BeachHouse, 0x1E343A, 0x3A3028, 0x7FE0D0, 0xC0E8F0},
    {"WallyWarehouse", Setting::Warehouse, 0x24221E, 0x161412, 0xFF6A2A, 0xFFB070},
    {"Map", Setting::Car, 0x1A1E26, 0x101216, 0x2FD6F5, 0xFFE0A0},
};

// How one person is told apart: body and rim colours, one extra feature, and the name shown on the
// tag. paintFigure adds shapes for features 1, 2, 3, 5 and 6; people with 0 or 4 rest on their
// colours alone.
struct Look {
    uint32_t body, rim;
    int feature; // 0 short hair, 1 long hair, 2 tie, 3 collar, 4 jumpsuit, 5 cap, 6 headset
    const char* label;
};

// Keys must be lower case, because peopleIn searches lower-cased text for them and paintFigure
// looks them up exactly. They match as substrings, so "MooreHolly" yields both moore and holly,
// while "HelpDesk" does not match "help desk" for want of the space. The table is built on the
// first call and shared afterwards.
const std::map<std::string, Look>& looks() {
    static const std::map<std::string, Look> t = {
        {"tamsel", {0x1A2638, 0x2FD6F5, 0, "Tamsel"}},     {"kyler", {0x14283E, 0x5FA8FF, 2, "Kyler"}},
        {"ramesh", {0x303640, 0xFFB547, 3, "Ramesh"}},     {"moore", {0x3A2A14, 0xFFB547, 3, "Moore"}},
        {"holly", {0x123A40, 0x4FE0C8, 1, "Holly"}},       {"williams", {0x6A3312, 0xFF8A3D, 4, "Williams"}},
        {"wally", {0x401818, 0xE5484D, 5, "Wally"}},       {"mackay", {0x2A2F38, 0x8A97A8, 3, "MacKay"}},
        {"eric", {0x1E3A24, 0x46D37A, 2, "Eric Evans"}},   {"jonathan", {0x302040, 0xC08AE0, 3, "Jonathan"}},
        {"help desk", {0x20304A, 0x2FD6F5, 6, "Help Desk"}}, {"goon", {0x141414, 0x6A6A6A, 5, "Goon"}},
        {"instructor", {0x2E3624, 0xD0D060, 5, "Instructor"}},
    };
    return t;
}

float hash01(Rng& r) { return r.uniform(); }

// x, y, w and h give the glass; the frame adds 8 pixels around it. Nothing here draws from the
// Rng, so adding a window to a painter leaves its random details as they were.
void windowPane(Canvas& c, float x, float y, float w, float h, const SceneStyle& s) {
    Rgba skyTop = s.night ? rgb(0x050A18) : rgb(0x6A9ACA), skyBot = s.night ? rgb(0x1A2040) : rgb(0xC0D8F0);
    c.fillRect(x - 8, y - 8, w + 16, h + 16, scaleRgb(s.wall, 0.6f));
    c.verticalGradient(x, y, w, h, skyTop, skyBot);
    // A few buildings seen through the glass.
    for (int i = 0; i < 5; ++i) {
        // The multiplier shuffles the heights without randomness: (i * 7) % 4 runs 0, 3, 2, 1, 0,
        // so the buildings take 0.30, 0.66, 0.54, 0.42 and 0.30 of the glass height.
        float bw = w / 5, bh = h * (0.3f + 0.12f * ((i * 7) % 4));
        c.fillRect(x + i * bw, y + h - bh, bw - 2, bh, s.night ? rgb(0x0A0E18) : rgb(0x7A8898));
        // The lights sit at fixed offsets and end 27 pixels into the building, so a pane needs w /
        // 5 above that; the narrowest used here, 300 wide, gives 60.
        if (s.night)
            for (int k = 0; k < 3; ++k) c.fillRect(x + i * bw + 5 + k * 9, y + h - bh + 10, 4, 5, rgb(0xFFD080, 0.8f));
    }
    // The cross bars come after the view so that they lie over sky and buildings.
    c.fillRect(x + w / 2 - 3, y, 6, h, scaleRgb(s.wall, 0.5f));
    c.fillRect(x, y + h / 2 - 3, w, 6, scaleRgb(s.wall, 0.5f));
}

// horizon is the y where wall meets floor. Painters stand furniture and doors against it, so
// changing the value in one of them means moving those shapes too.
void room(Canvas& c, const SceneStyle& s, float horizon = 470) {
    c.verticalGradient(0, 0, 1280, horizon, scaleRgb(s.wall, 1.15f), scaleRgb(s.wall, 0.75f));
    c.verticalGradient(0, horizon, 1280, 720 - horizon, s.floor, scaleRgb(s.floor, 0.5f));
    c.fillRect(0, horizon - 4, 1280, 8, scaleRgb(s.wall, 0.5f));
}

// y is the lower edge of the shade. The cord stops at y - 20, inside the 24-pixel shade, so no gap
// shows between them.
void lamp(Canvas& c, float x, float y, const SceneStyle& s) {
    c.line(x, 0, x, y - 20, 3, rgb(0x111111));
    c.fillPolygon({{x - 30, y}, {x + 30, y}, {x + 14, y - 24}, {x - 14, y - 24}}, scaleRgb(s.accent, 0.8f));
    c.glow(x, y + 40, 180, withAlpha(s.light, 0.22f));
}

void paintHome(Canvas& c, const SceneStyle& s, Rng& r) {
    room(c, s);
    windowPane(c, 760, 90, 330, 230, s);
    c.fillRect(120, 120, 220, 300, scaleRgb(s.wall, 0.6f)); // bookshelf
    // Nine books at a pitch of 23 end at x = 130 + 184 + 18 = 332, inside the shelf's right edge
    // at 340. Height and colour come from the indices, so the shelf looks the same in each
    // picture.
    for (int row = 0; row < 4; ++row)
        for (int b = 0; b < 9; ++b)
            c.fillRect(130 + b * 23, 132 + row * 72, 18, 56 - (b % 3) * 6,
                       mix(s.accent, rgb(0x6A4A3A), float((b * 5 + row) % 7) / 7));
    c.fillRoundRect(380, 400, 420, 110, 30, scaleRgb(s.accent, 0.45f)); // sofa
    // The back overlaps the top of the seat by 30 pixels, which hides the seam between the two
    // rounded shapes.
    c.fillRoundRect(360, 370, 460, 60, 25, scaleRgb(s.accent, 0.35f));
    lamp(c, 1160, 200, s);
    c.glow(640, 250, 500, withAlpha(s.light, 0.12f + 0.05f * hash01(r)));
}

void paintOffice(Canvas& c, const SceneStyle& s, Rng& r) {
    room(c, s, 480);
    windowPane(c, 80, 70, 1120, 250, s);
    // Four desks at a pitch of 310 span x = 60 to 1250. The screen is inset 6 pixels on each side
    // of its dark case, so the case shows as a bezel, and its brightness varies from desk to desk.
    for (int i = 0; i < 4; ++i) {
        float x = 60 + i * 310;
        c.fillRect(x, 390, 260, 100, scaleRgb(s.floor, 1.6f)); // desk
        c.fillRoundRect(x + 70, 310, 120, 78, 6, rgb(0x0A0F18));
        c.fillRoundRect(x + 76, 316, 108, 66, 4, withAlpha(s.accent, 0.55f + 0.2f * hash01(r)));
        c.glow(x + 130, 350, 110, withAlpha(s.accent, 0.18f));
    }
    for (int i = 0; i < 5; ++i) c.fillRoundRect(100 + i * 250, 20, 160, 10, 5, withAlpha(s.light, 0.8f));
}

// base is the y the buildings stand on; callers paint the ground after this call. Widths start at
// 60, so x always advances and the loop ends. The number of Rng draws depends on the widths drawn
// and on whether windows are lit, so a night version of a scene gets different details after this
// call.
void skyline(Canvas& c, const SceneStyle& s, Rng& r, float base, Rgba building) {
    float x = 0;
    while (x < 1280) {
        float w = 60 + 80 * r.uniform(), h = 120 + 220 * r.uniform();
        c.fillRect(x, base - h, w - 4, h, building);
        if (s.night || s.setting == Setting::Ending)
            for (float wy = base - h + 12; wy < base - 10; wy += 22)
                for (float wx = x + 8; wx < x + w - 14; wx += 16)
                    if (r.uniform() < 0.45f) c.fillRect(wx, wy, 6, 9, rgb(0xFFD890, 0.75f));
        x += w;
    }
}

// The skyline's base and the top of the ground share y = 440, so no sky shows between them.
void paintStreet(Canvas& c, const SceneStyle& s, Rng& r) {
    c.verticalGradient(0, 0, 1280, 420, s.night ? rgb(0x060A1A) : rgb(0x3A5A8A), s.night ? rgb(0x2A2A4A) : rgb(0xE0B890));
    skyline(c, s, r, 440, s.night ? rgb(0x0C1018) : rgb(0x3A4250));
    c.verticalGradient(0, 440, 1280, 280, s.floor, scaleRgb(s.floor, 0.5f));
    for (int i = 0; i < 8; ++i) c.fillRect(40 + i * 170, 560, 90, 8, rgb(0xE0E0C0, 0.5f));
    for (int i = 0; i < 3; ++i) {
        float x = 200 + i * 440;
        c.line(x, 440, x, 170, 6, rgb(0x15181C));
        c.line(x, 170, x + 50, 160, 5, rgb(0x15181C));
        c.glow(x + 50, 170, 120, withAlpha(s.light, 0.35f));
    }
}

void paintCell(Canvas& c, const SceneStyle& s, Rng&) {
    room(c, s, 500);
    c.fillRect(540, 60, 200, 70, rgb(0x9AA8B0));
    for (int i = 0; i < 5; ++i) c.fillRect(550 + i * 44, 60, 6, 70, rgb(0x202420));
    c.fillRect(100, 380, 400, 40, scaleRgb(s.floor, 1.5f)); // bench
    // The bars have to stay last to stand in front of the cell's contents. Whatever a caller
    // paints afterwards lands in front of the bars.
    for (int x = 0; x < 1280; x += 64) c.fillRect(x, 0, 10, 720, rgb(0x101410, 0.85f)); // bars in front
    c.fillRect(0, 150, 1280, 10, rgb(0x101410, 0.85f));
}

void paintCafe(Canvas& c, const SceneStyle& s, Rng& r) {
    room(c, s);
    windowPane(c, 60, 80, 420, 260, s);
    c.fillRoundRect(720, 80, 420, 170, 8, rgb(0x1A1410)); // menu board
    drawText(c, 750, 95, "MENU", TextStyle{30, Face::SansBold, s.light});
    for (int i = 0; i < 4; ++i) c.fillRect(750, 145 + i * 24, 300 - (i % 2) * 80, 6, withAlpha(s.light, 0.6f));
    c.fillRect(640, 360, 640, 120, scaleRgb(s.floor, 1.4f)); // counter
    for (int i = 0; i < 3; ++i) lamp(c, 760 + i * 180, 300, s);
    c.glow(300, 300, 300, withAlpha(s.light, 0.1f + 0.05f * r.uniform()));
}

// Splits h into three levels with a board at the foot of each and boxes standing on it. One number
// is drawn per slot whether or not the rack is burnt, so burning changes the colour of the boxes
// and not their places.
void rack(Canvas& c, float x, float y, float w, float h, const SceneStyle& s, Rng& r) {
    for (int level = 0; level < 3; ++level) {
        float ly = y + level * h / 3;
        c.fillRect(x, ly + h / 3 - 8, w, 8, scaleRgb(s.accent, 0.45f));
        // The pitch of 46 leaves 6 pixels between boxes. For w = 360 the slots start at x + 6 to x
        // + 282, seven per level, and the last box ends at x + 322, clear of the right upright.
        for (float bx = x + 6; bx < x + w - 40; bx += 46)
            if (r.uniform() < 0.8f) c.fillRect(bx, ly + h / 3 - 8 - 40, 40, 40, s.burnt ? rgb(0x1A1612) : rgb(0x8A6A48));
    }
    c.fillRect(x, y, 8, h, scaleRgb(s.accent, 0.5f));
    c.fillRect(x + w - 8, y, 8, h, scaleRgb(s.accent, 0.5f));
}

void paintWarehouse(Canvas& c, const SceneStyle& s, Rng& r) {
    room(c, s, 490);
    for (int i = 0; i < 6; ++i) c.fillRect(60 + i * 220, 40, 130, 60, s.night ? rgb(0x10182A) : rgb(0x5A6A7A)); // high windows
    for (int i = 0; i < 7; ++i) c.line(i * 213, 0, i * 213 + 100, 140, 10, rgb(0x141210)); // roof beams
    rack(c, 60, 200, 360, 290, s, r);
    rack(c, 860, 200, 360, 290, s, r);
    for (int i = 0; i < 3; ++i) lamp(c, 360 + i * 280, 180, s);
    // Damage comes after the racks and lamps so that soot darkens them, and so that its extra
    // draws do not disturb the boxes. Soot is kept to the upper 300 pixels and debris to the floor
    // below y = 500.
    if (s.burnt) {
        for (int i = 0; i < 14; ++i) c.glow(r.uniform() * 1280, r.uniform() * 300, 140, rgb(0x000000, 0.45f));
        for (int i = 0; i < 10; ++i) c.fillRect(r.uniform() * 1200, 500 + r.uniform() * 180, 40 + 60 * r.uniform(), 12, rgb(0x100C0A));
    }
}

// The soot here does not depend on s.burnt: this place looks burnt in each picture that uses it.
void paintWarehouseOutside(Canvas& c, const SceneStyle& s, Rng& r) {
    c.verticalGradient(0, 0, 1280, 460, s.night ? rgb(0x0A1020) : rgb(0x4A6A90), rgb(0x9AA8B8));
    c.fillRect(160, 150, 960, 330, rgb(0x5A5046));
    c.fillPolygon({{140, 150}, {640, 70}, {1140, 150}}, rgb(0x4A4038));
    c.fillRect(470, 260, 340, 220, rgb(0x3A3632)); // roll-up door
    for (int i = 0; i < 10; ++i) c.fillRect(470, 270 + i * 21, 340, 3, rgb(0x2A2622));
    c.fillRect(230, 230, 120, 80, rgb(0x1A1A1A));
    c.fillRect(930, 230, 120, 80, rgb(0x1A1A1A));
    for (int i = 0; i < 6; ++i) c.glow(250 + i * 160, 170 + 20 * r.uniform(), 90, rgb(0x000000, 0.5f)); // soot
    // The ground starts at 480, where the wall ends (150 + 330). The fence follows, so it crosses
    // both the wall and the ground.
    c.verticalGradient(0, 480, 1280, 240, rgb(0x3A3A3A), rgb(0x1E1E1E));
    for (int x = 0; x < 1280; x += 30) c.line(x, 470, x, 560, 2, rgb(0x6A6A6A, 0.7f)); // fence
    c.line(0, 480, 1280, 480, 2, rgb(0x6A6A6A, 0.7f));
}

// Spreads n doors over 1040 pixels from x = 120: four doors stand 260 apart, at 120, 380, 640 and
// 900, and two stand at 120 and 640. Doors are 130 wide, so more than eight would overlap. They
// are 250 high, which makes y = 220 meet a horizon of 470.
void doorRow(Canvas& c, const SceneStyle& s, float y, int n) {
    for (int i = 0; i < n; ++i) {
        float x = 120 + i * (1040.0f / n);
        c.fillRoundRect(x, y, 130, 250, 4, scaleRgb(s.accent, 0.35f));
        c.fillCircle(x + 112, y + 130, 6, s.accent);
        c.glow(x + 65, y - 30, 70, withAlpha(s.light, 0.35f));
    }
}

void paintHotel(Canvas& c, const SceneStyle& s, Rng&, const std::string& k) {
    room(c, s, 470);
    // The elevator is tested first, so a text naming both an elevator and a door gets the
    // elevator. A shaft counts only together with an elevator.
    if (has(k, "elevator")) {
        c.fillRect(420, 130, 440, 340, rgb(0x8A8A90));
        // The two door leaves leave a 10-pixel gap from 635 to 645; the shaft's dark opening is
        // painted over it and over part of both leaves.
        c.fillRect(430, 140, 205, 330, rgb(0xB0B0B8));
        c.fillRect(645, 140, 205, 330, rgb(0xB0B0B8));
        if (has(k, "shaft")) c.fillRect(540, 140, 200, 330, rgb(0x0A0A0C));
        c.fillCircle(900, 300, 12, s.accent);
    } else if (has(k, "door") || has(k, "stairs")) {
        doorRow(c, s, 220, 2);
        if (has(k, "stairs")) drawTag(c, 760, 170, 160, 36, "STAIRS", s.accent, s.light);
    } else {
        doorRow(c, s, 220, 4);
    }
    // Narrow at the horizon and wide at the bottom edge, which gives the corridor its depth.
    c.fillPolygon({{560, 470}, {720, 470}, {1100, 720}, {180, 720}}, scaleRgb(rgb(0x7A1A2A), 0.8f)); // carpet
}

void paintHotelLobby(Canvas& c, const SceneStyle& s, Rng&) {
    room(c, s, 470);
    c.fillRect(380, 330, 520, 140, scaleRgb(s.accent, 0.4f)); // reception
    drawTag(c, 540, 270, 200, 40, "RECEPTION", s.accent, s.light);
    c.glow(640, 70, 160, withAlpha(s.light, 0.6f)); // chandelier
    for (int i = 0; i < 7; ++i) c.fillCircle(560 + i * 27, 80 + (i % 2) * 14, 7, s.light);
}

void paintHotelOutside(Canvas& c, const SceneStyle& s, Rng& r) {
    c.verticalGradient(0, 0, 1280, 440, rgb(0x0A1020), rgb(0x2A2A48));
    c.fillRect(240, 60, 800, 420, rgb(0x3A2A30));
    // Sixty windows, each lit or dark by its own draw. The last row ends at y = 360, above the
    // canopy at 400.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 10; ++col)
            c.fillRect(270 + col * 76, 80 + row * 50, 40, 30, r.uniform() < 0.5f ? rgb(0xFFD890, 0.8f) : rgb(0x141018));
    c.fillRect(440, 400, 400, 24, s.accent); // canopy
    drawText(c, 560, 401, "HOTEL", TextStyle{20, Face::SansBold, rgb(0x2A1418)});
    c.fillRect(520, 424, 240, 80, rgb(0x1A1014));
    // The doorway reaches down to y = 504, so the ground must come after it to cut it off at 480,
    // level with the building's foot.
    c.verticalGradient(0, 480, 1280, 240, rgb(0x2A2A30), rgb(0x141418));
}

void paintBeachHouse(Canvas& c, const SceneStyle& s, Rng& r) {
    room(c, s, 480);
    // Wide windows onto the ocean.
    float x = 140, y = 80, w = 1000, h = 280;
    c.fillRect(x - 10, y - 10, w + 20, h + 20, scaleRgb(s.wall, 0.5f));
    // The upper 60 percent of the window is sky and the rest sea, with the horizon at y = 248.
    c.verticalGradient(x, y, w, h * 0.6f, s.night ? rgb(0x050A18) : rgb(0x8AC0E0), s.night ? rgb(0x1A2A40) : rgb(0xD8ECF4));
    c.verticalGradient(x, y + h * 0.6f, w, h * 0.4f, s.night ? rgb(0x0A1828) : rgb(0x2A7090), s.night ? rgb(0x050A10) : rgb(0x1A4A60));
    if (s.night) c.fillCircle(x + w * 0.8f, y + 50, 24, rgb(0xF0F0E0));
    for (int i = 1; i < 4; ++i) c.fillRect(x + i * w / 4 - 4, y, 8, h, scaleRgb(s.wall, 0.5f));
    c.fillRoundRect(60, 380, 60, 100, 20, rgb(0x2A6A3A)); // plant
    c.fillRect(500, 420, 280, 60, scaleRgb(s.floor, 1.4f));
    // The shape function returns -1 everywhere, which counts as inside, so the tint covers the
    // whole canvas. paintSetting skips its own night tint for this place; otherwise the room would
    // be darkened twice.
    if (s.night) c.fill({0, 0, 1280, 720}, [](float, float) { return -1.0f; }, rgb(0x000010, 0.35f));
    (void)r;
}

void paintApartment(Canvas& c, const SceneStyle& s, Rng& r) {
    room(c, s);
    windowPane(c, 820, 100, 300, 220, s);
    c.fillRect(100, 300, 420, 180, scaleRgb(s.wall, 0.7f)); // kitchen
    c.fillRect(100, 300, 420, 20, s.accent);
    c.fillRoundRect(560, 400, 360, 100, 26, scaleRgb(s.accent, 0.4f));
    c.fillRect(140, 120, 200, 140, rgb(0x2A3A2A)); // a picture on the wall
    c.strokeRoundRect(140, 120, 200, 140, 2, 6, rgb(0x8A6A4A));
    lamp(c, 700, 160, s);
    (void)r;
}

void paintTraining(Canvas& c, const SceneStyle& s, Rng&) {
    room(c, s);
    c.fillRect(340, 90, 600, 260, rgb(0xE8ECE8)); // whiteboard
    c.strokeRoundRect(340, 90, 600, 260, 2, 8, rgb(0x7A7A7A));
    drawText(c, 380, 120, "FIREARMS TRAINING", TextStyle{30, Face::SansBold, rgb(0x203060)});
    for (int i = 0; i < 4; ++i) c.fillRect(380, 180 + i * 36, 440 - i * 60, 6, rgb(0x3060A0, 0.7f));
    c.fillCircle(1100, 160, 70, rgb(0x203060));
    drawTextCentred(c, 1100, 160, "FBI", TextStyle{34, Face::SansBold, rgb(0xE0C060)});
}

void paintRange(Canvas& c, const SceneStyle& s, Rng&, const std::string& k) {
    room(c, s, 440);
    // Lanes converge on the back wall where the targets stand.
    for (int i = 0; i <= 6; ++i) {
        // Seven lines bound six lanes. They are 126 pixels apart at the wall and 280 at the bottom
        // edge, so the middle one runs almost straight down, from 638 to 640, and the outer ones
        // fan out past the canvas.
        float xb = 260 + i * 126;
        c.line(xb, 440, -200 + i * 280, 720, 4, rgb(0x1A1C20));
    }
    for (int i = 0; i < 6; ++i) c.fillRoundRect(120 + i * 190, 20, 120, 12, 6, withAlpha(s.light, 0.9f));
    c.fillRect(0, 440, 1280, 12, s.accent);
    if (has(k, "exit")) {
        c.fillRect(560, 170, 160, 270, rgb(0x4A5058));
        drawTag(c, 570, 120, 140, 40, "EXIT", rgb(0x46D37A), rgb(0xE0FFE8));
    }
}

void paintEnding(Canvas& c, const SceneStyle& s, Rng& r) {
    c.verticalGradient(0, 0, 1280, 450, rgb(0x2A1A48), rgb(0xFF8A4A));
    c.fillCircle(900, 380, 70, rgb(0xFFD080, 0.9f));
    // The skyline follows the sun so that buildings can stand in front of it. Its windows are lit
    // here even without s.night, because skyline tests for this setting.
    skyline(c, s, r, 470, rgb(0x140A18));
    c.verticalGradient(0, 470, 1280, 250, rgb(0x1A1030), rgb(0x05030A));
    for (int i = 0; i < 20; ++i) c.fillRect(r.uniform() * 1280, 480 + r.uniform() * 80, 40, 2, rgb(0xFFB070, 0.4f));
}

// The sky colours are those of daytime whatever the style says; a night drive gets its dark from
// the tint in paintSetting.
void paintCar(Canvas& c, const SceneStyle& s, Rng& r) {
    c.verticalGradient(0, 0, 1280, 360, rgb(0x3A5A8A), rgb(0xD8C0A0));
    skyline(c, s, r, 380, rgb(0x3A4250));
    c.verticalGradient(0, 380, 1280, 340, rgb(0x3A3A40), rgb(0x202024));
    c.fillRect(0, 470, 1280, 250, rgb(0x0E1014)); // dashboard
    c.ring(360, 600, 120, 22, rgb(0x1A1C22));
}

// k has to carry the word that made styleFor choose a close-up, as it also picks the object.
// Sunglasses win over a needle and a needle over a lighter; anything else, such as "docs" or
// "reading", shows papers.
void paintCloseup(Canvas& c, const SceneStyle& s, Rng& r, const std::string& k) {
    c.verticalGradient(0, 0, 1280, 720, scaleRgb(s.floor, 1.6f), scaleRgb(s.floor, 0.7f));
    for (int i = 0; i < 12; ++i) c.fillRect(0, i * 60 + 20 * r.uniform(), 1280, 2, rgb(0x000000, 0.25f)); // wood grain
    c.glow(640, 300, 420, withAlpha(s.light, 0.25f));
    if (has(k, "sunglasses")) {
        c.fillRoundRect(470, 250, 150, 90, 40, rgb(0x101010));
        c.fillRoundRect(660, 250, 150, 90, 40, rgb(0x101010));
        c.line(620, 280, 660, 280, 10, rgb(0x101010));
        c.line(470, 270, 380, 250, 8, rgb(0x101010));
        c.line(810, 270, 900, 250, 8, rgb(0x101010));
    } else if (has(k, "needle")) {
        c.line(420, 360, 820, 240, 20, rgb(0xD8E0E8));
        c.line(820, 240, 920, 210, 4, rgb(0xC0C8D0));
        c.fillRect(380, 340, 60, 50, rgb(0x3060C0));
    } else if (has(k, "lighter")) {
        c.fillRoundRect(570, 220, 140, 200, 14, rgb(0xC0C4C8));
        c.fillRect(570, 300, 140, 8, rgb(0x7A7E84));
        c.fillPolygon({{640, 120}, {670, 200}, {610, 200}}, rgb(0xFFA030));
    } else {
        // Each page is 300 wide but shifted by only 190, so it covers the right 110 pixels of the
        // one before and the three read as a loose pile.
        for (int i = 0; i < 3; ++i) {
            c.fillRect(360 + i * 190, 150 + i * 20, 300, 380, rgb(0xF0ECE0));
            for (int l = 0; l < 12; ++l) c.fillRect(380 + i * 190, 180 + i * 20 + l * 26, 240 - (l % 3) * 40, 5, rgb(0x6A6A6A));
        }
    }
}

void paintClinic(Canvas& c, const SceneStyle& s, Rng& r) {
    room(c, s);
    c.fillRect(200, 300, 880, 170, rgb(0xE0E8F0));
    drawTag(c, 500, 120, 280, 50, "CLINIC", s.accent, s.light);
    (void)r;
}

} // namespace

// The cast matters: std::tolower is undefined for negative values other than EOF, and a plain char
// can be negative for bytes outside ASCII.
std::string lower(std::string s) {
    for (auto& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Matches anywhere inside a word, so "night" also hits "midnight". The search is case-sensitive:
// the haystack must have been through lower() and the word must be written in lower case.
bool has(const std::string& haystackLower, const char* word) { return haystackLower.find(word) != std::string::npos; }

// The folder sets the palette, and words in the path or description may then change the place but
// not the colours. "Hotel/LobbyNight" keeps the Hotel colours, sets night and becomes HotelLobby.
// The place tests form one chain in which the first hit wins, so "outside" beats "lobby";
// reordering them changes pictures.
SceneStyle styleFor(const std::string& file, const std::string& shows) {
    // Without a slash, find gives npos and the whole name is taken as the folder.
    std::string folder = file.substr(0, file.find('/'));
    // The folder name is searched too, so a new folder whose name contains a keyword would trigger
    // it. The space in between also lets a description that starts with "car" match " car".
    std::string k = lower(file + " " + shows);
    SceneStyle s;
    // A folder missing from the table falls back to the second row, HelpDesk, so that row's
    // position matters. The comparison below is case-sensitive, unlike the keyword tests.
    const FolderStyle* f = &kFolders[1];
    for (const auto& fs : kFolders)
        if (folder == fs.folder) f = &fs;
    s.setting = f->setting;
    s.wall = rgb(f->wall);
    s.floor = rgb(f->floor);
    s.accent = rgb(f->accent);
    s.light = rgb(f->light);
    s.night = has(k, "night") || has(k, "dark") || has(k, "evening");
    s.burnt = has(k, "burn") || has(k, "fire") || folder == "InvestigateMooreWarehouse";
    // A few names tell a different place than the folder.
    if (has(k, "black")) s.setting = Setting::Black;
    else if (has(k, "outside") || has(k, "exterior")) s.setting = Setting::WarehouseOutside;
    else if (has(k, "entrance")) s.setting = Setting::HotelOutside;
    else if (has(k, "lobby")) s.setting = Setting::HotelLobby;
    else if (has(k, "reading") || has(k, "docs") || has(k, "sunglasses") || has(k, "needle") || has(k, "lighter") ||
             has(k, "closeup") || has(k, "close-up"))
        s.setting = Setting::Closeup;
    else if (has(k, "drive") || has(k, " car")) s.setting = Setting::Car;
    else if (has(k, "clinic")) s.setting = Setting::Clinic;
    else if (has(k, "office") && s.setting == Setting::Home) s.setting = Setting::Office;
    else if ((has(k, "elevator") || has(k, "hall") || has(k, "door")) && folder == "Hotel") s.setting = Setting::Hotel;
    // Takes back a close-up in this one folder when the text contains "insidea", so such a picture
    // shows the warehouse even if another word in it asked for a close-up.
    if (folder == "InvestigateMooreWarehouse" && s.setting == Setting::Closeup && has(k, "insidea")) s.setting = Setting::Warehouse;
    return s;
}

// k is matched against lower-case words by the hotel, range and close-up painters, so pass it
// lower-cased. There is no default: a Setting without a case here would leave the background
// unpainted.
void paintSetting(Canvas& c, const SceneStyle& s, Rng& r, const std::string& k) {
    switch (s.setting) {
    // Returns rather than breaks, so the night tint cannot lift pure black towards blue.
    case Setting::Black: c.clear(rgb(0x000000)); return;
    case Setting::Home: paintHome(c, s, r); break;
    case Setting::Office: paintOffice(c, s, r); break;
    case Setting::Street: paintStreet(c, s, r); break;
    case Setting::Cell: paintCell(c, s, r); break;
    case Setting::Cafe: paintCafe(c, s, r); break;
    case Setting::Warehouse: paintWarehouse(c, s, r); break;
    case Setting::WarehouseOutside: paintWarehouseOutside(c, s, r); break;
    case Setting::Hotel: paintHotel(c, s, r, k); break;
    case Setting::HotelLobby: paintHotelLobby(c, s, r); break;
    case Setting::HotelOutside: paintHotelOutside(c, s, r); break;
    // Adding the word sends paintHotel into its elevator branch even when the text never mentions
    // one; "shaft" in k still opens the doors.
    case Setting::Elevator: paintHotel(c, s, r, k + " elevator"); break;
    case Setting::BeachHouse: paintBeachHouse(c, s, r); break;
    case Setting::Apartment: paintApartment(c, s, r); break;
    case Setting::Training: paintTraining(c, s, r); break;
    case Setting::Range: paintRange(c, s, r, k); break;
    case Setting::Ending: paintEnding(c, s, r); break;
    case Setting::Car: paintCar(c, s, r); break;
    case Setting::Closeup: paintCloseup(c, s, r, k); break;
    case Setting::Clinic: paintClinic(c, s, r); break;
    }
    if (s.night && s.setting != Setting::BeachHouse)
        c.fill({0, 0, 1280, 720}, [](float, float) { return -1.0f; }, rgb(0x000814, 0.35f));
}

// Returns keys for paintFigure in order of first mention, each at most once, and an empty list
// when nobody is named. The map is walked alphabetically, so positions are kept and sorted: "Moore
// meets Holly" finds holly at 12 and moore at 0, and gives moore, holly.
std::vector<std::string> peopleIn(const std::string& text) {
    std::string k = lower(text);
    std::vector<std::pair<size_t, std::string>> found;
    for (const auto& [key, look] : looks()) {
        size_t pos = k.find(key);
        if (pos != std::string::npos) found.push_back({pos, key});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

// who must be a key as peopleIn returns it; an unknown one draws nothing. x and headY are the
// centre of the head, and other sizes follow from its radius hr, 40 pixels at scale 1.
void paintFigure(Canvas& c, const std::string& who, float x, float headY, float scale, bool withName) {
    auto it = looks().find(who);
    if (it == looks().end()) return;
    const Look& l = it->second;
    Rgba body = rgb(l.body), rim = rgb(l.rim);
    float hr = 40 * scale;
    // The mass of long hair goes down before the person so that it falls behind head and
    // shoulders; the crown and locks follow afterwards, in front.
    if (l.feature == 1) c.fillRoundRect(x - hr * 1.2f, headY - hr * 1.1f, hr * 2.4f, hr * 3.1f, hr, rgb(0x3B2A1C));
    drawPerson(c, x, headY, scale, body, rim, headY + hr * 8);
    if (l.feature == 1) { // long hair: a crown and two locks falling to the shoulders
        Rgba hair = rgb(0x3B2A1C);
        c.fillRoundRect(x - hr * 1.05f, headY - hr * 1.1f, hr * 2.1f, hr * 0.9f, hr * 0.45f, hair);
        c.fillRoundRect(x - hr * 1.12f, headY - hr * 0.6f, hr * 0.5f, hr * 2.4f, hr * 0.25f, hair);
        c.fillRoundRect(x + hr * 0.62f, headY - hr * 0.6f, hr * 0.5f, hr * 2.4f, hr * 0.25f, hair);
    }
    // At scale 1 the tie runs from 60 to 192 pixels below the head's centre and widens from 14 to
    // 20 before its point.
    if (l.feature == 2) c.fillPolygon({{x - 7 * scale, headY + hr * 1.5f}, {x + 7 * scale, headY + hr * 1.5f},
                                       {x + 10 * scale, headY + hr * 4.2f}, {x, headY + hr * 4.8f},
                                       {x - 10 * scale, headY + hr * 4.2f}}, rim);
    // Two strokes meet at the same point 2.5 head radii down, forming the V of an open collar.
    if (l.feature == 3) {
        c.line(x - hr * 0.6f, headY + hr * 1.3f, x, headY + hr * 2.5f, 5 * scale, rim);
        c.line(x + hr * 0.6f, headY + hr * 1.3f, x, headY + hr * 2.5f, 5 * scale, rim);
    }
    if (l.feature == 5) c.fillRoundRect(x - hr * 1.05f, headY - hr * 1.05f, hr * 2.1f, hr * 0.8f, hr * 0.3f, rim);
    if (l.feature == 6) c.arc(x, headY, hr + 6 * scale, 5 * scale, 180, 360, rim);
    if (withName) {
        // The lettering stays at 18 up to scale 1.25 and grows beyond that: scale 2 gives 28.8,
        // cut to 28. Small figures therefore keep a readable name.
        TextStyle ts{int(18 * std::max(1.0f, scale * 0.8f)), Face::SansBold, rgb(0xFFFFFF)};
        TextSize s = measureText(l.label, ts);
        // The tag is as wide as the measured name plus 12 pixels on each side, centred on x, and
        // ends 12 pixels above the head.
        drawTag(c, x - s.w / 2.0f - 12, headY - hr - 44, s.w + 24, 32, l.label, rim, rgb(0xFFFFFF));
    }
}

} // namespace assetgen
