// The MacKay warehouse in Dogpatch: outside (burning or not), its long side, the back yard and inside.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"
#include "tools/assetgen/art/Scatter.h"

namespace assetgen::places {

namespace {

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

// The fire through the roof and the openings, its light on the front, and the embers in the air.
void frontAblaze(Doc& d, Scatter& r) {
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

// The wet yard in front, lit by the fire when there is one, and the fence along it.
void yard(Doc& d, bool burning) {
    rect(d, 0, 480, 1280, 240, d.linear(0, 480, 0, 720, {{0, 0x3A3A3A}, {1, 0x1E1E1E}}));
    if (burning) glow(d, 640, 500, 600, 0xFF6A20, 0.3f); // fire light on the wet yard
    std::string fence;
    for (int x = 0; x < 1280; x += 30) fence += f("M%d 470V560", x);
    stroke(d, fence, 0x6A6A6A, 2, 0.7f);
    stroke(d, "M0 480H1280M0 520H1280", 0x6A6A6A, 2, 0.6f);
}

} // namespace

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
    if (burning) frontAblaze(d, r);
    yard(d, burning);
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

} // namespace assetgen::places
