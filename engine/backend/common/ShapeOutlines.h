// The outlines every renderer fills for the stage's shapes, in the shape's own coordinates: a rounded box, the
// band of a stroke (centred on the edge) and a line's quad. One place, so the window and the browser draw the
// same corners and the same stroke widths.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/display/Shapes.h"

namespace engine {

// A stroke's band: the area between two outlines.
struct StrokeBand {
    std::vector<Point> outer, inner;
};

namespace outlines {

constexpr int kCornerSteps = 8;

// Outline of a rounded box (x0,y0)-(x1,y1) with corner radius r, clockwise from the top-left corner.
inline std::vector<Point> rounded(double x0, double y0, double x1, double y1, double r) {
    r = std::clamp(r, 0.0, std::min(x1 - x0, y1 - y0) / 2);
    std::vector<Point> pts;
    const double cx[4] = {x1 - r, x1 - r, x0 + r, x0 + r};
    const double cy[4] = {y0 + r, y1 - r, y1 - r, y0 + r};
    const double start[4] = {-90, 0, 90, 180};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= kCornerSteps; ++i) {
            const double a = (start[k] + 90.0 * i / kCornerSteps) * std::numbers::pi / 180;
            pts.push_back({cx[k] + r * std::cos(a), cy[k] + r * std::sin(a)});
        }
    return pts;
}

inline StrokeBand rectStroke(const Rect& r) {
    const double w = r.width, h = r.height, s = r.strokeWidth / 2;
    return {{{-s, -s}, {w + s, -s}, {w + s, h + s}, {-s, h + s}}, {{s, s}, {w - s, s}, {w - s, h - s}, {s, h - s}}};
}

inline StrokeBand roundedStroke(const RoundedRect& r) {
    const double w = r.width, h = r.height, s = r.strokeWidth / 2;
    const double rad = std::min(r.cornerRadius, std::min(w, h) / 2);
    return {rounded(-s, -s, w + s, h + s, rad + s),
            rounded(s, s, std::max(s, w - s), std::max(s, h - s), std::max(0.0, rad - s))};
}

// The quad a line of its width covers; empty for a line of no length or width.
inline std::vector<Point> line(const Line& l) {
    const double len = std::hypot(l.dx, l.dy);
    if (len <= 0 || l.strokeWidth <= 0) return {};
    const double nx = -l.dy / len * l.strokeWidth / 2, ny = l.dx / len * l.strokeWidth / 2;
    return {{nx, ny}, {l.dx + nx, l.dy + ny}, {l.dx - nx, l.dy - ny}, {-nx, -ny}};
}

} // namespace outlines
} // namespace engine
