#include "tools/assetgen/art/places/Places.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/assetgen/art/Scatter.h"

namespace assetgen {

using svg::blend;
using svg::f;
using svg::glow;
using svg::hex;
using svg::label;
using svg::path;
using svg::rect;
using svg::shade;
using svg::stroke;

namespace {

using Doc = svg::Doc;

bool dark(const PlaceDef& s) { return s.time == "night"; }
bool dim(const PlaceDef& s) { return s.time == "night" || s.time == "evening" || s.time == "dawn"; }


std::pair<uint32_t, uint32_t> skyColours(const PlaceDef& s) {
    std::pair<uint32_t, uint32_t> c{0x4A86C8, 0xBFD8F0};
    if (s.time == "dawn") c = {0x2A3A6A, 0xE8A878};
    else if (s.time == "morning") c = {0x6A9ACA, 0xDCE6EE};
    else if (s.time == "evening") c = {0x2E3462, 0xD88450};
    else if (s.time == "sunset") c = {0x3A2A5A, 0xF2944E};
    else if (s.time == "night") c = {0x050A1A, 0x1C2648};
    if (s.weather == "fog" || s.weather == "overcast") c = {blend(c.first, 0x9AA4AE, 0.6f), blend(c.second, 0xC8CED4, 0.6f)};
    if (s.weather == "rain") c = {blend(c.first, 0x3A424A, 0.7f), blend(c.second, 0x7A848E, 0.7f)};
    return c;
}

// A vertically shaded box: lighter at the top.
void slab(Doc& d, float x, float y, float w, float h, uint32_t c, float rx = 0) {
    rect(d, x, y, w, h, d.linear(0, y, 0, y + h, {{0, shade(c, 1.18f)}, {1, shade(c, 0.7f)}}), rx);
}
void sky(Doc& d, const PlaceDef& s, float y0, float y1) {
    auto [top, bottom] = skyColours(s);
    rect(d, 0, y0, 1280, y1 - y0, d.linear(0, y0, 0, y1, {{0, top}, {1, bottom}}));
    Scatter r(7);
    if (dark(s) && s.weather == "clear")
        for (int i = 0; i < 60; ++i)
            d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"%.1f\" fill=\"#ffffff\" opacity=\"%.2f\"/>", r.next() * 1280,
                   y0 + r.next() * (y1 - y0) * 0.6f, 0.6f + r.next(), 0.3f + 0.5f * r.next());
    if (s.time == "sunset" || s.time == "evening") glow(d, 960, y1 - 30, 260, 0xFFC870, 0.6f);
}

// A skyline band; windows lit after dark.
void skyline(Doc& d, const PlaceDef& s, float base, uint32_t c, uint32_t seed, float maxH = 260) {
    Scatter r(seed);
    std::string windows;
    for (float x = -20; x < 1300;) {
        float w = 50 + 90 * r.next(), h = 80 + maxH * r.next();
        rect(d, x, base - h, w - 3, h + 2, c);
        if (dim(s))
            for (float wy = base - h + 12; wy < base - 10; wy += 20)
                for (float wx = x + 7; wx < x + w - 12; wx += 15)
                    if (r.next() < 0.4f) windows += f("M%.0f %.0fh6v8h-6z", wx, wy);
        x += w;
    }
    if (!windows.empty()) path(d, windows, 0xFFD890, 0.8f);
}

void hills(Doc& d, float base, uint32_t c, float amp, uint32_t seed) {
    Scatter r(seed);
    std::string p = f("M0 %.0f", base);
    for (int x = 0; x <= 1280; x += 160) p += f(" Q%d %.0f %d %.0f", x + 80, base - amp * r.next() - 10, x + 160, base - amp * 0.4f * r.next());
    p += " V720 H0 Z";
    path(d, p, c);
}

void water(Doc& d, const PlaceDef& s, float y0, float y1) {
    auto [top, bottom] = skyColours(s);
    uint32_t deep = blend(shade(top, 0.6f), 0x0A3050, 0.5f);
    rect(d, 0, y0, 1280, y1 - y0, d.linear(0, y0, 0, y1, {{0, blend(bottom, deep, 0.5f)}, {1, deep}}));
    Scatter r(31);
    std::string glints;
    for (int i = 0; i < 40; ++i) glints += f("M%.0f %.0fh%.0f", r.next() * 1280, y0 + 6 + r.next() * (y1 - y0 - 10), 20 + 40 * r.next());
    stroke(d, glints, dim(s) ? 0xFFD8A0 : 0xFFFFFF, 2, 0.25f);
}

// A room: wall, floor with boards converging on the far wall, a skirting line.
void room(Doc& d, uint32_t wall, uint32_t floor, float horizon = 470, bool boards = true) {
    rect(d, 0, 0, 1280, horizon, d.linear(0, 0, 0, horizon, {{0, shade(wall, 1.12f)}, {1, shade(wall, 0.82f)}}));
    rect(d, 0, horizon, 1280, 720 - horizon,
         d.linear(0, horizon, 0, 720, {{0, shade(floor, 1.1f)}, {1, shade(floor, 0.55f)}}));
    if (boards) {
        std::string p;
        for (int i = -8; i <= 8; ++i) p += f("M%.0f %.0fL%.0f 720", 640 + i * 90.0f, horizon, 640 + i * 260.0f);
        stroke(d, p, shade(floor, 0.6f), 2, 0.5f);
    }
    rect(d, 0, horizon - 10, 1280, 12, shade(wall, 0.6f));
}

// A window on the given view: "city", "bay", "sea", "street", "trees", "garden".
void window(Doc& d, const PlaceDef& s, float x, float y, float w, float h, const std::string& view,
            uint32_t frame = 0xEDEAE2, int panes = 2) {
    std::string clip = d.clip(f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"/>", x, y, w, h));
    auto [top, bottom] = skyColours(s);
    std::string inner = d.body;
    d.body.clear();
    rect(d, x, y, w, h, d.linear(0, y, 0, y + h, {{0, top}, {1, bottom}}));
    if (view == "city") skyline(d, s, y + h, dim(s) ? 0x0C1220 : 0x6A7888, uint32_t(x + y), h * 0.7f);
    if (view == "bay" || view == "sea") {
        if (view == "bay") hills(d, y + h * 0.55f, dim(s) ? 0x141C24 : 0x5A7A6A, h * 0.2f, 3);
        auto deep = blend(shade(top, 0.6f), 0x0A3050, 0.5f);
        rect(d, x, y + h * 0.6f, w, h * 0.4f, d.linear(0, y + h * 0.6f, 0, y + h, {{0, blend(bottom, deep, 0.5f)}, {1, deep}}));
        if (s.time == "sunset") glow(d, x + w * 0.7f, y + h * 0.6f, h * 0.5f, 0xFFD080, 0.8f);
        if (dark(s)) d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"14\" fill=\"#f0eee0\"/>", x + w * 0.8f, y + h * 0.2f);
    }
    if (view == "street") {
        skyline(d, s, y + h * 0.85f, dim(s) ? 0x101420 : 0x8A7A6A, uint32_t(x), h * 0.5f);
        rect(d, x, y + h * 0.85f, w, h * 0.15f, dim(s) ? 0x1A1C22 : 0x5A5A60);
    }
    if (view == "trees" || view == "garden") {
        Scatter r{uint32_t(x)};
        for (int i = 0; i < 9; ++i)
            d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"%.0f\" fill=\"%s\"/>", x + r.next() * w, y + h * (0.5f + 0.4f * r.next()),
                   30 + 40 * r.next(), hex(dim(s) ? 0x0E1A14 : blend(0x3A6A3A, 0x6A9A4A, r.next())).c_str());
    }
    if (s.weather == "rain") {
        std::string streaks;
        Scatter r(5);
        for (int i = 0; i < 30; ++i) streaks += f("M%.0f %.0fl-4 22", x + r.next() * w, y + r.next() * h);
        stroke(d, streaks, 0xD0E0F0, 1.5f, 0.5f);
    }
    std::string pane = d.body;
    d.body = inner;
    d << "<g clip-path=\"" + clip + "\">" + pane + "</g>";
    // Reflection on the glass and the frame.
    rect(d, x, y, w, h, d.linear(x, y, x + w, y + h, {{0, 0xFFFFFF, 0.0f}, {0.5f, 0xFFFFFF, 0.12f}, {0.55f, 0xFFFFFF, 0}}));
    d << f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"%s\" stroke-width=\"14\"/>",
           x, y, w, h, hex(frame).c_str());
    std::string bars;
    for (int i = 1; i < panes; ++i) bars += f("M%.1f %.1fV%.1f", x + w * i / panes, y, y + h);
    if (h > 160) bars += f("M%.1f %.1fH%.1f", x, y + h * 0.5f, x + w);
    stroke(d, bars, frame, 8);
}

void door(Doc& d, float x, float y, float w, float h, uint32_t c, bool open = false) {
    rect(d, x - 10, y - 10, w + 20, h + 10, shade(c, 0.6f));
    if (open) {
        rect(d, x, y, w, h, 0x0A0A0C);
        path(d, f("M%.1f %.1fL%.1f %.1fV%.1fL%.1f %.1fZ", x, y, x + w * 0.35f, y + 16, y + h - 8, x, y + h), shade(c, 0.9f));
    } else {
        slab(d, x, y, w, h, c, 2);
        d << f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"%s\" stroke-width=\"4\"/>",
               x + 14, y + 14, w - 28, h * 0.4f, hex(shade(c, 0.75f)).c_str());
        d << f("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"7\" fill=\"#d4b060\"/>", x + w - 22, y + h * 0.55f);
    }
}

