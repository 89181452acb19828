/*
 * Moves display object properties over time. Calls to `to` and `from` queue a Running entry
 * stamped with the last time given to advance, and advance then writes the eased values into the
 * object on later frames. Entries hold the object weakly and stop without their callback when it
 * is gone or removed. Cancelling marks an entry done before dropping it, because advance works on
 * a copy of the list and must skip entries cancelled by a callback.
 */
#include "engine/anim/Transitions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Where each row of the property table (kTweenProperties) is asked for in the params.
using TP = TransitionParams;
// Index i here must name the same property as row i of kTweenProperties, since the loops below use
// one index for both; a swapped pair would animate the wrong field.
constexpr std::array<std::optional<double> TP::*, kTweenProperties.size()> kParams = {
    &TP::x, &TP::y, &TP::width, &TP::height, &TP::xScale, &TP::yScale, &TP::alpha, &TP::rotation,
    &TP::maskX, &TP::maskY, &TP::maskScaleX, &TP::maskScaleY, &TP::maskRotation,
};

} // namespace

struct Transitions::Running {
    TransitionId id;
    std::weak_ptr<DisplayObject> object;
    TransitionParams params;
    int64_t startAt = 0;
    bool started = false;
    bool done = false;
    // Per property: set, start, end.
    std::array<bool, kTweenProperties.size()> active{};
    std::array<double, kTweenProperties.size()> from{}, to{};
    // For from(): end values fixed at the call, start values given.
    bool reverse = false;
};

// Start values are not read here but in the first advance at or after startAt, so a delayed
// transition begins from wherever the object is by then.
TransitionId Transitions::to(const DisplayObjectPtr& object, TransitionParams params) {
    if (!object) return 0;
    auto r = std::make_shared<Running>();
    r->id = next_++;
    r->object = object;
    r->startAt = now_ + std::max(0, params.delayMs);
    r->params = std::move(params);
    running_.push_back(r);
    return r->id;
}

// The object jumps to its start value at once, even with a delay. With x = 100 and a parameter of
// 20, x becomes 20, or 120 with delta, and then returns to 100.
TransitionId Transitions::from(const DisplayObjectPtr& object, TransitionParams params) {
    if (!object) return 0;
    auto r = std::make_shared<Running>();
    r->id = next_++;
    r->object = object;
    r->reverse = true;
    for (size_t i = 0; i < kTweenProperties.size(); ++i) {
        const auto& v = params.*kParams[i];
        if (!v) continue;
        double& field = (*object).*kTweenProperties[i].field;
        r->active[i] = true;
        r->to[i] = field;
        field = params.delta ? field + *v : *v;
    }
    r->startAt = now_ + std::max(0, params.delayMs);
    r->params = std::move(params);
    running_.push_back(r);
    return r->id;
}

void Transitions::cancel(TransitionId id) {
    for (auto& r : running_)
        if (r->id == id) r->done = true;
    std::erase_if(running_, [](const auto& r) { return r->done; });
}

void Transitions::cancelAll() {
    for (auto& r : running_) r->done = true;
    running_.clear();
}

void Transitions::cancelFor(const DisplayObject* object) {
    for (auto& r : running_) {
        auto o = r->object.lock();
        // Entries whose object no longer exists are cleared out along the way.
        if (!o || o.get() == object) r->done = true;
    }
    std::erase_if(running_, [](const auto& r) { return r->done; });
}

bool Transitions::isRunning(TransitionId id) const {
    return std::any_of(running_.begin(), running_.end(), [id](const auto& r) { return r->id == id && !r->done; });
}

void Transitions::advance(int64_t nowMs) {
    now_ = nowMs;
    auto batch = running_; // callbacks may start or cancel transitions
    for (auto& r : batch) {
        if (r->done) continue;
        auto obj = r->object.lock();
        if (!obj || obj->isRemoved()) { // stops silently
            r->done = true;
            continue;
        }
        if (nowMs < r->startAt) continue;
        if (!r->started) {
            r->started = true;
            for (size_t i = 0; i < kTweenProperties.size(); ++i) {
                const auto& v = r->params.*kParams[i];
                if (!v) continue;
                r->active[i] = true;
                r->from[i] = (*obj).*kTweenProperties[i].field;
                // A reversed entry keeps the end value saved by `from`; the object now holds its
                // start value.
                if (!r->reverse) r->to[i] = r->params.delta ? r->from[i] + *v : *v;
            }
        }
        // A start at 1000 with timeMs 500 gives t = 0.5 at 1250. A zero or negative duration
        // finishes in its first active frame.
        const double t = r->params.timeMs > 0
                             ? static_cast<double>(nowMs - r->startAt) / static_cast<double>(r->params.timeMs)
                             : 1.0;
        const double k = ease(r->params.easing, t);
        // The last step writes the stored end value itself, so rounding in the interpolation
        // cannot leave the property slightly off.
        for (size_t i = 0; i < kTweenProperties.size(); ++i) {
            if (!r->active[i]) continue;
            (*obj).*(kTweenProperties[i].field) = t >= 1 ? r->to[i] : r->from[i] + (r->to[i] - r->from[i]) * k;
        }
        if (t >= 1) {
            // Set before the callback, so isRunning already answers false inside it. The batch
            // keeps the entry alive even if the callback cancels everything.
            r->done = true;
            if (r->params.onComplete) {
                auto fn = std::move(r->params.onComplete);
                fn(*obj);
            }
        }
    }
    // Transitions started by callbacks are not in the batch; they stay in the list and take their
    // first step in a later advance.
    std::erase_if(running_, [](const auto& r) { return r->done; });
}

} // namespace engine
