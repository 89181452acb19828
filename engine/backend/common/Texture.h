// A picture in memory: an SDL surface in 32-bit ARGB, shared by every display object that shows it.
// Renderers make their own GPU or software textures from it (see RenderCache).
#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture {
public:
    Texture(SDL_Surface* surface, std::string path); // takes ownership
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    // Opacity 0..255 of one pixel; 0 outside the picture.
    int alphaAt(int x, int y) const;
    uint64_t serial() const { return serial_; } // unique for the run, never reused

private:
    SDL_Surface* surface_;
    int width_ = 0, height_ = 0;
    std::string path_;
    uint64_t serial_;
};

} // namespace engine