void lamp(Doc& d, const PlaceDef& s, float x, float y, uint32_t shadeCol = 0xE8C890) {
    stroke(d, f("M%.0f %.0fV%.0f", x, y + 40, y + 170), 0x2A2A2A, 5);
    path(d, f("M%.0f %.0fL%.0f %.0fL%.0f %.0fL%.0f %.0fZ", x - 40, y + 40, x + 40, y + 40, x + 22, y, x - 22, y), shadeCol);
    rect(d, x - 30, y + 168, 60, 10, 0x2A2A2A, 4);
    glow(d, x, y + 30, dim(s) ? 320 : 150, 0xFFD890, dim(s) ? 0.45f : 0.18f);
}

void ceilingLights(Doc& d, int n, float y, uint32_t c = 0xF8F8F0, float width = 140) {
    for (int i = 0; i < n; ++i) {
        float x = 1280.0f * (i + 0.5f) / n;
        rect(d, x - width / 2, y, width, 10, c, 4);
        glow(d, x, y + 10, 200, c, 0.2f);
    }
}

void shelfBooks(Doc& d, float x, float y, float w, float h, uint32_t wood, uint32_t seed) {
    slab(d, x, y, w, h, wood);
    Scatter r(seed);
    int rows = int(h / 70);
    for (int row = 0; row < rows; ++row) {
        float by = y + 10 + row * 70;
        rect(d, x + 6, by + 56, w - 12, 6, shade(wood, 0.6f));
        for (float bx = x + 10; bx < x + w - 24;) {
            float bw = 10 + 12 * r.next(), bh = 34 + 20 * r.next();
            uint32_t c = blend(0x7A2A2A, blend(0x2A4A6A, 0xC8A060, r.next()), r.next());
            rect(d, bx, by + 56 - bh, bw, bh, c, 1);
            bx += bw + 2;
        }
    }
}

void plant(Doc& d, float x, float y, float s = 1) {
    slab(d, x - 30 * s, y, 60 * s, 56 * s, 0xB0603A, 6);
    for (int i = 0; i < 7; ++i) {
        float a = -150 + i * 20.0f, r = (80 + (i % 3) * 20) * s;
        float ex = x + r * std::cos(a * 3.14159f / 180), ey = y + r * std::sin(a * 3.14159f / 180);
        d << f("<path d=\"M%.0f %.0fQ%.0f %.0f %.0f %.0f\" stroke=\"%s\" stroke-width=\"%.0f\" fill=\"none\" "
               "stroke-linecap=\"round\"/>",
               x, y, (x + ex) / 2 - 10, (y + ey) / 2, ex, ey, hex(i % 2 ? 0x3A7A3A : 0x2A6A34).c_str(), 14 * s);
    }
}

void sofa(Doc& d, float x, float y, float w, uint32_t c) {
    slab(d, x, y - 90, w, 100, shade(c, 0.9f), 26);
    slab(d, x - 20, y - 20, w + 40, 70, c, 22);
    slab(d, x - 40, y - 60, 60, 110, shade(c, 0.85f), 20);
    slab(d, x + w - 20, y - 60, 60, 110, shade(c, 0.85f), 20);
}

void cabinets(Doc& d, float y, uint32_t c, uint32_t top, float x0 = 0, float x1 = 1280, float bottom = 470) {
    slab(d, x0, y, x1 - x0, bottom - y, c);
    rect(d, x0, y - 12, x1 - x0, 16, top);
    rect(d, x0, bottom - 14, x1 - x0, 14, shade(c, 0.5f));
    for (float x = x0 + 10; x < x1 - 100; x += 150) {
        d << f("<rect x=\"%.0f\" y=\"%.0f\" width=\"136\" height=\"%.0f\" fill=\"none\" stroke=\"%s\" stroke-width=\"3\"/>",
               x, y + 20, bottom - y - 44, hex(shade(c, 0.75f)).c_str());
        rect(d, x + 56, y + 34, 26, 6, 0xB8B8B8, 3);
    }
}

void wallCabinets(Doc& d, float y, float h, uint32_t c, float x0, float x1) {
    for (float x = x0; x < x1 - 60; x += 130) slab(d, x, y, 124, h, c, 2);
}

void bars(Doc& d, float x0, float x1, float y0, float y1, float gap, uint32_t c) {
    std::string p;
    for (float x = x0; x <= x1; x += gap) p += f("M%.0f %.0fV%.0f", x, y0, y1);
    stroke(d, p, c, 10);
    stroke(d, f("M%.0f %.0fH%.0f M%.0f %.0fH%.0f", x0, y0 + 20, x1, x0, y1 - 60, x1), c, 12);
}

// ---- The places ----

void tamselBedroom(Doc& d, const PlaceDef& s) {
    room(d, 0x5A6478, 0x5A4030, 430);
    window(d, s, 820, 90, 300, 250, "bay", 0xE8E4DA);
    // Blinds: moonlight or dawn comes through in stripes.
    std::string slats;
    for (int i = 0; i < 12; ++i) slats += f("M820 %dH1120", 100 + i * 20);
    stroke(d, slats, 0xD8D4C8, 7, 0.75f);
    slab(d, 40, 300, 700, 140, 0x4A3424, 6); // headboard
    rect(d, 20, 420, 760, 300, 0x3A2A20);  // bed frame
    slab(d, 760, 380, 140, 110, 0x5A3A26, 4); // nightstand
    lamp(d, s, 830, 240, 0xE8D0A0);
    rect(d, 800, 368, 40, 12, 0x1A1A1A, 3); // the phone on the nightstand
    glow(d, 820, 370, 60, 0x2FD6F5, s.time == "dawn" ? 0.6f : 0.1f);
}

void tamselKitchen(Doc& d, const PlaceDef& s) {
    room(d, 0xD8CCB4, 0x6A4A32, 470);
    window(d, s, 480, 40, 420, 190, "bay");
    wallCabinets(d, 40, 150, 0xE8E2D4, 20, 460);
    wallCabinets(d, 40, 150, 0xE8E2D4, 930, 1280);
    rect(d, 0, 240, 1280, 90, 0xC8D4D8); // tiled splash back
    std::string tiles;
    for (int x = 0; x < 1280; x += 40) tiles += f("M%d 240V330", x);
    for (int y = 240; y < 330; y += 30) tiles += f("M0 %dH1280", y);
    stroke(d, tiles, 0xA8B4B8, 1.5f);
    cabinets(d, 330, 0xE8E2D4, 0x3A3A3E);
    d << "<ellipse cx=\"210\" cy=\"318\" rx=\"56\" ry=\"10\" fill=\"#2a2a2a\"/>"; // the stove ring
    rect(d, 1040, 270, 90, 60, 0x2A2A2A, 6); // the coffee machine
    rect(d, 1050, 250, 70, 24, 0x3A3A3A, 4);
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
    stroke(d, "M0 360H1280", 0x7A5A3A, 16);
    plant(d, 1180, 420, 1.1f);
}

void tamselFrontDoor(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 300);
    hills(d, 260, dim(s) ? 0x141A22 : 0x5A7A66, 60, 4);
    rect(d, 0, 120, 1280, 480, 0x7A8A94); // the house's shingled front
    std::string shingles;
    for (int y = 130; y < 600; y += 24) shingles += f("M0 %dH1280", y);
    stroke(d, shingles, 0x5A6A74, 2, 0.6f);
    door(d, 520, 200, 220, 380, 0x2A4A6A);
    window(d, s, 140, 220, 240, 180, "trees", 0xF0F0F0);
    window(d, s, 900, 220, 240, 180, "trees", 0xF0F0F0);
    lamp(d, s, 800, 230, 0xF0D890);
    slab(d, 420, 580, 420, 30, 0x8A8A8A);
    rect(d, 0, 600, 1280, 120, d.linear(0, 600, 0, 720, {{0, 0x5A6A4A}, {1, 0x2A3424}}));
    plant(d, 440, 520, 0.8f);
}

void cafeOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 300);
    skyline(d, s, 300, 0x8A8A90, 21, 180);
    rect(d, 0, 100, 1280, 500, 0x6A3A2A); // brick front
    std::string bricks;
    for (int y = 110; y < 600; y += 22) bricks += f("M0 %dH1280", y);
    stroke(d, bricks, 0x4A2A1E, 2, 0.5f);
    path(d, "M140 150H1140L1180 220H100Z", 0x2A5A3A); // awning
    std::string stripes;
    for (int x = 150; x < 1140; x += 60) stripes += f("M%d 150L%d 220", x, x - 10);
    stroke(d, stripes, 0xE8E0C8, 22, 0.8f);
    label(d, 640, 204, 34, "VALENCIA COFFEE", 0xF4EAD0);
    window(d, s, 160, 240, 400, 300, "none", 0x1A2A1E);
    glow(d, 360, 400, 220, 0xFFC880, 0.5f);
    door(d, 620, 250, 160, 330, 0x1A2A1E);
    window(d, s, 840, 240, 300, 300, "none", 0x1A2A1E);
    glow(d, 990, 400, 200, 0xFFC880, 0.5f);
    rect(d, 0, 590, 1280, 130, d.linear(0, 590, 0, 720, {{0, 0x8A8A8A}, {1, 0x4A4A4A}}));
    stroke(d, "M0 600H1280", 0xA8A8A8, 6);
}

void cafeInside(Doc& d, const PlaceDef& s) {
    room(d, 0x7A5A44, 0x4A3424, 470);
    window(d, s, 40, 80, 460, 300, "street", 0x1A2A1E, 3);
    slab(d, 700, 70, 480, 190, 0x1A1A16, 6); // menu board
    label(d, 940, 118, 30, "MENU", 0xF0E8D0);
    std::string lines;
    for (int i = 0; i < 4; ++i) lines += f("M740 %dH%d", 150 + i * 26, 1080 - (i % 2) * 90);
    stroke(d, lines, 0xE8E0C8, 5, 0.7f);
    slab(d, 620, 340, 660, 140, 0x5A3A24); // counter
    rect(d, 620, 330, 660, 14, 0x2A1A10);
    slab(d, 1000, 270, 160, 70, 0xC8C8C8, 6); // espresso machine
    for (int i = 0; i < 3; ++i) {
        float lx = 660 + i * 300.0f;
        stroke(d, f("M%.0f 0V290", lx), 0x1A1A1A, 3);
        path(d, f("M%.0f 290L%.0f 290L%.0f 320L%.0f 320Z", lx - 20, lx + 20, lx + 40, lx - 40), 0x2A5A3A);
        glow(d, lx, 330, 160, 0xFFD890, 0.3f);
    }
    plant(d, 560, 430, 0.7f);
}

