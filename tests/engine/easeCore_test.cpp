// The easing curves against values worked out separately from the normalised closed forms f(u), u = t / d
// (e.g. outQuad 1 - (1 - u)^2, inElastic -2^(10u - 10) sin((10u - 10.75) 2pi/3), outBounce with 7.5625
// and breaks at 1/2.75, 2/2.75, 2.5/2.75), checked both normalised and scaled to b + c f(t / d).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/anim/EaseCore.h"

namespace {

using engine::easeCurves;
using engine::easeOrLinear;
using engine::EaseFunction;
using engine::findEase;

// One curve sampled in the middle and once on either side, so both halves of an in-out curve are
// covered.
struct CurveCase {
    const char* name;
    double at25, at50, at80; // f(0.25), f(0.5), f(0.8)
};

// An out curve is its in curve turned round, out(u) = 1 - in(1 - u), so each such pair adds up to
// 1 at 0.5, as with inBounce 0.234375 and outBounce 0.765625. The latter lies in the second arc:
// 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625. Elastic and back curves leave the range 0 to 1,
// so no test may assume it.
const CurveCase kCurves[] = {
    {"linear", 0.25, 0.5, 0.8},
    {"inQuad", 0.0625, 0.25, 0.64},
    {"outQuad", 0.4375, 0.75, 0.96},
    {"inOutQuad", 0.125, 0.5, 0.92},
    {"inCubic", 0.015625, 0.125, 0.512},
    {"outCubic", 0.578125, 0.875, 0.992},
    {"inOutCubic", 0.0625, 0.5, 0.968},
    {"inQuart", 0.00390625, 0.0625, 0.4096},
    {"outQuart", 0.68359375, 0.9375, 0.9984},
    {"inOutQuart", 0.03125, 0.5, 0.9872},
    {"inQuint", 0.0009765625, 0.03125, 0.32768},
    {"outQuint", 0.7626953125, 0.96875, 0.99968},
    {"inOutQuint", 0.015625, 0.5, 0.99488},
    {"inExpo", 0.0055242717280199029, 0.03125, 0.25},
    {"outExpo", 0.82322330470336313, 0.96875, 0.99609375},
    {"inOutExpo", 0.015625, 0.5, 0.9921875},
    {"inSine", 0.076120467488713262, 0.29289321881345243, 0.69098300562505255},
    {"outSine", 0.38268343236508978, 0.70710678118654746, 0.95105651629515353},
    {"inOutSine", 0.14644660940672621, 0.5, 0.90450849718747373},
    {"inCirc", 0.031754163448145745, 0.1339745962155614, 0.4},
    {"outCirc", 0.66143782776614768, 0.8660254037844386, 0.9797958971132712},
    {"inOutCirc", 0.066987298107780702, 0.5, 0.95825756949558405},
    {"inElastic", -0.0055242717280199029, -0.015625, -0.125},
    {"outElastic", 0.91161165235168162, 1.015625, 1.001953125},
    {"inOutElastic", 0.011969444423734044, 0.5, 1.00390625},
    {"inBack", -0.0641365625, -0.0876975, 0.29419776},
    {"outBack", 0.8174096875, 1.0876975, 1.04645056},
    {"inOutBack", -0.09968184375, 0.5, 1.092555656},
    {"inBounce", 0.02734375, 0.234375, 0.6975},
    {"outBounce", 0.47265625, 0.765625, 0.94},
    {"inOutBounce", 0.1171875, 0.5, 0.88625},
};

// Comparing sets catches a missing name and an extra one alike, though not a name listed twice. A
// curve added to the engine needs a row in kCurves, which also brings it into the EveryCurve
// tests.
TEST(EaseCurves, TheThirtyOneNamesAreExactlyTheCurves) {
    std::set<std::string> expected, actual;
    for (const auto& c : kCurves) expected.insert(c.name);
    for (const auto& c : easeCurves()) actual.insert(std::string(c.name));
    EXPECT_EQ(actual, expected);
}

class EveryCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EveryCurve, ValuesMatchTheClosedForms) {
    struct Frame {
        double b, c, d;
    };
    const CurveCase& curve = GetParam();
    EaseFunction f = findEase(curve.name);
    ASSERT_NE(f, nullptr);
    // The unit frame tests the bare curve, the second a falling value and the third a rising one
    // that does not start at 0. For outQuad in the second frame, t = 0.25 * 400 = 100 must give
    // 100 - 50 * 0.4375 = 78.125.
    for (const Frame fr : {Frame{0, 1, 1}, Frame{100, -50, 400}, Frame{180, 180, 1000}}) {
        SCOPED_TRACE("b=" + std::to_string(fr.b) + " c=" + std::to_string(fr.c));
        // Rounding error grows with the size of the values, so the tolerance does too: 1e-12 for
        // the unit frame, 1e-12 * 150 for the second.
        const double tol = 1e-12 * std::max(1.0, std::abs(fr.b) + std::abs(fr.c));
        EXPECT_NEAR(f(0.25 * fr.d, fr.b, fr.c, fr.d), fr.b + fr.c * curve.at25, tol);
        EXPECT_NEAR(f(0.5 * fr.d, fr.b, fr.c, fr.d), fr.b + fr.c * curve.at50, tol);
        EXPECT_NEAR(f(0.8 * fr.d, fr.b, fr.c, fr.d), fr.b + fr.c * curve.at80, tol);
    }
}

