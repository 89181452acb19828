#include "game/toolkit/easeLibrary.h"

#include <utility>

#include "engine/core/Engine.h"

namespace tamsel::toolkit {
namespace {

// Per row of the engine's property table (engine::kTweenProperties, whose order is taken everywhere): where
// the caller's value and the tween's start, end and change live. The object's field is the table's.
struct PropertyRow {
    std::optional<double> TweenParams::*param;
    double Tween::*start;
    double Tween::*end;
    double Tween::*change;
};

constexpr std::array<PropertyRow, engine::kTweenProperties.size()> kProperties = {{
    {&TweenParams::x, &Tween::x, &Tween::endX, &Tween::dX},
    {&TweenParams::y, &Tween::y, &Tween::endY, &Tween::dY},
    {&TweenParams::width, &Tween::width, &Tween::endWidth, &Tween::dWidth},
    {&TweenParams::height, &Tween::height, &Tween::endHeight, &Tween::dHeight},
    {&TweenParams::xScale, &Tween::xScale, &Tween::endxS, &Tween::dxS},
    {&TweenParams::yScale, &Tween::yScale, &Tween::endyS, &Tween::dyS},
    {&TweenParams::alpha, &Tween::alpha, &Tween::endAlpha, &Tween::dA},
    {&TweenParams::rotation, &Tween::rotation, &Tween::endRot, &Tween::dRot},
    {&TweenParams::maskX, &Tween::maskX, &Tween::endmX, &Tween::dmX},
    {&TweenParams::maskY, &Tween::maskY, &Tween::endmY, &Tween::dmY},
    {&TweenParams::maskScaleX, &Tween::maskScaleX, &Tween::endmxS, &Tween::dmxS},
    {&TweenParams::maskScaleY, &Tween::maskScaleY, &Tween::endmyS, &Tween::dmyS},
    {&TweenParams::maskRotation, &Tween::maskRotation, &Tween::endmRot, &Tween::dmRot},
}};

using DO = engine::DisplayObject;
double DO::*targetOf(size_t row) { return engine::kTweenProperties[row].field; }

constexpr const char* kMissingWarning = "Transition Warning: Object Missing. Cancelling transition.";

bool isNamed(const Tween& tween, size_t row) { return (tween.named >> row) & 1u; }

// Runs a callback that may start, cancel or pause tweens, its own included. It is taken by value so that
// it lives while it runs, whatever it does to its tween.
void call(TweenCallback fn, const engine::DisplayObjectPtr& obj) {
    if (fn) fn(obj);
}

} // namespace

EaseLibrary::EaseLibrary(engine::Engine& engine) : engine_(engine) {
    listener_ = engine_.addFrameListener([this](int64_t nowMs) { advance(nowMs); });
}

EaseLibrary::~EaseLibrary() { engine_.removeFrameListener(listener_); }

TweenPtr EaseLibrary::to(const engine::DisplayObjectPtr& obj, const TweenParams& params) {
    auto tween = std::make_shared<Tween>();
    tween->obj = obj;
    // A missing object takes no values now; the first advance reports it and cancels the tween.
    if (obj) {
        for (size_t row = 0; row < kProperties.size(); ++row) {
            const PropertyRow& p = kProperties[row];
            const std::optional<double>& value = params.*p.param;
            if (!value) continue;
            const double start = (*obj).*targetOf(row);
            (*tween).*p.start = start;
            (*tween).*p.change = params.delta ? *value : *value - start;
            (*tween).*p.end = params.delta ? start + *value : *value;
            tween->named |= static_cast<uint16_t>(1u << row);
        }
    }
    tween->transition = easeOrLinear(params.transition);
    tween->time = params.time;
    tween->delay = params.delay;
    tween->onStart = params.onStart;
    tween->onFrac = params.onFrac;
    tween->onComplete = params.onComplete;
    tween->prevTime = engine_.nowMs();
    tween->running = true;
    running_.push_back(tween);
    ++runningCount_;
    return tween;
}

TweenPtr EaseLibrary::from(const engine::DisplayObjectPtr& obj, const TweenParams& params) {
    TweenParams back = params;
    if (obj) {
        for (size_t row = 0; row < kProperties.size(); ++row) {
            const PropertyRow& p = kProperties[row];
            const std::optional<double>& value = params.*p.param;
            if (!value) continue;
            double& field = (*obj).*targetOf(row);
            const double original = field;
            field = params.delta ? field + *value : *value;
            back.*p.param = params.delta ? -*value : original;
        }
    }
    return to(obj, back);
}

void EaseLibrary::markCancelled(Tween& tween) {
    tween.running = false;
    --runningCount_;
    dirty_ = true;
}

void EaseLibrary::cancel(const TweenPtr& tween) {
    if (!tween || !tween->running) return;
    markCancelled(*tween);
    // During an advance the list only grows; the cancelled entry is dropped when the frame is done.
    if (advancing_) return;
    for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
        if (it->get() == tween.get()) {
            running_.erase(std::next(it).base());
            break;
        }
    }
    dirty_ = false; // outside an advance no cancelled entry lingers
}