void cafeTable(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.radial(640, 300, 900, {{0, 0x8A5A36}, {1, 0x3A2414}}));
    std::string grain;
    for (int i = 0; i < 24; ++i) grain += f("M0 %dQ640 %d 1280 %d", 10 + i * 30, 20 + i * 30 + (i % 3) * 8, 5 + i * 30);
    stroke(d, grain, 0x2A1A0E, 2, 0.35f);
    glow(d, 640, 260, 500, 0xFFE0B0, 0.2f);
}

void tableTop(Doc& d, const PlaceDef& s) { cafeTable(d, s); }

void tileFloor(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xB8C4C8}, {1, 0x6A7478}}));
    std::string grid;
    for (int x = -400; x < 1700; x += 110) grid += f("M%d 0L%d 720", x, x + (x - 640) / 3);
    for (int y = 0; y < 720; y += 90) grid += f("M0 %dH1280", y);
    stroke(d, grid, 0x5A6468, 3, 0.6f);
    Scatter r(3);
    for (int i = 0; i < 14; ++i)
        d << f("<ellipse cx=\"%.0f\" cy=\"%.0f\" rx=\"%.0f\" ry=\"%.0f\" fill=\"#ffffff\" opacity=\"0.18\"/>", r.next() * 1280,
               r.next() * 720, 40 + 80 * r.next(), 10 + 20 * r.next());
}

void corkBoard(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x3A4250}, {1, 0x1A1E26}}));
    slab(d, 140, 50, 1000, 470, 0xB0885A, 4);
    Scatter r(8);
    for (int i = 0; i < 6; ++i) {
        float x = 190 + i * 160.0f, y = 90 + 60 * r.next();
        rect(d, x, y, 110, 80, 0xF4F0E6);
        stroke(d, f("M%.0f %.0fH%.0fM%.0f %.0fH%.0f", x + 10, y + 20, x + 90, x + 10, y + 40, x + 70), 0x7A7A7A, 3);
    }
    stroke(d, "M260 200L640 300L1010 180", 0xC02020, 2);
}

void blankWall(Doc& d, const PlaceDef& s) {
    rect(d, 0, 0, 1280, 720, d.radial(640, 300, 900, {{0, dim(s) ? 0x2A3040u : 0x5A6270u}, {1, 0x101218}}));
}

void jailOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 560);
    skyline(d, s, 560, 0x8A9098, 41, 300);
    slab(d, 120, 90, 1040, 470, 0x8A8E90);
    std::string slits;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 12; ++col) slits += f("M%d %dh16v60h-16z", 170 + col * 82, 130 + row * 100);
    path(d, slits, 0x2A2E32);
    rect(d, 440, 36, 400, 50, 0x5A5E62, 4);
    label(d, 640, 74, 34, "CITY JAIL", 0xE8E8E0);
    slab(d, 540, 500, 200, 70, 0x5A5E62);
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
    stroke(d, blocks, 0x9AA090, 2, 0.6f);
    window(d, s, 520, 60, 240, 140, "none", 0x5A5E58);
    bars(d, 530, 750, 60, 200, 30, 0x2A2C2A);
    door(d, 1040, 150, 170, 320, 0x5A6A7A);
    rect(d, 1080, 190, 90, 60, 0x8AA0B0);
    rect(d, 50, 80, 150, 110, 0xE8E8E0); // the visiting rules on the wall
    stroke(d, "M70 110H180M70 130H170M70 150H180M70 170H150", 0x5A5A5A, 3);
    ceilingLights(d, 3, 8, 0xF8FCEC);
}

void hotelFront(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 400);
    slab(d, 200, 30, 880, 520, 0x5A3A3A);
    Scatter r(12);
    std::string lit, unlit;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 12; ++col) {
            std::string w = f("M%d %dh42v30h-42z", 230 + col * 70, 50 + row * 48);
            (r.next() < (dim(s) ? 0.55f : 0.0f) ? lit : unlit) += w;
        }
    path(d, unlit, dim(s) ? 0x1A1418 : 0x8AA0B8);
    if (!lit.empty()) path(d, lit, 0xFFD890, 0.9f);
    path(d, "M400 440H880L920 480H360Z", 0x8A1A22); // canopy
    label(d, 640, 472, 28, "LARKIN GRAND", 0xF0D890, "DejaVu Serif");
    rect(d, 470, 480, 340, 110, 0x2A1A18);
    glow(d, 640, 530, 300, 0xFFD890, 0.5f);
    rect(d, 0, 580, 1280, 140, d.linear(0, 580, 0, 720, {{0, 0x3A3A40}, {1, 0x18181C}}));
    stroke(d, "M0 590H1280", 0x8A8A8A, 6);
}

void hotelLobby(Doc& d, const PlaceDef&) {
    room(d, 0x8A6A4A, 0x6A5A48, 480, false);
    std::string tiles;
    for (int i = -10; i <= 10; ++i) tiles += f("M%d 480L%d 720", 640 + i * 80, 640 + i * 200);
    for (int y = 500; y < 720; y += 44) tiles += f("M0 %dH1280", y);
    stroke(d, tiles, 0x4A3A2A, 2, 0.5f);
    for (int i = 0; i < 4; ++i) slab(d, 80 + i * 340.0f, 60, 60, 420, 0xC8B088); // columns
    slab(d, 420, 330, 440, 150, 0x5A2A1A, 4); // reception desk
    rect(d, 410, 320, 460, 14, 0xD4B060);
    rect(d, 480, 210, 320, 60, 0x3A1A10, 4);
    label(d, 640, 252, 30, "RECEPTION", 0xE8C870, "DejaVu Serif");
    glow(d, 640, 60, 260, 0xFFE0A0, 0.6f); // chandelier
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
    for (int i = 0; i < 8; ++i) pattern += f("M%d 720L%d 470", -100 + i * 200, 540 + i * 28);
    stroke(d, pattern, 0xC8A050, 3, 0.4f);
    // Doors along both walls, numbered brass plates.
    for (int i = 0; i < 3; ++i) {
        float t = i / 3.0f, x = 60 + 150 * i, top = 100 + 90 * i, h = 420 - 150 * i, w = 110 - 25 * i;
        path(d, f("M%.0f %.0fL%.0f %.0fV%.0fL%.0f %.0fZ", x, top, x + w, top + 30, top + h - 10, x, top + h), 0x3A1E16);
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
    for (int i = 0; i < 9; ++i) {
        float y = 260 + i * 52.0f, x = 280 + i * 40.0f;
        slab(d, x, y, 1280 - x, 52, 0x8A8A88);
        rect(d, x, y, 1280 - x, 6, 0xB8B8B0);
        d << f("<ellipse cx=\"%.0f\" cy=\"%.0f\" rx=\"16\" ry=\"6\" fill=\"#3a4a5a\" opacity=\"0.5\"/>", x + 120 + (i % 2) * 60, y + 24);
    }
    stroke(d, "M280 200L700 720", 0xC8C0A0, 10); // handrail
    door(d, 60, 120, 200, 360, 0xB02A22, true);
    rect(d, 90, 70, 140, 36, 0x1A6A3A, 4);
    label(d, 160, 98, 22, "EXIT", 0xE0FFE8);
    glow(d, 640, 40, 300, 0xF0F0E0, 0.25f);
}

void hollyHouseOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 340);
    water(d, s, 300, 420);
    hills(d, 420, dim(s) ? 0x101A14 : 0x4A6A3A, 90, 14);
    slab(d, 380, 200, 520, 260, dim(s) ? 0x6A7478 : 0xE8E4D8); // the cottage
    path(d, "M350 210L640 80L930 210Z", 0x6A3A2A);
    door(d, 600, 300, 90, 160, 0x2A5A6A, s.time == "night");
    bool night = dark(s);
    rect(d, 430, 270, 110, 90, night ? 0xFFD890 : 0x6A8AA0);
    rect(d, 740, 270, 110, 90, night ? 0x141A20 : 0x6A8AA0);
    if (night) glow(d, 485, 315, 160, 0xFFD890, 0.5f);
    // The fence with roses.
    std::string pickets;
    for (int x = 0; x < 1280; x += 34) pickets += f("M%d 470V560", x);
    stroke(d, pickets, night ? 0x8A8A88 : 0xF0F0E8, 10);
    stroke(d, "M0 500H1280", night ? 0x8A8A88 : 0xF0F0E8, 8);
    Scatter r(4);
    for (int i = 0; i < 40; ++i) {
        float x = r.next() * 1280, y = 460 + r.next() * 60;
        d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"12\" fill=\"%s\"/>", x, y, hex(night ? 0x1A2A1A : 0x3A6A2A).c_str());
        if (r.next() < 0.6f) d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"7\" fill=\"%s\"/>", x, y - 4, hex(night ? 0x5A2A30 : 0xD8304A).c_str());
    }
    rect(d, 0, 560, 1280, 160, d.linear(0, 560, 0, 720, {{0, night ? 0x2A2A2Cu : 0x8A8070u}, {1, 0x2A2620}}));
}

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
    for (int i = 0; i < 12; ++i) d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"8\" fill=\"#d8304a\"/>", 400 + r.next() * 860, 520 + r.next() * 20);
}

