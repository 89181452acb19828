/*
 * Paints small finds, doors, ways on and close-up pictures as vector shapes on a canvas, and sorts
 * picture files by the place they show. A caller names a drawing and gives a box; drawFindArt
 * looks the name up in one table of painters and runs the match, which scales its shapes mostly
 * from the box. drawCloseUp builds a whole picture the same way: it finds the file in a list,
 * paints the backdrop over everything, then calls drawFindArt for the object on top. Painters keep
 * no state between calls and rely on order alone, later shapes covering earlier ones. viewSetting
 * and rangePlace draw nothing and only match file names.
 */
#include "tools/assetgen/art/pictures/FindArt.h"

#include <functional>
#include <map>

#include "tools/assetgen/canvas/Text.h"
#include "tools/assetgen/sheets/Widgets.h"

namespace assetgen {
namespace {

// The box a drawing fills, with its centre and the shorter side.
struct Area {
    // The top left corner is (x0, y0) and y grows downwards, so y1 is the bottom, where doors,
    // ladders and stairs stand. drawFindArt turns away boxes without width or height, so painters
    // reached through it can count on both being positive.
    float x0, y0, x1, y1;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
    // Round things take their size from this rather than from the width, so they stay round and
    // don't swell in a long, flat box.
    float m() const { return std::min(w(), h()); }
};

const Rgba kInk = rgb(0x101010);

// A way on: a bold white arrow with a dark rim, pointing the way the player goes.
void arrowWay(Canvas& c, const Area& a, int dir) {
    // The arrow grows with the box but stops at 90: a shorter side of 100 gives 55, while 200
    // would give 110 and is cut to 90.
    const float s = std::min(a.m() * 0.55f, 90.0f);
    const float x = a.cx() - s / 2, y = a.cy() - s / 2;
    // Only 0 is drawn here point by point; the other directions go to drawArrow, and the table
    // passes -1 for left and 1 for right.
    if (dir == 0) { // up: forward, deeper in
        // The dark shape goes down first and reaches about 3 pixels further out than the white
        // one, so what remains visible of it is the rim.
        c.fillPolygon({{a.cx(), y - 3}, {x + s + 3, a.cy() + 2}, {a.cx() + s * 0.22f, a.cy() + 2},
                       {a.cx() + s * 0.22f, y + s + 3}, {a.cx() - s * 0.22f, y + s + 3},
                       {a.cx() - s * 0.22f, a.cy() + 2}, {x - 3, a.cy() + 2}},
                      rgb(0x000000, 0.5f));
        c.fillPolygon({{a.cx(), y}, {x + s, a.cy()}, {a.cx() + s * 0.18f, a.cy()}, {a.cx() + s * 0.18f, y + s},
                       {a.cx() - s * 0.18f, y + s}, {a.cx() - s * 0.18f, a.cy()}, {x, a.cy()}},
                      withAlpha(palette::white, 0.85f));
        return;
    }
    // Starting 3 pixels up and left and being 6 larger both ways leaves an even rim of 3 pixels
    // round the white arrow's box.
    drawArrow(c, x - 3, y - 3, s + 6, s * 0.7f + 6, dir, rgb(0x000000, 0.5f));
    drawArrow(c, x, y, s, s * 0.7f, dir, withAlpha(palette::white, 0.85f));
}

// A way back: a small turned arrow low in the area's corner, out of the way of what the view shows.
void backWay(Canvas& c, const Area& a) {
    // The size is fixed and doesn't follow the box. With the 8 pixel margin the dark patch is 70
    // square, 12 in from the left edge and 8 up from the bottom, so a box under 82 wide is overrun
    // on the right.
    const float s = 54, x = a.x0 + 20, y = a.y1 - s - 16;
    c.fillRoundRect(x - 8, y - 8, s + 16, s + 16, 14, rgb(0x050B16, 0.6f));
    // The bend is centred at half of s with a radius of 0.32, so its ends fall at 0.18 and 0.82 of
    // s. The straight leg starts from the right end and the arrowhead is centred under the left
    // one; change the radius and both must move with it.
    c.arc(x + s / 2, y + s / 2 + 6, s * 0.32f, 7, 180, 360, withAlpha(palette::white, 0.9f));
    c.line(x + s * 0.82f, y + s / 2 + 6, x + s * 0.82f, y + s * 0.85f, 7, withAlpha(palette::white, 0.9f));
    c.fillPolygon({{x + 2, y + s / 2 + 2}, {x + s * 0.36f, y + s / 2 + 2}, {x + s * 0.18f, y + s * 0.82f}},
                  withAlpha(palette::white, 0.9f));
}

// The frame is a full rectangle and the leaf is laid over it, leaving 8% showing at each side and
// 5% at the top. The leaf runs down to y1, so there is no sill, and callers add soot, light or
// signs afterwards.
void door(Canvas& c, const Area& a, Rgba wood, Rgba frame) {
    c.fillRect(a.x0, a.y0, a.w(), a.h(), frame);
    c.fillRect(a.x0 + a.w() * 0.08f, a.y0 + a.h() * 0.05f, a.w() * 0.84f, a.h() * 0.95f, wood);
    // The panels cover 10% to 48% and 55% to 93% of the height, which leaves a rail of 7% between
    // them.
    for (int i = 0; i < 2; ++i) // two panels
        c.strokeRoundRect(a.x0 + a.w() * 0.18f, a.y0 + a.h() * (0.1f + i * 0.45f), a.w() * 0.64f, a.h() * 0.38f, 4, 3,
                          scaleRgb(wood, 0.7f));
    // The lower limit of 4 keeps the knob visible on doors less than 100 wide.
    c.fillCircle(a.x0 + a.w() * 0.8f, a.cy() + a.h() * 0.05f, std::max(4.0f, a.w() * 0.04f), rgb(0xD8B860));
}

// y is the top of a plate 26 high, not its middle. Callers that pass y0 - 34 therefore hang it
// above the box with 8 pixels to spare.
void sign(Canvas& c, float cx, float y, const std::string& text, Rgba back, Rgba ink) {
    TextStyle ts{18, Face::SansBold, ink};
    // The text is measured with the same style it is drawn in, so it has 10 pixels free on either
    // side; short words still get a plate 60 wide.
    const float w = std::max(60.0f, float(measureText(text, ts).w) + 20);
    c.glow(cx, y + 13, w * 0.8f, withAlpha(back, 0.25f));
    c.fillRoundRect(cx - w / 2, y, w, 26, 4, back);
    drawTextCentred(c, cx, y + 13, text, ts);
}

// Something small to find: a soft pool of light on it so the eye goes there.
void spotlight(Canvas& c, const Area& a) { c.glow(a.cx(), a.cy(), a.m() * 1.1f + 20, rgb(0xFFF4D0, 0.22f)); }

void sunglasses(Canvas& c, const Area& a) {
    // Each lens sits 1.25 r from the centre, so with the arms the pair needs a box nearly twice as
    // wide as high. At 520 by 240, r is 76.8, the lenses end 172.8 from the centre and the arms
    // 235.2, inside the half width of 260.
    const float r = a.m() * 0.32f, gap = r * 0.5f;
    for (int s : {-1, 1}) {
        const float cx = a.cx() + s * (r + gap / 2);
        c.fillCircle(cx, a.cy(), r + 3, rgb(0x202020));
        c.fillCircle(cx, a.cy(), r, rgb(0x2A3A4A));
        // The glint is offset to the upper left on both lenses and not mirrored by s, so they seem
        // lit by one light.
        c.fillCircle(cx - r * 0.35f, a.cy() - r * 0.35f, r * 0.25f, rgb(0xFFFFFF, 0.35f));
        c.line(cx + s * r, a.cy() - r * 0.4f, cx + s * (r + a.w() * 0.12f), a.cy() - r * 0.7f, 3, rgb(0x202020));
    }
    c.arc(a.cx(), a.cy() - r * 0.1f, gap * 0.7f, 3, 200, 340, rgb(0x202020));
}

void needle(Canvas& c, const Area& a) {
    // The parts are laid end to end as shares of L: plunger to 0.06, rod to 0.18, barrel to 0.68
    // and needle to 1. Changing one length means moving every part after it. t is half the
    // barrel's thickness.
    const float y = a.cy(), x0 = a.x0 + a.w() * 0.08f, x1 = a.x1 - a.w() * 0.08f, L = x1 - x0, t = a.h() * 0.22f;
    c.fillRect(x0, y - t * 1.3f, L * 0.06f, t * 2.6f, rgb(0xD0D0D0));                  // plunger
    c.fillRect(x0 + L * 0.06f, y - t * 0.2f, L * 0.12f, t * 0.4f, rgb(0xC0C0C0));     // rod
    c.fillRoundRect(x0 + L * 0.18f, y - t, L * 0.5f, t * 2, 3, rgb(0xE8F4FA, 0.85f)); // barrel
    // Painted over the barrel and ending with it at 0.68 (0.35 + 0.33), so the fluid lies against
    // the needle's end.
    c.fillRect(x0 + L * 0.35f, y - t * 0.8f, L * 0.33f, t * 1.6f, rgb(0x9A2020, 0.8f)); // what is left in it
    c.line(x0 + L * 0.68f, y, x1, y, std::max(1.5f, t * 0.18f), rgb(0xB8B8C0));        // the needle
}

void lighter(Canvas& c, const Area& a) {
    // The body is pushed down by a tenth of its height because the metal top and the wheel are
    // built upwards from it.
    const float w = a.m() * 0.5f, h = a.m() * 0.85f, x = a.cx() - w / 2, y = a.cy() - h / 2 + h * 0.1f;
    c.fillRoundRect(x, y, w, h, w * 0.15f, rgb(0xC0282C));
    // It starts 0.2 h above the body but is 0.22 h high, and the small overlap hides any seam
    // between metal and plastic.
    c.fillRect(x, y - h * 0.2f, w, h * 0.22f, rgb(0xB8B8B8));
    c.fillCircle(x + w * 0.7f, y - h * 0.3f, w * 0.18f, rgb(0x606060));
    c.fillRect(x + w * 0.05f, y + h * 0.1f, w * 0.2f, h * 0.75f, rgb(0xFFFFFF, 0.25f));
}

void ashtray(Canvas& c, const Area& a) {
    c.fillCircle(a.cx(), a.cy(), a.m() * 0.48f, rgb(0x707880));
    c.fillCircle(a.cx(), a.cy(), a.m() * 0.34f, rgb(0x2A2A2A));
    // The cigarette runs past the rim, to 0.7 of the shorter side from the centre, so it leaves a
    // box that is less than 1.4 times as wide as high. The ember uses the same end point and must
    // move with it.
    c.line(a.cx() - a.m() * 0.2f, a.cy(), a.cx() + a.m() * 0.7f, a.cy() - a.m() * 0.2f, a.m() * 0.1f, rgb(0xF0EEE8));
    c.fillCircle(a.cx() + a.m() * 0.7f, a.cy() - a.m() * 0.2f, a.m() * 0.06f, rgb(0xFF6020));
}

// A sheet of paper or card: lines of writing and an optional stripe of colour.
void paper(Canvas& c, const Area& a, Rgba sheet, Rgba stripe, int lines, float tilt) {
    // The sheet takes the middle 80% of the box. tilt is in pixels: it lowers the top left corner
    // and raises the bottom right one, so both edges climb to the right while the sides stay
    // upright.
    const float w = a.w() * 0.8f, h = a.h() * 0.8f, x = a.cx() - w / 2, y = a.cy() - h / 2;
    c.fillPolygon({{x, y + tilt}, {x + w, y}, {x + w, y + h - tilt}, {x, y + h}}, rgb(0x000000, 0.35f), 3);
    c.fillPolygon({{x, y + tilt}, {x + w, y}, {x + w, y + h - tilt}, {x, y + h}}, sheet);
    // A stripe without alpha is skipped, and it is a level rectangle even when the sheet is
    // tilted.
    if (stripe.a > 0) c.fillRect(x, y + h * 0.12f, w, h * 0.18f, stripe);
    for (int i = 0; i < lines; ++i) {
        // The lines share the lower half of the sheet: with four they fall at 0.4, 0.525, 0.65 and
        // 0.775 of the height. Every second one is shorter, like ragged writing.
        const float ly = y + h * (0.4f + 0.5f * i / std::max(1, lines));
        c.line(x + w * 0.1f, ly, x + w * (i % 2 ? 0.7f : 0.88f), ly, std::max(1.0f, h * 0.04f), rgb(0x303848, 0.7f));
    }
}

void ladder(Canvas& c, const Area& a) {
    // Both rails lean right by 12% of the width on the way up, so each rung is shifted by the same
    // share of its height to meet them.
    const float l = a.x0 + a.w() * 0.2f, r = a.x1 - a.w() * 0.2f;
    c.line(l, a.y1, l + a.w() * 0.12f, a.y0, 7, rgb(0xB0B4B8));
    c.line(r, a.y1, r + a.w() * 0.12f, a.y0, 7, rgb(0xB0B4B8));
    // t is the height above the foot; the steps give seven rungs, from 0.1 to 0.94.
    for (float t = 0.1f; t < 1.0f; t += 0.14f) {
        const float y = a.y1 - t * a.h(), dx = t * a.w() * 0.12f;
        c.line(l + dx, y, r + dx, y, 5, rgb(0x989CA0));
    }
    c.fillRect(a.x0, a.y1 - 8, a.w(), 8, rgb(0x3A3024, 0.6f)); // its feet in the mud
}

void pourMarks(Canvas& c, const Area& a) {
    // Dark tongues of a poured accelerant, burnt deeper than the grey ash of the floor around them.
    c.glow(a.cx(), a.cy(), a.m() * 1.3f + 20, rgb(0xFFE0B0, 0.18f));
    // The layers go from pale to dark: the ash patch, the tongues over it, and last the pool that
    // hides where the tongues begin.
    c.fillRoundRect(a.x0, a.y0 + a.h() * 0.1f, a.w(), a.h() * 0.8f, a.h() * 0.4f, rgb(0x6A625A, 0.8f));
    for (int i = 0; i < 5; ++i) {
        // Dividing by 4 makes the fifth tongue reach exactly 1, so the fan opens from 20% to 80%
        // of the height.
        const float t = i / 4.0f;
        c.line(a.x0 + a.w() * 0.08f, a.cy(), a.x0 + a.w() * (0.3f + 0.65f * t), a.y0 + a.h() * (0.2f + 0.6f * t),
               a.m() * (0.12f + 0.05f * (i % 2)), rgb(0x0A0604, 0.9f));
    }
    c.fillCircle(a.x0 + a.w() * 0.12f, a.cy(), a.m() * 0.3f, rgb(0x050302, 0.9f));
}

// The frame is a fixed 8 pixels wide whatever the box, so the glass only has a size when the box
// is more than 16 each way. An unforced window ends after the cross bars.
void window(Canvas& c, const Area& a, bool forced) {
    c.fillRect(a.x0, a.y0, a.w(), a.h(), rgb(0x3A3630));
    c.fillRect(a.x0 + 8, a.y0 + 8, a.w() - 16, a.h() - 16, rgb(0x9AB0C0, 0.8f));
    c.line(a.cx(), a.y0 + 8, a.cx(), a.y1 - 8, 5, rgb(0x3A3630));
    c.line(a.x0 + 8, a.cy(), a.x1 - 8, a.cy(), 5, rgb(0x3A3630));
    if (!forced) return;
    // Pry marks by the latch and the sash standing open a crack.
    for (int i = 0; i < 3; ++i)
        c.line(a.cx() - 14 + i * 9, a.cy() + 10, a.cx() - 6 + i * 9, a.cy() + 34, 3, rgb(0xE0D0B0));
    // The dark gap covers the 14 pixels just above the bottom frame and goes over the upright bar,
    // which would otherwise seem to run down through the opening.
    c.fillRect(a.x0 + 8, a.y1 - 22, a.w() - 16, 14, rgb(0x101010));
}

void car(Canvas& c, const Area& a) {
    // The body spans 35% to 80% of the height and is painted after the cabin, whose lower part it
    // covers. The wheels are centred on the body's lower edge and end at 96%, still inside the
    // box.
    const float y = a.y0 + a.h() * 0.35f, h = a.h() * 0.45f;
    c.fillRoundRect(a.x0 + a.w() * 0.2f, a.y0 + a.h() * 0.12f, a.w() * 0.55f, h * 0.7f, 14, rgb(0x20242A));
    c.fillRoundRect(a.x0 + a.w() * 0.25f, a.y0 + a.h() * 0.17f, a.w() * 0.45f, h * 0.5f, 8, rgb(0x506070));
    c.fillRoundRect(a.x0, y, a.w(), h, 16, rgb(0x2A3038));
    for (float fx : {0.22f, 0.78f}) {
        c.fillCircle(a.x0 + a.w() * fx, y + h, a.h() * 0.16f, rgb(0x0A0A0A));
        c.fillCircle(a.x0 + a.w() * fx, y + h, a.h() * 0.07f, rgb(0x808080));
    }
    c.fillCircle(a.x1 - 10, y + h * 0.35f, 7, rgb(0xFFE8A0));
}

void brokenGlass(Canvas& c, const Area& a) {
    for (int i = 0; i < 7; ++i) {
        // The remainder scatters the shards without a random source, so the picture is the same on
        // each run. The offsets run -5, -1, 3, -4, 0, 4, -3, in steps of 5% of the height, which
        // keeps every shard inside the box.
        const float x = a.x0 + a.w() * (0.1f + 0.12f * i), y = a.cy() + ((i * 37) % 11 - 5) * a.h() * 0.05f;
        c.fillPolygon({{x, y - a.h() * 0.2f}, {x + a.w() * 0.07f, y + a.h() * 0.15f}, {x - a.w() * 0.04f, y + a.h() * 0.2f}},
                      rgb(0xD8F0FF, 0.75f));
    }
}

void bloodRug(Canvas& c, const Area& a) {
    c.fillRoundRect(a.x0, a.y0, a.w(), a.h(), 6, rgb(0x8A6A3A));
    c.strokeRoundRect(a.x0 + 6, a.y0 + 6, a.w() - 12, a.h() - 12, 4, 3, rgb(0x5A3A1A));
    c.fillCircle(a.cx() + a.w() * 0.1f, a.cy(), a.m() * 0.35f, rgb(0x6A0A0A, 0.9f));
    c.fillCircle(a.cx() - a.w() * 0.12f, a.cy() + a.h() * 0.1f, a.m() * 0.18f, rgb(0x6A0A0A, 0.85f));
}

void stairs(Canvas& c, const Area& a) {
    for (int i = 0; i < 7; ++i) {
        // Step 0 is the lowest and fills the width. Higher ones start 0.3 t in and are 0.6 t
        // narrower, so both sides draw in equally: the top step runs from about 26% to 74%. The
        // banister leans in by the same 0.3 to follow them.
        const float t = i / 7.0f;
        c.fillRect(a.x0 + a.w() * t * 0.3f, a.y1 - (i + 1) * a.h() / 7, a.w() * (1 - t * 0.6f), a.h() / 7 - 2,
                   mix(rgb(0x6A5038), rgb(0x2A2018), t));
    }
    c.line(a.x1 - 10, a.y1, a.x1 - a.w() * 0.3f, a.y0, 6, rgb(0x4A3828)); // the banister
}

void crates(Canvas& c, const Area& a) {
    // Two stacks of crates with a narrow, lit way between them: the quick way through.
    for (int side : {0, 1})
        for (int row = 0; row < 3; ++row) {
            // Each stack takes 38% of the width, leaving a way of 24% in the middle. The glow
            // comes last and is wider than that, so it spills onto the inner edges of the crates.
            const float x = side ? a.x1 - a.w() * 0.38f : a.x0, y = a.y1 - (row + 1) * a.h() / 3;
            c.fillRect(x, y + 2, a.w() * 0.38f, a.h() / 3 - 4, rgb(0x7A5A34));
            c.strokeRoundRect(x + 4, y + 6, a.w() * 0.38f - 8, a.h() / 3 - 12, 2, 3, rgb(0x4A3418));
        }
    c.glow(a.cx(), a.cy(), a.w() * 0.3f, rgb(0xFFE0A0, 0.35f));
}

void beam(Canvas& c, const Area& a) {
    // A hole burnt through the racks with daylight beyond: the short way out, under a charred beam that sags.
    c.fillRoundRect(a.x0, a.y0 + a.h() * 0.1f, a.w(), a.h() * 0.9f, 18, rgb(0x0C0A08));
    // The daylight is inset by 14% at the sides and ends at the bottom edge, so the dark shape
    // behind it remains as a burnt rim.
    c.verticalGradient(a.x0 + a.w() * 0.14f, a.y0 + a.h() * 0.2f, a.w() * 0.72f, a.h() * 0.8f, rgb(0xC8D4DC),
                       rgb(0x5A6268));
    c.glow(a.cx(), a.cy() + a.h() * 0.1f, a.w() * 0.6f, rgb(0xE0E8F0, 0.35f));
    // The beam reaches 14 pixels beyond the box on both sides, so its ends don't show within the
    // hole.
    c.fillPolygon({{a.x0 - 14, a.y0 + a.h() * 0.14f}, {a.x1 + 14, a.y0 + a.h() * 0.3f},
                   {a.x1 + 14, a.y0 + a.h() * 0.42f}, {a.x0 - 14, a.y0 + a.h() * 0.26f}},
                  rgb(0x140C08));
    // The embers drop 0.025 of the height for each 0.17 of the width, nearly the slope of the
    // beam, so they stay on it. If the beam's corners change, these must too.
    for (int i = 0; i < 6; ++i)
        c.fillCircle(a.x0 + a.w() * (0.08f + 0.17f * i), a.y0 + a.h() * (0.22f + 0.025f * i), 3, rgb(0xFF6A20, 0.7f));
    for (int i = 0; i < 5; ++i) // rubble on the sill
        c.fillRect(a.x0 + a.w() * (0.12f + 0.16f * i), a.y1 - 12 - (i % 2) * 6, a.w() * 0.12f, 12, rgb(0x201814));
}

// The burn pattern low on a wall: V-shaped scorches rising from where the accelerant pooled on the floor.
void burnPattern(Canvas& c, const Area& a) {
    for (int i = 0; i < 3; ++i) {
        // The middle scorch starts lower, at 35% against 15%, so the three don't look stamped.
        // Each is 10% of the width across at the foot and 40% at the top, which makes the V and
        // lets neighbours overlap.
        const float cx = a.x0 + a.w() * (0.25f + 0.25f * i), top = a.y0 + a.h() * (0.15f + 0.2f * (i % 2));
        c.fillPolygon({{cx - a.w() * 0.05f, a.y1}, {cx - a.w() * 0.2f, top}, {cx + a.w() * 0.2f, top + a.h() * 0.1f},
                       {cx + a.w() * 0.05f, a.y1}},
                      rgb(0x080504, 0.6f), 12);
        c.glow(cx, top + a.h() * 0.2f, a.w() * 0.2f, rgb(0x000000, 0.45f)); // the smoke above each tongue
    }
    // Half of the pool lies below the box, so it spreads onto the floor when y1 is the floor line.
    // It is painted last to cover the feet of the scorches.
    c.fillRoundRect(a.x0, a.y1 - a.h() * 0.08f, a.w(), a.h() * 0.16f, a.h() * 0.08f, rgb(0x050302, 0.9f)); // the pool
}

using Draw = std::function<void(Canvas&, const Area&)>;

void drawBathroomDoor(Canvas& c, const Area& a) {
    door(c, a, rgb(0xD8D4CC), rgb(0x6A665E));
    // Light and steam under the door: someone is running the shower.
    c.fillRect(a.x0 + a.w() * 0.08f, a.y1 - 6, a.w() * 0.84f, 6, rgb(0xFFF8E0));
    c.glow(a.cx(), a.y1, a.w() * 0.6f, rgb(0xFFF8E0, 0.4f));
}

void drawBurntDoor(Canvas& c, const Area& a) {
    door(c, a, rgb(0x4A3220), rgb(0x100A06));
    // Soot over the boards: the fire came through here.
    c.glow(a.cx(), a.y0 + a.h() * 0.15f, a.w() * 0.7f, rgb(0x000000, 0.75f));
    // Each row is the centre's x and y and then the radius, as shares of the box; the radius is a
    // share of the width.
    const float soot[5][3] = {{0.3f, 0.85f, 0.35f}, {0.7f, 0.75f, 0.3f}, {0.45f, 0.55f, 0.25f},
                              {0.2f, 0.35f, 0.2f}, {0.8f, 0.3f, 0.25f}};
    for (const auto& p : soot)
        c.glow(a.x0 + a.w() * p[0], a.y0 + a.h() * p[1], a.w() * p[2], rgb(0x000000, 0.6f));
}

void drawSuiteDoor(Canvas& c, const Area& a) {
    door(c, a, rgb(0x6A2A20), rgb(0x2A1008));
    sign(c, a.cx(), a.y0 + a.h() * 0.05f, "1412", rgb(0xC8A850), kInk);
}

void drawExitDoor(Canvas& c, const Area& a) {
    door(c, a, rgb(0x58606A), rgb(0x2A2E34));
    sign(c, a.cx(), a.y0 - 34, "EXIT", rgb(0x1E9A4A), palette::white);
}

void drawChainedDoor(Canvas& c, const Area& a) {
    door(c, a, rgb(0x5A5A5A), rgb(0x2A2A2A));
    // The links are a tenth of the width apart with a fixed radius of 8, so they hook into each
    // other only on a door narrower than about 160. Every second one hangs 4 pixels lower.
    for (int i = 0; i < 9; ++i) c.ring(a.x0 + a.w() * (0.1f + 0.1f * i), a.cy() + (i % 2) * 4, 8, 3, rgb(0xB0B0B0));
    sign(c, a.cx(), a.y0 + a.h() * 0.1f, "CLOSED", rgb(0xB02020), palette::white);
}

void drawServiceLift(Canvas& c, const Area& a) {
    c.fillRect(a.x0, a.y0, a.w(), a.h(), rgb(0x8A7A5A));
    // The leaves end 2 pixels short of the centre on either side, and the backing shows through as
    // the slit between them.
    c.fillRect(a.x0 + 10, a.y0 + 10, a.w() / 2 - 12, a.h() - 10, rgb(0xA8ACB0));
    c.fillRect(a.cx() + 2, a.y0 + 10, a.w() / 2 - 12, a.h() - 10, rgb(0xA8ACB0));
    // The button lies outside the box, and its glow reaches 48 pixels past x1, so the view needs
    // room to the right.
    c.glow(a.x1 + 18, a.cy(), 30, rgb(0xFFB040, 0.6f)); // the call button, lit and waiting
    c.fillCircle(a.x1 + 18, a.cy(), 8, rgb(0xFFB040));
    sign(c, a.cx(), a.y0 - 34, "STAFF", rgb(0x303840), palette::white);
}

void drawRevolvingDoor(Canvas& c, const Area& a) {
    c.fillRect(a.x0, a.y0, a.w(), a.h(), rgb(0x8A7A5A));
    c.fillRect(a.x0 + 10, a.y0 + 10, a.w() - 20, a.h() - 10, rgb(0xFFE8B0, 0.45f));
    c.line(a.cx(), a.y0 + 10, a.cx(), a.y1, 6, rgb(0x8A7A5A));
    c.line(a.x0 + 20, a.cy(), a.x1 - 20, a.cy() - 30, 4, rgb(0x8A7A5A));
}

void drawLiftPanel(Canvas& c, const Area& a) {
    c.fillRoundRect(a.x0, a.y0, a.w(), a.h(), 6, rgb(0x9098A0));
    for (int i = 0; i < 4; ++i) {
        // The buttons stand at 15%, 37%, 59% and 81% of the height, and only the uppermost is lit.
        const float y = a.y0 + a.h() * (0.15f + 0.22f * i);
        const bool top = i == 0;
        c.fillCircle(a.cx(), y, a.w() * 0.16f, top ? rgb(0xFFB040) : rgb(0x404850));
    }
}

void drawFrontDesk(Canvas& c, const Area& a) {
    c.fillRect(a.x0, a.y0 + a.h() * 0.3f, a.w(), a.h() * 0.7f, rgb(0x5A3A20));
    // The counter top is painted over the front's upper edge and overhangs it by 6 pixels on each
    // side.
    c.fillRect(a.x0 - 6, a.y0 + a.h() * 0.26f, a.w() + 12, a.h() * 0.08f, rgb(0x8A6A40));
    c.arc(a.x0 + a.w() * 0.75f, a.y0 + a.h() * 0.26f, a.h() * 0.1f, a.h() * 0.1f, 180, 360, rgb(0xD8B860));
}

void drawKeycard(Canvas& c, const Area& a) {
    spotlight(c, a);
    paper(c, a, rgb(0xF4F4F0), rgb(0x2040A0), 1, 0);
}

void drawPayment(Canvas& c, const Area& a) {
    spotlight(c, a);
    paper(c, a, rgb(0xC8B890), {}, 0, 2);
    // The notes start at 2% of the height while the envelope starts at 10%, so only that strip
    // sticks out above it; the rest lies over the paper.
    for (int i = 0; i < 3; ++i) // notes sticking out of the envelope
        c.fillRect(a.x0 + a.w() * (0.25f + 0.12f * i), a.y0 + a.h() * 0.02f, a.w() * 0.3f, a.h() * 0.3f, rgb(0x6A9A5A));
}

// The table is built on the first call and kept. A name must be a key here before drawFindArt can
// draw it. "plain" has an entry that paints nothing so that it still counts as found, unlike an
// unknown name.
const std::map<std::string, Draw>& drawings() {
    static const std::map<std::string, Draw> table = {
        {"arrowLeft", [](Canvas& c, const Area& a) { arrowWay(c, a, -1); }},
        {"arrowRight", [](Canvas& c, const Area& a) { arrowWay(c, a, 1); }},
        {"arrowUp", [](Canvas& c, const Area& a) { arrowWay(c, a, 0); }},
        {"arrowBack", [](Canvas& c, const Area& a) { backWay(c, a); }},
        {"closeUpBack", [](Canvas& c, const Area& a) { backWay(c, a); }},
        {"door", [](Canvas& c, const Area& a) { door(c, a, rgb(0x7A5434), rgb(0x3A2818)); }},
        {"backDoor", [](Canvas& c, const Area& a) { door(c, a, rgb(0x5A6A70), rgb(0x2A3034)); }},
        {"bathroomDoor", drawBathroomDoor},
        {"burntDoor", drawBurntDoor},
        {"suiteDoor", drawSuiteDoor},
        {"exitDoor", drawExitDoor},
        {"chainedDoor", drawChainedDoor},
        {"serviceLift", drawServiceLift},
        {"revolvingDoor", drawRevolvingDoor},
        {"liftPanel", drawLiftPanel},
        // The place's own picture already shows the thing (the hotel's reception desk): nothing is added.
        {"plain", [](Canvas&, const Area&) {}},
        {"frontDesk", drawFrontDesk},
        {"keycard", drawKeycard},
        {"sunglasses", [](Canvas& c, const Area& a) { spotlight(c, a); sunglasses(c, a); }},
        {"needle", [](Canvas& c, const Area& a) { spotlight(c, a); needle(c, a); }},
        {"lighter", [](Canvas& c, const Area& a) { spotlight(c, a); lighter(c, a); }},
        {"ashtray", [](Canvas& c, const Area& a) { spotlight(c, a); ashtray(c, a); }},
        {"ticket", [](Canvas& c, const Area& a) { spotlight(c, a); paper(c, a, rgb(0xF0D890), rgb(0xA02020), 2, 4); }},
        {"receipt", [](Canvas& c, const Area& a) { spotlight(c, a); paper(c, a, rgb(0xF8F8F4), {}, 4, 3); }},
        {"logbook", [](Canvas& c, const Area& a) { spotlight(c, a); paper(c, a, rgb(0xE8E0C8), rgb(0x2A4A2A), 4, 0); }},
        {"payment", drawPayment},
        {"buyerList", [](Canvas& c, const Area& a) { spotlight(c, a); paper(c, a, rgb(0xF8F8F4), rgb(0x802020), 5, 5); }},
        {"ladder", [](Canvas& c, const Area& a) { ladder(c, a); }},
        {"pourMarks", [](Canvas& c, const Area& a) { pourMarks(c, a); }},
        {"burnPattern", [](Canvas& c, const Area& a) { burnPattern(c, a); }},
        {"forcedWindow", [](Canvas& c, const Area& a) { window(c, a, true); }},
        {"car", [](Canvas& c, const Area& a) { car(c, a); }},
        {"brokenGlass", [](Canvas& c, const Area& a) { spotlight(c, a); brokenGlass(c, a); }},
        {"bloodRug", [](Canvas& c, const Area& a) { bloodRug(c, a); }},
        {"stairsUp", [](Canvas& c, const Area& a) { stairs(c, a); }},
        {"crateGap", [](Canvas& c, const Area& a) { crates(c, a); }},
        {"beamPassage", [](Canvas& c, const Area& a) { beam(c, a); }},
    };
    return table;
}

enum class Backdrop { Table, BurntWall };

// Close-up pictures by their file name, the find each shows and what it lies on.
struct CloseUp {
    // file is compared whole, folder included, and art must be a key of drawings(). w and h are
    // the object's box in pixels on the 1280 by 720 picture.
    const char* file;
    const char* art;
    float w, h;
    Backdrop backdrop;
};
const CloseUp kCloseUps[] = {
    {"shootingRange/SunGlasses.jpg", "sunglasses", 520, 240, Backdrop::Table},
    {"shootingRange/Needle.jpg", "needle", 640, 160, Backdrop::Table},
    {"shootingRange/Lighter.jpg", "lighter", 320, 380, Backdrop::Table},
    {"InvestigateMooreWarehouse/InsideACloseUp.jpg", "burnPattern", 760, 360, Backdrop::BurntWall},
};

// Both cases cover the full 1280 by 720, so this has to run before the object is drawn. The pool
// of light at the end is shared by the two.
void backdrop(Canvas& c, Backdrop b) {
    switch (b) {
    case Backdrop::Table: // the living-room table, close
        c.verticalGradient(0, 0, 1280, 720, rgb(0x5A4030), rgb(0x22180F));
        // The remainder makes the boards uneven: the seams fall at 0, 69, 115, 161 and so on down
        // to 690, not at an even 52.
        for (int i = 0; i < 14; ++i) c.fillRect(0, i * 52.0f + (i * 17) % 23, 1280, 2, rgb(0x000000, 0.22f));
        break;
    case Backdrop::BurntWall: // the wall by the door inside, and the floor in front of it
        // The wall ends and the floor begins at 560, the same number drawCloseUp uses to stand the
        // burn pattern on the floor line; the two must change together.
        c.verticalGradient(0, 0, 1280, 560, rgb(0x5A524A), rgb(0x3A322C));
        for (int i = 0; i < 10; ++i) c.fillRect(i * 128.0f, 0, 3, 560, rgb(0x000000, 0.2f)); // wall panels
        c.verticalGradient(0, 560, 1280, 160, rgb(0x2A2420), rgb(0x141210));
        break;
    }
    c.glow(640, 370, 420, rgb(0xFFF4D0, 0.22f));
}

} // namespace

// Returns false and leaves the canvas untouched when the name is unknown or the box is empty or
// turned inside out. Some drawings go beyond the box they are given, such as signs hung above a
// door.
bool drawFindArt(Canvas& c, const std::string& art, float x0, float y0, float x1, float y1) {
    auto it = drawings().find(art);
    if (it == drawings().end() || x1 <= x0 || y1 <= y0) return false;
    it->second(c, Area{x0, y0, x1, y1});
    return true;
}

// The match is on the exact path, so only MainRoom_00001 to MainRoom_00008 count as the apartment.
// Any other file gives an empty result, which leaves the choice to the caller.
std::optional<Setting> viewSetting(const std::string& file) {
    // Views 2 to 9 of the range: the rooms of the mock apartment.
    for (int n = 1; n <= 8; ++n)
        if (file == "shootingRange/MainRoom_0000" + std::to_string(n) + ".jpg") return Setting::Apartment;
    // The side office behind the crates at Pier 70, where Evans kept his papers.
    if (file == "WallyWarehouse/warehouse_00011.jpg") return Setting::Office;
    return std::nullopt;
}

// Takes the four range views that viewSetting leaves out, numbers 0, 9, 10 and 11, so no file gets
// an answer from both.
std::optional<std::string> rangePlace(const std::string& file) {
    if (file == "shootingRange/MainRoom_00000.jpg" || file == "shootingRange/MainRoom_00010.jpg") return "range";
    if (file == "shootingRange/MainRoom_00009.jpg" || file == "shootingRange/MainRoom_00011.jpg") return "rangeLobby";
    return std::nullopt;
}

// Returns true as soon as the file is in the list, and false with nothing painted otherwise. The
// result of drawFindArt isn't passed on, so an art name without a painter would leave just the
// backdrop.
bool drawCloseUp(Canvas& c, const std::string& file) {
    for (const auto& u : kCloseUps) {
        if (file != u.file) continue;
        backdrop(c, u.backdrop);
        // The burn pattern stands on the floor line; everything else lies in the middle.
        const float cy = u.backdrop == Backdrop::BurntWall ? 560 - u.h / 2 : 370;
        // The box is centred on 640: the sunglasses get 380 to 900 across and 250 to 490 down. For
        // the burn pattern cy is 560 - 180 = 380, so its box runs from 200 down to exactly 560.
        drawFindArt(c, u.art, 640 - u.w / 2, cy - u.h / 2, 640 + u.w / 2, cy + u.h / 2);
        return true;
    }
    return false;
}

} // namespace assetgen
