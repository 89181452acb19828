// Reads only the opacities of a PNG picture, one row at a time, so that a hit test by drawn pixels on a
// large sheet never holds the sheet's full pixels (a 2048 x 2048 sheet is 16 MB of pixels, twice over while
// SDL_image converts it, against 4 MB of opacities).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The opacity (0..255) of every pixel, row by row, as the full decode would give them. False, with the
// reason, for a file that is no PNG, a damaged one, one of another size than expected, or an interlaced one
// (whose rows come in passes); the caller then decodes the whole picture instead.
bool readPngAlpha(const std::filesystem::path& file, int width, int height, std::vector<uint8_t>& alpha,
                  std::string& error);

} // namespace engine
