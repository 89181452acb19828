// The game's own tween library: eases numeric properties of one display object from their values when the
// tween starts to targets, after a delay, along a named curve, with start / fraction / completion callbacks.
// One frame listener advances every running tween in the order they were started; everything runs on the
// engine's single thread. Time comes only from the engine clock, so headless runs repeat exactly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/EaseCore.h"
#include "engine/display/DisplayObject.h"

namespace engine { class Engine; }

namespace tamsel::toolkit {

// The curves live in the engine's easing core; a curve's name is the `transition` key, e.g. "inOutBack".
using engine::EaseCurve;
using engine::EaseFunction;
using engine::easeCurves;
using engine::easeOrLinear;
using engine::findEase;

// Callbacks are given the animated object.
using TweenCallback = std::function<void(const engine::DisplayObjectPtr& obj)>;

struct TweenFrac {
    double fraction = 0; // share of `time`
    TweenCallback listener{};
};

// What the caller asks for; every key optional. Field order allows designated initialisers:
// ease.to(img, {.alpha = 0, .time = 200, .delay = 400}). (Every member has an initialiser so that
// designated initialisers compile without missing-initialiser warnings.)
struct TweenParams {
    std::optional<double> x{}, y{}, width{}, height{}, xScale{}, yScale{}, alpha{}, rotation{};
    std::optional<double> maskX{}, maskY{}, maskScaleX{}, maskScaleY{}, maskRotation{};
    double time = 500; // milliseconds after the delay
    double delay = 0;
    std::string transition{}; // empty or unknown: linear
    bool delta = false;       // property values are offsets from the current values
    TweenCallback onStart{};
    std::optional<TweenFrac> onFrac{};
    TweenCallback onComplete{};
};

// The handle `to` and `from` return. Fields of properties that were not named stay 0.
struct Tween {
    engine::DisplayObjectPtr obj;
    double x = 0, endX = 0, dX = 0;
    double y = 0, endY = 0, dY = 0;
    double width = 0, endWidth = 0, dWidth = 0;
    double height = 0, endHeight = 0, dHeight = 0;
    double xScale = 0, endxS = 0, dxS = 0;
    double yScale = 0, endyS = 0, dyS = 0;
    double alpha = 0, endAlpha = 0, dA = 0;
    double rotation = 0, endRot = 0, dRot = 0;
    double maskX = 0, endmX = 0, dmX = 0;
    double maskY = 0, endmY = 0, dmY = 0;
    double maskScaleX = 0, endmxS = 0, dmxS = 0;
    double maskScaleY = 0, endmyS = 0, dmyS = 0;
    double maskRotation = 0, endmRot = 0, dmRot = 0;
    EaseFunction transition = nullptr;
    double time = 500, delay = 0;
    TweenCallback onStart;
    std::optional<TweenFrac> onFrac;
    TweenCallback onComplete;
    double timeScale = 1;
    double timePassed = 0;
    int64_t prevTime = 0;
    bool isActive = true;

    // Bit i set: row i of the property table (x, y, width, ... maskRotation) takes part.
    uint16_t named = 0;
    // In the running list (managed by EaseLibrary).
    bool running = false;
};
using TweenPtr = std::shared_ptr<Tween>;

class EaseLibrary {
public:
    explicit EaseLibrary(engine::Engine& engine);
    ~EaseLibrary();
    EaseLibrary(const EaseLibrary&) = delete;
    EaseLibrary& operator=(const EaseLibrary&) = delete;

    // From the object's current values to the targets; nothing changes before the first advance.
    TweenPtr to(const engine::DisplayObjectPtr& obj, const TweenParams& params);
    // Sets the object to the given values at once, then tweens it back to the values it had.
    TweenPtr from(const engine::DisplayObjectPtr& obj, const TweenParams& params);
    // Stops where it stands, no callback. Tweens no longer running (or null) are ignored.
    void cancel(const TweenPtr& tween);
    void pause(const TweenPtr& tween);
    void resume(const TweenPtr& tween);
    void cancelAll();
    void pauseAll();
    void resumeAll();

    size_t runningCount() const { return runningCount_; }
    // One advance of every running tween at the frame clock (the frame listener calls it).
    void advance(int64_t frameMs);

private:
    // One frame of one tween.
    void advanceOne(Tween& tween, int64_t frameMs);
    void finish(Tween& tween);
    void markCancelled(Tween& tween);
    void compact();

    engine::Engine& engine_;
    uint64_t listener_ = 0;
    std::vector<TweenPtr> running_; // in start order; cancelled entries linger only during an advance
    size_t runningCount_ = 0;
    bool advancing_ = false;
    bool dirty_ = false;
};

} // namespace tamsel::toolkit
