// Writing canvases as PNG (with alpha) or JPEG (flattened on black), and reading PNGs back.
#pragma once

#include <filesystem>
#include <optional>

#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

bool savePng(const Canvas& c, const std::filesystem::path& path);
bool saveJpg(const Canvas& c, const std::filesystem::path& path, int quality = 88);
// By extension: ".png" keeps alpha, anything else is written as JPEG.
bool savePicture(const Canvas& c, const std::filesystem::path& path);
std::optional<Canvas> loadImage(const std::filesystem::path& path);

} // namespace assetgen
