/*
 * Moves the registered portraits with each gyroscope reading: initialize() empties the list,
 * registerImage() fills it, and the order of registration decides each portrait's rate.
 */
#include "game/case/gyroUtility.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"

namespace tamsel {

bool GyroUtility::initialize(const engine::Gyroscope& gyroscope) {
    images_.clear();
    return gyroscope.isAvailable();
}

void GyroUtility::registerImage(const engine::DisplayObjectPtr& image, double restX, double restY) {
    images_.push_back({image, restX, restY});
}

double GyroUtility::factorFor(int k) {
    static constexpr std::array<double, 4> kFirst = {0.42, 0.55, 0.75, 1.0};
    if (k >= 1 && k <= 4) return kFirst[k - 1];
    return 1.2;
}

void GyroUtility::onGyroscopeUpdate(double xRotation, double yRotation) {
    int k = 0;
    for (const auto& entry : images_) {
        // Counted before the check, so a portrait that is gone keeps its place and the others keep
        // their rates.
        ++k;
        auto image = entry.image.lock();
        if (!image || image->isRemoved()) continue;
        const double f = factorFor(k);
        double x = std::clamp(image->x + xRotation * f, 0.0, double(engine::kStageWidth));
        double y = std::clamp(image->y + yRotation * f, 0.0, double(engine::kStageHeight));
        // With a rest position of 300, an x of 353 is held to 350.
        image->x = std::clamp(x, entry.restX - kReach, entry.restX + kReach);
        image->y = std::clamp(y, entry.restY - kReach, entry.restY + kReach);
    }
}

} // namespace tamsel
