/*
 * Draws the shared pieces of the place pictures, from skies and water to rooms, windows and
 * furniture, as SVG on a canvas of 1280 by 720. The helpers append to the Doc they are given, so
 * the order of calls is the stacking order: backdrop first, furniture after. Many solid pieces
 * rest on slab for their shading. The sky, the water and the view behind a window take their
 * colours from the same skyColours result, which keeps indoors and outdoors in step. window
 * briefly takes over the Doc's body to clip its view, so its steps can't be freely reordered.
 */
#include "tools/assetgen/art/places/PlaceKit.h"

#include <cmath>

#include "tools/assetgen/art/Scatter.h"

namespace assetgen::places {

// A vertically shaded box: lighter at the top.
void slab(Doc& d, float x, float y, float w, float h, uint32_t c, float rx) {
    // The gradient is given in canvas coordinates, from y to y + h, so a box of any height runs
    // through the full range from 1.18 to 0.7 of its colour.
    rect(d, x, y, w, h, d.linear(0, y, 0, y + h, {{0, shade(c, 1.18f)}, {1, shade(c, 0.7f)}}), rx);
}

void sky(Doc& d, const PlaceDef& s, float y0, float y1) {
    auto [top, bottom] = skyColours(s);
    rect(d, 0, y0, 1280, y1 - y0, d.linear(0, y0, 0, y1, {{0, top}, {1, bottom}}));
    Scatter r(7);
    // Stars keep to the upper 60 percent of the band: for 0 to 340 that is down to 204, clear of
    // the horizon.
    if (dark(s) && weatherOf(s).starry)
        for (int i = 0; i < 60; ++i)
            d << f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"%.1f\" fill=\"#ffffff\" opacity=\"%.2f\"/>", r.next() * 1280,
                   y0 + r.next() * (y1 - y0) * 0.6f, 0.6f + r.next(), 0.3f + 0.5f * r.next());
    if (timeOf(s).lowSun) glow(d, 960, y1 - 30, 260, 0xFFC870, 0.6f);
}

// A skyline band; windows lit after dark.
void skyline(Doc& d, const PlaceDef& s, float base, uint32_t c, uint32_t seed, float maxH) {
    Scatter r(seed);
    std::string windows;
    // Starting at -20 and going on to 1300 fills both canvas edges. x advances by the full width
    // while the block is drawn 3 narrower, which leaves a slit between neighbours.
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
    // The control points rise by up to amp + 10 and the joins by up to 0.4 of amp, so the ridge
    // rolls. With amp 90 that is 100 and 36. The last curve ends at 1440, past the edge, before
    // the shape closes along the bottom.
    for (int x = 0; x <= 1280; x += 160) p += f(" Q%d %.0f %d %.0f", x + 80, base - amp * r.next() - 10, x + 160, base - amp * 0.4f * r.next());
    p += " V720 H0 Z";
    path(d, p, c);
}

void water(Doc& d, const PlaceDef& s, float y0, float y1) {
    auto [top, bottom] = skyColours(s);
    // The deep tone mixes the darkened sky with a fixed blue, so the water follows the hour.
    uint32_t deep = blend(shade(top, 0.6f), 0x0A3050, 0.5f);
    rect(d, 0, y0, 1280, y1 - y0, d.linear(0, y0, 0, y1, {{0, blend(bottom, deep, 0.5f)}, {1, deep}}));
    Scatter r(31);
    std::string glints;
    for (int i = 0; i < 40; ++i) glints += f("M%.0f %.0fh%.0f", r.next() * 1280, y0 + 6 + r.next() * (y1 - y0 - 10), 20 + 40 * r.next());
    stroke(d, glints, dim(s) ? 0xFFD8A0 : 0xFFFFFF, 2, 0.25f);
}

// A room: wall, floor with boards converging on the far wall, a skirting line.
void room(Doc& d, uint32_t wall, uint32_t floor, float horizon, bool boards) {
    rect(d, 0, 0, 1280, horizon, d.linear(0, 0, 0, horizon, {{0, shade(wall, 1.12f)}, {1, shade(wall, 0.82f)}}));
    rect(d, 0, horizon, 1280, 720 - horizon,
         d.linear(0, horizon, 0, 720, {{0, shade(floor, 1.1f)}, {1, shade(floor, 0.55f)}}));
    if (boards) {
        std::string p;
        // Seventeen lines fan out from 90 apart at the wall to 260 apart at the front.
        for (int i = -8; i <= 8; ++i) p += f("M%.0f %.0fL%.0f 720", 640 + i * 90.0f, horizon, 640 + i * 260.0f);
        stroke(d, p, shade(floor, 0.6f), 2, 0.5f);
    }
    // The skirting comes last and reaches 2 units below the horizon, hiding the seam and the upper
    // ends of the boards.
    rect(d, 0, horizon - 10, 1280, 12, shade(wall, 0.6f));
}

