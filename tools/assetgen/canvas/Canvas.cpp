/*
 * Draws shapes by pairing a pixel box with a signed distance function and handing both to the fill
 * template, which turns distance into coverage and passes each touched pixel to blend. The box
 * only limits the pixels tested, so it must reach past the shape's soft edge. Colours are worked
 * out as floats but stored as bytes, so each blend rounds. Copying another canvas also goes
 * through blend, while finding the content box and cropping work on the stored bytes directly.
 */
#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {
namespace {
constexpr float kPi = 3.14159265358979f;
uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

Canvas::Canvas(int w, int h, Rgba fillColour) : w_(w), h_(h), px_(size_t(w) * size_t(h) * 4, 0) {
    if (fillColour.a > 0) clear(fillColour);
}

// Does no bounds check, like set, so callers keep x and y inside the canvas.
Rgba Canvas::get(int x, int y) const {
    const uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Canvas::set(int x, int y, Rgba c) {
    uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

// Drops off-canvas pixels, which lets draw place a source partly outside. Dividing by the
// resulting opacity keeps alpha straight: white at coverage 0.5 over a transparent pixel stays
// white with alpha 0.5, while over opaque black it gives grey 0.5 with alpha 1.
void Canvas::blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    Rgba d = get(x, y);
    float oa = sa + d.a * (1.0f - sa);
    if (oa <= 0.0f) return;
    float k = d.a * (1.0f - sa);
    set(x, y, {(c.r * sa + d.r * k) / oa, (c.g * sa + d.g * k) / oa, (c.b * sa + d.b * k) / oa, oa});
}

void Canvas::clear(Rgba c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) set(x, y, c);
}

void Canvas::fillRect(float x, float y, float w, float h, Rgba c) {
    // On whole-number coordinates the edges stay sharp: with x = 10, pixel 9 has its centre 0.5
    // outside and gets coverage 0, while pixel 10 is 0.5 inside and gets 1.
    fill(boxAround(x, y, x + w, y + h, 1), sdRoundRect(x, y, w, h, 0.0f), c);
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float r, Rgba c) {
    fill(boxAround(x, y, x + w, y + h), sdRoundRect(x, y, w, h, r), c);
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float r, float width, Rgba c) {
    auto outer = sdRoundRect(x, y, w, h, r);
    // Shifting the distance by half the width keeps the stroke inside the rectangle: width 4
    // covers distances from -4 to 0.
    fill(boxAround(x, y, x + w, y + h, width + 2),
         [&](float px, float py) { return std::fabs(outer(px, py) + width / 2) - width / 2; }, c);
}

void Canvas::fillCircle(float cx, float cy, float r, Rgba c, float soft) {
    fill(boxAround(cx - r, cy - r, cx + r, cy + r, soft + 2), sdCircle(cx, cy, r), c, soft);
}

void Canvas::ring(float cx, float cy, float r, float width, Rgba c, float soft) {
    // The band straddles r by half its width on either side; m already includes the soft edge, so
    // the box needs no further margin.
    float m = r + width / 2 + soft + 2;
    fill(boxAround(cx - m, cy - m, cx + m, cy + m, 0),
         [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; }, c, soft);
}

void Canvas::arc(float cx, float cy, float r, float width, float a0, float a1, Rgba c) {
    float m = r + width / 2 + 2;
    float r0 = a0 * kPi / 180, r1 = a1 * kPi / 180;
    // Angles are swapped, not wrapped, so 350 to 10 paints the long way round; a short arc across
    // the +x axis is given as 350 to 370.
    if (r1 < r0) std::swap(r0, r1);
    Pt e0{cx + r * std::cos(r0), cy + r * std::sin(r0)}, e1{cx + r * std::cos(r1), cy + r * std::sin(r1)};
    fill(boxAround(cx - m, cy - m, cx + m, cy + m, 0),
         [=](float x, float y) {
             float ang = std::atan2(y - cy, x - cx);
             // Bring the angle into [r0, r0 + 2pi) to test it against the arc's span.
             while (ang < r0) ang += 2 * kPi;
             while (ang >= r0 + 2 * kPi) ang -= 2 * kPi;
             if (ang <= r1) return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2;
             // Beyond the span the distance runs to the nearer end point, which gives the arc
             // round caps.
             float d0 = std::hypot(x - e0.x, y - e0.y), d1 = std::hypot(x - e1.x, y - e1.y);
             return std::min(d0, d1) - width / 2;
         },
         c);
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Rgba c) {
    fill(boxAround(x0, y0, x1, y1, width + 2), sdSegment(x0, y0, x1, y1, width / 2), c);
}

// Takes the distance to the nearest edge and finds the sign by counting edges crossed to the right
// of the point, so self-overlapping areas follow the even-odd rule. Index j trails i and starts at
// the last point, which closes the outline.
float polygonDistance(const std::vector<Pt>& pts, float x, float y) {
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Pt& a = pts[i];
        const Pt& b = pts[j];
        float ex = b.x - a.x, ey = b.y - a.y;
        float len2 = ex * ex + ey * ey;
        float t = len2 > 0 ? std::clamp(((x - a.x) * ex + (y - a.y) * ey) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, std::hypot(x - (a.x + t * ex), y - (a.y + t * ey)));
        // Comparing both ends with the same strict test counts a shared corner once and skips
        // horizontal edges, so the division never meets a zero height.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
}

void Canvas::fillPolygon(const std::vector<Pt>& pts, Rgba c, float soft) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Pt& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    fill(boxAround(x0, y0, x1, y1, soft + 2), [&](float x, float y) { return polygonDistance(pts, x, y); }, c,
         soft);
}

