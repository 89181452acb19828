/*
 * Tracks one focused control by weak reference and draws a rectangle around it. Callers pass the
 * current controls with each request; move() and current() check the remembered control against
 * that list, and focus() records the new one. From then on a frame listener calls place(), which
 * refits the outline to the control or clears the focus once the control stops taking touches. The
 * static helpers find, order and press controls without using any focus state.
 */
#include "game/screen/KeyFocus.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/display/Affine.h"
#include "engine/display/Graphics.h"
#include "engine/display/Image.h"

namespace tamsel {

namespace {

constexpr double kOutlineGap = 4;
constexpr double kOutlineWidth = 3;
const engine::Color kOutlineColor{255, 214, 64, 255};

// Used both to gather controls and by place() to keep the outline, so a control that fades to zero
// opacity loses the focus on the next frame.
bool takesTouches(const engine::DisplayObject& o) {
    return o.hasTouchListener() && !o.isRemoved() && o.effectivelyVisible() && o.effectiveAlpha() > 0;
}

void collect(const engine::Group& group, KeyFocus::Controls& out) {
    for (const auto& child : group.children()) {
        // A hidden or removed child is skipped together with everything inside it.
        if (!child->isVisible || child->isRemoved()) continue;
        if (takesTouches(*child)) {
            const auto b = KeyFocus::touchBounds(*child);
            // Only a box that reaches the stage size in both directions counts as a blocker, so a
            // full-width but low bar remains a control.
            const bool blocker = b.width >= engine::kStageWidth && b.height >= engine::kStageHeight;
            // The comparisons are strict: a box that merely touches a stage edge from outside is
            // not on the stage.
            const bool onStage = b.x + b.width > 0 && b.y + b.height > 0 && b.x < engine::kStageWidth &&
                                 b.y < engine::kStageHeight;
            if (!blocker && onStage) out.push_back(child);
        }
        // Groups are searched even when they were themselves added or rejected as a blocker, so
        // the controls inside a full-stage group are still found.
        if (child->kind() == engine::DisplayObject::Kind::Group)
            collect(static_cast<const engine::Group&>(*child), out);
    }
}

} // namespace

KeyFocus::KeyFocus(engine::Engine& engine, engine::Group& layer) : engine_(engine), layer_(layer) {
    outline_ = engine_.graphics().newRect(0, 0, 1, 1);
    outline_->name = "keyFocus";
    outline_->fill = {0, 0, 0, 0};
    outline_->stroke = kOutlineColor;
    outline_->strokeWidth = kOutlineWidth;
    outline_->isVisible = false;
    layer_.insert(outline_);
    // The outline follows its control as it slides or fades, and goes when the control does.
    frameListener_ = engine_.addFrameListener([this](int64_t) {
        if (outline_->isVisible) place();
    });
}

KeyFocus::~KeyFocus() {
    // The listener captures this object, so it has to be unregistered before the members it uses
    // are destroyed.
    engine_.removeFrameListener(frameListener_);
    outline_->removeSelf();
}

void KeyFocus::move(const Controls& controls, int step) {
    if (controls.empty()) return;
    // If the remembered control is no longer in the list, current() clears the focus, and the move
    // then starts from an end of the list.
    const auto now = current(controls);
    auto it = std::find(controls.begin(), controls.end(), now);
    int index;
    // Adding the size before the remainder keeps the index from going negative: with three
    // controls, -1 from index 0 gives (0 - 1 + 3) % 3 = 2, and +1 from index 2 gives 6 % 3 = 0.
    // This holds for backward steps no larger than the list.
    if (it == controls.end()) index = step >= 0 ? 0 : int(controls.size()) - 1;
    else index = (int(it - controls.begin()) + step + int(controls.size())) % int(controls.size());
    focus(controls[size_t(index)]);
}

void KeyFocus::focus(const engine::DisplayObjectPtr& control) {
    // Only a weak reference is kept, so the focus does not prolong the control's life. A null
    // control hides the outline, and place() clears the focus again if the control takes no
    // touches.
    focused_ = control;
    outline_->isVisible = static_cast<bool>(control);
    if (control) place();
}

// This is more than a query: when the control is gone or not listed, the focus is dropped and the
// outline hidden.
engine::DisplayObjectPtr KeyFocus::current(const Controls& controls) {
    auto now = focused_.lock();
    if (now && std::find(controls.begin(), controls.end(), now) != controls.end()) return now;
    clear();
    return nullptr;
}

void KeyFocus::clear() {
    focused_.reset();
    outline_->isVisible = false;
}

void KeyFocus::place() {
    auto control = focused_.lock();
    if (!control || !takesTouches(*control)) {
        clear();
        return;
    }
    const auto b = touchBounds(*control);
    // The gap is added on each side: a 100 by 40 box at (50, 60) gets a 108 by 48 outline at (46,
    // 56).
    outline_->x = b.x - kOutlineGap;
    outline_->y = b.y - kOutlineGap;
    outline_->width = b.width + 2 * kOutlineGap;
    outline_->height = b.height + 2 * kOutlineGap;
    // This runs every frame, so the outline is moved only when something else has become the
    // layer's last child.
    if (outline_->parent() && outline_->parent()->children().back() != outline_) outline_->toFront();
}

engine::Bounds KeyFocus::touchBounds(const engine::DisplayObject& control) {
    if (control.kind() != engine::DisplayObject::Kind::Image) return control.stageBounds();
    const auto& image = static_cast<const engine::Image&>(control);
    const auto& f = image.source;
    // The size checks also protect the divisions below from a zero logical width or height.
    if (!f.trimmed || f.logicalWidth() <= 0 || f.logicalHeight() <= 0) return control.stageBounds();
    // The logical box is stretched to the object's size, as the renderer draws it.
    const double sx = image.width / f.logicalWidth(), sy = image.height / f.logicalHeight();
    const auto m = engine::stageTransform(image);
    // All four corners are transformed because under rotation any of them may be the outermost.
    // Before that, a picture with logical width 1000 drawn 500 wide has sx = 0.5, so a painted
    // part from 200 to 300 becomes 100 to 150.
    const engine::Point corners[] = {m.apply(f.sourceX * sx, f.sourceY * sy),
                                     m.apply((f.sourceX + f.width) * sx, f.sourceY * sy),
                                     m.apply(f.sourceX * sx, (f.sourceY + f.height) * sy),
                                     m.apply((f.sourceX + f.width) * sx, (f.sourceY + f.height) * sy)};
    double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void KeyFocus::press(engine::DisplayObject& control, bool down) {
    // The box is measured on each call, so if the first contact moves the control, the release
    // lands at its new centre.
    const auto b = touchBounds(control);
    engine::TouchEvent ev;
    ev.phase = down ? engine::TouchPhase::Began : engine::TouchPhase::Ended;
    ev.x = b.x + b.width / 2;
    ev.y = b.y + b.height / 2;
    control.deliverTouch(ev);
}

KeyFocus::Controls KeyFocus::touchableIn(const engine::Group& group) {
    Controls out;
    collect(group, out);
    order(out);
    return out;
}

KeyFocus::Controls KeyFocus::touchableAmong(Controls candidates) {
    // Null entries must go before order(), which dereferences each one. Unlike collect(), this
    // applies no stage or blocker test: the caller's choice stands.
    std::erase_if(candidates, [](const engine::DisplayObjectPtr& o) { return !o || !takesTouches(*o); });
    order(candidates);
    return candidates;
}

void KeyFocus::order(Controls& out) {
    // Rows in bands of 20 pixels by their middles, so controls side by side count as one row.
    auto key = [](const engine::DisplayObjectPtr& o) {
        const auto b = touchBounds(*o);
        return std::pair{static_cast<int>((b.y + b.height / 2) / 20), b.x};
    };
    // Middles at 205 and 218 both fall in band 10 and are ordered by left edge, while 221 falls in
    // band 11 and comes later. The stable sort keeps the incoming order for equal keys.
    std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

} // namespace tamsel
