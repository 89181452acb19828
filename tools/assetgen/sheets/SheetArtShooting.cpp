// The three shooting sheets. Every frame is placed by the centre of its whole picture, so each piece is drawn
// where the shooting sequences expect its visible pixels: the reticle's aim point 336 left of and 67 above the
// picture centre, a spark 320 left and 70 up, a bullet hole 140 up, the muzzle flash at the flare's centre.
#include <cmath>

#include "tools/assetgen/sheets/SheetArt.h"
#include "tools/assetgen/sheets/Widgets.h"

namespace assetgen {
namespace {
using tamsel::toolkit::FrameDef;
using namespace palette;
constexpr float kPi = 3.14159265358979f;

float ellipseSdf(float x, float y, float cx, float cy, float rx, float ry) {
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry);
}

void bulletHole(Canvas& c) {
    float cx = 640, cy = 220;
    c.fill(boxAround(cx - 12, cy - 10, cx + 12, cy + 10, 0),
           [&](float x, float y) { return ellipseSdf(x, y, cx, cy, 11.5f, 9.5f); }, rgb(0x8A8070));
    c.fill(boxAround(cx - 12, cy - 10, cx + 12, cy + 10, 0),
           [&](float x, float y) { return ellipseSdf(x, y, cx, cy, 8, 6.5f); }, rgb(0x141210));
    c.fillCircle(cx - 1, cy - 1, 3, rgb(0x000000));
}

// Tamsel's revolver held in both hands, seen from behind and pointing into the scene; the muzzle sits at
// (240, 158) of the 640 x 360 picture. Gun and arms stay in a narrow column below the muzzle, so the targets
// beside it are never covered.
void gunInHand(Canvas& c) {
    Rgba steel = rgb(0x2A2E34), edge = rgb(0x8FB8C8), sleeve = rgb(0x1A2233), rim = rgb(0x3A4A60);
    Rgba glove = rgb(0x3A2A22);
    for (float side : {-1.0f, 1.0f}) { // the two arms, from the bottom edge up to the hands
        c.line(240 + side * 95, 372, 240 + side * 22, 262, 58, rim);
        c.line(240 + side * 95, 372, 240 + side * 22, 262, 52, sleeve);
    }
    c.fillRoundRect(205, 222, 70, 58, 18, glove);                  // the hands round the grip
    c.fillRoundRect(212, 238, 56, 36, 14, scaleRgb(glove, 1.3f));
    c.fillRoundRect(214, 178, 52, 34, 12, edge);                   // the cylinder, bulging either side
    c.fillRoundRect(217, 181, 46, 28, 10, steel);
    c.fillRoundRect(225, 160, 30, 70, 8, edge);                    // the frame and barrel, end on
    c.fillRoundRect(228, 163, 24, 64, 6, steel);
    c.fillRect(236, 150, 8, 12, steel);                            // the front sight at the muzzle
    c.fillRect(231, 200, 18, 8, rgb(0x15181C));                    // the hammer
}

void muzzleFlare(Canvas& c, float cx, float cy) {
    c.glow(cx, cy, 60, rgb(0xFFB030, 0.8f));
    drawStar(c, cx, cy, 46, 14, rgb(0xFFD060), -90);
    drawStar(c, cx, cy, 30, 10, rgb(0xFFF4C0), -72);
    c.fillCircle(cx, cy, 9, rgb(0xFFFFFF));
}

// Seven frames of sparks flying out of the shot point (320, 290): a flash, then streaks that grow and fade.
void spark(Canvas& c, int k) {
    float cx = 320, cy = 290;
    float t = k / 6.0f;
    float alpha = k < 2 ? 1.0f : 1.0f - (t - 0.33f) * 1.2f;
    if (k < 3) c.glow(cx, cy, 28 - k * 6, rgb(0xFFF0B0, 0.9f));
    for (int i = 0; i < 11; ++i) {
        float a = (i * 33 + 7 * (i % 3)) * kPi / 180;
        float r0 = 6 + 40 * t, r1 = 14 + (26 + (i % 4) * 8) * (0.4f + t);
        c.line(cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a), cy + r1 * std::sin(a),
               2.5f - t, rgb(0xFFC040, std::max(0.1f, alpha)));
    }
}

