// The interface sheet, the start menu sheet and the city map sheet.
#include <cmath>
#include <functional>
#include <map>

#include "tools/assetgen/sheets/SheetArt.h"
#include "tools/assetgen/sheets/Widgets.h"

namespace assetgen {
namespace {
using tamsel::toolkit::FrameDef;
using namespace palette;

void tick(Canvas& c, float x, float y, float s, Rgba col) {
    c.line(x - s * 0.45f, y, x - s * 0.12f, y + s * 0.32f, s * 0.16f, col);
    c.line(x - s * 0.12f, y + s * 0.32f, x + s * 0.5f, y - s * 0.38f, s * 0.16f, col);
}

// The mark picks what goes inside the box: 1 a cyan tick, 2 a white tick, 3 a closed red lock.
// Another value, such as the 0 used for the empty box, leaves it blank.
void tickBox(Canvas& c, const FrameDef& f, Rgba border, Rgba fillCol, int mark) {
    // Taking the shorter side keeps the box square and leaves at least 3 pixels around it. A 40 by
    // 32 frame gives a box of 26 at (7, 3).
    float s = std::min(f.width, f.height) - 6.0f;
    float x = (f.width - s) / 2, y = (f.height - s) / 2;
    c.fillRoundRect(x, y, s, s, 6, fillCol);
    c.strokeRoundRect(x, y, s, s, 6, 3, border);
    float cx = f.width / 2.0f, cy = f.height / 2.0f;
    if (mark == 1) tick(c, cx, cy, s * 0.8f, cyan);
    if (mark == 2) tick(c, cx, cy, s * 0.8f, white);
    if (mark == 3) drawLock(c, cx, cy + 1, s * 0.7f, red, false);
}

void slot(Canvas& c, const FrameDef& f, bool lit, bool star) {
    float cx = f.width / 2.0f, cy = f.height / 2.0f;
    // Slots stand 40 pixels apart: the backing stays narrower than that so neighbours do not overlap.
    c.fillRoundRect(cx - 18, cy - 18, 36, 36, 10, withAlpha(navyDeep, 0.85f));
    c.strokeRoundRect(cx - 18, cy - 18, 36, 36, 10, 2, lit ? (star ? amber : cyan) : withAlpha(grey, 0.7f));
    if (lit) c.glow(cx, cy, 22, withAlpha(star ? amber : cyan, 0.5f));
    if (star) {
        drawStar(c, cx, cy + 1, 13, 5.6f, lit ? amber : grey);
        // An unlit star is hollowed by laying a smaller dark one over the grey, which leaves only
        // an outline.
        if (!lit) drawStar(c, cx, cy + 1, 8.5f, 3.6f, navyDeep);
    } else {
        drawMagnifier(c, cx, cy, 26, lit ? cyan : grey, lit ? 3.5f : 2.6f);
    }
}

void clockIcon(Canvas& c, const FrameDef& f) {
    float cx = f.width / 2.0f, cy = f.height / 2.0f, r = f.width / 2.0f - 2;
    c.fillCircle(cx, cy, r, navyDeep);
    c.ring(cx, cy, r - 1, 2.5f, cyan);
    c.line(cx, cy, cx, cy - r * 0.65f, 2, white);
    c.line(cx, cy, cx + r * 0.5f, cy + r * 0.1f, 2, amber);
}

void turnAround(Canvas& c, const FrameDef&) {
    // A U-turn arrow: the curve over the top, the shaft down on the right, the head on the left side.
    float cx = 63, cy = 62;
    // Since y points down, 180 to 360 degrees runs over the top, from (29, 62) to (97, 62). The
    // shaft carries on from the right end, and the tip of the head at x = 29 sits straight below
    // the left end. These are fixed positions, so the frame size has no effect.
    c.arc(cx, cy, 34, 16, 180, 360, white);
    c.line(cx + 34, cy, cx + 34, cy + 46, 16, white);
    c.fillPolygon({{cx - 60, cy - 4}, {cx - 8, cy - 4}, {cx - 34, cy + 36}}, white);
    // The cyan stripe is narrower than the white band and stops 5 degrees short of both its ends,
    // so white stays visible around it.
    c.arc(cx, cy, 34, 6, 185, 355, cyan);
}

void spinner(Canvas& c, const FrameDef& f) {
    float cx = f.width / 2.0f, cy = f.height / 2.0f;
    for (int i = 0; i < 8; ++i) {
        // Each segment owns 45 degrees, 30 drawn and 15 left as a gap. Opacity climbs from 0.25
        // for the first to 1 for the last, drawn from 321 to 351 degrees, which makes a fading
        // tail.
        float a0 = i * 45.0f + 6, a1 = a0 + 30;
        c.arc(cx, cy, 19, 6, a0, a1, withAlpha(cyan, 0.25f + 0.75f * i / 7.0f));
    }
}

void pauseIcon(Canvas& c, const FrameDef& f, bool play) {
    float cx = f.width / 2.0f, cy = f.height / 2.0f;
    c.fillCircle(cx, cy, 19, withAlpha(navyDeep, 0.85f));
    c.ring(cx, cy, 18, 2.5f, cyan);
    if (play) {
        // The triangle reaches 11 to the right but 6 to the left because its weight lies near the
        // flat side; this keeps its centroid within half a pixel of the circle's centre.
        c.fillPolygon({{cx - 6, cy - 10}, {cx - 6, cy + 10}, {cx + 11, cy}}, white);
    } else {
        c.fillRoundRect(cx - 8, cy - 10, 5, 20, 1.5f, white);
        c.fillRoundRect(cx + 3, cy - 10, 5, 20, 1.5f, white);
    }
}

void paused(Canvas& c, const FrameDef& f) {
    TextStyle ts{34, Face::SansBold, amber};
    TextSize s = measureText("PAUSED", ts);
    float x = (f.width - s.w) / 2.0f, y = (f.height - s.h) / 2.0f;
    // The shadow copies the text style and changes only the colour, so the one measured size fits
    // both. It is drawn first to lie underneath.
    TextStyle shadow = ts;
    shadow.colour = rgb(0x000000, 0.7f);
    drawText(c, x + 2, y + 2, "PAUSED", shadow);
    drawText(c, x, y, "PAUSED", ts);
}

// The static map is built on the first call and later calls return the same object. paintUIFrame
// relies on that when it compares an iterator from one call with end() from another.
const std::map<std::string, std::function<void(Canvas&, const FrameDef&)>>& uiTable() {
    static const std::map<std::string, std::function<void(Canvas&, const FrameDef&)>> t = {
        {"Bonus", [](Canvas& c, const FrameDef& f) { slot(c, f, false, true); }},
        {"BonusFound", [](Canvas& c, const FrameDef& f) { slot(c, f, true, true); }},
        {"MagGlassEmpty", [](Canvas& c, const FrameDef& f) { slot(c, f, false, false); }},
        {"MagGlassFound", [](Canvas& c, const FrameDef& f) { slot(c, f, true, false); }},
        {"BoxCheck", [](Canvas& c, const FrameDef& f) { tickBox(c, f, cyan, navyDeep, 1); }},
        {"BoxComplete", [](Canvas& c, const FrameDef& f) { tickBox(c, f, green, rgb(0x1E7A45), 2); }},
        {"BoxEmpty", [](Canvas& c, const FrameDef& f) { tickBox(c, f, grey, navyDeep, 0); }},
        {"BoxRed", [](Canvas& c, const FrameDef& f) { tickBox(c, f, red, rgb(0x3A1216), 3); }},
        {"CircleNoSelect", [](Canvas& c, const FrameDef& f) { c.ring(16, 16, 13, 3, white); }},
        {"ClockIcon", clockIcon},
        {"ExitLocation",
         [](Canvas& c, const FrameDef& f) { drawButton(c, 0, 0, f.width, f.height, "EXIT LOCATION", amber); }},
        {"TurnAround", turnAround},
        {"circleSpin", spinner},
        {"pause", [](Canvas& c, const FrameDef& f) { pauseIcon(c, f, false); }},
        {"play", [](Canvas& c, const FrameDef& f) { pauseIcon(c, f, true); }},
        {"xPausedText", paused},
    };
    return t;
}

void menuButton(Canvas& c, const FrameDef& f, const std::string& label, Rgba accent) {
    drawButton(c, 4, 8, f.width - 8, f.height - 16, label, accent, Face::SansBold, 56);
}

// Map place labels: the frame name and the text a player reads.
const std::map<std::string, std::string>& placeLabels() {
    static const std::map<std::string, std::string> t = {
        {"CoffeeShop", "Coffee Shop"},
        {"FBIOffice", "FBI Office"},
        {"Haight-Ashbury-Clinic", "Haight-Ashbury Clinic"},
        {"HollysHouse", "Holly's House"},
        {"TamselsHome", "Tamsel's Home"},
        {"MeetAgentKyler", "Meet Agent Kyler"},
        {"MooresApartment", "Moore's Apartment"},
        {"MooresWarehouse", "Moore's Warehouse"},
        {"Williams(CityJail)", "Williams (City Jail)"},
    };
    return t;
}

void marker(Canvas& c, const FrameDef& f, Rgba col, bool active) {
    float cx = f.width / 2.0f, cy = f.height / 2.0f;
    if (active) c.glow(cx, cy, 15, withAlpha(col, 0.6f));
    c.fillCircle(cx, cy, 10, col);
    c.ring(cx, cy, 10, 2.5f, active ? white : rgb(0x55606E));
    c.fillCircle(cx, cy, 3.5f, active ? white : rgb(0x3A4350));
}

void homeIcon(Canvas& c, const FrameDef& f) {
    float cx = f.width / 2.0f;
    c.fillPolygon({{cx, 2}, {cx + 21, 19}, {cx - 21, 19}}, amber);
    // The wall starts at 18, one row above the base of the roof at 19, so no seam shows between
    // them. The door ends at 37, level with the foot of the wall.
    c.fillRect(cx - 14, 18, 28, 19, amber);
    c.fillRect(cx - 4, 25, 8, 12, navyDeep);
    c.fillRect(cx + 6, 21, 5, 5, navyDeep);
}

void playerPin(Canvas& c, const FrameDef& f) {
    float cx = f.width / 2.0f;
    // The base of the triangle at y = 16 hides inside the circle, which is about 11.6 wide on
    // either side there, so both shapes read as one drop with its tip at y = 32.
    c.fillPolygon({{cx - 11, 16}, {cx + 11, 16}, {cx, 32}}, amber);
    c.fillCircle(cx, 13, 12, amber);
    c.fillCircle(cx, 10, 4, navyDeep);
    c.fillRoundRect(cx - 6, 14, 12, 7, 3, navyDeep);
}

} // namespace

// A name missing from the table leaves the canvas as it came and raises no error. For a trimmed
// frame with nothing on it, buildSheet then packs a single pixel.
void paintUIFrame(Canvas& c, const FrameDef& f) {
    auto it = uiTable().find(f.name);
    if (it != uiTable().end()) it->second(c, f);
}

void paintStartMenuFrame(Canvas& c, const FrameDef& f) {
    if (f.name == "New") menuButton(c, f, "New Game", cyan);
    else if (f.name == "Resume") menuButton(c, f, "Resume", cyan);
    else if (f.name == "Credits") menuButton(c, f, "Credits", amber);
    else if (f.name == "Support") menuButton(c, f, "Support", amber);
    else if (f.name == "Okay") drawButton(c, 0, 0, f.width, f.height, "Okay", green);
    else if (f.name == "Cancel") drawButton(c, 0, 0, f.width, f.height, "Cancel", red);
    else if (f.name == "erase_")
        drawTag(c, 0, 0, f.width, f.height, "Erase the saved game and start over?", amber, white);
}

void paintMapFrame(Canvas& c, const FrameDef& f) {
    auto label = placeLabels().find(f.name);
    if (label != placeLabels().end()) {
        drawTag(c, 0, 0, f.width, f.height, label->second, cyan, white);
    } else if (f.name == "Location") {
        marker(c, f, cyan, true);
    } else if (f.name == "LocationNonActive") {
        marker(c, f, rgb(0x6B7685), false);
    } else if (f.name == "LocationRing") {
        c.ring(17, 17, 14.5f, 3, cyan);
    } else if (f.name == "OffMap") {
        homeIcon(c, f);
    } else if (f.name == "Player") {
        playerPin(c, f);
    } else if (f.name == "SelectLocation") {
        drawButton(c, 0, 0, f.width, f.height, "SELECT A LOCATION", amber);
    }
}

// The module name must match a key exactly; otherwise the result is empty and buildSheet reports
// the error. A painter receives just the canvas and the frame, so sheets that share one can differ
// only through their frame definitions.
FramePainter painterForSheet(const std::string& module) {
    static const std::map<std::string, FramePainter> t = {
        {"UI.UISprites", paintUIFrame},
        {"UI.startMenu", paintStartMenuFrame},
        {"Map.sfmapNew", paintMapFrame},
        {"PDAMooreData.PDAMaKay", paintPdaFrame},
        {"ScanSearch.WarehouseSearchScan", paintScanFrame},
        {"evidenceUI.CaseBurningMacK", paintEvidenceFrame},
        {"evidenceUI.CaseKyler", paintEvidenceFrame},
        {"Hotel.HotelShooting", paintShootingFrame},
        {"Warehouse.shootWally", paintShootingFrame},
        {"shootingRange.shootingRangeTraining", paintShootingFrame},
    };
    auto it = t.find(module);
    return it == t.end() ? nullptr : it->second;
}

} // namespace assetgen