void EaseLibrary::pause(const TweenPtr& tween) {
    if (tween) tween->isActive = false;
}

void EaseLibrary::resume(const TweenPtr& tween) {
    if (tween) tween->isActive = true;
}

void EaseLibrary::cancelAll() {
    for (auto it = running_.rbegin(); it != running_.rend(); ++it)
        if ((*it)->running) markCancelled(**it);
    if (!advancing_) compact();
}

void EaseLibrary::pauseAll() {
    for (auto it = running_.rbegin(); it != running_.rend(); ++it)
        if ((*it)->running) (*it)->isActive = false;
}

void EaseLibrary::resumeAll() {
    for (auto it = running_.rbegin(); it != running_.rend(); ++it)
        if ((*it)->running) (*it)->isActive = true;
}

void EaseLibrary::compact() {
    if (!dirty_) return;
    std::erase_if(running_, [](const TweenPtr& t) { return !t->running; });
    dirty_ = false;
}

void EaseLibrary::advance(int64_t frameMs) {
    if (advancing_) return; // a nested frame would advance tweens twice
    advancing_ = true;
    // Tweens started by callbacks during this frame wait for the next one.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = running_[i].get(); // stays alive: entries are not dropped during the frame
        if (tween->running) advanceOne(*tween, frameMs);
    }
    advancing_ = false;
    compact();
}

void EaseLibrary::advanceOne(Tween& tween, int64_t frameMs) {
    if (tween.isActive) {
        const double interval = static_cast<double>(frameMs - tween.prevTime);
        if (tween.onStart) {
            call(std::exchange(tween.onStart, nullptr), tween.obj);
            if (!tween.running) return;
        }
        tween.timePassed += interval * tween.timeScale;
        if (!tween.obj || tween.obj->isRemoved()) {
            engine_.console().print(kMissingWarning);
            markCancelled(tween);
            return;
        }
        if (tween.timePassed > tween.delay) {
            const double elapsed = tween.timePassed - tween.delay;
            if (elapsed >= tween.time) {
                finish(tween);
                return;
            }
            if (tween.onFrac && elapsed / tween.time >= tween.onFrac->fraction) {
                TweenCallback listener = std::move(tween.onFrac->listener);
                tween.onFrac.reset();
                call(std::move(listener), tween.obj);
                if (!tween.running) return;
            }
            DO& obj = *tween.obj;
            for (size_t row = 0; row < kProperties.size(); ++row) {
                if (!isNamed(tween, row)) continue;
                const PropertyRow& p = kProperties[row];
                obj.*targetOf(row) = tween.transition(elapsed, tween.*p.start, tween.*p.change, tween.time);
            }
        }
    }
    // A paused tween still moves its clock on, so the paused time is lost rather than caught up.
    tween.prevTime = frameMs;
}

void EaseLibrary::finish(Tween& tween) {
    DO& obj = *tween.obj;
    for (size_t row = 0; row < kProperties.size(); ++row)
        if (isNamed(tween, row)) obj.*targetOf(row) = tween.*kProperties[row].end;
    // Hold the object: a callback may drop the last other reference to it.
    const engine::DisplayObjectPtr held = tween.obj;
    if (tween.onFrac) {
        const bool due = tween.onFrac->fraction <= 1;
        TweenCallback listener = std::move(tween.onFrac->listener);
        tween.onFrac.reset();
        if (due) {
            call(std::move(listener), held);
            if (!tween.running) return; // cancelled by its own listener: no completion either
        }
    }
    if (tween.onComplete) call(tween.onComplete, held);
    if (tween.running) markCancelled(tween);
}

} // namespace tamsel::toolkit
