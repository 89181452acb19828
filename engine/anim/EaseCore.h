// The one easing core of both tween services (the platform's transitions here and the game's own tween
// library): the 31 easing curves by name, and the table of the display object's tweenable properties.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/display/DisplayObject.h"

namespace engine {

// An easing curve: value at elapsed time t for start b, change c and duration d (0 <= t <= d, d > 0).
using EaseFunction = double (*)(double t, double b, double c, double d);

struct EaseCurve {
    std::string_view name; // e.g. "inOutBack"
    EaseFunction fn;
};

inline constexpr size_t kEaseCurveCount = 31;

// All 31 curves by name, in the classic order (linear, then quad, cubic, ..., bounce as in, out, in-out).
const std::array<EaseCurve, kEaseCurveCount>& easeCurves();
// The curve of that exact name, or nullptr.
EaseFunction findEase(std::string_view name);
// The curve of that name; absent or unknown names give linear.
EaseFunction easeOrLinear(std::string_view name);

// The curves the engine's own transitions name; each value is the curve's row in the table.
enum class Easing : size_t { Linear = 0, InQuad = 1, OutQuad = 2, InOutQuad = 3, InExpo = 13, OutExpo = 14,
                             InOutExpo = 15, InOutBack = 27 };
EaseFunction curveOf(Easing easing);
// The curve normalised: 0..1 -> 0..1, exactly 1 at the end.
double ease(Easing easing, double t);

// The tweenable properties of a display object, in the one order every tween service uses.
struct TweenProperty {
    std::string_view key; // the parameter's name
    double DisplayObject::*field;
};
inline constexpr std::array<TweenProperty, 13> kTweenProperties = {{
    {"x", &DisplayObject::x},
    {"y", &DisplayObject::y},
    {"width", &DisplayObject::width},
    {"height", &DisplayObject::height},
    {"xScale", &DisplayObject::xScale},
    {"yScale", &DisplayObject::yScale},
    {"alpha", &DisplayObject::alpha},
    {"rotation", &DisplayObject::rotation},
    {"maskX", &DisplayObject::maskX},
    {"maskY", &DisplayObject::maskY},
    {"maskScaleX", &DisplayObject::maskScaleX},
    {"maskScaleY", &DisplayObject::maskScaleY},
    {"maskRotation", &DisplayObject::maskRotation},
}};

} // namespace engine
