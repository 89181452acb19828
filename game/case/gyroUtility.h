// The tilt parallax of the case screen: each registered portrait drifts with the gyroscope's rotation
// rates at its own rate (the first least, the fifth and later most), never off the stage and never more
// than 50 pixels from where it rests on either axis.
#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine { class Gyroscope; }

namespace tamsel {

class GyroUtility {
public:
    static constexpr double kReach = 50;

    // Forgets every registered image; true when the device has a gyroscope.
    bool initialize(const engine::Gyroscope& gyroscope);
    void registerImage(const engine::DisplayObjectPtr& image, double restX, double restY);
    // One reading: rotation rates about the device's x and y axes.
    void onGyroscopeUpdate(double xRotation, double yRotation);

    // 0.42, 0.55, 0.75, 1.0, then 1.2 for the k-th registered image (k from 1).
    static double factorFor(int k);
    size_t registered() const { return images_.size(); }

private:
    struct Entry {
        std::weak_ptr<engine::DisplayObject> image;
        double restX, restY;
    };
    std::vector<Entry> images_;
};

} // namespace tamsel