void hollyKitchen(Doc& d, const PlaceDef& s) {
    room(d, 0xC8E0DC, 0x8A6A4A, 470);
    window(d, s, 440, 50, 400, 220, "sea", 0xF4F4EE);
    wallCabinets(d, 40, 150, 0xF4F0E4, 240, 420);
    // The back door on the right-hand wall, the cabinets stopping short of it.
    wallCabinets(d, 40, 150, 0xF4F0E4, 870, 940);
    cabinets(d, 330, 0xF4F0E4, 0x6A5A4A, 240, 930);
    door(d, 975, 210, 170, 260, 0x8A6A4A);
    slab(d, 40, 90, 190, 380, 0xF8F4E8, 8); // the fridge, with children's drawings
    rect(d, 60, 130, 60, 50, 0xF0C040);
    rect(d, 140, 160, 70, 50, 0x60A0E0);
    rect(d, 80, 230, 80, 60, 0xE86A6A);
    for (int i = 0; i < 2; ++i) lamp(d, s, 450 + i * 380, 0, 0x2A7A76);
    plant(d, 860, 390, 0.6f);
}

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
    for (int x = 130; x < 700; x += 40) folds += f("M%d 64Q%d 300 %d 560", x, x + 20, x);
    path(d, "M120 64H700V560H120Z", 0xE8F0F4, 0.85f);
    stroke(d, folds, 0xB8C8D0, 6, 0.8f);
    slab(d, 800, 360, 260, 140, 0xF4F4F4, 10); // the basin
    rect(d, 800, 320, 260, 40, 0xEEF4F8, 4);
    rect(d, 820, 120, 60, 180, 0xDDE8EE); // the mirror
}

void hollyHall(Doc& d, const PlaceDef& s) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x8A9498}, {1, 0x3A4044}}));
    path(d, "M0 0L480 220V500L0 720Z", 0x7A8488);
    path(d, "M1280 0L800 220V500L1280 720Z", 0x6A7478);
    rect(d, 480, 220, 320, 280, 0x9AA4A8);
    path(d, "M0 720L480 500H800L1280 720Z", 0x6A5040);
    door(d, 560, 260, 160, 240, 0x5A4A3A, true);
    rect(d, 120, 200, 160, 120, 0x3A4A5A); // a framed print
    rect(d, 400, 600, 460, 80, d.linear(0, 600, 0, 680, {{0, 0x7A2A2A}, {1, 0x4A1A1A}}), 6); // the hall rug
    glow(d, 640, 380, 200, 0xFFD890, s.time == "night" ? 0.35f : 0.1f);
}

void mooreStreet(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 560);
    skyline(d, s, 560, 0xC8B0A8, 43, 260);
    slab(d, 120, 80, 1040, 480, 0xE8C8B8); // pastel stucco
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            window(d, s, 170.0f + col * 200, 120.0f + row * 130, 120, 90, "none", 0xF4F0E8);
    door(d, 560, 400, 160, 160, 0x6A8AA0);
    rect(d, 0, 560, 1280, 160, d.linear(0, 560, 0, 720, {{0, 0x8A8A88}, {1, 0x4A4A48}}));
    stroke(d, "M0 570H1280", 0xB8B8B0, 6);
}

void mooreDoor(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xC8B8A0}, {1, 0x6A5A48}}));
    rect(d, 380, 40, 520, 680, 0x6A4A30); // the door frame
    rect(d, 400, 60, 480, 660, 0x2A2220);  // inside, dim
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
        float x = 40 + i * 120.0f, y = 420 - (i % 2) * 60.0f;
        slab(d, x, y, 110, 90, 0xB0885A, 2);
        stroke(d, f("M%.0f %.0fH%.0f", x, y + 20, x + 110), 0xD8C080, 8);
    }
    slab(d, 1020, 380, 220, 130, 0x5A4A3A, 24); // armchair
    slab(d, 1000, 420, 60, 110, 0x4A3A2A, 20);
    lamp(d, s, 700, 230, 0xE0D0B0);
}

void clinic(Doc& d, const PlaceDef&) {
    room(d, 0xDCE8EC, 0x9AA8AC, 480, false);
    slab(d, 300, 320, 680, 160, 0xE8EEF0, 6); // front desk
    rect(d, 290, 310, 700, 14, 0x4A8A9A);
    rect(d, 380, 120, 520, 70, 0x2A7A8A, 6);
    label(d, 640, 166, 30, "HAIGHT-ASHBURY CLINIC", 0xFFFFFF);
    // Files stacked on the desk and chairs along the wall.
    for (int i = 0; i < 5; ++i) slab(d, 760 + i * 4.0f, 270 - i * 16.0f, 140, 16, blend(0xE8C860, 0x80A0D0, i / 4.0f), 2);
    for (int i = 0; i < 3; ++i) slab(d, 40 + i * 90.0f, 380, 76, 90, 0x4A7A8A, 8);
    ceilingLights(d, 4, 8);
    rect(d, 1060, 120, 160, 200, 0xF4F8F8);
    path(d, "M1120 160h40v40h40v40h-40v40h-40v-40h-40v-40h40z", 0xD83A3A, 0.9f);
}

void officeFloor(Doc& d, const PlaceDef& s) {
    room(d, 0x3A4A5A, 0x2A3038, 480, false);
    window(d, s, 60, 50, 1160, 260, "city", 0x2A3440, 6);
    for (int i = 0; i < 4; ++i) {
        float x = 60 + i * 300.0f;
        slab(d, x, 400, 250, 90, 0x5A6068, 2);
        d << "<g transform=\"translate(" + std::to_string(int(x + 125)) + " 350) scale(0.6)\"><rect x=\"-90\" y=\"-66\" "
             "width=\"180\" height=\"120\" rx=\"6\" fill=\"#101418\"/><rect x=\"-82\" y=\"-58\" width=\"164\" "
             "height=\"104\" fill=\"#1c5a7a\"/></g>";
        glow(d, x + 125, 350, 120, 0x2FD6F5, 0.18f);
    }
    slab(d, 880, 330, 340, 150, 0xD8C8A0); // the case board
    stroke(d, "M900 360H1080M900 390H1040M900 420H1100", 0x5A5A5A, 4);
    ceilingLights(d, 5, 6);
}

void officeDesk(Doc& d, const PlaceDef& s) {
    room(d, 0x44546A, 0x2A3038, 470, false);
    window(d, s, 720, 50, 500, 300, "city", 0x2A3440, 3);
    rect(d, 60, 80, 280, 200, 0xC8B890); // a cork board
    for (int i = 0; i < 4; ++i) rect(d, 80 + (i % 2) * 130.0f, 100 + (i / 2) * 90.0f, 100, 70, 0xF4F0E6);
    slab(d, 420, 270, 160, 200, 0x3A4048, 4); // filing cabinet
    stroke(d, "M420 336H580M420 402H580", 0x2A3038, 4);
    lamp(d, s, 640, 240, 0x2A4A6A);
}

void rameshOffice(Doc& d, const PlaceDef& s) {
    room(d, 0x4A4238, 0x3A2E24, 470, false);
    window(d, s, 780, 60, 440, 300, "city", 0x2A2420, 3);
    shelfBooks(d, 40, 80, 380, 400, 0x3A2A1E, 17);
    rect(d, 470, 90, 200, 140, 0x2A2A30); // a framed seal
    d << "<circle cx=\"570\" cy=\"160\" r=\"52\" fill=\"#1e3060\" stroke=\"#d4b060\" stroke-width=\"6\"/>";
    label(d, 570, 172, 30, "FBI", 0xE0C060);
    d << "<path d=\"M700 80V420\" stroke=\"#5a5a5a\" stroke-width=\"4\"/><path d=\"M700 80h60v40h-60z\" fill=\"#2a4a8a\"/>";
    lamp(d, s, 720, 280, 0x2A4A3A);
}

void officeGym(Doc& d, const PlaceDef&) {
    room(d, 0x5A6470, 0x2A2C30, 470, false);
    rect(d, 0, 0, 1280, 470, 0x4A5460, 0, 0.4f);
    slab(d, 60, 120, 540, 300, 0xA8B4C0); // the mirror wall
    rect(d, 60, 120, 540, 300, d.linear(60, 120, 600, 420, {{0, 0xFFFFFF, 0}, {0.5f, 0xFFFFFF, 0.3f}, {0.6f, 0xFFFFFF, 0}}));
    for (int i = 0; i < 6; ++i) d << f("<circle cx=\"%d\" cy=\"440\" r=\"%d\" fill=\"#1a1a1a\"/>", 760 + i * 80, 26 + (i % 3) * 6);
    stroke(d, "M720 300H1240", 0x8A8A8A, 8);
    label(d, 1000, 240, 40, "FBI FITNESS", 0xE8E8E8);
    ceilingLights(d, 4, 6);
}

void appraiserShop(Doc& d, const PlaceDef& s) {
    room(d, 0x5A3A26, 0x3A2618, 480);
    for (int row = 0; row < 4; ++row) {
        rect(d, 40, 110 + row * 90.0f, 700, 10, 0x2A1A10);
        for (int i = 0; i < 16; ++i) {
            float x = 60 + i * 42.0f, y = 110 + row * 90.0f;
            uint32_t c = blend(0x6A3A10, 0x2A4A2A, float((i + row) % 3) / 2);
            d << f("<path d=\"M%.0f %.0fv-50q0 -10 6 -16v-14h8v14q6 6 6 16v50z\" fill=\"%s\" opacity=\"0.9\"/>", x, y, hex(c).c_str());
        }
    }
    window(d, s, 820, 80, 380, 260, "street", 0x2A1A10);
    slab(d, 780, 380, 460, 100, 0x4A2A18, 4);
    for (int i = 0; i < 3; ++i) slab(d, 820 + i * 60.0f, 340 - i * 6.0f, 50, 40 + i * 6.0f, 0x7A1A1A, 2); // ledgers
    lamp(d, s, 1160, 230, 0x2A5A3A);
}

