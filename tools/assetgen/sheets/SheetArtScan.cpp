// The search game sheet: node circles, slices, gauges, tags, the start button, the load ring and screens.
#include <cmath>
#include <map>

#include "tools/assetgen/sheets/SheetArt.h"
#include "tools/assetgen/sheets/Widgets.h"

namespace assetgen {
namespace {
using tamsel::toolkit::FrameDef;
using namespace palette;
constexpr float kPi = 3.14159265358979f;

// A ring sector between two radii and two angles (degrees, clockwise from +x). Labels stay upright and short
// so they fit the band wherever the slice sits; the cancel slice carries a cross instead of a word.
void sector(Canvas& c, float cx, float cy, float r0, float r1, float a0, float a1, Rgba col,
            const std::string& label) {
    // An arc is stroked about a middle radius, so the two radii become a centre line and a
    // thickness: 54 and 106 give 80 and 52.
    float mid = (r0 + r1) / 2, th = r1 - r0;
    // Trimming 4 degrees from both ends leaves a gap between slices whose angles meet. The dark
    // arc goes down first, and the coloured one, 6 thinner, leaves 3 pixels of it showing along
    // the inner and outer edges.
    c.arc(cx, cy, mid, th, a0 + 4, a1 - 4, withAlpha(navyDeep, 0.9f));
    c.arc(cx, cy, mid, th - 6, a0 + 4, a1 - 4, withAlpha(col, 0.9f));
    c.arc(cx, cy, r1 - 5, 1.5f, a0 + 7, a1 - 7, withAlpha(white, 0.45f));
    // The label sits on the band's middle radius at the mean of the two angles, converted to
    // radians for cos and sin. For 228 to 312 the mean is 270, which is straight up because y
    // grows downwards, so the label lands at (128, 48).
    float am = (a0 + a1) / 2 * kPi / 180;
    float lx = cx + mid * std::cos(am), ly = cy + mid * std::sin(am);
    if (label == "X") {
        c.line(lx - 9, ly - 9, lx + 9, ly + 9, 4, navyDeep);
        c.line(lx - 9, ly + 9, lx + 9, ly - 9, 4, navyDeep);
        return;
    }
    drawTextCentred(c, lx, ly, label, TextStyle{13, Face::SansBold, navyDeep});
}

// Start and end angles in degrees, start below end. The full slice starts at -42 rather than 318
// because sector averages the two: -42 and 42 give 0, on the right, while 318 and 42 would put the
// label at 180, on the left.
const float kQuick[2] = {228, 312}, kFull[2] = {-42, 42}, kCancel[2] = {100, 168};

// Draws one step of the node's highlight, with t from 0 (idle) to 1 (fully lit). The centre (128,
// 128) is shared with the slices and the gauge, so moving it here alone would break their
// alignment.
void nodeCircle(Canvas& c, float t) {
    float cx = 128, cy = 128;
    if (t > 0) c.glow(cx, cy, 70, withAlpha(cyan, 0.45f * t));
    c.fillCircle(cx, cy, 44, mix(navy, navyLight, t));
    c.ring(cx, cy, 44, 4, mix(grey, cyan, t));
    c.ring(cx, cy, 36, 1.5f, withAlpha(cyan, 0.3f + 0.6f * t));
}

// A count of 0 lights nothing, and 12 or more lights the whole arc.
void gauge(Canvas& c, int steps) {
    // Twelve segments along the arc above the node; the first `steps` are lit, green to red.
    for (int i = 0; i < 12; ++i) {
        // Each segment covers 5.5 of its 7 degrees, leaving a 1.5 degree gap. The last one runs
        // from 305 to 310.5, so the gauge stays within the quick slice's span, which ends at 312.
        float a0 = kQuick[0] + i * 7.0f, a1 = a0 + 5.5f;
        // The colour depends on the segment's place, not on the count. Segment 0 is green, 6 is
        // pure amber, and 11 reaches pure red because (11 - 6) / 5 is 1.
        Rgba lit = i < 6 ? mix(green, amber, i / 6.0f) : mix(amber, red, (i - 6) / 5.0f);
        // Radius 112 with thickness 10 covers 107 to 117, just outside the slices' outer radius of
        // 106.
        c.arc(128, 128, 112, 10, a0, a1, i < steps ? lit : withAlpha(grey, 0.35f));
    }
}

// Draws the symbol for one tag with its caption below. The symbol is centred 10 above the node's
// centre to leave room for the text.
void tagIcon(Canvas& c, const std::string& kind) {
    float cx = 128, cy = 118;
    Rgba ic = white;
    if (kind == "TagBackground") {
        c.strokeRoundRect(cx - 18, cy - 12, 36, 24, 3, 2.5f, ic);
        c.fillCircle(cx - 8, cy - 2, 5, ic);
        c.fillRect(cx + 1, cy - 5, 12, 2.5f, ic);
        c.fillRect(cx + 1, cy + 1, 12, 2.5f, ic);
    } else if (kind == "TagBank") {
        drawTextCentred(c, cx, cy, "$", TextStyle{30, Face::SansBold, amber});
    } else if (kind == "TagCriminalDB") {
        drawStar(c, cx, cy, 16, 7, ic);
    } else if (kind == "TagEmail") {
        c.strokeRoundRect(cx - 17, cy - 11, 34, 22, 2, 2.5f, ic);
        c.line(cx - 16, cy - 10, cx, cy + 2, 2.5f, ic);
        c.line(cx + 16, cy - 10, cx, cy + 2, 2.5f, ic);
    } else if (kind == "TagPhone") {
        c.strokeRoundRect(cx - 9, cy - 16, 18, 32, 4, 2.5f, ic);
        c.fillCircle(cx, cy + 11, 2, ic);
    } else if (kind == "TagSocial") {
        c.line(cx - 12, cy + 8, cx, cy - 10, 2, ic);
        c.line(cx + 12, cy + 8, cx, cy - 10, 2, ic);
        c.line(cx - 12, cy + 8, cx + 12, cy + 8, 2, ic);
        // The dots come after the lines so that they cover the line ends.
        for (Pt p : {Pt{cx, cy - 10}, Pt{cx - 12, cy + 8}, Pt{cx + 12, cy + 8}}) c.fillCircle(p.x, p.y, 5, cyan);
    }
    static const std::map<std::string, std::string> labels = {
        {"TagBackground", "BACKGROUND"}, {"TagBank", "BANK"},   {"TagCriminalDB", "CRIMINAL DB"},
        {"TagEmail", "EMAIL"},           {"TagPhone", "PHONE"}, {"TagSocial", "SOCIAL"}};
    // The lookup throws std::out_of_range for a kind that is not in the table. Since
    // paintScanFrame sends every name starting with "Tag" here, a new tag frame needs an entry in
    // labels as well as a symbol.
    drawLabel(c, cx - 34, cy + 20, 68, 14, labels.at(kind), TextStyle{11, Face::CondensedBold, cyan});
}

// Unlike nodeCircle, this takes its centre from the frame's size, and it keeps a faint glow even
// at t = 0.
void startButton(Canvas& c, const FrameDef& f, float t) {
    float cx = f.width / 2.0f, cy = f.height / 2.0f;
    c.glow(cx, cy, 64, withAlpha(amber, 0.15f + 0.6f * t));
    c.fillCircle(cx, cy, 50, mix(navyLight, rgb(0x6B4A12), t));
    c.ring(cx, cy, 50, 4, mix(cyan, amber, t));
    c.ring(cx, cy, 42, 1.5f, withAlpha(white, 0.4f + 0.5f * t));
    drawTextCentred(c, cx, cy, "START", TextStyle{20, Face::SansBold, white});
}

// Draws only the upper half of a ring: 180 to 360 degrees passes through 270, the top.
void loadRing(Canvas& c) {
    float cx = 512, cy = 384;
    Rgba light = rgb(0xD8F6FF);
    c.arc(cx, cy, 200, 14, 180, 360, withAlpha(light, 0.9f));
    c.arc(cx, cy, 212, 3, 180, 360, withAlpha(light, 0.6f));
    // Both ends are included, so there are 19 ticks, 10 degrees apart. Tick 9 is at 270 degrees
    // and runs inwards from (512, 198) to (512, 208), clear of the main arc's inner edge at radius
    // 193.
    for (int i = 0; i <= 18; ++i) {
        float a = (180 + i * 10) * kPi / 180;
        c.line(cx + 186 * std::cos(a), cy + 186 * std::sin(a), cx + 176 * std::cos(a), cy + 176 * std::sin(a), 2,
               light);
    }
}

void searchBackground(Canvas& c) {
    // The gradient covers the whole canvas, so it has to come before the faint grid, rings and
    // text.
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(0x0A1930), navyDeep);
    for (int x = 0; x < c.width(); x += 32) c.fillRect(x, 0, 1, c.height(), withAlpha(cyan, 0.05f));
    for (int y = 0; y < c.height(); y += 32) c.fillRect(0, y, c.width(), 1, withAlpha(cyan, 0.05f));
    for (int r = 90; r < 420; r += 60) c.ring(512, 385, r, 1, withAlpha(cyan, 0.08f));
    const Pt nodes[] = {{240, 180}, {180, 380}, {240, 580}, {770, 180}, {850, 380}, {770, 580}};
    for (Pt n : nodes) c.ring(n.x, n.y, 64, 2, withAlpha(cyan, 0.12f));
    drawText(c, 24, 18, "FBI BACKGROUND SEARCH", TextStyle{18, Face::SansBold, withAlpha(cyan, 0.8f)});
    drawText(c, 24, 44, "MAINFRAME LINK ACTIVE", TextStyle{12, Face::Mono, withAlpha(white, 0.5f)});
}

void screenOverlay(Canvas& c) {
    for (int y = 0; y < c.height(); y += 4) c.fillRect(0, y, c.width(), 1.5f, rgb(0x9FEFFF, 0.18f));
    // The constant distance of -1 counts as inside everywhere, so the fill covers the full canvas
    // and the second function alone decides the darkness of each pixel.
    c.fill({0, 0, c.width(), c.height()}, [](float, float) { return -1.0f; }, [&](float x, float y) {
        float dx = (x - c.width() / 2.0f) / (c.width() / 2.0f), dy = (y - c.height() / 2.0f) / (c.height() / 2.0f);
        // The offsets run from -1 to 1 across the canvas, giving a darkening that starts away from
        // the centre. The middle of an edge has 1 - 0.55 = 0.45 and so alpha 0.36; a corner has 2
        // - 0.55, clamped to 1, and so alpha 0.8.
        float v = std::clamp(dx * dx + dy * dy - 0.55f, 0.0f, 1.0f);
        return rgb(0x000000, v * 0.8f);
    });
}

void centredButton(Canvas& c, float w, float h, const std::string& label, Rgba accent, float dy = 0) {
    drawButton(c, c.width() / 2.0f - w / 2, c.height() / 2.0f - h / 2 + dy, w, h, label, accent);
}

} // namespace

