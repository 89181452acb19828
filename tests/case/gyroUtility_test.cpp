// The tilt parallax on its own: the rate of each registered picture and both clamps.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/display/Shapes.h"
#include "game/case/gyroUtility.h"

namespace tamsel {
namespace {

TEST(GyroUtility, FactorsRiseWithRegistrationOrder) {
    // The sixth value repeats the fifth: from the fifth picture on the factor stays at 1.2.
    const double expected[] = {0.42, 0.55, 0.75, 1.0, 1.2, 1.2};
    for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(GyroUtility::factorFor(k), expected[k - 1]) << k;
}

// The rest position, the position before the tilt, the two rotation rates and the position
// expected afterwards.
struct ClampCase {
    double restX, restY, startX, startY, rx, ry, endX, endY;
};

class GyroClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(GyroClamp, StageThenFiftyAroundTheRest) {
    const auto& c = GetParam();
    GyroUtility gyro;
    engine::Gyroscope device;
    gyro.initialize(device);
    auto image = std::make_shared<engine::Rect>();
    image->x = c.startX;
    image->y = c.startY;
    // These three die at the end of their statement, yet each uses up a factor, so the picture
    // under test comes fourth.
    for (int k = 0; k < 3; ++k) gyro.registerImage(std::make_shared<engine::Rect>(), 0, 0); // factors 0.42..0.75
    gyro.registerImage(image, c.restX, c.restY);                                           // factor 1.0
    // At factor 1.0 a rate of 80 would take x from 640 to 720, and the limit of fifty around the
    // rest cuts it to 690. From 20, a rate of -100 gives -80, which the stage edge raises to 0.
    gyro.onGyroscopeUpdate(c.rx, c.ry);
    EXPECT_DOUBLE_EQ(image->x, c.endX);
    EXPECT_DOUBLE_EQ(image->y, c.endY);
}

const ClampCase kClampCases[] = {
    {640, 440, 640, 440, 20, -30, 660, 410},     // inside both limits
    {640, 440, 640, 440, 80, 80, 690, 490},      // fifty from the rest
    {640, 440, 640, 440, -80, -80, 590, 390},
    {20, 700, 20, 700, -100, 100, 0, 720},       // the stage edge comes first
    {1270, 10, 1270, 10, 100, -100, 1280, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, GyroClamp, ::testing::ValuesIn(kClampCases));

TEST(GyroUtility, InitializeForgetsAndGonePicturesAreSkipped) {
    GyroUtility gyro;
    engine::Gyroscope device;
    // The result reports whether the device has a gyroscope: false here, true once it is made
    // available.
    EXPECT_FALSE(gyro.initialize(device));
    device.setAvailable(true);
    auto kept = std::make_shared<engine::Rect>();
    {
        auto gone = std::make_shared<engine::Rect>();
        gyro.registerImage(gone, 0, 0);
    }
    gyro.registerImage(kept, 100, 100);
    kept->x = kept->y = 100;
    gyro.onGyroscopeUpdate(10, 10);
    // The second factor applies: 100 + 10 * 0.55 = 105.5.
    EXPECT_DOUBLE_EQ(kept->x, 105.5) << "the second registered keeps its factor though the first is gone";
    EXPECT_TRUE(gyro.initialize(device));
    EXPECT_EQ(gyro.registered(), 0u);
}

} // namespace
} // namespace tamsel