// A window on the given view: "city", "bay", "sea", "street", "trees", "garden".
void window(Doc& d, const PlaceDef& s, float x, float y, float w, float h, const std::string& view, uint32_t frame, int panes) {
    std::string clip = d.clip(f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"/>", x, y, w, h));
    auto [top, bottom] = skyColours(s);
    // The picture so far is set aside and the body emptied, so that helpers which append to the
    // Doc build the view alone. Nothing may return before the body is put back below, or the
    // earlier drawing would be lost.
    std::string inner = d.body;
    d.body.clear();
    rect(d, x, y, w, h, d.linear(0, y, 0, y + h, {{0, top}, {1, bottom}}));
    // skyline paints across the whole canvas width, and the clip cuts it to the glass. The seed
    // comes from the position, so windows with different x + y get different blocks.
    if (view == "city") skyline(d, s, y + h, dim(s) ? 0x0C1220 : 0x6A7888, uint32_t(x + y), h * 0.7f);
    if (view == "bay" || view == "sea") {
        if (view == "bay") hills(d, y + h * 0.55f, dim(s) ? 0x141C24 : 0x5A7A6A, h * 0.2f, 3);
        auto deep = blend(shade(top, 0.6f), 0x0A3050, 0.5f);
        // The water starts at 0.6 of the height, below the hills' base at 0.55. It must follow
        // them, because their fill runs to the canvas bottom.
        rect(d, x, y + h * 0.6f, w, h * 0.4f, d.linear(0, y + h * 0.6f, 0, y + h, {{0, blend(bottom, deep, 0.5f)}, {1, deep}}));
        if (timeOf(s).sunOnWater) glow(d, x + w * 0.7f, y + h * 0.6f, h * 0.5f, 0xFFD080, 0.8f);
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
    // The saved picture goes back first and the view is added as one clipped group, so it lies
    // over what was drawn before the window.
    d << "<g clip-path=\"" + clip + "\">" + pane + "</g>";
    // Reflection on the glass and the frame.
    rect(d, x, y, w, h, d.linear(x, y, x + w, y + h, {{0, 0xFFFFFF, 0.0f}, {0.5f, 0xFFFFFF, 0.12f}, {0.55f, 0xFFFFFF, 0}}));
    // The stroke is centred on the edge, 7 units to either side, and so covers the cut rim of the
    // view.
    d << f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"%s\" stroke-width=\"14\"/>",
           x, y, w, h, hex(frame).c_str());
    std::string bars;
    // Four panes need three bars, and one pane needs none. Windows taller than 160 also get a
    // crossbar halfway up.
    for (int i = 1; i < panes; ++i) bars += f("M%.1f %.1fV%.1f", x + w * i / panes, y, y + h);
    if (h > 160) bars += f("M%.1f %.1fH%.1f", x, y + h * 0.5f, x + w);
    stroke(d, bars, frame, 8);
}

void door(Doc& d, float x, float y, float w, float h, uint32_t c, bool open) {
    // The frame adds 10 at the sides and the top but ends level with the door at y + h, so the
    // door stands on the floor.
    rect(d, x - 10, y - 10, w + 20, h + 10, shade(c, 0.6f));
    if (open) {
        rect(d, x, y, w, h, 0x0A0A0C);
        // The open leaf takes up the left 35 percent of the opening. Its free edge is 16 lower at
        // the top and 8 higher at the foot, for perspective.
        path(d, f("M%.1f %.1fL%.1f %.1fV%.1fL%.1f %.1fZ", x, y, x + w * 0.35f, y + 16, y + h - 8, x, y + h), shade(c, 0.9f));
    } else {
        slab(d, x, y, w, h, c, 2);
        d << f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"%s\" stroke-width=\"4\"/>",
               x + 14, y + 14, w - 28, h * 0.4f, hex(shade(c, 0.75f)).c_str());
        d << f("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"7\" fill=\"#d4b060\"/>", x + w - 22, y + h * 0.55f);
    }
}

// x is the lamp's centre and y the top of its shade. The foot ends at y + 178, which callers need
// in order to stand it on something.
void lamp(Doc& d, const PlaceDef& s, float x, float y, uint32_t shadeCol) {
    stroke(d, f("M%.0f %.0fV%.0f", x, y + 40, y + 170), 0x2A2A2A, 5);
    path(d, f("M%.0f %.0fL%.0f %.0fL%.0f %.0fL%.0f %.0fZ", x - 40, y + 40, x + 40, y + 40, x + 22, y, x - 22, y), shadeCol);
    rect(d, x - 30, y + 168, 60, 10, 0x2A2A2A, 4);
    glow(d, x, y + 30, dim(s) ? 320 : 150, 0xFFD890, dim(s) ? 0.45f : 0.18f);
}

