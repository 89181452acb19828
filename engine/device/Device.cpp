/*
 * Passes gyroscope readings to the listeners in the order they were added; feed() walks a copy, so
 * a listener removed during a reading may still receive that one.
 */
#include "engine/device/Device.h"

#include <algorithm>

namespace engine {

int Gyroscope::addListener(Listener fn) {
    int id = next_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void Gyroscope::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void Gyroscope::feed(double xRotation, double yRotation) {
    auto batch = listeners_; // listeners may remove themselves
    for (auto& [id, fn] : batch)
        if (fn) fn(xRotation, yRotation);
}

} // namespace engine
