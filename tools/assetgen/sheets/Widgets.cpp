/*
 * Composes buttons, tags and icons from the canvas's basic fills, strokes and polygons. Most
 * measures are fractions of the box or size the caller gives, so a shape scales without separate
 * artwork. The routines keep no state and paint straight onto the canvas, so the order of calls
 * inside each decides what ends up on top.
 */
#include "tools/assetgen/sheets/Widgets.h"

#include <cmath>

namespace assetgen {
namespace {
constexpr float kPi = 3.14159265358979f;
}

void drawButton(Canvas& c, float x, float y, float w, float h, const std::string& label, Rgba accent, Face face,
                int maxText) {
    float r = std::min(h * 0.25f, 18.0f);
    float inset = 2;
    c.fill(boxAround(x, y, x + w, y + h), sdRoundRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, r),
           [&](float, float py) {
               float t = (py - y) / h;
               return mix(palette::navyLight, palette::navyDeep, t);
           });
    c.strokeRoundRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, r, std::max(2.0f, h * 0.04f), accent);
    // The glow line starts and ends one corner radius in, which keeps it clear of the rounded
    // corners.
    c.fillRoundRect(x + r, y + inset + h * 0.12f, w - 2 * r, std::max(2.0f, h * 0.035f), 1,
                    withAlpha(accent, 0.35f));
    TextStyle ts{maxText, face, palette::white};
    drawLabel(c, x + w * 0.08f, y + h * 0.18f, w * 0.84f, h * 0.66f, label, ts, std::max(1.0f, h / 40));
}

void drawTag(Canvas& c, float x, float y, float w, float h, const std::string& label, Rgba accent, Rgba text) {
    c.fillRoundRect(x + 1, y + 1, w - 2, h - 2, h * 0.3f, withAlpha(palette::navyDeep, 0.88f));
    c.strokeRoundRect(x + 1, y + 1, w - 2, h - 2, h * 0.3f, 2, accent);
    drawLabel(c, x + 8, y + 3, w - 16, h - 6, label, TextStyle{int(h * 0.7f), Face::SansBold, text}, 1);
}

void drawPerson(Canvas& c, float cx, float headY, float scale, Rgba body, Rgba rim, float bottomY) {
    float hr = 40 * scale;
    // Shoulders and torso: a rounded trapezoid below the head.
    float top = headY + hr * 1.15f, bottom = bottomY > 0 ? bottomY : headY + hr * 6.5f;
    std::vector<Pt> torso{{cx - hr * 0.55f, top - hr * 0.2f}, {cx + hr * 0.55f, top - hr * 0.2f},
                          {cx + hr * 2.2f, top + hr * 0.9f},  {cx + hr * 2.5f, bottom},
                          {cx - hr * 2.5f, bottom},           {cx - hr * 2.2f, top + hr * 0.9f}};
    // Subtracting from the distance grows the polygon and rounds its corners. At scale 1 the head
    // radius is 40, the torso grows by 14 and the rim by another 3, reaching 117 from cx. The fill
    // box allows 120, so a wider spread would be cut off.
    auto torsoSdf = [&](float x, float y) { return polygonDistance(torso, x, y) - hr * 0.35f; };
    Box tb = boxAround(cx - hr * 3, top - hr, cx + hr * 3, bottom + hr * 0.5f);
    // Rim light first, slightly larger, then the body over it.
    c.fill(tb, [&](float x, float y) { return torsoSdf(x, y) - 3 * scale; }, rim);
    c.fill(tb, torsoSdf, body);
    c.fillRect(cx - hr * 0.45f, headY + hr * 0.6f, hr * 0.9f, hr * 0.9f, body); // neck
    c.fillCircle(cx, headY, hr + 3 * scale, rim);
    c.fillCircle(cx, headY, hr, body);
}

void drawMagnifier(Canvas& c, float cx, float cy, float size, Rgba colour, float width) {
    float r = size * 0.3f;
    float gx = cx - size * 0.1f, gy = cy - size * 0.1f;
    c.ring(gx, gy, r, width, colour);
    // The handle starts at the outer edge of the ring on the 45-degree diagonal, which keeps the
    // glass clear. With size 26 and width 3.5, d is 9.55, so it starts about 6.75 right of and
    // below the ring's centre.
    float d = r + width * 0.5f;
    c.line(gx + d * 0.7071f, gy + d * 0.7071f, cx + size * 0.42f, cy + size * 0.42f, width * 1.5f, colour);
}

void drawStar(Canvas& c, float cx, float cy, float outer, float inner, Rgba colour, float rotationDeg) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        // Points 36 degrees apart alternate between the outer and inner radius. The default
        // rotation of -90 puts the first outer point straight up.
        float a = (rotationDeg + i * 36) * kPi / 180;
        float r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    c.fillPolygon(pts, colour);
}

void drawArrow(Canvas& c, float x, float y, float w, float h, int dir, Rgba colour) {
    float cx = x + w / 2, cy = y + h / 2;
    float hw = w / 2, hh = h / 2;
    // dir multiplies the horizontal offsets, so it mirrors the shape and must be 1 or -1; 0 would
    // collapse the arrow to a vertical line.
    std::vector<Pt> pts{{cx + dir * hw, cy},           {cx, cy - hh},
                        {cx, cy - hh * 0.45f},         {cx - dir * hw, cy - hh * 0.45f},
                        {cx - dir * hw, cy + hh * 0.45f}, {cx, cy + hh * 0.45f},
                        {cx, cy + hh}};
    c.fillPolygon(pts, colour);
}

void drawLock(Canvas& c, float cx, float cy, float size, Rgba colour, bool open) {
    float bw = size * 0.7f, bh = size * 0.5f;
    float by = cy - bh * 0.1f;
    float sr = bw * 0.3f;
    // An open shackle moves right by its own radius. With size 100 the body reaches 35 either side
    // of cx: closed legs stand at -21 and 21, open ones at 0 and 42, so the right leg hangs free.
    float sx = open ? cx + bw * 0.3f : cx;
    c.arc(sx, by, sr, size * 0.1f, 180, 360, colour);
    c.line(sx - sr, by, sx - sr, by + 2, size * 0.1f, colour);
    c.line(sx + sr, by, sx + sr, by + 2, size * 0.1f, colour);
    c.fillRoundRect(cx - bw / 2, by, bw, bh, size * 0.06f, colour);
    c.fillCircle(cx, by + bh * 0.45f, size * 0.07f, palette::navyDeep);
}

int frameNumberSuffix(const std::string& name) {
    auto pos = name.rfind('_');
    // A name with nothing after the last underscore, such as "erase_", has no number, and one
    // non-digit in the suffix also gives -1.
    if (pos == std::string::npos || pos + 1 >= name.size()) return -1;
    int n = 0;
    for (size_t i = pos + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

} // namespace assetgen
