/*
 * Draws the props and effects that films put together on a Canvas. Nothing is remembered between
 * frames: moving effects work out their whole state from the time, age or frame number and from
 * hash01 with a seed, so the same arguments give the same picture. Paths are measured by length,
 * and strokePath takes its points from along.
 */
#include "tools/assetgen/video/VideoScenes.h"

#include <cmath>

#include "tools/assetgen/art/scenery/Scenery.h"

namespace assetgen::film {

// The sprite's size follows from hr: scale 1 gives hr = 40 and a canvas of 256 x 384.
Canvas person(const std::string& who, float scale) {
    const float hr = 40 * scale;
    Canvas c(int(hr * 6.4f), int(hr * 9.6f));
    paintFigure(c, who, c.width() / 2.0f, hr * 1.4f, scale, false);
    return c;
}

void drum(Canvas& c, float x, float baseY, float w, float h, Rgba colour) {
    const float x0 = x - w / 2, top = baseY - h;
    c.fillRoundRect(x0, top, w, h, 10, colour);
    for (float k : {0.25f, 0.75f}) c.fillRect(x0, top + h * k - 4, w, 8, scaleRgb(colour, 0.7f));
    // The lid rises 6 pixels above top, so the drum stands slightly taller than h.
    c.fillRoundRect(x0 + 4, top - 6, w - 8, 16, 8, scaleRgb(colour, 1.3f));
    // Hazard diamond: plain without words.
    const float cx = x, cy = top + h * 0.5f, r = w * 0.18f;
    c.fillPolygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, rgb(0xF2C200));
    c.fillCircle(cx, cy + r * 0.1f, r * 0.25f, rgb(0x1A1A1A));
}

void crate(Canvas& c, float x, float y, float w, float h) {
    const Rgba wood = rgb(0x8A5A2E), dark = rgb(0x5A3A1A);
    c.fillRect(x, y, w, h, wood);
    for (int i = 1; i < 4; ++i) c.fillRect(x, y + h * i / 4 - 2, w, 4, dark);
    c.fillRect(x, y, 10, h, dark);
    c.fillRect(x + w - 10, y, 10, h, dark);
    c.line(x + 10, y + 10, x + w - 10, y + h - 10, 10, dark);
}

void muzzleFlash(Canvas& c, float x, float y, float size) {
    c.glow(x, y, size * 1.6f, rgb(0xFFB040, 0.8f));
    std::vector<Pt> star;
    for (int i = 0; i < 16; ++i) {
        // Long and short radii alternate every 22.5 degrees, giving eight points. Size 26 puts the
        // tips at 26 and the notches at 9.1.
        const float a = i * 3.14159265f / 8, r = (i % 2 ? 0.35f : 1.0f) * size;
        star.push_back({x + r * std::cos(a), y + r * std::sin(a)});
    }
    c.fillPolygon(star, rgb(0xFFE890));
    c.fillCircle(x, y, size * 0.3f, rgb(0xFFFFFF));
}

void fireball(Canvas& c, float x, float y, float r, int frame) {
    c.glow(x, y, r * 1.5f, rgb(0xFF6020, 0.9f));
    for (int i = 0; i < 14; ++i) {
        // Integer division holds each angle for two frames and each distance for three, so the
        // flames flicker without changing everything at once. The blob sizes below do not depend
        // on the frame.
        const float a = hash01(i, frame / 2) * 6.283f, d = r * 0.6f * hash01(i, 7 + frame / 3);
        const float rr = r * (0.35f + 0.3f * hash01(i, 3));
        c.fillCircle(x + d * std::cos(a), y + d * std::sin(a), rr, i % 3 ? rgb(0xFF8A20, 0.85f) : rgb(0xFFD040, 0.9f),
                     8);
    }
    // The cap holds the white core at 150 once r passes about 429, so a huge blast stays mostly
    // orange.
    c.fillCircle(x, y, std::min(r * 0.35f, 150.0f), rgb(0xFFF4C0), 12);
}

void sprinklerWater(Canvas& c, float x, float y, float amount, float t, int seed) {
    if (amount <= 0) return;
    // Raising amount adds drops with higher indexes and leaves the others on their course: 0.5
    // draws 45, 1 draws 90.
    const int drops = int(90 * amount);
    for (int i = 0; i < drops; ++i) {
        // Each drop leaves the head at its own moment and angle, and falls over a second.
        const float phase = std::fmod(t * 1.1f + hash01(i, seed), 1.0f);
        const float spread = (hash01(i, seed + 1) - 0.5f) * 2.0f;
        // The squared term makes the fall speed up: halfway through its cycle a drop is 250 below
        // the head, at the end 790.
        const float dx = spread * 420 * phase, dy = 30 + 640 * phase * phase + 120 * phase;
        const float px = x + dx, py = y + dy;
        c.line(px, py, px - spread * 6, py - 16, 2.2f, rgb(0xBFE4FF, 0.75f));
    }
}

void dust(Canvas& c, float x, float y, float age, Rgba colour, int count, int seed, float speed) {
    // A negative age draws nothing, so a caller can pass the time minus the start without a check.
    if (age < 0) return;
    for (int i = 0; i < count; ++i) {
        const float a = hash01(i, seed) * 6.283f, v = (80 + 260 * hash01(i, seed + 1)) * speed;
        const float px = x + std::cos(a) * v * age, py = y + std::sin(a) * v * age * 0.6f - 40 * age;
        const float r = 12 + 40 * age * speed * (0.5f + hash01(i, seed + 2));
        // The puff fades evenly and is gone at 2.5 seconds; max keeps the alpha from going
        // negative after that.
        c.fillCircle(px, py, r, withAlpha(colour, colour.a * std::max(0.0f, 1 - age / 2.5f)), r * 0.6f);
    }
}

namespace {
float pathLength(const std::vector<Pt>& path) {
    float len = 0;
    for (size_t i = 1; i < path.size(); ++i) len += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    return len;
}
} // namespace

// Walks the segments, taking each length off `want` until the rest fits. On (0,0), (10,0), (10,30)
// with s = 0.5, want is 20; the first segment leaves 10, a third of the second, giving (10,10).
// The path must not be empty.
Pt along(const std::vector<Pt>& path, float s) {
    float want = std::clamp(s, 0.0f, 1.0f) * pathLength(path);
    for (size_t i = 1; i < path.size(); ++i) {
        const float seg = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
        // Skipping zero-length segments avoids dividing by zero for repeated points.
        if (want <= seg && seg > 0) {
            const float k = want / seg;
            return {path[i - 1].x + (path[i].x - path[i - 1].x) * k, path[i - 1].y + (path[i].y - path[i - 1].y) * k};
        }
        want -= seg;
    }
    // Reached when rounding leaves a little over at the end, or when the path has no length.
    return path.back();
}

void strokePath(Canvas& c, const std::vector<Pt>& path, float s0, float s1, float width, Rgba colour) {
    // An empty or reversed range draws nothing, such as a fuse burnt to its end (s0 = s1 = 1).
    if (s1 <= s0) return;
    const int steps = 24;
    Pt prev = along(path, s0);
    for (int i = 1; i <= steps; ++i) {
        Pt p = along(path, s0 + (s1 - s0) * i / steps);
        c.line(prev.x, prev.y, p.x, p.y, width, colour);
        prev = p;
    }
}

} // namespace assetgen::film