void Canvas::verticalGradient(float x, float y, float w, float h, Rgba top, Rgba bottom) {
    // Edge pixels can have centres just outside the rectangle, so the blend position is clamped;
    // the height floor of 1 avoids dividing by zero.
    fill(boxAround(x, y, x + w, y + h, 1), sdRoundRect(x, y, w, h, 0.0f),
         [&](float, float py) { return mix(top, bottom, std::clamp((py - y) / std::max(h, 1.0f), 0.0f, 1.0f)); });
}

void Canvas::glow(float cx, float cy, float r, Rgba c) {
    fill(boxAround(cx - r, cy - r, cx + r, cy + r), sdCircle(cx, cy, r), [&](float x, float y) {
        // Squaring t makes the light fall off quickly: halfway out, t is 0.5 and a quarter of the
        // alpha remains.
        float t = 1.0f - std::min(1.0f, std::hypot(x - cx, y - cy) / r);
        return withAlpha(c, c.a * t * t);
    });
}

void Canvas::draw(const Canvas& src, int dx, int dy, float alpha) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            Rgba s = src.get(x, y);
            if (s.a > 0) blend(x + dx, y + dy, s, alpha);
        }
}

Box Canvas::contentBox() const {
    // Starts inside out so that the first visible pixel sets all four sides; a lone pixel at (3,
    // 5) gives {3, 5, 4, 6}.
    Box b{w_, h_, 0, 0};
    for (int y = 0; y < h_; ++y) {
        const uint8_t* row = &px_[size_t(y) * w_ * 4];
        for (int x = 0; x < w_; ++x)
            if (row[x * 4 + 3] != 0) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x + 1);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y + 1);
            }
    }
    if (b.empty()) return {};
    return b;
}

// Copies rows byte for byte, without blending or rounding. The box is not clipped, so it must lie
// within this canvas.
Canvas Canvas::crop(Box b) const {
    Canvas out(b.width(), b.height());
    for (int y = 0; y < b.height(); ++y)
        std::copy_n(&px_[(size_t(b.y0 + y) * w_ + b.x0) * 4], size_t(b.width()) * 4,
                    &out.px_[size_t(y) * b.width() * 4]);
    return out;
}

} // namespace assetgen