void park(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 360);
    skyline(d, s, 330, blend(0x6A7888, 0xC8CED4, s.weather == "fog" ? 0.6f : 0.0f), 5, 120);
    // The Golden Gate's towers faint in the distance.
    uint32_t bridge = blend(0xC0502A, 0xC8CED4, s.weather == "fog" ? 0.6f : 0.2f);
    stroke(d, "M980 330V150M1160 330V150", bridge, 14);
    stroke(d, "M900 250Q1070 330 1240 250M980 150Q1070 250 1160 150", bridge, 4);
    rect(d, 0, 330, 1280, 390, d.linear(0, 330, 0, 720, {{0, 0x6A9A4A}, {1, 0x2A4A24}}));
    path(d, "M520 720Q600 480 700 340H760Q720 480 820 720Z", 0xC8B890); // the path
    for (int i = 0; i < 5; ++i) {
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
        d << f("<g transform=\"translate(%.0f 200)\">", x) +
                 "<rect x=\"-120\" y=\"-80\" width=\"240\" height=\"160\" rx=\"8\" fill=\"#0a0c10\"/><rect x=\"-110\" "
                 "y=\"-70\" width=\"220\" height=\"140\" fill=\"#1a4a3a\"/><path d=\"M-100 0H-60L-50 -30L-40 30L-30 "
                 "0H100\" stroke=\"#6aff9a\" stroke-width=\"4\" fill=\"none\"/></g>";
        glow(d, x, 200, 200, 0x4AE08A, 0.15f);
    }
    slab(d, 0, 400, 1280, 80, 0x3A3E44);
    for (int i = 0; i < 12; ++i) d << f("<circle cx=\"%d\" cy=\"440\" r=\"6\" fill=\"%s\"/>", 100 + i * 90, i % 3 ? "#2a2a2a" : "#e5484d");
    d << "<path d=\"M1080 380q40 -70 80 0\" stroke=\"#1a1a1a\" stroke-width=\"12\" fill=\"none\"/>"; // a headset
}

void trainingOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 520);
    hills(d, 420, 0x6A8A5A, 80, 17);
    rect(d, 0, 430, 1280, 100, 0x6A8A5A);
    slab(d, 200, 170, 880, 350, 0xB8B0A0);
    for (int i = 0; i < 8; ++i) window(d, s, 240.0f + i * 104, 220, 70, 100, "none", 0x5A5A5A, 1);
    rect(d, 520, 360, 240, 160, 0x2A3A5A);
    label(d, 640, 350, 26, "FBI TRAINING CENTER", 0x2A3040);
    for (int i = 0; i < 3; ++i) {
        float x = 120 + i * 60.0f;
        stroke(d, f("M%.0f 520V150", x), 0xC8C8C8, 5);
        path(d, f("M%.0f 155h70q-10 20 0 40h-70z", x), i == 1 ? 0x1E3060 : 0xB02A2A);
    }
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
            float x = 90 + i * 200.0f + row * 60, y = 470 + row * 90.0f;
            slab(d, x, y - 80, 90, 70, 0x2A3040, 8);
            slab(d, x - 6, y - 14, 102, 22, 0x1E2430, 6);
        }
    ceilingLights(d, 4, 6);
}

void mockApartmentDoor(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x9A9484}, {1, 0x4A463E}}));
    door(d, 470, 110, 340, 470, 0x5A4030);
    rect(d, 610, 160, 60, 20, 0xD4B060, 3);
    // Police tape across the door.
    for (int i = 0; i < 2; ++i) {
        d << f("<g transform=\"rotate(%d 640 330)\"><rect x=\"380\" y=\"%d\" width=\"520\" height=\"40\" fill=\"#f0d020\"/>",
               i ? 12 : -10, 300 + i * 80);
        label(d, 640, 330 + i * 80, 22, "CRIME SCENE  DO NOT CROSS", 0x1A1A1A);
        d << "</g>";
    }
    rect(d, 0, 580, 1280, 140, d.linear(0, 580, 0, 720, {{0, 0x5A5048}, {1, 0x2A2420}}));
}

void mockApartment(Doc& d, const PlaceDef& s) {
    room(d, 0x8A7A6A, 0x5A4636, 470);
    // The right-hand wall stays bare: the kitchen door stands there.
    window(d, s, 560, 80, 320, 220, "street");
    sofa(d, 140, 520, 360, 0x7A3A2A);
    slab(d, 400, 498, 200, 24, 0x4A3020, 4); // the low table the sunglasses lie on
    rect(d, 414, 522, 14, 50, 0x3A2418);
    rect(d, 572, 522, 14, 50, 0x3A2418);
    // Staged clutter: a chair on its side, papers on the floor, an open drawer.
    d << "<g transform=\"translate(800 590) rotate(80)\"><rect x=\"-60\" y=\"-60\" width=\"120\" height=\"120\" "
         "fill=\"#4a3020\"/></g>";
    Scatter r(6);
    for (int i = 0; i < 10; ++i)
        d << f("<rect x=\"%.0f\" y=\"%.0f\" width=\"60\" height=\"44\" fill=\"#f4f0e6\" transform=\"rotate(%.0f %.0f %.0f)\"/>",
               200 + r.next() * 800, 560 + r.next() * 100, r.next() * 60 - 30, 230 + r.next() * 800, 580 + r.next() * 100);
    slab(d, 40, 250, 160, 220, 0x6A5040, 4);
}

// ---- The mock apartment's other rooms: each drawn as itself, its right-hand wall (and, in the halls, the
// middle of the far wall) left bare for the doors the crime-scene file stands there. ----

// A coat rack and a mirror by the flat's front door; the door to the living room goes in the middle.
void mockEntry(Doc& d, const PlaceDef& s) {
    room(d, 0x9A8C76, 0x5A4636, 470);
    rect(d, 120, 150, 16, 320, 0x3A2A1E); // coat stand
    for (int i = 0; i < 3; ++i) slab(d, 70.0f + i * 40, 170 + 20.0f * (i % 2), 46, 150, blend(0x3A4A5A, 0x6A3A2A, i * 0.5f), 14);
    rect(d, 260, 120, 150, 200, 0xC8B890, 6); // mirror
    rect(d, 272, 132, 126, 176, d.linear(260, 120, 410, 320, {{0, 0xDCE4EA}, {1, 0x8A98A4}}));
    slab(d, 1010, 380, 180, 90, 0x5A3E2A, 4); // shoe cabinet
    rect(d, 820, 560, 300, 70, 0x6A2A2A, 6); // door mat, in front of the way in
    lamp(d, s, 640, 0, 0x3A4A5A);
}

// A galley kitchen: cabinets and the counter on the left, where the lighter lies; the fridge before the
// doorway on the right.
void mockKitchen(Doc& d, const PlaceDef& s) {
    room(d, 0xCFC6AE, 0x4A4A4E, 470, false);
    std::string tiles;
    for (int x = 0; x < 1280; x += 64) tiles += f("M%d 470L%d 720", 640 + (x - 640) / 3, x * 2 - 640);
    for (int y = 500; y < 720; y += 48) tiles += f("M0 %dH1280", y);
    stroke(d, tiles, 0x2A2A2E, 2, 0.4f);
    window(d, s, 440, 70, 280, 170, "street");
    wallCabinets(d, 40, 150, 0xE4DCC8, 20, 420);
    rect(d, 0, 250, 880, 130, 0xC0CCD0); // splash back
    cabinets(d, 380, 0xE4DCC8, 0x2E2E32, 0, 880);
    d << "<ellipse cx=\"600\" cy=\"372\" rx=\"50\" ry=\"8\" fill=\"#222\"/><ellipse cx=\"720\" cy=\"372\" rx=\"50\" ry=\"8\" fill=\"#222\"/>";
    slab(d, 150, 330, 70, 46, 0xB8BCC0, 6); // kettle
    rect(d, 500, 300, 60, 70, 0x2A2A2A, 6); // a pile of unwashed pans
    slab(d, 880, 150, 70, 320, 0xE8ECEE, 10); // fridge, its side to the doorway
    lamp(d, s, 440, 0, 0x3A4A5A);
}

// The flat's inner hallway: a console table with an ashtray's place on it, pictures, a runner.
void mockHallway(Doc& d, const PlaceDef& s) {
    room(d, 0x8C8070, 0x4E3A2C, 470);
    path(d, "M380 720L560 470H800L920 720Z", 0x5A2A2A); // runner
    slab(d, 620, 470, 220, 18, 0x4A3020, 3); // console table top at the ashtray's height
    rect(d, 640, 488, 12, 120, 0x3A2418);
    rect(d, 808, 488, 12, 120, 0x3A2418);
    for (int i = 0; i < 3; ++i) {
        slab(d, 80.0f + i * 170, 150, 130, 100, 0x2A2220, 2); // framed prints
        rect(d, 92.0f + i * 170, 162, 106, 76, blend(0x6A8AA0, 0xC89A60, i * 0.5f));
    }
    door(d, 160, 300, 120, 170, 0x6A4A34); // the bathroom, shut
    lamp(d, s, 500, 0, 0xE8D8B0);
}

// The bedroom: an unmade bed and a nightstand where the ticket was left; the closet door on the right.
void mockBedroom(Doc& d, const PlaceDef& s) {
    room(d, 0x6E7488, 0x4A3A2E, 450);
    window(d, s, 520, 80, 300, 200, "street", 0xE8E4DA);
    std::string slats;
    for (int i = 0; i < 9; ++i) slats += f("M520 %dH820", 92 + i * 20);
    stroke(d, slats, 0xD8D4C8, 7, 0.8f); // the blinds, shut
    slab(d, 20, 300, 200, 180, 0x4A3424, 6); // headboard, against the left wall
    rect(d, 0, 470, 560, 250, 0x3A2A20);
    path(d, "M0 470H540Q520 560 560 640H0Z", 0xE0DCD2); // rumpled sheets
    stroke(d, "M60 520Q200 560 300 510T520 560", 0xB8B2A4, 6);
    slab(d, 240, 480, 130, 90, 0x5A3A26, 4); // nightstand
    lamp(d, s, 305, 320, 0xE8D0A0);
    d << "<g transform=\"translate(780 600) rotate(-12)\"><rect x=\"-70\" y=\"-20\" width=\"140\" height=\"40\" fill=\"#2a3a5a\" rx=\"8\"/></g>";
}