void reticle(Canvas& c) {
    float cx = 304, cy = 293;
    Rgba col = rgb(0xFF3B3B);
    c.ring(cx, cy, 34, 3.5f, col);
    c.ring(cx, cy, 34, 7, withAlpha(col, 0.25f));
    c.fillCircle(cx, cy, 3, col);
    for (int i = 0; i < 4; ++i) {
        float a = i * 90 * kPi / 180;
        c.line(cx + 12 * std::cos(a), cy + 12 * std::sin(a), cx + 44 * std::cos(a), cy + 44 * std::sin(a), 3, col);
    }
}

// A paper range target at scale k of the full picture, risen by `raise` (0 lying flat, 1 upright).
// Upright at k = 1 its head is centred at (660, 289) and its body spans (607..719, 314..392).
void rangeTarget(Canvas& c, float k, float raise) {
    float base = 440 * k;
    auto Y = [&](float y) { return base - (base - y * k) * raise; };
    auto X = [&](float x) { return x * k; };
    c.fillRect(X(656), Y(392), X(8), base - Y(392), rgb(0x5A4A3A));
    c.fillRoundRect(X(607), Y(314), X(112), std::max(1.0f, (Y(392) - Y(314))), 10 * k, rgb(0xF2EAD8));
    float hy = Y(289), hr = 34 * k;
    c.fill(boxAround(X(660) - hr, hy - hr, X(660) + hr, hy + hr),
           [&](float x, float y) { return ellipseSdf(x, y, X(660), hy, hr, std::max(1.0f, hr * raise)); },
           rgb(0xF2EAD8));
    if (raise > 0.5f) {
        float cy = (Y(314) + Y(392)) / 2;
        c.ring(X(663), cy, 26 * k * raise, 3 * k, rgb(0x202020));
        c.ring(X(663), cy, 12 * k * raise, 3 * k, rgb(0x202020));
        c.ring(X(660), hy, 14 * k * raise, 2.5f * k, rgb(0xC02020));
    }
}

// A wire cut by a shot: a flash at the wire's place on the screen (the overlay is drawn 2 right, 1 up).
void wireShot(Canvas& c, float l, float t, float r, float b) {
    float cx = (l + r) / 2 + 2, cy = (t + b) / 2 - 1;
    c.glow(cx, cy, 42, rgb(0xFFD070, 0.75f));
    c.line(cx, t - 1, cx, cy - 8, 5, rgb(0x202020));
    c.line(cx, cy + 8, cx + 6, b - 1, 5, rgb(0x202020));
    for (int i = 0; i < 8; ++i) {
        float a = i * 45 * kPi / 180;
        c.line(cx + 6 * std::cos(a), cy + 6 * std::sin(a), cx + 24 * std::cos(a), cy + 24 * std::sin(a), 2,
               rgb(0xFFF0A0));
    }
}

// Tamsel from behind, aiming; with the picture centred at the gun's place the muzzle is at (352, 339).
void tamselBack(Canvas& c) {
    Rgba coat = rgb(0x161C28), rim = rgb(0x5A7A9A);
    c.line(560, 560, 380, 362, 40, rim);
    c.line(560, 560, 380, 362, 34, coat);
    c.fillRoundRect(350, 330, 48, 40, 10, rgb(0x2A2E34));
    c.fillCircle(352, 339, 6, rgb(0x050505));
    drawPerson(c, 640, 480, 1.5f, coat, rim, 768);
    c.fillCircle(640, 470, 58, rgb(0x2A1E16));
}

} // namespace

void paintShootingFrame(Canvas& c, const FrameDef& f) {
    const std::string& n = f.name;
    int k = frameNumberSuffix(n);
    if (n == "BulletHole") bulletHole(c);
    else if (n == "TamselGun") gunInHand(c);
    else if (n == "MuzzleFlare") muzzleFlare(c, 320, 180);
    else if (n.rfind("SparkGunShot_", 0) == 0) spark(c, k);
    else if (n == "Target") reticle(c);
    else if (n == "TargetUp") rangeTarget(c, 1.0f, 1.0f);
    else if (n.rfind("TargetPopUp_", 0) == 0) rangeTarget(c, 0.5f, k / 4.0f);
    else if (n == "WireShot1") wireShot(c, 289, 262, 318, 322);
    else if (n == "WireShot2") wireShot(c, 603, 235, 637, 301);
    else if (n == "WireShot3") wireShot(c, 980, 245, 1014, 315);
    else if (n == "TamselBack") tamselBack(c);
}

} // namespace assetgen
