#include <gtest/gtest.h>

#include "tools/assetgen/art/pictures/DriveArt.h"

using namespace assetgen;

namespace {

// Share of near-black pixels in a part of the picture.
double blackShare(const Canvas& c, int x0, int y0, int x1, int y1) {
    int black = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgba p = c.get(x, y);
            if (p.r + p.g + p.b < 0.12f) ++black;
        }
    return double(black) / ((x1 - x0) * (y1 - y0));
}

double difference(const Canvas& a, const Canvas& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            Rgba p = a.get(x, y), q = b.get(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum;
}

// Through the windscreen, beside the road as well as on it, there is scenery and no black.
TEST(DriveFrames, WindscreenShowsSceneryBesideTheRoad) {
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Canvas c = drawDriveFrame(frame);
        ASSERT_EQ(c.width(), 1280);
        ASSERT_EQ(c.height(), 720);
        EXPECT_LT(blackShare(c, 170, 60, 560, 500), 0.01);  // left of the road
        EXPECT_LT(blackShare(c, 720, 100, 1110, 500), 0.01); // right of the road
    }
}

// The loop A, B, C, A... moves on from frame to frame and closes: a fourth frame would be the first again.
TEST(DriveFrames, FramesMoveOnAndTheLoopCloses) {
    Canvas a = drawDriveFrame(0), b = drawDriveFrame(1), c = drawDriveFrame(2), d = drawDriveFrame(3);
    EXPECT_GT(difference(a, b), 1000);
    EXPECT_GT(difference(b, c), 1000);
    EXPECT_GT(difference(c, a), 1000);
    EXPECT_LT(difference(a, d), 1.0);
}

} // namespace
