// The screen base: what every screen and every overlay of the game repeats, kept once.
//  - one tween call with named fields (target values, time, delay, easing, completion), run by the
//    platform's tweens and remembered, so a screen's leftovers are cancelled when it ends;
//  - the alive guard: callbacks handed to timers, tweens, sounds and videos do nothing once the screen ended;
//  - the input state: 0 free, 1 busy, 2 (or more) a particular departure; handlers act only when free;
//  - the black cover: screens arrive from black (the cover fades out over 500 ms before input is taken) and
//    leave into black (the cover fades in over 500 ms, then the next scene); each layer has a cover of its
//    own, and a cover may stay in place under a dialog and stop short of black (a dim).
// A screen owns one `Screen` (composition, so the overlays that are not scenes use it too) and calls
// `end()` from its exit. Screens that tween through the game's own `easeLibrary` use `ease`, which is
// remembered and guarded the same way.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Transitions.h"
#include "engine/core/Timers.h"
#include "engine/display/Shapes.h"
#include "game/toolkit/easeLibrary.h"

namespace tamsel {

struct GameContext;

// The black cover's fade in and out, the same for every screen.
inline constexpr int kCoverMs = 500;

// One tween: only the named targets move. `replace` cancels the object's running tweens first (a fade-out
// that must win over a fade-in still under way).
struct Tween {
    std::optional<double> x{}, y{}, xScale{}, yScale{}, alpha{}, rotation{};
    int time = 500;
    int delay = 0;
    engine::Easing easing = engine::Easing::Linear;
    bool replace = false;
    std::function<void()> onComplete{};
};

// How the cover moves at an arrival or a departure; the fields keep the tween's order.
//  - `alpha`: how dark a departure leaves the cover; below 1 it is a dim the screen shows through (an
//    arrival always clears it);
//  - `keepsInput`: an arrival leaves freeing the input to its screen (a voice line that frees it earlier);
//  - `inPlace`: the cover keeps its depth in its layer (a dialog above it stays above) and fades from the
//    opacity it has, so a dim lifts from where it stands.
struct Passage {
    double alpha = 1;
    int time = kCoverMs;
    int delay = 0;
    bool keepsInput = false;
    bool inPlace = false;
    std::function<void()> then{};
};

// Callbacks wrapped by the guard run only while their screen stands.
class AliveGuard {
public:
    AliveGuard() = default;
    AliveGuard(const AliveGuard&) = delete;
    AliveGuard& operator=(const AliveGuard&) = delete;
    ~AliveGuard() { *alive_ = false; }

    void end() { *alive_ = false; }
    bool alive() const { return *alive_; }
    // Wraps any callable; the wrapper takes the callable's arguments and returns nothing.
    template <class F>
    auto operator()(F fn) const {
        return [token = std::weak_ptr<bool>(alive_), fn = std::move(fn)](auto&&... args) mutable {
            auto live = token.lock();
            if (live && *live) fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A screen's input state. A touch handler starts with `if (!input.take()) return;`.
class InputState {
public:
    static constexpr int kFree = 0, kBusy = 1;
    int value() const { return value_; }
    bool isFree() const { return value_ == kFree; }
    // Free: becomes `state` and says yes; otherwise no and nothing changes.
    bool take(int state = kBusy) {
        if (value_ != kFree) return false;
        value_ = state;
        return true;
    }
    void set(int state) { value_ = state; }
    void release() { value_ = kFree; }

private:
    int value_ = kFree;
};

class Screen {
public:
    explicit Screen(GameContext& context) : ctx_(context) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // Starts a tween of `object`; its completion is guarded.
    engine::TransitionId tween(const engine::DisplayObjectPtr& object, Tween t);
    // A fade of the opacity alone, the most common tween.
    engine::TransitionId fade(const engine::DisplayObjectPtr& object, double alpha, int time, int delay = 0,
                              std::function<void()> onComplete = nullptr) {
        return tween(object, {.alpha = alpha, .time = time, .delay = delay, .onComplete = std::move(onComplete)});
    }
    // A timer whose call is guarded and cancelled when the screen ends.
    engine::TimerId after(int delayMs, std::function<void()> fn);
    // A tween of the game's own library (named curves, `delta`, ...); its completion is guarded.
    toolkit::TweenPtr ease(const engine::DisplayObjectPtr& object, toolkit::TweenParams params);
    // Every tween of `object`, of either kind.
    void cancelTweensOf(const engine::DisplayObject* object);

    // The layer's black cover over the whole stage, made opaque on top of `layer` on first use.
    const engine::RectPtr& cover(engine::Group& layer);
    // Arrival: the input is busy while the cover fades out, then free; `then` follows.
    void arrive(engine::Group& layer, Passage passage = {});
    // Departure: the input turns busy (a state a handler took stays), the cover comes to the front (unless
    // `inPlace`) and fades in to `alpha`, then `then`. A fade of the cover still under way is cancelled first,
    // so an arrival's end cannot uncover the departure.
    void depart(engine::Group& layer, Passage passage = {});
    // Departure to a scene by name.
    void leaveTo(engine::Group& layer, const std::string& scene, Passage passage = {});

    // Stops the tweens and timers the screen started; it stays alive (an overlay that may open again).
    void stop();
    // The end of the screen (from its exit): late callbacks do nothing, its tweens and timers stop.
    void end();

    AliveGuard alive;
    InputState input;

private:
    struct Cover {
        const engine::Group* layer;
        engine::RectPtr rect;
    };
    GameContext& ctx_;
    std::vector<Cover> covers_;
    std::vector<engine::TransitionId> tweens_;
    std::vector<toolkit::TweenPtr> eases_;
    std::vector<engine::TimerId> timers_;
};

} // namespace tamsel
