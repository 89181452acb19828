/*
 * Runs a screen's motion and scene changes on the engine's transitions and timers and on the
 * game's ease library. Each start wraps its callback in the alive guard and files the handle in a
 * list, which `stop` later walks to cancel what is left. Arrivals and departures are built on the
 * same tween call, applied to a per-layer cover, and drive the input state around it.
 */
#include "game/screen/Screen.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/display/Graphics.h"
#include "game/state/GameContext.h"
#include "game/toolkit/easeLibrary.h"

namespace tamsel {

// Ends the guard alone and touches no engine service, so a screen may outlive those services;
// cancelling leftovers takes an earlier `end` or `stop`.
Screen::~Screen() { alive.end(); }

engine::TransitionId Screen::tween(const engine::DisplayObjectPtr& object, Tween t) {
    auto& transitions = ctx_.engine.transitions();
    if (t.replace) transitions.cancelFor(object.get());
    engine::TransitionParams p;
    p.alpha = t.alpha;
    p.x = t.x;
    p.y = t.y;
    p.xScale = t.xScale;
    p.yScale = t.yScale;
    p.rotation = t.rotation;
    p.timeMs = t.time;
    p.delayMs = t.delay;
    p.easing = t.easing;
    if (t.onComplete) p.onComplete = alive([done = std::move(t.onComplete)](engine::DisplayObject&) { done(); });
    const auto id = transitions.to(object, std::move(p));
    // Dropping finished ids at each start keeps the list near the number of running tweens,
    // however long the screen stands.
    std::erase_if(tweens_, [&](engine::TransitionId old) { return !transitions.isRunning(old); });
    tweens_.push_back(id);
    return id;
}

engine::TimerId Screen::after(int delayMs, std::function<void()> fn) {
    const auto id = ctx_.engine.timers().performWithDelay(delayMs, std::function<void()>(alive(std::move(fn))));
    timers_.push_back(id);
    return id;
}

toolkit::TweenPtr Screen::ease(const engine::DisplayObjectPtr& object, toolkit::TweenParams params) {
    // An empty callback stays empty: once wrapped it would look set, and calling it would throw.
    if (params.onComplete) params.onComplete = alive(std::move(params.onComplete));
    auto tween = ctx_.easeLibrary->to(object, params);
    std::erase_if(eases_, [](const toolkit::TweenPtr& t) { return !t->running; });
    eases_.push_back(tween);
    return tween;
}

void Screen::cancelTweensOf(const engine::DisplayObject* object) {
    ctx_.engine.transitions().cancelFor(object);
    for (const auto& t : eases_)
        if (t->obj.get() == object) ctx_.easeLibrary->cancel(t);
}

const engine::RectPtr& Screen::cover(engine::Group& layer) {
    auto it = std::find_if(covers_.begin(), covers_.end(), [&](const Cover& c) { return c.layer == &layer; });
    if (it == covers_.end()) {
        auto rect = ctx_.engine.graphics().newRect(0, 0, engine::kStageWidth, engine::kStageHeight);
        rect->fill = {0, 0, 0, 255};
        rect->name = "cover";
        covers_.push_back({&layer, std::move(rect)});
        it = std::prev(covers_.end());
    }
    // A cover that has left its layer is put back, keeping its present opacity.
    if (it->rect->parent() != &layer) layer.insert(it->rect);
    return it->rect;
}

void Screen::arrive(engine::Group& layer, Passage passage) {
    input.set(InputState::kBusy);
    const auto c = cover(layer);
    c->isVisible = true;
    // In place, a dim standing at 0.6 fades from 0.6 to 0 instead of first jumping to black.
    if (!passage.inPlace) c->alpha = 1;
    tween(c, {.alpha = 0, .time = passage.time, .delay = passage.delay, .replace = true,
              .onComplete = [this, c, keeps = passage.keepsInput, then = std::move(passage.then)] {
                  c->isVisible = false;
                  // Released before `then` runs, so a state that `then` sets is kept.
                  if (!keeps) input.release();
                  if (then) then();
              }});
}

void Screen::depart(engine::Group& layer, Passage passage) {
    // A handler that took state 2 keeps it through the departure.
    if (input.isFree()) input.set(InputState::kBusy);
    const auto& c = cover(layer);
    cancelTweensOf(c.get());
    if (!passage.inPlace) c->toFront();
    c->isVisible = true;
    tween(c, {.alpha = passage.alpha, .time = passage.time, .delay = passage.delay,
              .onComplete = std::move(passage.then)});
}

void Screen::leaveTo(engine::Group& layer, const std::string& scene, Passage passage) {
    // Replaces any `then` the caller put in the passage.
    passage.then = [this, scene] { ctx_.engine.scenes().gotoScene(scene); };
    depart(layer, std::move(passage));
}

void Screen::end() {
    // The guard ends first, so a callback fired while cancelling does nothing; it cannot be
    // revived afterwards.
    alive.end();
    stop();
}

void Screen::stop() {
    auto& transitions = ctx_.engine.transitions();
    for (auto id : tweens_) transitions.cancel(id);
    tweens_.clear();
    for (const auto& t : eases_) ctx_.easeLibrary->cancel(t);
    eases_.clear();
    for (auto id : timers_) ctx_.engine.timers().cancel(id);
    timers_.clear();
}

} // namespace tamsel