TEST_P(EveryCurve, StartsOnStartAndEndsOnEnd) {
    EaseFunction f = findEase(GetParam().name);
    ASSERT_NE(f, nullptr);
    // The third argument is the change and not the end value: 30 + 12 = 42 here, and 5 - 20 = -15
    // below.
    EXPECT_NEAR(f(0, 30, 12, 250), 30, 1e-12);
    EXPECT_NEAR(f(250, 30, 12, 250), 42, 1e-12);
    EXPECT_NEAR(f(0, 5, -20, 400), 5, 1e-12);
    EXPECT_NEAR(f(400, 5, -20, 400), -15, 1e-12);
}

// The curve's name becomes part of the test's name, where GoogleTest needs unique names of letters
// and digits; a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(EaseCurves, EveryCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

// The power term does not vanish at the ends by itself: 2^(10u - 10) is still 1/1024 at u = 0,
// which would put inExpo at 0.3 + 0.7/1024. The exact comparison demands that both ends are hit
// without that remainder.
TEST(EaseCurves, ExpoAndElasticEndPointsAreExact) {
    for (const char* name : {"inExpo", "outExpo", "inOutExpo", "inElastic", "outElastic", "inOutElastic"}) {
        SCOPED_TRACE(name);
        EaseFunction f = findEase(name);
        EXPECT_EQ(f(0, 0.3, 0.7, 700), 0.3);
        EXPECT_EQ(f(700, 0.3, 0.7, 700), 0.3 + 0.7);
    }
}

TEST(EaseCurves, ElasticWithNoChangeIsConstantAndFinite) {
    for (const char* name : {"inElastic", "outElastic", "inOutElastic"}) {
        EaseFunction f = findEase(name);
        // 12.5 has an exact binary form, so the sum reaches 500 without drift and both end points
        // are among the values tried.
        for (double t = 0; t <= 500; t += 12.5) {
            const double v = f(t, 42, 0, 500);
            EXPECT_TRUE(std::isfinite(v)) << name << " at " << t;
            EXPECT_EQ(v, 42) << name << " at " << t;
        }
    }
}

// The elastic period: inElastic is zero where sin((10u - 10.75) 2pi/3) is, 0.3 of the duration apart;
// inOutElastic's zeros in its second half lie 0.45 of the half-duration apart (0.225 of the whole).
TEST(EaseCurves, ElasticPeriods) {
    EaseFunction in = findEase("inElastic"), inOut = findEase("inOutElastic");
    // At u = 0.775 the sine's argument is (7.75 - 10.75) * 2pi/3 = -2pi; each step down of 0.3 in
    // u takes off another full turn.
    for (const double u : {0.775, 0.475, 0.175}) EXPECT_NEAR(in(u * 1000, 0, 1, 1000), 0, 1e-12) << u;
    // The value here is 1 and not 0 because in its second half the curve swings about its end
    // value.
    for (const double u : {0.55625, 0.78125}) EXPECT_NEAR(inOut(u * 1000, 0, 1, 1000), 1, 1e-12) << u;
}

// Names match exactly, so wrong case and a trailing space both miss. The fallback gives 10 + 20 *
// 30/120 = 15.
TEST(EaseCurves, UnknownOrEmptyNamesFallBackToLinear) {
    for (const char* name : {"", "InOutBack", "inoutback", "bounce", "linear "}) {
        EXPECT_EQ(findEase(name), nullptr) << name;
        EXPECT_DOUBLE_EQ(easeOrLinear(name)(30, 10, 20, 120), 15) << name;
    }
}

} // namespace

namespace {

// The platform's transitions take their curves from the same table as the game's library, by row.
TEST(EaseCore, TheEnginesEasingsAreTheNamedCurvesNormalised) {
    const std::pair<engine::Easing, const char*> named[] = {
        {engine::Easing::Linear, "linear"},   {engine::Easing::InQuad, "inQuad"},
        {engine::Easing::OutQuad, "outQuad"}, {engine::Easing::InOutQuad, "inOutQuad"},
        {engine::Easing::InExpo, "inExpo"},   {engine::Easing::OutExpo, "outExpo"},
        {engine::Easing::InOutExpo, "inOutExpo"}, {engine::Easing::InOutBack, "inOutBack"},
    };
    for (const auto& [easing, name] : named) {
        const engine::EaseFunction curve = engine::findEase(name);
        ASSERT_NE(curve, nullptr) << name;
        // Compared exactly, so ease() has to yield the very result of the named curve with start
        // 0, change 1 and duration 1. The end is left to the next checks, which demand exactly 1
        // where a curve alone is held only to a tolerance.
        for (double u : {0.0, 0.1, 0.25, 0.5, 0.8, 0.99}) EXPECT_EQ(engine::ease(easing, u), curve(u, 0, 1, 1)) << name;
        EXPECT_EQ(engine::ease(easing, 1), 1) << name;
        // Progress beyond 1 has to hold at the end value; Linear carried on would give 2.
        EXPECT_EQ(engine::ease(easing, 2), 1) << name << " past the end";
    }
}

} // namespace