void ceilingLights(Doc& d, int n, float y, uint32_t c, float width) {
    for (int i = 0; i < n; ++i) {
        // Lights sit in the middle of n equal shares of the width: for n = 4, at 160, 480, 800 and
        // 1120.
        float x = 1280.0f * (i + 0.5f) / n;
        rect(d, x - width / 2, y, width, 10, c, 4);
        glow(d, x, y + 10, 200, c, 0.2f);
    }
}

void shelfBooks(Doc& d, float x, float y, float w, float h, uint32_t wood, uint32_t seed) {
    slab(d, x, y, w, h, wood);
    Scatter r(seed);
    // A row takes 70 units and the fraction is dropped, so a height of 400 gives 5 rows.
    int rows = int(h / 70);
    for (int row = 0; row < rows; ++row) {
        float by = y + 10 + row * 70;
        rect(d, x + 6, by + 56, w - 12, 6, shade(wood, 0.6f));
        // A book is at most 22 wide and starts before x + w - 24, so it can't stick out of the
        // case.
        for (float bx = x + 10; bx < x + w - 24;) {
            float bw = 10 + 12 * r.next(), bh = 34 + 20 * r.next();
            uint32_t c = blend(0x7A2A2A, blend(0x2A4A6A, 0xC8A060, r.next()), r.next());
            rect(d, bx, by + 56 - bh, bw, bh, c, 1);
            bx += bw + 2;
        }
    }
}

void plant(Doc& d, float x, float y, float s) {
    slab(d, x - 30 * s, y, 60 * s, 56 * s, 0xB0603A, 6);
    for (int i = 0; i < 7; ++i) {
        // y grows downwards, so angles from -150 to -30 point the leaves up in a fan. Lengths
        // cycle through 80, 100 and 120 before scaling.
        float a = -150 + i * 20.0f, r = (80 + (i % 3) * 20) * s;
        float ex = x + r * std::cos(a * 3.14159f / 180), ey = y + r * std::sin(a * 3.14159f / 180);
        d << f("<path d=\"M%.0f %.0fQ%.0f %.0f %.0f %.0f\" stroke=\"%s\" stroke-width=\"%.0f\" fill=\"none\" "
               "stroke-linecap=\"round\"/>",
               x, y, (x + ex) / 2 - 10, (y + ey) / 2, ex, ey, hex(i % 2 ? 0x3A7A3A : 0x2A6A34).c_str(), 14 * s);
    }
}

// y is near the seat, not the top: the back starts at y - 90 and the arms end at y + 50. The arms
// add 40 beyond x and x + w, and come last to overlap the seat.
void sofa(Doc& d, float x, float y, float w, uint32_t c) {
    slab(d, x, y - 90, w, 100, shade(c, 0.9f), 26);
    slab(d, x - 20, y - 20, w + 40, 70, c, 22);
    slab(d, x - 40, y - 60, 60, 110, shade(c, 0.85f), 20);
    slab(d, x + w - 20, y - 60, 60, 110, shade(c, 0.85f), 20);
}

void cabinets(Doc& d, float y, uint32_t c, uint32_t top, float x0, float x1, float bottom) {
    slab(d, x0, y, x1 - x0, bottom - y, c);
    rect(d, x0, y - 12, x1 - x0, 16, top);
    rect(d, x0, bottom - 14, x1 - x0, 14, shade(c, 0.5f));
    // Fronts are 136 wide at steps of 150. A run from 240 to 930 gets them at 250, 400, 550 and
    // 700.
    for (float x = x0 + 10; x < x1 - 100; x += 150) {
        d << f("<rect x=\"%.0f\" y=\"%.0f\" width=\"136\" height=\"%.0f\" fill=\"none\" stroke=\"%s\" stroke-width=\"3\"/>",
               x, y + 20, bottom - y - 44, hex(shade(c, 0.75f)).c_str());
        rect(d, x + 56, y + 34, 26, 6, 0xB8B8B8, 3);
    }
}

void wallCabinets(Doc& d, float y, float h, uint32_t c, float x0, float x1) {
    // x1 limits where a unit may start, not where it ends, as units keep their width of 124. From
    // 240 to 420 there is one, ending at 364.
    for (float x = x0; x < x1 - 60; x += 130) slab(d, x, y, 124, h, c, 2);
}

void bars(Doc& d, float x0, float x1, float y0, float y1, float gap, uint32_t c) {
    std::string p;
    // The last bar may fall short of x1 when the gap doesn't divide the span, but the two cross
    // rails run the full way.
    for (float x = x0; x <= x1; x += gap) p += f("M%.0f %.0fV%.0f", x, y0, y1);
    stroke(d, p, c, 10);
    stroke(d, f("M%.0f %.0fH%.0f M%.0f %.0fH%.0f", x0, y0 + 20, x1, x0, y1 - 60, x1), c, 12);
}

} // namespace assetgen::places
