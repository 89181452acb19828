// The pixel size of a PNG or JPEG file, read from its header without decoding it. Nothing for other files
// or a header that cannot be read (the caller then decodes the picture to learn its size).
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

struct PictureSize {
    int width = 0, height = 0;
};

std::optional<PictureSize> pictureSize(const std::filesystem::path& file);

} // namespace engine
