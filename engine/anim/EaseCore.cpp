// The 31 easing curves in their classic closed forms, each f(t, b, c, d) -> value. Expo curves return exact
// end points; elastic amplitude is the (signed) change with a quarter-period phase, so equal start and end
// values stay constant instead of dividing by zero.
#include "engine/anim/EaseCore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
// Sets how far the back curves overshoot: outBack peaks about 10% of c beyond the end value, near
// t = 0.58 d.
constexpr double kBack = 1.70158;
// Each half of inOutBack covers only c / 2, so it needs a larger factor: about 20% of a half is
// again 10% of the whole change.
constexpr double kBackInOut = kBack * 1.525;
// Periods are shares of the duration, so the number of swings does not depend on d.
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.3 * 1.5;

// Rounding may push 1 - u*u a hair below zero at the ends; the curve is 0 there.
double safeSqrt(double v) { return v > 0 ? std::sqrt(v) : 0.0; }

double linear(double t, double b, double c, double d) { return c * t / d + b; }

double inQuad(double t, double b, double c, double d) { const double u = t / d; return c * u * u + b; }
double outQuad(double t, double b, double c, double d) { const double u = t / d; return -c * u * (u - 2) + b; }
double inOutQuad(double t, double b, double c, double d) {
    double u = t / (d / 2);
    if (u < 1) return c / 2 * u * u + b;
    u -= 1;
    return -c / 2 * (u * (u - 2) - 1) + b;
}

double inCubic(double t, double b, double c, double d) { const double u = t / d; return c * u * u * u + b; }
// Shifting u to -1..0 runs the cube backwards from the end: halfway, u = -0.5 gives 1 - 0.125 =
// 0.875 of the change.
double outCubic(double t, double b, double c, double d) { const double u = t / d - 1; return c * (u * u * u + 1) + b; }
double inOutCubic(double t, double b, double c, double d) {
    double u = t / (d / 2);
    // The second half shifts u by 2 to reach -1..0; at u = 1 both branches give c / 2, so there is
    // no jump.
    if (u < 1) return c / 2 * u * u * u + b;
    u -= 2;
    return c / 2 * (u * u * u + 2) + b;
}

double inQuart(double t, double b, double c, double d) { const double u = t / d; return c * u * u * u * u + b; }
double outQuart(double t, double b, double c, double d) {
    const double u = t / d - 1;
    // An even power loses the sign of the negative u, so the term is subtracted here, where the
    // cubic and quintic curves add it.
    return -c * (u * u * u * u - 1) + b;
}
double inOutQuart(double t, double b, double c, double d) {
    double u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * u * u + b;
    u -= 2;
    return -c / 2 * (u * u * u * u - 2) + b;
}

double inQuint(double t, double b, double c, double d) { const double u = t / d; return c * u * u * u * u * u + b; }
double outQuint(double t, double b, double c, double d) {
    const double u = t / d - 1;
    return c * (u * u * u * u * u + 1) + b;
}
double inOutQuint(double t, double b, double c, double d) {
    double u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * u * u * u + b;
    u -= 2;
    return c / 2 * (u * u * u * u * u + 2) + b;
}

double inExpo(double t, double b, double c, double d) {
    // The power never reaches 0: at t = 0 it would still leave c / 1024, so the ends are returned
    // directly. Halfway the curve has covered only 2^-5, about 3% of c.
    if (t <= 0) return b;
    if (t >= d) return b + c;
    return c * std::pow(2.0, 10 * (t / d - 1)) + b;
}
double outExpo(double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    return c * (1 - std::pow(2.0, -10 * t / d)) + b;
}
double inOutExpo(double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    const double u = t / (d / 2);
    // Both branches give c / 2 at u = 1, where the power is 2^0 = 1.
    if (u < 1) return c / 2 * std::pow(2.0, 10 * (u - 1)) + b;
    return c / 2 * (2 - std::pow(2.0, -10 * (u - 1))) + b;
}

double inSine(double t, double b, double c, double d) { return -c * std::cos(t / d * (kPi / 2)) + c + b; }
double outSine(double t, double b, double c, double d) { return c * std::sin(t / d * (kPi / 2)) + b; }
// Half a cosine wave, from 1 down to -1, is scaled to run from 0 to c.
double inOutSine(double t, double b, double c, double d) { return -c / 2 * (std::cos(kPi * t / d) - 1) + b; }

double inCirc(double t, double b, double c, double d) {
    const double u = t / d;
    return -c * (safeSqrt(1 - u * u) - 1) + b;
}
double outCirc(double t, double b, double c, double d) {
    const double u = t / d - 1;
    return c * safeSqrt(1 - u * u) + b;
}
double inOutCirc(double t, double b, double c, double d) {
    double u = t / (d / 2);
    // The two quarter circles meet at u = 1, where the root is 0 and each branch gives c / 2.
    if (u < 1) return -c / 2 * (safeSqrt(1 - u * u) - 1) + b;
    u -= 2;
    return c / 2 * (safeSqrt(1 - u * u) + 1) + b;
}

// Elastic: period p (in time units), amplitude c, phase s = p / 4.
double inElastic(double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    // With s a quarter of p, the sine is -1 at u = 0, so the swing meets b + c at the end without
    // a jump. For d = 1000, p is 300 and s is 75.
    const double p = d * kElasticPeriod, s = p / 4;
    const double u = t / d - 1;
    return -(c * std::pow(2.0, 10 * u) * std::sin((u * d - s) * (2 * kPi) / p)) + b;
}
double outElastic(double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    const double p = d * kElasticPeriod, s = p / 4;
    const double u = t / d;
    return c * std::pow(2.0, -10 * u) * std::sin((u * d - s) * (2 * kPi) / p) + c + b;
}
double inOutElastic(double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    const double p = d * kElasticInOutPeriod, s = p / 4;
    // u runs from -1 to 1, and at 0 both branches give c / 2. The swing grows up to the middle and
    // dies away after it.
    const double u = t / (d / 2) - 1;
    if (u < 0) return -0.5 * (c * std::pow(2.0, 10 * u) * std::sin((u * d - s) * (2 * kPi) / p)) + b;
    return c * std::pow(2.0, -10 * u) * std::sin((u * d - s) * (2 * kPi) / p) * 0.5 + c + b;
}

