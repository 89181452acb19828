// The display list: every visible thing on the stage is a DisplayObject held by shared_ptr in a Group.
// Objects are placed by their anchor point: (0,0) top-left for files, rectangles and texts; (0.5,0.5),
// the centre, for sheet images and sprites. A removed object knows it is removed, so late callbacks
// (tweens, timers) can tell and leave it alone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

struct Point {
    double x = 0, y = 0;
};

// Axis-aligned box in stage coordinates.
struct Bounds {
    double x = 0, y = 0, width = 0, height = 0;
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class DisplayObject;

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;            // stage point
    DisplayObject* target = nullptr; // the object the listener is attached to
};

// Returns true when the touch was handled; false lets it fall through to the objects below.
using TouchListener = std::function<bool(const TouchEvent&)>;

class Group;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    enum class Kind { Group, Image, Sprite, Text, Rect, RoundedRect, Line };

    virtual ~DisplayObject();
    virtual Kind kind() const = 0;
    const char* kindName() const;

    // Transform and look. Public fields because tween libraries drive them directly.
    double x = 0, y = 0;
    double width = 0, height = 0; // logical size before scaling
    double xScale = 1, yScale = 1;
    double rotation = 0; // degrees, clockwise, about the anchor
    double alpha = 1;    // 0..1
    double anchorX = 0, anchorY = 0;
    bool isVisible = true;
    // Mask transform (driven by tweens of masked objects; a mask is a rectangle of maskWidth x maskHeight
    // centred on (maskX, maskY) in the object's own space, only when hasMask is set).
    bool hasMask = false;
    double maskWidth = 0, maskHeight = 0;
    double maskX = 0, maskY = 0, maskScaleX = 1, maskScaleY = 1, maskRotation = 0;

    // A name for tests and the headless driver: the file, sheet frame or text it shows, or one given.
    std::string name;

    // Tint multiplies the drawn colours (images, sprites); white is no tint.
    Color tint{255, 255, 255, 255};

    Group* parent() const { return parent_; }
    bool isRemoved() const { return removed_; }
    // Takes the object (and its children) off the display for good.
    void removeSelf();
    void toFront();
    void toBack();

    // Touch: one listener per object.
    void setTouchListener(TouchListener listener) { touch_ = std::move(listener); }
    void clearTouchListener() { touch_ = nullptr; }
    bool hasTouchListener() const { return static_cast<bool>(touch_); }
    bool deliverTouch(const TouchEvent& ev);

    // Stage-space bounding box of the transformed object (its own box only for groups: the union of children).
    virtual Bounds stageBounds() const;
    // Product of own and ancestors' alpha, and whether it and all ancestors are visible.
    double effectiveAlpha() const;
    bool effectivelyVisible() const;
    // Converts a stage point into this object's local space (origin at its top-left corner, before anchor).
    Point stageToLocal(double sx, double sy) const;
    // True when the stage point lies on the object (its local box; subclasses may refine).
    virtual bool hitTest(double sx, double sy) const;

protected:
    friend class Group;
    virtual void markRemoved();
    Group* parent_ = nullptr;
    bool removed_ = false;
    TouchListener touch_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
public:
    Kind kind() const override { return Kind::Group; }
    // Appends on top; an object already in another group moves here.
    void insert(DisplayObjectPtr child);
    void insertAt(size_t index, DisplayObjectPtr child);
    void remove(DisplayObject* child); // same as child->removeSelf()
    void removeAll();
    size_t numChildren() const { return children_.size(); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    Bounds stageBounds() const override;
    bool hitTest(double sx, double sy) const override;

    // Topmost visible, not fully transparent, not removed descendant with a touch listener under the stage
    // point, in front-to-back order; used by the input dispatcher. Returns all candidates front to back.
    void touchCandidates(double sx, double sy, std::vector<DisplayObject*>& out) const;

    void detach(DisplayObject* child); // without marking it removed (used when moving objects)

protected:
    void markRemoved() override;

private:
    friend class DisplayObject;
    std::vector<DisplayObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

} // namespace engine
