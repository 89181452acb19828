// Keyboard and controller focus over a screen's controls: a visible outline around the focused control,
// moved with the arrow keys. The controls are handed in afresh with every key, so one that has faded in
// becomes reachable and one that has gone is passed over. Activating presses the control as a finger
// would (first contact, then release), so a control knows nothing of keys.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Shapes.h"

#include "engine/core/Engine.h"

namespace tamsel {

class KeyFocus {
public:
    using Controls = std::vector<engine::DisplayObjectPtr>;

    // The outline is drawn in `layer`, kept above the other objects there.
    KeyFocus(engine::Engine& engine, engine::Group& layer);
    ~KeyFocus();
    KeyFocus(const KeyFocus&) = delete;
    KeyFocus& operator=(const KeyFocus&) = delete;

    // Moves by `step` (+1 next, -1 back) among `controls`, wrapping; the first move lands on the first
    // control (or the last, moving back). Nothing happens when there are none.
    void move(const Controls& controls, int step);
    // Puts the focus on `control` (one of a screen's own controls).
    void focus(const engine::DisplayObjectPtr& control);
    // The focused control while it is still among `controls`; otherwise none (and the outline goes).
    engine::DisplayObjectPtr current(const Controls& controls);
    engine::DisplayObjectPtr current() const { return focused_.lock(); }
    void clear();
    const engine::RectPtr& outline() const { return outline_; }

    // A press on `control` as a finger's: down is the first contact at its centre, up the release.
    static void press(engine::DisplayObject& control, bool down);
    // Where `control` can be touched on the stage: its box, or for a trimmed picture the part it paints
    // (people and tab segments are full-screen pictures sharing one centre).
    static engine::Bounds touchBounds(const engine::DisplayObject& control);
    // Those of `candidates` that take touches now, in reading order (a screen's own choice of controls).
    static Controls touchableAmong(Controls candidates);
    // Puts `controls` in reading order: rows top to bottom, left to right within a row.
    static void order(Controls& controls);
    // The controls that take touches inside `group`, top to bottom and left to right: visible, not fully
    // transparent, on the stage, with a touch listener. A touch-blocker over the whole stage is no control.
    static Controls touchableIn(const engine::Group& group);

private:
    void place();
    engine::Engine& engine_;
    engine::Group& layer_;
    engine::RectPtr outline_;
    std::weak_ptr<engine::DisplayObject> focused_;
    uint64_t frameListener_ = 0;
};

} // namespace tamsel
