/*
 * Maps each volume group to its name, and stores a group's clamped volume before calling the
 * backend hook, which can then read it through groupVolume.
 */
#include "engine/media/Audio.h"

#include <algorithm>

namespace engine {

const char* audioGroupName(AudioGroup group) {
    static const char* const names[kAudioGroups] = {"effects", "voices", "music"};
    return names[static_cast<int>(group)];
}

void Audio::setGroupVolume(AudioGroup group, int percent) {
    volumes_[static_cast<int>(group)] = std::clamp(percent, 0, 100);
    applyGroupVolume(group);
}

} // namespace engine