double inBack(double t, double b, double c, double d) {
    // The bracket is negative while u is below about 0.63, so the value first moves away from the
    // target, by up to 10% of c.
    const double u = t / d;
    return c * u * u * ((kBack + 1) * u - kBack) + b;
}
double outBack(double t, double b, double c, double d) {
    const double u = t / d - 1;
    return c * (u * u * ((kBack + 1) * u + kBack) + 1) + b;
}
double inOutBack(double t, double b, double c, double d) {
    double u = t / (d / 2);
    if (u < 1) return c / 2 * (u * u * ((kBackInOut + 1) * u - kBackInOut)) + b;
    u -= 2;
    return c / 2 * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) + b;
}

double outBounce(double t, double b, double c, double d) {
    double u = t / d;
    // Four parabolas share the factor 7.5625 = 2.75 * 2.75, which makes them meet at b + c. The
    // later ones dip to 0.75, 0.9375 and 0.984375 of c. At u = 0.5 the second gives 0.015625 +
    // 0.75 = 0.765625.
    if (u < 1 / 2.75) return c * (7.5625 * u * u) + b;
    if (u < 2 / 2.75) {
        u -= 1.5 / 2.75;
        return c * (7.5625 * u * u + 0.75) + b;
    }
    if (u < 2.5 / 2.75) {
        u -= 2.25 / 2.75;
        return c * (7.5625 * u * u + 0.9375) + b;
    }
    u -= 2.625 / 2.75;
    return c * (7.5625 * u * u + 0.984375) + b;
}
// Mirrors outBounce in both time and value; b is added once, after the mirroring, so the inner
// call starts at 0.
double inBounce(double t, double b, double c, double d) { return c - outBounce(d - t, 0, c, d) + b; }
double inOutBounce(double t, double b, double c, double d) {
    // Each half plays a full bounce at double speed and half height. At t = d / 4 the inner
    // inBounce is at its midpoint, 0.234375 c, which is halved to 0.1171875 c.
    if (t < d / 2) return inBounce(t * 2, 0, c, d) * 0.5 + b;
    return outBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

// Row order matters: curveOf uses an Easing value directly as the index here. A new curve also
// needs kEaseCurveCount raised.
constexpr std::array<EaseCurve, kEaseCurveCount> kCurves = {{
    {"linear", linear},
    {"inQuad", inQuad},       {"outQuad", outQuad},       {"inOutQuad", inOutQuad},
    {"inCubic", inCubic},     {"outCubic", outCubic},     {"inOutCubic", inOutCubic},
    {"inQuart", inQuart},     {"outQuart", outQuart},     {"inOutQuart", inOutQuart},
    {"inQuint", inQuint},     {"outQuint", outQuint},     {"inOutQuint", inOutQuint},
    {"inExpo", inExpo},       {"outExpo", outExpo},       {"inOutExpo", inOutExpo},
    {"inSine", inSine},       {"outSine", outSine},       {"inOutSine", inOutSine},
    {"inCirc", inCirc},       {"outCirc", outCirc},       {"inOutCirc", inOutCirc},
    {"inElastic", inElastic}, {"outElastic", outElastic}, {"inOutElastic", inOutElastic},
    {"inBack", inBack},       {"outBack", outBack},       {"inOutBack", inOutBack},
    {"inBounce", inBounce},   {"outBounce", outBounce},   {"inOutBounce", inOutBounce},
}};

// The engine's own names are rows of the table.
constexpr bool named(Easing e, std::string_view name) { return kCurves[static_cast<size_t>(e)].name == name; }
// Moving a row that Easing names stops the build here instead of silently selecting another curve.
static_assert(named(Easing::Linear, "linear") && named(Easing::InQuad, "inQuad") && named(Easing::OutQuad, "outQuad") &&
              named(Easing::InOutQuad, "inOutQuad") && named(Easing::InExpo, "inExpo") &&
              named(Easing::OutExpo, "outExpo") && named(Easing::InOutExpo, "inOutExpo") &&
              named(Easing::InOutBack, "inOutBack"));

} // namespace

const std::array<EaseCurve, kEaseCurveCount>& easeCurves() { return kCurves; }

// A value cast to Easing from outside the table gives linear, so the result is never null.
EaseFunction curveOf(Easing easing) {
    const auto row = static_cast<size_t>(easing);
    return row < kCurves.size() ? kCurves[row].fn : linear;
}

// Times before the start count as 0. Between the ends the result may leave 0..1, as InOutBack
// does, so callers must not treat it as a bounded share.
double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    if (t >= 1) return 1; // every curve ends exactly on its end value
    return curveOf(easing)(t, 0, 1, 1);
}

// The match is exact, including case, and a miss gives nullptr, which the caller must check before
// calling the result.
EaseFunction findEase(std::string_view name) {
    for (const auto& curve : kCurves)
        if (curve.name == name) return curve.fn;
    return nullptr;
}

EaseFunction easeOrLinear(std::string_view name) {
    EaseFunction fn = findEase(name);
    return fn ? fn : linear;
}

} // namespace engine
