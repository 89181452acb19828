// 2D affine transforms for the display list (stage = parent chain * own transform * local point).
#pragma once

#include <cmath>

#include "engine/display/DisplayObject.h"

namespace engine {

struct Affine {
    // [a c e; b d f; 0 0 1]
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point apply(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.e + c * o.f + e,
                b * o.e + d * o.f + f};
    }
    double determinant() const { return a * d - b * c; }
    Affine inverse() const {
        double det = determinant();
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
    }
};

// The object's own transform: its local box (origin top-left) into the parent's space.
Affine localTransform(const DisplayObject& o);
// Local box into stage space, through every ancestor.
Affine stageTransform(const DisplayObject& o);

} // namespace engine