// The passage behind the bedroom: sliding closet doors on the left, a shelf with the receipt, the way out
// at the end. Two of its views: the closet end (the back hall's door in the middle) and the back hall.
void mockBackHall(Doc& d, const PlaceDef& s, bool closetEnd) {
    room(d, 0x7E8478, 0x44403A, 460);
    slab(d, 0, 90, 420, 380, 0xD8D2C4, 2); // sliding closet doors
    stroke(d, "M210 90V470", 0x9A948A, 4);
    rect(d, 180, 270, 8, 50, 0x6A645A, 3);
    rect(d, 232, 270, 8, 50, 0x6A645A, 3);
    if (closetEnd) {
        rect(d, 300, 470, 110, 26, 0x3A3A40, 4); // a bag dropped in a hurry
        slab(d, 880, 300, 220, 170, 0x5A4634, 4); // laundry basket
    } else {
        slab(d, 800, 450, 160, 14, 0x4A3020, 2); // the shelf the receipt lies on
        rect(d, 810, 464, 10, 40, 0x3A2418);
        rect(d, 940, 464, 10, 40, 0x3A2418);
        rect(d, 500, 150, 180, 120, 0x1A6A3A, 6); // the range's exit sign, seen down the passage
        label(d, 590, 222, 34, "RANGE", 0xE0FFE8);
    }
    ceilingLights(d, 2, 6, 0xFFF0D8, 120);
    (void)s;
}
void mockClosetHall(Doc& d, const PlaceDef& s) { mockBackHall(d, s, true); }
void mockPassage(Doc& d, const PlaceDef& s) { mockBackHall(d, s, false); }

// Down at the sofa the needle was found under: the sofa close, the floor beneath it in shadow.
void mockSofa(Doc& d, const PlaceDef& s) {
    room(d, 0x8A7A6A, 0x5A4636, 360);
    slab(d, 40, 200, 900, 170, shade(0x7A3A2A, 0.9f), 40); // back cushions
    slab(d, 0, 330, 960, 150, 0x7A3A2A, 34);
    slab(d, 900, 250, 110, 240, shade(0x7A3A2A, 0.8f), 30); // arm
    rect(d, 0, 480, 1000, 120, d.linear(0, 480, 0, 600, {{0, 0x000000, 0.7f}, {1, 0x000000, 0.1f}})); // under it
    for (float x : {60.0f, 880.0f}) rect(d, x, 478, 40, 30, 0x2A1A10, 4);
    Scatter r(8);
    for (int i = 0; i < 4; ++i)
        d << f("<rect x=\"%.0f\" y=\"%.0f\" width=\"70\" height=\"50\" fill=\"#f4f0e6\" transform=\"rotate(%.0f %.0f %.0f)\"/>",
               80 + r.next() * 400, 620 + r.next() * 40, r.next() * 60 - 30, 110 + r.next() * 400, 640 + r.next() * 40);
    (void)s;
}

// Inside the hotel's service lift: brushed steel, a handrail, the doors ahead with the floor shown over them.
void serviceLift(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 1280, 0, {{0, 0x5A5E62}, {0.5f, 0x9A9EA2}, {1, 0x5A5E62}}));
    path(d, "M0 0L300 110V560L0 720Z", 0x6E7276); // side walls in perspective
    path(d, "M1280 0L980 110V560L1280 720Z", 0x62666A);
    rect(d, 300, 110, 680, 450, 0x8A8E92);
    std::string brush;
    for (int x = 310; x < 980; x += 14) brush += f("M%d 112V558", x);
    stroke(d, brush, 0xA8ACB0, 1, 0.35f);
    slab(d, 440, 150, 200, 410, 0xB0B4B8, 2); // the doors, shut
    slab(d, 640, 150, 200, 410, 0xA8ACB0, 2);
    stroke(d, "M640 150V560", 0x3A3E42, 4);
    rect(d, 560, 112, 160, 34, 0x101214, 4); // floor display
    label(d, 640, 138, 24, "SERVICE", 0xFF6A3A);
    path(d, "M0 720L300 560H980L1280 720Z", 0x3A3A3C); // rubber floor
    stroke(d, "M0 470L300 420M1280 470L980 420", 0xD0D4D8, 10); // handrails
    ceilingLights(d, 2, 4, 0xF4F8FF, 200);
}

// The MacKay warehouse's long side: the siding running away, a drum and a pallet by the wall.
void dogpatchSide(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 470);
    path(d, "M0 120L1280 250V480L0 560Z", 0x5A5046); // the wall in perspective
    std::string ribs;
    for (int i = 0; i <= 40; ++i) {
        float x = i * 32.0f, top = 120 + 130 * x / 1280, bottom = 560 - 80 * x / 1280;
        ribs += f("M%.0f %.0fV%.0f", x, top, bottom);
    }
    stroke(d, ribs, 0x3A342E, 2, 0.5f);
    path(d, "M0 90L1280 235V250L0 120Z", 0x2A2622); // the roof's edge
    for (int i = 0; i < 4; ++i) glow(d, 120 + i * 260.0f, 160 + i * 30.0f, 120, 0x000000, 0.5f); // soot
    rect(d, 0, 480, 1280, 240, d.linear(0, 480, 0, 720, {{0, 0x3A3A3A}, {1, 0x1E1E1E}}));
    path(d, "M0 560L1280 480V500L0 600Z", 0x2A2A2A);
    slab(d, 300, 420, 90, 130, 0x6A2A1E, 10); // oil drum
    slab(d, 520, 470, 200, 40, 0x8A6A44, 2); // pallet
}

// The back of the warehouse: the loading yard, a small window high on the wall where the ladder stands,
// the back door charred.
void dogpatchBack(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 460);
    slab(d, 0, 140, 1280, 340, 0x4E463E);
    std::string ribs;
    for (int x = 6; x < 1280; x += 16) ribs += f("M%d 142V478", x);
    stroke(d, ribs, 0x36302A, 2, 0.5f);
    rect(d, 0, 120, 1280, 24, 0x2A2622);
    rect(d, 220, 180, 140, 90, 0x101010); // the back window, broken
    path(d, "M240 180L268 214L290 196L320 240L340 180Z", 0x3A4450, 0.7f);
    path(d, "M200 182Q290 110 380 182Z", 0x0A0908, 0.8f); // soot over it
    door(d, 820, 250, 170, 230, 0x2A2420); // the charred back door
    glow(d, 905, 250, 140, 0x000000, 0.5f);
    slab(d, 1060, 330, 180, 150, 0x5A4A34, 2); // a skip
    rect(d, 0, 480, 1280, 240, d.linear(0, 480, 0, 720, {{0, 0x3A3A3A}, {1, 0x1A1A1A}}));
    stroke(d, "M0 620L1280 560", 0x2A2A2A, 3, 0.6f); // tyre ruts in the yard
}

void range(Doc& d, const PlaceDef&) {
    room(d, 0x4A4E54, 0x2E3034, 430, false);
    for (int i = 0; i <= 6; ++i) stroke(d, f("M%d 430L%d 720", 280 + i * 120, -200 + i * 280), 0x1A1C20, 6);
    for (int i = 0; i < 6; ++i) {
        float x = 340 + i * 120.0f;
        rect(d, x - 30, 230, 60, 110, 0xF4F0E6); // paper targets
        d << f("<ellipse cx=\"%.0f\" cy=\"290\" rx=\"22\" ry=\"34\" fill=\"none\" stroke=\"#1a1a1a\" stroke-width=\"3\"/>"
               "<circle cx=\"%.0f\" cy=\"255\" r=\"12\" fill=\"none\" stroke=\"#1a1a1a\" stroke-width=\"3\"/>",
               x, x);
        stroke(d, f("M%.0f 230V0", x), 0x6A6A6A, 2);
    }
    rect(d, 0, 430, 1280, 14, 0xE0C040);
    slab(d, 0, 560, 1280, 60, 0x5A5E64); // the shooting bench
    for (int i = 0; i < 6; ++i) rect(d, 120 + i * 190.0f, 18, 120, 10, 0xF8F8E8, 4);
    label(d, 640, 600, 24, "LANE  1    2    3    4    5    6", 0xE0C040);
}

void rangeLobby(Doc& d, const PlaceDef& s) {
    room(d, 0x6A7060, 0x3A3C36, 470);
    window(d, s, 80, 90, 380, 260, "trees");
    d << "<circle cx=\"760\" cy=\"150\" r=\"70\" fill=\"#f4f4ee\" stroke=\"#2a2a2a\" stroke-width=\"8\"/>"
         "<path d=\"M760 150L724 167M760 150L808 122\" stroke=\"#1a1a1a\" stroke-width=\"7\" stroke-linecap=\"round\"/>";
    slab(d, 560, 320, 460, 150, 0x3A4048, 4); // the sign-in counter
    rect(d, 1060, 120, 160, 220, 0x2A3A5A);
    label(d, 1140, 160, 20, "RANGE", 0xE0C040);
    for (int i = 0; i < 3; ++i) slab(d, 1080.0f + i * 40, 200, 28, 100, 0x1A1A1A, 4); // ear muffs on hooks
    ceilingLights(d, 3, 6, 0xFFF2D0);
}

