/*
 * Moves canvases to and from image files through SDL surfaces. Saving wraps the canvas pixels in a
 * temporary surface, while loading converts the decoded image to the canvas byte order and copies
 * it.
 */
#include "tools/assetgen/canvas/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace assetgen {
namespace {

// The surface borrows the canvas pixels, so the canvas must outlive it; freeing the surface leaves
// them alone.
SDL_Surface* wrap(const Canvas& c) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(c.bytes().data()), c.width(), c.height(), 32,
                                              c.width() * 4, SDL_PIXELFORMAT_RGBA32);
}

} // namespace

bool savePng(const Canvas& c, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = wrap(c);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool saveJpg(const Canvas& c, const std::filesystem::path& path, int quality) {
    std::filesystem::create_directories(path.parent_path());
    // JPEG holds no alpha, so the picture is blended over opaque black first; half-transparent
    // white becomes grey 128.
    Canvas flat(c.width(), c.height(), rgb(0x000000));
    flat.draw(c, 0, 0);
    SDL_Surface* s = wrap(flat);
    if (!s) return false;
    bool ok = IMG_SaveJPG(s, path.string().c_str(), quality) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool savePicture(const Canvas& c, const std::filesystem::path& path) {
    return path.extension() == ".png" ? savePng(c, path) : saveJpg(c, path);
}

std::optional<Canvas> loadImage(const std::filesystem::path& path) {
    SDL_Surface* s = IMG_Load(path.string().c_str());
    if (!s) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return std::nullopt;
    Canvas c(rgba->w, rgba->h);
    // Rows are copied singly because a surface's pitch may exceed width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                    c.bytes().data() + size_t(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return c;
}

} // namespace assetgen
