// The platform's own property tweens (the game also has its own tween library in game/toolkit).
// Advanced on every engine frame; a finished tween sets its end values and calls onComplete once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/EaseCore.h"
#include "engine/display/DisplayObject.h"

namespace engine {

using TransitionId = uint64_t; // 0 is never a transition

struct TransitionParams {
    std::optional<double> x, y, width, height, xScale, yScale, alpha, rotation;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    int timeMs = 500;
    int delayMs = 0;
    Easing easing = Easing::Linear;
    bool delta = false;                          // values are offsets from the start values
    std::function<void(DisplayObject&)> onComplete;
};

class Transitions {
public:
    // Start values are read when the delay has passed.
    TransitionId to(const DisplayObjectPtr& object, TransitionParams params);
    // Jumps to the given values now and tweens back to the current ones.
    TransitionId from(const DisplayObjectPtr& object, TransitionParams params);
    // Stops where it stands; no onComplete. Unknown or finished ids do nothing.
    void cancel(TransitionId id);
    void cancelAll();
    void cancelFor(const DisplayObject* object); // every transition of one object
    bool isRunning(TransitionId id) const;
    size_t runningCount() const { return running_.size(); }
    // Called by the engine once per frame with the engine clock.
    void advance(int64_t nowMs);
    void setNow(int64_t nowMs) { now_ = nowMs; }

private:
    struct Running;
    std::vector<std::shared_ptr<Running>> running_;
    TransitionId next_ = 1;
    int64_t now_ = 0;
};

} // namespace engine
