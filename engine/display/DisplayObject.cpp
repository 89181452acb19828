/*
 * Places display objects on the stage, keeps the tree of groups consistent and finds what a touch
 * hits. An object's box goes through its own transform and those of its ancestors to reach the
 * stage; hit tests take the inverse way back. A group holds its children by shared pointers while
 * a child has only a plain pointer to its parent, so inserting, detaching and removing must change
 * both sides. Children are stored back to front, which is why touch searches walk the lists from
 * the end.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/display/Affine.h"
#include "engine/display/Shapes.h"

namespace engine {

Affine localTransform(const DisplayObject& o) {
    const double rad = o.rotation * std::numbers::pi / 180.0;
    const double cs = std::cos(rad), sn = std::sin(rad);
    Affine t{cs * o.xScale, sn * o.xScale, -sn * o.yScale, cs * o.yScale, o.x, o.y};
    // Applied before scaling and rotation, so the object turns about its anchor: with anchorX 0.5
    // and width 100 the box first shifts by -50.
    Affine anchor{1, 0, 0, 1, -o.anchorX * o.width, -o.anchorY * o.height};
    return t * anchor;
}

Affine stageTransform(const DisplayObject& o) {
    Affine m = localTransform(o);
    // Ancestors multiply from the left, so the object's own transform acts first and the root's
    // last.
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) m = localTransform(*p) * m;
    return m;
}

namespace {

Bounds boxOf(const Affine& m, double x0, double y0, double x1, double y1) {
    Point pts[4] = {m.apply(x0, y0), m.apply(x1, y0), m.apply(x0, y1), m.apply(x1, y1)};
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    // Rotation can make any corner the outermost, so all four are compared: a 100 by 20 box turned
    // by 90 degrees measures 20 by 100.
    for (const auto& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool takesTouches(const DisplayObject& o) { return o.isVisible && o.alpha > 0 && !o.isRemoved(); }

} // namespace

DisplayObject::~DisplayObject() = default;

const char* DisplayObject::kindName() const {
    static const char* names[] = {"group", "image", "sprite", "text", "rect", "roundedRect", "line"};
    // The names must stand in the order of the Kind values, which serve as the index.
    return names[static_cast<int>(kind())];
}

void DisplayObject::removeSelf() {
    auto keep = weak_from_this().lock(); // the parent may hold the last reference
    if (parent_) parent_->detach(this);
    markRemoved();
}

void DisplayObject::markRemoved() { removed_ = true; }

void DisplayObject::toFront() {
    if (!parent_) return;
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const DisplayObjectPtr& p) { return p.get() == this; });
    // The other siblings keep their order: moving B in A B C D gives A C D B.
    if (it != kids.end()) std::rotate(it, it + 1, kids.end());
}

void DisplayObject::toBack() {
    if (!parent_) return;
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const DisplayObjectPtr& p) { return p.get() == this; });
    // Moving C in A B C D gives C A B D.
    if (it != kids.end()) std::rotate(kids.begin(), it, it + 1);
}

bool DisplayObject::deliverTouch(const TouchEvent& ev) {
    if (!touch_) return false;
    auto keep = weak_from_this().lock(); // the listener may remove this object
    TouchListener fn = touch_;           // ... or replace its own listener
    TouchEvent e = ev;
    e.target = this;
    return fn(e);
}

Bounds DisplayObject::stageBounds() const { return boxOf(stageTransform(*this), 0, 0, width, height); }

double DisplayObject::effectiveAlpha() const {
    double a = alpha;
    for (const DisplayObject* p = parent_; p; p = p->parent()) a *= p->alpha;
    return std::clamp(a, 0.0, 1.0);
}

bool DisplayObject::effectivelyVisible() const {
    for (const DisplayObject* p = this; p; p = p->parent())
        if (!p->isVisible || p->isRemoved()) return false;
    return true;
}

Point DisplayObject::stageToLocal(double sx, double sy) const { return stageTransform(*this).inverse().apply(sx, sy); }

bool DisplayObject::hitTest(double sx, double sy) const {
    if (width <= 0 || height <= 0) return false;
    // For such a transform inverse() is all zeros and maps every point to (0, 0), which would pass
    // as a hit.
    if (std::abs(stageTransform(*this).determinant()) < 1e-12) return false; // scaled to nothing
    Point p = stageToLocal(sx, sy);
    // The right and bottom edges lie outside, so two boxes side by side do not both claim a point
    // on their common edge.
    return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
}

// ---- Group

namespace {
bool isAncestorOrSelf(const DisplayObject* candidate, const DisplayObject* of) {
    for (const DisplayObject* p = of; p; p = p->parent())
        if (p == candidate) return true;
    return false;
}
} // namespace

void Group::insert(DisplayObjectPtr child) { insertAt(children_.size(), std::move(child)); }

void Group::insertAt(size_t index, DisplayObjectPtr child) {
    // A removed object stays off the display; a group inside itself would never end.
    if (!child || child->isRemoved() || isAncestorOrSelf(child.get(), this)) return;
    if (child->parent_) child->parent_->detach(child.get());
    // Clamped after the detach, which may have shortened this very list: insertAt(3, A) on A B C
    // leaves B C, so the index becomes 2 and the result is B C A.
    index = std::min(index, children_.size());
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Group::remove(DisplayObject* child) {
    if (child && child->parent_ == this) child->removeSelf();
}

void Group::removeAll() {
    auto kids = std::move(children_);
    children_.clear();
    for (auto& k : kids) {
        // An object still referenced elsewhere must not keep a pointer to a group that may be gone
        // before it.
        k->parent_ = nullptr;
        k->markRemoved();
    }
}

// Only unlinks the child without marking it removed, so that insertAt() can move it to another
// group; removeSelf() adds the mark.
void Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const DisplayObjectPtr& p) { return p.get() == child; });
    if (it == children_.end()) return;
    DisplayObjectPtr keep = *it; // released by the caller's scope, not in the middle of erase
    children_.erase(it);
    keep->parent_ = nullptr;
}

void Group::markRemoved() {
    removed_ = true;
    // Descendants stay linked inside the removed group but are marked too, so insertAt() refuses
    // them from then on.
    for (auto& k : children_) k->markRemoved();
}

Bounds Group::stageBounds() const {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& k : children_) {
        if (k->isRemoved()) continue;
        Bounds b = k->stageBounds();
        // The first child sets the box; starting from the zeros would stretch it to the stage's
        // origin.
        if (!any) {
            minX = b.x, minY = b.y, maxX = b.x + b.width, maxY = b.y + b.height;
            any = true;
        } else {
            minX = std::min(minX, b.x);
            minY = std::min(minY, b.y);
            maxX = std::max(maxX, b.x + b.width);
            maxY = std::max(maxY, b.y + b.height);
        }
    }
    if (!any) {
        Point o = stageTransform(*this).apply(0, 0);
        return {o.x, o.y, 0, 0};
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Group::hitTest(double sx, double sy) const {
    // A group is hit only where one of its children is; its own width and height play no part.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (takesTouches(**it) && (*it)->hitTest(sx, sy)) return true;
    return false;
}

void Group::touchCandidates(double sx, double sy, std::vector<DisplayObject*>& out) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& k = **it;
        if (!takesTouches(k)) continue; // hidden or transparent: neither it nor its children take touches
        // Descendants are added before their group and front siblings before those behind, so the
        // list starts with the object that should hear the touch first.
        if (k.kind() == Kind::Group) static_cast<const Group&>(k).touchCandidates(sx, sy, out);
        if (k.hasTouchListener() && k.hitTest(sx, sy)) out.push_back(&k);
    }
}

// ---- Line

Bounds Line::stageBounds() const {
    Affine m = stageTransform(*this);
    Point a = m.apply(0, 0), b = m.apply(dx, dy);
    // The stroke is added in stage units, unscaled: a line from (10, 10) to (50, 10) with stroke 4
    // gets a box at (8, 8) of 44 by 4.
    double half = strokeWidth / 2;
    double x0 = std::min(a.x, b.x) - half, y0 = std::min(a.y, b.y) - half;
    return {x0, y0, std::abs(a.x - b.x) + strokeWidth, std::abs(a.y - b.y) + strokeWidth};
}

bool Line::hitTest(double sx, double sy) const { return stageBounds().contains(sx, sy); }

} // namespace engine
