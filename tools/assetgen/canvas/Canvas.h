// A small software canvas: straight-alpha RGBA pixels and anti-aliased shapes described by signed distance
// functions, so every picture the generator draws is deterministic and needs no GPU or window.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace assetgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // 0..1, straight alpha
};

inline Rgba rgb(uint32_t hex, float a = 1.0f) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
inline Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
inline Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Rgba scaleRgb(Rgba c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

struct Pt {
    float x, y;
};

// Half-open pixel box [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

inline Box boxAround(float x0, float y0, float x1, float y1, float margin = 2.0f) {
    return {int(std::floor(std::min(x0, x1) - margin)), int(std::floor(std::min(y0, y1) - margin)),
            int(std::ceil(std::max(x0, x1) + margin)), int(std::ceil(std::max(y0, y1) + margin))};
}

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, Rgba fillColour = {});

    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint8_t>& bytes() const { return px_; } // RGBA8, row-major
    std::vector<uint8_t>& bytes() { return px_; }

    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);
    // Source-over blend of colour c at a pixel with the given coverage (0..1).
    void blend(int x, int y, Rgba c, float coverage);
    void clear(Rgba c);

    // Fills every pixel whose centre lies inside the shape; edges are smoothed over `soft` pixels.
    // Paint is either an Rgba or a callable (x, y) -> Rgba.
    template <class Sdf, class Paint>
    void fill(Box bbox, Sdf&& sdf, Paint&& paint, float soft = 1.0f) {
        bbox.x0 = std::max(bbox.x0, 0);
        bbox.y0 = std::max(bbox.y0, 0);
        bbox.x1 = std::min(bbox.x1, w_);
        bbox.y1 = std::min(bbox.y1, h_);
        for (int y = bbox.y0; y < bbox.y1; ++y)
            for (int x = bbox.x0; x < bbox.x1; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                float d = sdf(px, py);
                float cov = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
                if (cov <= 0.0f) continue;
                if constexpr (std::is_same_v<std::decay_t<Paint>, Rgba>)
                    blend(x, y, paint, cov);
                else
                    blend(x, y, paint(px, py), cov);
            }
    }

    void fillRect(float x, float y, float w, float h, Rgba c);
    void fillRoundRect(float x, float y, float w, float h, float r, Rgba c);
    void strokeRoundRect(float x, float y, float w, float h, float r, float width, Rgba c);
    void fillCircle(float cx, float cy, float r, Rgba c, float soft = 1.0f);
    void ring(float cx, float cy, float r, float width, Rgba c, float soft = 1.0f);
    // Arc of a ring between two angles in degrees, measured clockwise from the +x axis (screen y down).
    void arc(float cx, float cy, float r, float width, float a0, float a1, Rgba c);
    void line(float x0, float y0, float x1, float y1, float width, Rgba c);
    void fillPolygon(const std::vector<Pt>& pts, Rgba c, float soft = 1.0f);
    void verticalGradient(float x, float y, float w, float h, Rgba top, Rgba bottom);
    // Soft radial light: full colour at the centre falling to nothing at radius r.
    void glow(float cx, float cy, float r, Rgba c);
    void draw(const Canvas& src, int dx, int dy, float alpha = 1.0f);

    // Smallest box holding every pixel with any opacity (empty box for a transparent canvas).
    Box contentBox() const;
    Canvas crop(Box b) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> px_;
};

// Signed distance functions (negative inside).
inline auto sdCircle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
inline auto sdRoundRect(float x, float y, float w, float h, float r) {
    float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - r, hy = h / 2 - r;
    return [=](float px, float py) {
        float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}
inline auto sdSegment(float x0, float y0, float x1, float y1, float halfWidth) {
    return [=](float px, float py) {
        float dx = x1 - x0, dy = y1 - y0;
        float len2 = dx * dx + dy * dy;
        float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - halfWidth;
    };
}
float polygonDistance(const std::vector<Pt>& pts, float x, float y);

} // namespace assetgen