void carInside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 360);
    skyline(d, s, 380, dim(s) ? 0x0C1018 : 0x4A5260, 33, 200);
    rect(d, 0, 360, 1280, 200, d.linear(0, 360, 0, 560, {{0, 0x2A2A30}, {1, 0x141418}}));
    for (int i = 0; i < 6; ++i) stroke(d, f("M640 380L%d 560", 100 + i * 216), 0xE8E0B0, 3, 0.4f);
    if (dim(s))
        for (int i = 0; i < 10; ++i) glow(d, 100 + i * 120.0f, 330 + (i % 3) * 20.0f, 40, i % 2 ? 0xFFD080 : 0xFF4040, 0.6f);
    // The windscreen frame and the dashboard.
    path(d, "M0 0H1280V60Q640 20 0 60Z", 0x0A0A0C);
    path(d, "M0 0V600L120 600L60 0Z", 0x0A0A0C);
    path(d, "M1280 0V600L1160 600L1220 0Z", 0x0A0A0C);
    rect(d, 0, 520, 1280, 200, d.linear(0, 520, 0, 720, {{0, 0x1A1C20}, {1, 0x08080A}}));
    glow(d, 900, 580, 80, 0x2FD6F5, 0.5f);
}

void pierOutside(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 400);
    water(d, s, 470, 720);
    slab(d, 140, 160, 1000, 310, 0x4A4440); // the old brick warehouse
    path(d, "M120 170L640 80L1160 170Z", 0x3A3430);
    rect(d, 480, 280, 320, 190, 0x2A2622);
    std::string door;
    for (int i = 0; i < 9; ++i) door += f("M480 %dH800", 290 + i * 20);
    stroke(d, door, 0x1A1816, 3);
    label(d, 640, 250, 30, "MACKAY STORAGE  PIER 70", 0xD8D0B8);
    label(d, 640, 380, 60, "9", 0xD8D0B8);
    stroke(d, "M520 380H760", 0x8A8A8A, 6); // the chain across the gate
    rect(d, 880, 330, 70, 140, 0x1A1816); // the side door, open
    glow(d, 915, 400, 120, 0xFFD890, dim(s) ? 0.4f : 0.0f);
    stroke(d, "M0 470H1280", 0x3A3028, 14);
    for (int i = 0; i < 9; ++i) stroke(d, f("M%d 470V720", 40 + i * 150), 0x2A2018, 16);
    glow(d, 200, 200, 100, 0xFFE0A0, 0.5f);
}

void pierWarehouseHall(Doc& d, bool officeWall);
void pierWarehouse(Doc& d, const PlaceDef&) { pierWarehouseHall(d, false); }
// Where the side office opens off the hall: a plywood partition with a window in place of the left stacks.
void pierOfficeWall(Doc& d, const PlaceDef&) { pierWarehouseHall(d, true); }

void pierWarehouseHall(Doc& d, bool officeWall) {
    room(d, 0x3A3632, 0x2A2622, 500, false);
    // Roof trusses and a catwalk.
    std::string truss;
    for (int i = 0; i < 8; ++i) truss += f("M%d 0L%d 110", i * 183, i * 183 + 90);
    stroke(d, truss, 0x1A1816, 10);
    stroke(d, "M0 110H1280", 0x1A1816, 12);
    rect(d, 0, 200, 1280, 16, 0x4A4440);
    std::string rail;
    for (int x = 0; x < 1280; x += 50) rail += f("M%d 150V200", x);
    stroke(d, rail, 0x4A4440, 4);
    stroke(d, "M0 150H1280", 0x5A5450, 6);
    // Stacks of crates down both sides and a bottling line at the back.
    if (officeWall) {
        slab(d, 0, 180, 560, 320, 0x7A6446, 2);
        std::string seams;
        for (int x = 120; x < 560; x += 120) seams += f("M%d 180V500", x);
        stroke(d, seams, 0x5A4630, 3);
        rect(d, 40, 250, 150, 100, 0xE8D8A0, 2); // the office window, lit
        stroke(d, "M115 250V350M40 300H190", 0x5A4630, 5);
    }
    for (int side = officeWall ? 1 : 0; side < 2; ++side)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                float x = side ? 900 + c * 130.0f : 10 + c * 130.0f, y = 380 - r * 100.0f;
                slab(d, x, y, 124, 96, 0x8A6A40, 2);
                d << f("<rect x=\"%.0f\" y=\"%.0f\" width=\"124\" height=\"96\" fill=\"none\" stroke=\"#4a3418\" "
                       "stroke-width=\"5\"/><rect x=\"%.0f\" y=\"%.0f\" width=\"64\" height=\"22\" fill=\"#efe4c8\"/>",
                       x, y, x + 30, y + 36);
            }
    slab(d, 440, 320, 400, 80, 0x5A6068, 4);
    for (int i = 0; i < 10; ++i) rect(d, 460 + i * 38.0f, 290, 14, 30, 0x6A3A10, 3);
    glow(d, 640, 220, 420, 0xFFD8A0, 0.25f);
}

// One tongue of fire: a blurred red-orange body, an orange middle and a yellow-white core, leaning a little.
void flame(Doc& d, float x, float base, float w, float h, float lean) {
    auto tongue = [&](float k) {
        float hw = w * k, hh = h * k, tx = x + lean * hh;
        return f("M%.0f %.0fC%.0f %.0f %.0f %.0f %.0f %.0fC%.0f %.0f %.0f %.0f %.0f %.0fZ", x - hw, base, x - hw * 1.2f,
                 base - hh * 0.45f, tx - hw * 0.5f, base - hh * 0.7f, tx, base - hh, tx + hw * 0.4f, base - hh * 0.65f,
                 x + hw * 1.2f, base - hh * 0.4f, x + hw, base);
    };
    d << f("<path d=\"%s\" fill=\"%s\" filter=\"%s\"/>", tongue(1).c_str(),
           d.linear(0, base, 0, base - h, {{0, 0xE03A10, 0.95f}, {0.6f, 0xFF6A18, 0.8f}, {1, 0xFF8A20, 0}}).c_str(),
           d.blur(5).c_str());
    d << f("<path d=\"%s\" fill=\"%s\" filter=\"%s\"/>", tongue(0.7f).c_str(),
           d.linear(0, base, 0, base - h * 0.7f, {{0, 0xFF9A20}, {1, 0xFFB040, 0}}).c_str(), d.blur(3).c_str());
    d << f("<path d=\"%s\" fill=\"%s\" filter=\"%s\"/>", tongue(0.4f).c_str(),
           d.linear(0, base, 0, base - h * 0.4f, {{0, 0xFFF4C0}, {1, 0xFFE070, 0}}).c_str(), d.blur(2).c_str());
}

void smoke(Doc& d, float x, float y, Scatter& r) {
    for (int i = 0; i < 5; ++i)
        glow(d, x + (r.next() - 0.3f) * 120 + i * 30, y - i * 55.0f, 90 + 30 * r.next(), 0x1A1614, 0.55f);
}

void dogpatchOutside(Doc& d, const PlaceDef& s) {
    const bool burning = s.weather == "fire";
    sky(d, s, 0, 460);
    Scatter r(19);
    if (burning) {
        // Smoke rolls up over the roof and the sky glows from below.
        rect(d, 0, 0, 1280, 460, d.linear(0, 0, 0, 460, {{0, 0x1A1010, 0.6f}, {1, 0xFF6020, 0.45f}}));
        for (int i = 0; i < 7; ++i) smoke(d, 200 + i * 150.0f, 120, r);
    }
    slab(d, 160, 150, 960, 330, 0x5A5046);
    // Corrugated siding.
    std::string ribs;
    for (int x = 170; x < 1120; x += 16) ribs += f("M%d 152V478", x);
    stroke(d, ribs, 0x3A342E, 2, 0.5f);
    path(d, "M140 150L640 70L1140 150Z", 0x3A3430);
    // The fire ate through the roof over the back: a ragged hole with charred rafters.
    path(d, "M520 92L600 80L690 84L760 100L720 128L650 118L590 132L540 120Z", burning ? 0xFF8A30 : 0x0E0C0A);
    if (!burning) stroke(d, "M560 86L572 128M610 82L618 130M660 84L664 122M710 92L712 124", 0x2A2420, 5);
    rect(d, 470, 260, 340, 220, 0x2A2622);
    // Soot above every opening, where the smoke came out.
    for (float x : {290.0f, 640.0f, 990.0f})
        path(d, f("M%.0f %.0fQ%.0f 150 %.0f 150Q%.0f 150 %.0f %.0fZ", x - 70, x == 640 ? 262.0f : 232.0f, x - 40, x,
                  x + 40, x + 70, x == 640 ? 262.0f : 232.0f),
             0x0A0908, 0.75f);
    for (int i = 0; i < 8; ++i) glow(d, 220 + i * 120.0f, 160 + 40 * r.next(), 110, 0x000000, 0.45f);
    // Windows: lit from inside by the fire, or black and broken after it.
    for (float x : {230.0f, 930.0f}) {
        rect(d, x, 230, 120, 80, burning ? 0xFF9030 : 0x101010);
        if (!burning)
            path(d, f("M%.0f 230L%.0f 262L%.0f 244L%.0f 286L%.0f 230Z", x + 20, x + 46, x + 64, x + 90, x + 110),
                 0x3A4450, 0.7f);
    }
    if (burning) {
        for (int i = 0; i < 7; ++i)
            flame(d, 230 + i * 135.0f + 30 * r.next(), 158, 55 + 20 * r.next(), 150 + 90 * r.next(), (r.next() - 0.5f) * 0.3f);
        flame(d, 290, 232, 40, 110, 0.1f);
        flame(d, 990, 232, 40, 120, -0.1f);
        flame(d, 640, 300, 120, 200, 0.05f);
        glow(d, 640, 360, 520, 0xFF7020, 0.35f);
        std::string embers;
        for (int i = 0; i < 60; ++i) embers += f("M%.0f %.0fh3", 160 + r.next() * 960, r.next() * 300);
        stroke(d, embers, 0xFFC060, 3, 0.9f);
    }
    rect(d, 0, 480, 1280, 240, d.linear(0, 480, 0, 720, {{0, 0x3A3A3A}, {1, 0x1E1E1E}}));
    if (burning) glow(d, 640, 500, 600, 0xFF6A20, 0.3f); // fire light on the wet yard
    std::string fence;
    for (int x = 0; x < 1280; x += 30) fence += f("M%d 470V560", x);
    stroke(d, fence, 0x6A6A6A, 2, 0.7f);
    stroke(d, "M0 480H1280M0 520H1280", 0x6A6A6A, 2, 0.6f);
}

