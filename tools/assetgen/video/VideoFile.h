// Writes an MP4 file (H.264 pictures through libx264, AAC sound) from frames drawn on a Canvas and a
// synthesised sound track, with FFmpeg's libavformat and libavcodec. The file is written beside its final
// name and renamed over it, so a half-written video never stands in the resource folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "tools/assetgen/sound/Audio.h"
#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

struct VideoDef {
    int width = 1280, height = 720;
    int fps = 15;           // the game draws at 15 frames a second: more would never be seen
    int frames = 0;
    int crf = 30;           // x264 quality; flat drawn art stays sharp at this and small
};

// `draw(frame, canvas)` paints frame n (0-based) on a canvas of the video's size (opaque).
bool writeVideo(const std::filesystem::path& path, const VideoDef& def,
                const std::function<void(int, Canvas&)>& draw, const PcmClip& sound, std::string& error);

} // namespace assetgen
