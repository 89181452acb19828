#include "engine/backend/common/Texture.h"

#include <SDL.h>

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextSerial{1};
}

Texture::Texture(SDL_Surface* surface, std::string path)
    : surface_(surface), path_(std::move(path)), serial_(nextSerial++) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

int Texture::alphaAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return 0;
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    if (lock) SDL_UnlockSurface(surface_);
    uint8_t r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return a;
}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

} // namespace engine