void dogpatchInside(Doc& d, const PlaceDef& s) {
    room(d, 0x2A2622, 0x1A1816, 490, false);
    for (int i = 0; i < 6; ++i) rect(d, 60 + i * 220.0f, 40, 130, 60, dark(s) ? 0x10182A : 0x6A7A8A); // high windows
    std::string beams;
    for (int i = 0; i < 7; ++i) beams += f("M%d 0L%d 140", i * 213, i * 213 + 100);
    stroke(d, beams, 0x141210, 10);
    Scatter r(23);
    for (int i = 0; i < 12; ++i) {
        float x = r.next() * 1200, y = 380 + r.next() * 120;
        slab(d, x, y, 60 + 60 * r.next(), 40 + 30 * r.next(), 0x1A1612, 2); // charred crates
    }
    for (int i = 0; i < 14; ++i) glow(d, r.next() * 1280, r.next() * 300, 140, 0x000000, 0.45f);
    std::string shards;
    for (int i = 0; i < 30; ++i) shards += f("M%.0f %.0fl8 -10l5 9z", r.next() * 1280, 520 + r.next() * 180);
    path(d, shards, 0x9AB0B8, 0.5f);
    if (s.weather == "fire") {
        // The night it burned: fire along the floor and up the crates, the roof lost in smoke.
        rect(d, 0, 0, 1280, 300, d.linear(0, 0, 0, 300, {{0, 0x0A0808, 0.8f}, {1, 0x3A1A10, 0.3f}}));
        for (int i = 0; i < 9; ++i)
            flame(d, 80 + i * 140.0f + 40 * r.next(), 500 + 30 * r.next(), 60 + 30 * r.next(), 160 + 140 * r.next(),
                  (r.next() - 0.5f) * 0.3f);
        glow(d, 640, 460, 700, 0xFF6A20, 0.35f);
    }
}

void cemetery(Doc& d, const PlaceDef& s) {
    sky(d, s, 0, 380);
    water(d, s, 300, 380);
    hills(d, 380, 0x3A4A3A, 60, 8);
    for (int i = 0; i < 7; ++i) {
        float x = 60 + i * 190.0f, y = 420 + (i % 2) * 20.0f;
        if (i == 3) continue;
        slab(d, x, y - 100, 70, 100, 0x7A7E82);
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
    path(d, "M330 430V90H370V430ZM890 430V60H934V430Z", shade(red, dim(s) ? 0.6f : 1.0f));
    stroke(d, "M0 200Q350 420 350 90Q620 420 912 60Q1100 340 1280 260", shade(red, 0.8f), 6);
    rect(d, 0, 400, 1280, 22, shade(red, 0.7f));
    std::string cables;
    for (int x = 20; x < 1280; x += 26) cables += f("M%d 400V%d", x, 300);
    stroke(d, cables, shade(red, 0.8f), 1.5f, 0.5f);
    glow(d, 1080, 440, 220, 0xFFD890, 0.7f);
}

void black(Doc& d, const PlaceDef&) { rect(d, 0, 0, 1280, 720, 0x000000); }

using Painter = void (*)(Doc&, const PlaceDef&);

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> t = {
        {"black", black},
        {"tamselBedroom", tamselBedroom},
        {"tamselKitchen", tamselKitchen},
        {"tamselLivingRoom", tamselLivingRoom},
        {"tamselDeck", tamselDeck},
        {"tamselFrontDoor", tamselFrontDoor},
        {"cafeOutside", cafeOutside},
        {"cafeInside", cafeInside},
        {"cafeTable", cafeTable},
        {"tableTop", tableTop},
        {"tileFloor", tileFloor},
        {"corkBoard", corkBoard},
        {"blankWall", blankWall},
        {"jailOutside", jailOutside},
        {"jailCorridor", jailCorridor},
        {"jailVisitingRoom", jailVisitingRoom},
        {"hotelFront", hotelFront},
        {"hotelLobby", hotelLobby},
        {"hotelCorridor", hotelCorridor},
        {"hotelSuite", hotelSuite},
        {"hotelStairwell", hotelStairwell},
        {"hotelServiceHall", hotelServiceHall},
        {"hollyHouseOutside", hollyHouseOutside},
        {"hollyPorch", hollyPorch},
        {"hollyKitchen", hollyKitchen},
        {"hollyLivingRoom", hollyLivingRoom},
        {"hollyBedroom", hollyBedroom},
        {"hollyBathroom", hollyBathroom},
        {"hollyHall", hollyHall},
        {"mooreStreet", mooreStreet},
        {"mooreDoor", mooreDoor},
        {"mooreLivingRoom", mooreLivingRoom},
        {"clinic", clinic},
        {"officeFloor", officeFloor},
        {"officeDesk", officeDesk},
        {"rameshOffice", rameshOffice},
        {"officeGym", officeGym},
        {"appraiserShop", appraiserShop},
        {"park", park},
        {"surveillanceVan", surveillanceVan},
        {"trainingOutside", trainingOutside},
        {"briefingRoom", briefingRoom},
        {"mockApartmentDoor", mockApartmentDoor},
        {"mockApartment", mockApartment},
        {"mockEntry", mockEntry},
        {"mockKitchen", mockKitchen},
        {"mockHallway", mockHallway},
        {"mockBedroom", mockBedroom},
        {"mockClosetHall", mockClosetHall},
        {"mockPassage", mockPassage},
        {"mockSofa", mockSofa},
        {"serviceLift", serviceLift},
        {"range", range},
        {"rangeLobby", rangeLobby},
        {"car", carInside},
        {"pierOutside", pierOutside},
        {"pierWarehouse", pierWarehouse},
        {"pierOfficeWall", pierOfficeWall},
        {"dogpatchOutside", dogpatchOutside},
        {"dogpatchSide", dogpatchSide},
        {"dogpatchBack", dogpatchBack},
        {"dogpatchInside", dogpatchInside},
        {"cemetery", cemetery},
        {"schoolGate", schoolGate},
        {"goldenGate", goldenGate},
    };
    return t;
}

template <class Map>
std::vector<std::string> keys(const Map& m) {
    std::vector<std::string> v;
    for (const auto& [k, p] : m) v.push_back(k);
    return v;
}

} // namespace

const std::vector<std::string>& placeNames() {
    static const std::vector<std::string> v = keys(painters());
    return v;
}
const std::vector<std::string>& placeTimes() {
    static const std::vector<std::string> v = {"dawn", "morning", "day", "evening", "sunset", "night"};
    return v;
}
const std::vector<std::string>& placeWeathers() {
    static const std::vector<std::string> v = {"clear", "fog", "rain", "overcast", "fire"};
    return v;
}
bool isPlace(const std::string& p) { return painters().count(p) > 0; }
bool isPlaceTime(const std::string& t) {
    return std::find(placeTimes().begin(), placeTimes().end(), t) != placeTimes().end();
}
bool isPlaceWeather(const std::string& w) {
    return std::find(placeWeathers().begin(), placeWeathers().end(), w) != placeWeathers().end();
}

void drawPlace(Doc& d, const PlaceDef& s) {
    auto it = painters().find(s.place);
    (it == painters().end() ? blankWall : it->second)(d, s);
    // After dark the room itself is dimmer; lamps drawn by the place already glow through.
    // A fire lights its own night.
    if (s.time == "night") rect(d, 0, 0, 1280, 720, 0x050A1C, 0, s.weather == "fire" ? 0.12f : 0.38f);
    else if (s.time == "evening") rect(d, 0, 0, 1280, 720, 0x1A1030, 0, 0.18f);
    else if (s.time == "dawn") rect(d, 0, 0, 1280, 720, 0x101830, 0, 0.25f);
}

void drawAtmosphere(Doc& d, const PlaceDef& s, bool calmBottom) {
    if (s.place == "black") return;
    if (s.time == "night") rect(d, 0, 0, 1280, 720, 0x050A1C, 0, 0.14f);
    if (s.weather == "rain") {
        std::string drops;
        Scatter r(77);
        for (int i = 0; i < 260; ++i) drops += f("M%.0f %.0fl-6 26", r.next() * 1300, r.next() * 720);
        stroke(d, drops, 0xC8D8E8, 1.6f, 0.45f);
        rect(d, 0, 0, 1280, 720, 0x4A5666, 0, 0.18f);
    }
    if (s.weather == "fog")
        rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xE0E6EA, 0.35f}, {0.6f, 0xE0E6EA, 0.2f}, {1, 0xE0E6EA, 0}}));
    if (s.weather == "fire") rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xFF8030, 0.25f}, {1, 0x000000, 0}}));
    // A soft vignette, and the lower band darkened so the five lines of text read on any picture.
    rect(d, 0, 0, 1280, 720, d.radial(640, 330, 820, {{0.55f, 0x000000, 0}, {1, 0x000000, 0.45f}}));
    if (calmBottom)
        rect(d, 0, 400, 1280, 320, d.linear(0, 400, 0, 720, {{0, 0x000000, 0}, {0.35f, 0x000000, 0.45f}, {1, 0x000000, 0.78f}}));
}

} // namespace assetgen