// Picks the painter by frame name, by prefix for numbered or grouped frames and by exact name for
// the rest. A name that matches no branch leaves the canvas untouched.
void paintScanFrame(Canvas& c, const FrameDef& f) {
    const std::string& n = f.name;
    int k = frameNumberSuffix(n);
    // Dividing by 9 maps frame numbers 0 to 9 onto 0 to 1, so frame 3 is a third lit and frame 9
    // fully lit.
    if (n.rfind("BaseCircle_", 0) == 0) nodeCircle(c, k / 9.0f);
    else if (n.rfind("CenterStartButton_", 0) == 0) startButton(c, f, k / 9.0f);
    else if (n.rfind("DifficultyRange_", 0) == 0) gauge(c, k);
    else if (n == "QuickSlice") sector(c, 128, 128, 54, 106, kQuick[0], kQuick[1], cyan, "QUICK");
    else if (n == "FullSlice") sector(c, 128, 128, 54, 106, kFull[0], kFull[1], amber, "FULL");
    else if (n == "CancelSlice") sector(c, 128, 128, 54, 106, kCancel[0], kCancel[1], red, "X");
    else if (n == "xQuickSlice") sector(c, 128, 128, 54, 106, kQuick[0], kQuick[1], grey, "DONE");
    else if (n == "xFullSlice") sector(c, 128, 128, 54, 106, kFull[0], kFull[1], grey, "DONE");
    else if (n == "xFinishedSlice") {
        // The mark spans 20 degrees either side of the top, and the dot at (128, 78) lies on its
        // middle, 50 above the node's centre.
        c.arc(128, 128, 50, 8, 250, 290, green);
        c.fillCircle(128, 78, 8, green);
    } else if (n.rfind("Tag", 0) == 0) {
        tagIcon(c, n);
    } else if (n == "CircleRotateA") loadRing(c);
    else if (n == "Exit") centredButton(c, 150, 54, "EXIT", red);
    // Placed at x 158, half of it would lie under the stage frame: its pixels sit 45 to the right.
    else if (n == "xHelp") drawButton(c, c.width() / 2.0f - 15, c.height() / 2.0f - 27, 120, 54, "HELP", cyan);
    else if (n == "Pause") centredButton(c, 150, 54, "PAUSE", amber);
    else if (n == "LeftArrow" || n == "RightArrow") {
        // The results page places the arrows by their pictures' centres inside its text; the drawn arrows sit
        // below that, beside their "PREVIOUS" and "NEXT" labels.
        const bool left = n == "LeftArrow";
        float cx = c.width() / 2.0f + (left ? -5.0f : 32.0f), cy = c.height() / 2.0f + 79;
        c.fillCircle(cx, cy, 24, withAlpha(navyDeep, 0.85f));
        c.ring(cx, cy, 24, 3, cyan);
        drawArrow(c, cx - 13, cy - 12, 26, 24, left ? -1 : 1, cyan);
    } else if (n.rfind("Tab", 0) == 0) {
        // The text after "Tab" becomes the caption in capitals, so TabMoore would read "TARGET:
        // MOORE". The cast to unsigned char matters because toupper is undefined for negative char
        // values.
        std::string who = n.substr(3);
        for (auto& ch : who) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        drawTag(c, c.width() / 2.0f - 110, c.height() / 2.0f + 72, 220, 38, "TARGET: " + who, amber, white);
    } else if (n == "TimerTextPlate") {
        c.fillRoundRect(2, 2, f.width - 4, f.height - 4, 12, withAlpha(navyDeep, 0.9f));
        c.strokeRoundRect(2, 2, f.width - 4, f.height - 4, 12, 2.5f, cyan);
        c.fillRoundRect(16, 60, f.width - 32, 14, 5, withAlpha(navyLight, 0.9f));
    } else if (n == "TimerLine") {
        // The bar is inset 2 pixels on every side from the groove that TimerTextPlate draws at
        // (16, 60). Change the two together; they line up when both frames have the same width and
        // position.
        c.fillRoundRect(18, 62, f.width - 36, 10, 4, amber);
    } else if (n == "xBGImage") searchBackground(c);
    else if (n == "xBGScreenA") screenOverlay(c);
}

} // namespace assetgen
