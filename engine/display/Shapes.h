// Vector shapes: rectangles (top-left), rounded rectangles with stroke, and lines.
#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

class Rect : public DisplayObject {
public:
    Kind kind() const override { return Kind::Rect; }
    Color fill{255, 255, 255, 255};
    Color stroke{0, 0, 0, 0};
    double strokeWidth = 0;
};
using RectPtr = std::shared_ptr<Rect>;

class RoundedRect : public Rect {
public:
    Kind kind() const override { return Kind::RoundedRect; }
    double cornerRadius = 0;
};
using RoundedRectPtr = std::shared_ptr<RoundedRect>;

// A line from (x, y) to (x + dx, y + dy).
class Line : public DisplayObject {
public:
    Kind kind() const override { return Kind::Line; }
    double dx = 0, dy = 0;
    Color color{255, 255, 255, 255};
    double strokeWidth = 1;
    Bounds stageBounds() const override;
    bool hitTest(double sx, double sy) const override; // over its stroked bounding box
};
using LinePtr = std::shared_ptr<Line>;

} // namespace engine
