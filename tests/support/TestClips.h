// Small video clips for tests, written with the asset generator's encoder: 320 x 180 at 16 frames a second
// (62.5 ms a frame), frame n painted one flat grey, 20 + 12 n, so a screenshot tells which frame is shown.
// With a sound track the clip also carries a quiet tone as long as the pictures.
// Only in builds with FFmpeg (TAMSEL_ASSETGEN_VIDEOS); test programs that use it link tamsel_assetgen.
#pragma once

#ifdef TAMSEL_ASSETGEN_VIDEOS

#include <cmath>
#include <filesystem>
#include <string>

#include "tools/assetgen/video/VideoFile.h"

namespace tamsel::testing {

constexpr int kClipFps = 16;

inline int clipGrey(int frame) { return 20 + 12 * frame; }

// Writes a clip of `ms` milliseconds (a whole number of 62.5 ms frames); false with the encoder's message.
inline bool writeTestClip(const std::filesystem::path& file, int ms, bool withSound, std::string* error = nullptr) {
    assetgen::VideoDef def;
    def.width = 320;
    def.height = 180;
    def.fps = kClipFps;
    def.frames = ms * kClipFps / 1000;
    assetgen::PcmClip sound;
    if (withSound) {
        sound.samples.resize(size_t(ms) * assetgen::kRate / 1000);
        for (size_t i = 0; i < sound.samples.size(); ++i)
            sound.samples[i] = 0.2f * std::sin(assetgen::kTwoPi * 440.0f * float(i) / assetgen::kRate);
    }
    std::string err;
    const bool ok = assetgen::writeVideo(
        file, def,
        [](int n, assetgen::Canvas& c) {
            const float g = float(std::min(255, clipGrey(n))) / 255.0f;
            c.clear({g, g, g, 1});
        },
        sound, err);
    if (error) *error = err;
    return ok;
}

} // namespace tamsel::testing

#endif
